/*
 * Keeps the owed purchases as JSON text in the user info and parses it afresh for each operation,
 * so no list lives here between calls. A change reads the debts, edits the list and writes it back
 * whole, which means that entries ReadDebts leaves out vanish with the next write.
 * TidyCloudCopyNotes therefore has to run before the other writers, while another phone's debts
 * can still be read. A second list, the held names, stands beside the debts, and
 * PurchasesInRecords joins the two. TidyCloudCopyNotes and GiveUnknownAccount save what they
 * change; the others leave that to the caller.
 */
#include "game/screens/helpers/owed_cloud_copy.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <random>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/cloud_copy_keys.h"
#include "game/screens/helpers/cloud_copy_source.h"
#include "game/screens/helpers/purchase_flows.h"

namespace Func {
namespace {

using Json = nlohmann::json;
using namespace KDefine;

// How many of the loaded copy's names the phone carries on into its own copies: the newest. An older one is
// owed nowhere by now.
constexpr std::size_t MAX_NUM_HELD_PURCHASES = 100;
// The largest int. A count above it is refused, not cut down, so its entry gives no debt.
constexpr std::uint64_t MAX_NUM_EARLIER_PURCHASES = std::numeric_limits<int>::max();

// The account has three states: a user's ID, nullopt for nobody, and "" for a purchase made before
// the cloud had started.
struct STOwedPurchase {
    // The DeviceID of the phone that noted it.
    std::string m_oPhone;
    // None for nobody: bought signed out.
    std::optional<std::string> m_oAccount;
    // Empty for a debt of an earlier build, which kept no goods.
    std::string m_oProductID;
    // The store's transaction, or a name from MakeName. Debts are matched with copies by it alone,
    // so it must not be empty, and ReadDebts keeps one debt for each name.
    std::string m_oName;
};

CUserInfo& UserInfo() {
    return CUserInfoStorage::Inst().UserInfo();
}

// Gives nullopt for a missing key and for an entry that is no object. A key that holds null gives
// a JSON null instead, by which ReadDebt tells a debt of nobody from a damaged one.
std::optional<Json> Field(const Json& a_oEntry, const char* a_oKey) {
    const auto oField = a_oEntry.is_object() ? a_oEntry.find(a_oKey) : a_oEntry.end();
    return oField == a_oEntry.end() ? std::nullopt : std::optional(*oField);
}

// Each draw is padded to eight hex digits: draws of 1 and 255 give "unnamed:00000001000000ff".
std::string MakeName() {
    std::random_device oRandom;
    return fmt::format("unnamed:{:08x}{:08x}", oRandom(), oRandom());
}

// An earlier build counted what each account was owed, without names: each count becomes one debt, named
// anew, which the next copy that this phone writes settles as it settles the others.
std::vector<STOwedPurchase> ReadEarlierDebts() {
    std::vector<STOwedPurchase> oDebtList;
    // With exceptions off, text that is not JSON parses to a discarded value. That is no array, so
    // the loop runs over an empty one.
    const Json oList = Json::parse(UserInfo().OwedCloudCopies(), nullptr, /*allow_exceptions=*/false);
    for (const Json& oEntry : oList.is_array() ? oList : Json::array()) {
        const std::optional<Json> oAccount = Field(oEntry, G_KEY_EARLIER_ACCOUNT);
        const std::optional<Json> oCount = Field(oEntry, G_KEY_EARLIER_PURCHASES);
        // A count from 1 reads as an unsigned number.
        const std::uint64_t nCount =
            oCount && oCount->is_number_unsigned() ? oCount->get<std::uint64_t>() : 0;
        if (oAccount && oAccount->is_string() && nCount > 0 && nCount <= MAX_NUM_EARLIER_PURCHASES) {
            // A count of 3 still gives a single debt. Its empty product is what makes
            // CarryOwedPurchases drop it.
            oDebtList.push_back({ThisPhone(), oAccount->get<std::string>(), "", MakeName()});
        }
    }
    return oDebtList;
}

// The record is the game's own, but a damaged save may hold anything: what cannot be read owes nothing.
std::optional<STOwedPurchase> ReadDebt(const Json& a_oEntry) {
    const std::optional<Json> oPhone = Field(a_oEntry, G_KEY_NOTE_PHONE);
    const std::optional<Json> oAccount = Field(a_oEntry, G_KEY_OWED_ACCOUNT);
    const std::optional<Json> oProduct = Field(a_oEntry, G_KEY_OWED_PRODUCT);
    const std::optional<Json> oName = Field(a_oEntry, G_KEY_OWED_PURCHASE);
    // The account may be null or an empty string, but its key must be there.
    if (!oPhone || !oPhone->is_string() || !oAccount || !(oAccount->is_string() || oAccount->is_null()) ||
        !oProduct || !oProduct->is_string() || !oName || !oName->is_string() ||
        oName->get<std::string>().empty()) {
        return std::nullopt;
    }
    return STOwedPurchase{oPhone->get<std::string>(),
                          oAccount->is_null() ? std::nullopt : std::optional(oAccount->get<std::string>()),
                          oProduct->get<std::string>(), oName->get<std::string>()};
}

// Another phone's came with an earlier build's Load: see TidyCloudCopyNotes.
std::vector<STOwedPurchase> ReadDebts(bool a_bIsWithOtherPhones = false) {
    std::vector<STOwedPurchase> oDebtList;
    const Json oList = Json::parse(UserInfo().OwedPurchases(), nullptr, /*allow_exceptions=*/false);
    for (const Json& oEntry : oList.is_array() ? oList : Json::array()) {
        std::optional<STOwedPurchase> oDebt = ReadDebt(oEntry);
        // The first entry of a name wins, and later ones are dropped.
        if (oDebt && (a_bIsWithOtherPhones || IsThisPhone(oDebt->m_oPhone)) &&
            std::ranges::find(oDebtList, oDebt->m_oName, &STOwedPurchase::m_oName) == oDebtList.end()) {
            oDebtList.push_back(*std::move(oDebt));
        }
    }
    return oDebtList;
}

// Nothing owed leaves no key, so that such a record is as it always was.
void WriteDebts(const std::vector<STOwedPurchase>& a_oDebtList) {
    Json oList = Json::array();
    for (const STOwedPurchase& stDebt : a_oDebtList) {
        // The account is written even for nobody, as null, because ReadDebt refuses an entry
        // without the key.
        oList.push_back({{G_KEY_NOTE_PHONE, stDebt.m_oPhone},
                         {G_KEY_OWED_ACCOUNT, stDebt.m_oAccount ? Json(*stDebt.m_oAccount) : Json(nullptr)},
                         {G_KEY_OWED_PRODUCT, stDebt.m_oProductID},
                         {G_KEY_OWED_PURCHASE, stDebt.m_oName}});
    }
    UserInfo().SetOwedPurchases(a_oDebtList.empty() ? "" : oList.dump());
}

// Keeps the stored order, on which WriteHeldPurchases relies to find the newest names at the end.
std::vector<std::string> ReadHeldPurchases() {
    std::vector<std::string> oNameList;
    const Json oList = Json::parse(UserInfo().HeldPurchases(), nullptr, /*allow_exceptions=*/false);
    for (const Json& oName : oList.is_array() ? oList : Json::array()) {
        if (oName.is_string()) {
            oNameList.push_back(oName.get<std::string>());
        }
    }
    return oNameList;
}

void WriteHeldPurchases(const std::vector<std::string>& a_oHeldList) {
    // Skips from the front: 130 names skip 30, and 40 names skip none. Taking the smaller number
    // first keeps the unsigned subtraction from wrapping below zero.
    const std::size_t nSkip = a_oHeldList.size() - std::min(a_oHeldList.size(), MAX_NUM_HELD_PURCHASES);
    const std::vector<std::string> oNewest(a_oHeldList.begin() + static_cast<std::ptrdiff_t>(nSkip),
                                           a_oHeldList.end());
    UserInfo().SetHeldPurchases(oNewest.empty() ? "" : Json(oNewest).dump());
}

bool IsIn(const std::vector<std::string>& a_oNameList, const std::string& a_oName) {
    return std::ranges::find(a_oNameList, a_oName) != a_oNameList.end();
}

}  // namespace

void OweCloudCopy(const std::string& a_oProductID, const std::string& a_oTransactionID) {
    const CFirebaseManager& oCloud = CFirebaseManager::Inst();
    // Asking IsInit first keeps an account that is not known yet apart from nobody: the first
    // gives "", which GiveUnknownAccount replaces later, the second nullopt.
    const std::optional<std::string> oAccount = !oCloud.IsInit()   ? std::optional<std::string>("")
                                                : oCloud.IsLogin() ? std::optional(oCloud.UserID())
                                                                   : std::nullopt;
    const std::string oName = a_oTransactionID.empty() ? MakeName() : a_oTransactionID;
    std::vector<STOwedPurchase> oDebtList = ReadDebts();
    // A purchase delivered again under the same transaction adds no second debt. One without a
    // transaction gets a new name each time, so it does add one.
    if (std::ranges::find(oDebtList, oName, &STOwedPurchase::m_oName) == oDebtList.end()) {
        oDebtList.push_back({ThisPhone(), oAccount, a_oProductID, oName});
    }
    WriteDebts(oDebtList);
}

// The account is compared as an optional, so a debt owed to nobody does not count, not even for
// the account "".
int NumOwedPurchases(const std::string& a_oAccount) {
    return static_cast<int>(
        std::ranges::count(ReadDebts(), std::optional(a_oAccount), &STOwedPurchase::m_oAccount));
}

// A name in both lists is given once: held A and B with debts B and C give A, B, C.
std::vector<std::string> PurchasesInRecords() {
    std::vector<std::string> oNameList = ReadHeldPurchases();
    for (const STOwedPurchase& stDebt : ReadDebts()) {
        if (!IsIn(oNameList, stDebt.m_oName)) {
            oNameList.push_back(stDebt.m_oName);
        }
    }
    return oNameList;
}

bool SettleOwedPurchases(const std::string& a_oAccount, const std::vector<std::string>& a_oHeldList) {
    std::vector<STOwedPurchase> oDebtList = ReadDebts();
    const auto nNumSettled = std::erase_if(oDebtList, [&](const STOwedPurchase& a_stDebt) {
        // Both conditions must hold. For a signed-in user, a debt of another account stays even
        // when the copy names it, and so does one still under "" until GiveUnknownAccount has run.
        return (!a_stDebt.m_oAccount || *a_stDebt.m_oAccount == a_oAccount) &&
               IsIn(a_oHeldList, a_stDebt.m_oName);
    });
    if (nNumSettled > 0) {
        WriteDebts(oDebtList);
    }
    return nNumSettled > 0;
}

void CarryOwedPurchases(const std::string& a_oAccount, const std::vector<std::string>& a_oHeldList) {
    std::vector<STOwedPurchase> oDebtList = ReadDebts();
    // What remains after this is what the loaded copy lacks and what has goods to grant.
    std::erase_if(oDebtList, [&](const STOwedPurchase& a_stDebt) {
        return a_stDebt.m_oProductID.empty() || IsIn(a_oHeldList, a_stDebt.m_oName);
    });
    for (STOwedPurchase& stDebt : oDebtList) {
        AddProductGoods(stDebt.m_oProductID);
        // Whoever owed it before, the goods are now in this account's records, so only this
        // account's copy can settle it.
        stDebt.m_oAccount = a_oAccount;
    }
    WriteDebts(oDebtList);
    // The held names are replaced, not extended: they name what the loaded copy holds, and the
    // remaining debts name the rest.
    WriteHeldPurchases(a_oHeldList);
}

void TidyCloudCopyNotes() {
    std::vector<STOwedPurchase> oDebtList = ReadDebts(/*a_bIsWithOtherPhones=*/true);
    std::vector<std::string> oHeldList = ReadHeldPurchases();
    // Their goods came with the copy that was loaded, and the copies that this phone saves hold them.
    const auto nNumOthers = std::erase_if(oDebtList, [&](const STOwedPurchase& a_stDebt) {
        // The predicate also notes the name of each debt that it drops, so the purchase stays in
        // PurchasesInRecords after its debt is gone.
        const bool bIsOthers = !IsThisPhone(a_stDebt.m_oPhone);
        if (bIsOthers && !IsIn(oHeldList, a_stDebt.m_oName)) {
            oHeldList.push_back(a_stDebt.m_oName);
        }
        return bIsOthers;
    });
    std::ranges::move(ReadEarlierDebts(), std::back_inserter(oDebtList));
    // Looks at the earlier text, not at the debts made from it, so that a text in which nothing
    // could be read is cleared too.
    if (nNumOthers == 0 && UserInfo().OwedCloudCopies().empty()) {
        return;
    }
    WriteDebts(oDebtList);
    WriteHeldPurchases(oHeldList);
    // Cleared in the same save that stores the new debts. Left in place, the counts would become
    // debts again at the next start, under new names.
    UserInfo().SetOwedCloudCopies("");
    CUserInfoStorage::Inst().SaveUserInfo();
}

// The caller makes sure that the cloud has started, as IsInit is not asked here. An account given
// too early would stay, since the "" that marks the debt is gone.
void GiveUnknownAccount() {
    std::vector<STOwedPurchase> oDebtList = ReadDebts();
    const CFirebaseManager& oCloud = CFirebaseManager::Inst();
    bool bIsChanged = false;
    for (STOwedPurchase& stDebt : oDebtList) {
        // An optional without a value does not equal "", so debts already owed to nobody are left
        // alone.
        if (stDebt.m_oAccount == "") {
            stDebt.m_oAccount = oCloud.IsLogin() ? std::optional(oCloud.UserID()) : std::nullopt;
            bIsChanged = true;
        }
    }
    if (bIsChanged) {
        WriteDebts(oDebtList);
        CUserInfoStorage::Inst().SaveUserInfo();
    }
}

}  // namespace Func
