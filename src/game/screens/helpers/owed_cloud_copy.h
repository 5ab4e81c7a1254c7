// What the player pays for belongs in the cloud copy too, wherever it was bought. A purchase is owed to the
// copy by its name, the store's transaction, in the player record, saved in the same change as its goods so
// that a death cannot part them. It is owed until a copy that holds it is seen in the account's node: a write
// of this phone's answered as landed, or the node read and found to name it. A copy names the purchases whose
// goods it holds, so what it holds is settled exactly, and never twice.
//
// A debt belongs to the account signed in when it was bought, and is paid whenever the cloud has started and
// that account is signed in: at once, at the next start, or after the next sign-in. A purchase made before
// the cloud has started is owed to the account "", which becomes whoever is signed in once it has, or nobody.
// One owed to nobody, bought signed out, is paid by no payment, but reaches a copy with the next Save that
// lands or the next Load.
//
// A payment writes only where the node is empty or holds the copy that the records come from
// (cloud_copy_source.h), by a write that lands only while the node still holds what was read. Where another
// phone has saved the copy since, that copy stands, and the debt waits for the player's own Save or Load. A
// Load carries every purchase still owed that the loaded copy lacks onto the records that it installs: see
// ApplyCloudCopy.
//
// The record keeps the debts as [{"Phone": "<DeviceID>", "Account": "<user>" or null, "Product": "<ID>",
// "Purchase": "<name>"}].
#pragma once

#include <string>
#include <vector>

#include "framework/services/firebase_manager.h"

namespace Func {

// For a purchase of the product, into the player record, unsaved: the caller saves it with the goods. A
// purchase that the store gave no transaction is named here.
void OweCloudCopy(const std::string& a_oProductID, const std::string& a_oTransactionID);

// What the account owes now.
int NumOwedPurchases(const std::string& a_oAccount);

// The names of the purchases whose goods the records hold and which some copy may still lack: those that the
// loaded copy named, and every one owed, to whichever account.
std::vector<std::string> PurchasesInRecords();

// The account's node holds a copy that holds these: those of them owed to the account, or to nobody, are
// owed no more. Unsaved; tells whether any was.
bool SettleOwedPurchases(const std::string& a_oAccount, const std::vector<std::string>& a_oHeldList);

// For a Load of the account's copy, which holds these, onto the records that it has just installed, unsaved:
// each purchase owed that it does not hold is granted again and owed from now on to the account, and the
// others are owed no more. A purchase that an earlier build kept as a count has no goods to grant.
void CarryOwedPurchases(const std::string& a_oAccount, const std::vector<std::string>& a_oHeldList);

// At each start, before anything else reads the debts: what an earlier build counted becomes debts of names
// of their own, and the debts that another phone noted, which an earlier build's Load took with a copy, are
// owed here no more but named as goods that the records hold. Saved when it changes anything.
void TidyCloudCopyNotes();

// Once the cloud has started: what was bought before then is owed to whoever is signed in, or to nobody.
void GiveUnknownAccount();

// Pays what the signed-in account owes, once the reads and writes of the copy asked before have ended
// (cloud_copy_queue.h). Where the node still holds what this phone last wrote or read, the copy is written at
// once; else the node is read first. The answer, in the order asked, tells whether the account owes nothing
// now; signed out, it is false.
void PayOwedCloudCopy(CFirebaseManager::ResultCallback a_oCallback);

// The same, but the node is read also when nothing is owed and what it holds is not known, so that the next
// payment can write at once: after a sign-in, and at each start.
void ReadAndPayOwedCloudCopy(CFirebaseManager::ResultCallback a_oCallback);

// At each start: once the cloud has started, what was bought before then becomes the debt of whoever is
// signed in, and the debts are paid.
void PayOwedCloudCopyWhenReady();

}  // namespace Func
