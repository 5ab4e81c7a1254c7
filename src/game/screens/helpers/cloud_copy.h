// What the cloud database holds for a player. It comes from outside, so none of it is trusted.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/records.h"

namespace Func {

// A text of the player's node, looked into once. Its members are read where they are texts, and only what is
// there: a text that is no JSON object has none.
class CCloudCopy {
public:
    explicit CCloudCopy(std::string a_oJSONStr);

    const std::string& JSONStr() const { return m_oJSONStr; }
    bool IsEmpty() const { return m_oJSONStr.empty(); }
    // What the copy holds, as a name that it keeps when the cloud writes it out anew: its members, in any
    // order and spacing. A text that is no JSON is named by its bytes.
    const std::string& Digest() const { return m_oDigest; }
    // The names of the purchases whose goods it holds. An earlier build named none, but the notes of the
    // phone that it carried in its player record name those of its records.
    const std::vector<std::string>& HeldPurchases() const { return m_oHeldPurchaseList; }
    // The note of its source that an earlier build carried in its player record, or empty.
    const std::string& InnerCloudCopySource() const { return m_oInnerSource; }
    // A member that is a text, or nothing.
    std::optional<std::string> Member(const char* a_oKey) const;
    // The DeviceID in the app record that it carries, which names the phone that saved it; empty when that
    // cannot be read.
    std::string SaverDeviceID() const;

private:
    void ReadInnerNotes();

    std::string m_oJSONStr;
    std::string m_oDigest;
    std::vector<std::string> m_oHeldPurchaseList;
    std::string m_oInnerSource;
    std::vector<std::pair<std::string, std::string>> m_oMemberList;
};

// The four records, as one JSON object of four texts, and after them the texts that name the phone that saved
// the copy (its DeviceID) and when, and the names of the purchases whose goods it holds, when there are any.
std::string MakeCloudCopy();

// Replaces the records of what the player owns and has cleared with the account's copy, and saves them as one
// change. The device keeps its own app record, and what belongs to the phone: its claims, its marks of the
// store's transactions, and what it owes the cloud. Whatever this phone was paid for and still owes a copy,
// and the copy does not hold, is granted onto the loaded records, and is owed from now on to the account's
// copy, which is then paid. Unless all of it can be read and saved, nothing changes and the answer is false.
bool ApplyCloudCopy(const CCloudCopy& a_oCopy, const std::string& a_oAccount);

}  // namespace Func

namespace Extension {

// From {"Root": [...]}, in order; a field that is missing is empty. Any other text gives none.
std::vector<STPostItemInfo> ExJSONStrToPostItemInfos(const std::string& a_oSender);

}  // namespace Extension
