// Which cloud copy the phone's records come from: the copy that it last saved, or last loaded, by account and
// by what it holds. A payment writes an account's copy only where the node is empty or holds that very copy
// (owed_cloud_copy.h), so a late write never lands over what another phone saved since, nor over the copy
// of an account other than the one the records were loaded from. The copies that this phone has sent since
// count as its own too, for a write whose answer was lost may have landed.
//
// Before the phone's first save or load, a copy whose app record names this phone counts as its own, as
// does the copy that an earlier build noted that it had loaded. So does one that an earlier build made on
// this phone from these very records, which then carried this note inside.
//
// The record keeps {"Phone": "<DeviceID>", "Account": "<user>", "Copies": ["<digest of that copy>",
// "<digest of one sent>", ...]}, where the first digest is empty while only copies sent are known. A note
// that names another phone came with an earlier build's Load, and is no source.
#pragma once

#include <string>

#include "game/screens/helpers/cloud_copy.h"

namespace Func {

// Whether a note made under this DeviceID is this phone's own. One made while the phone's ID was not known
// yet may well be.
bool IsThisPhone(const std::string& a_oDeviceID);
std::string ThisPhone();

bool IsOwnCloudCopy(const std::string& a_oAccount, const CCloudCopy& a_oCopy);

// A write of the copy to the account's node is on its way. Unsaved.
void NoteCloudCopySent(const CCloudCopy& a_oCopy);

// The account's node holds the copy, and the records come from it: it was written, read back as this
// phone's own, or loaded. Unsaved; tells whether the record changed.
bool NoteCloudCopyHeld(const std::string& a_oAccount, const CCloudCopy& a_oCopy);

// The text that the account's node held when this phone last read or wrote it, while that is still the copy
// that the records come from; empty when there is none. It is kept in a file of its own, beside the saves
// but no save: what it holds counts only where its digest is the source's, so a file that is missing,
// damaged or left from before is passed over, and written anew with the next copy.
std::string KnownCloudCopy(const std::string& a_oAccount);

}  // namespace Func
