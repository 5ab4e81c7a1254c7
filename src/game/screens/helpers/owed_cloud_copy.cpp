#include "game/screens/helpers/owed_cloud_copy.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/callbacks.h"
#include "foundation/cloud_nodes.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/cloud_copy.h"
#include "platform/base/per_run.h"

namespace Func {
namespace {

using Json = nlohmann::json;

constexpr const char* KEY_ACCOUNT = "Account";
constexpr const char* KEY_PURCHASES = "Purchases";
constexpr int MAX_NUM_PURCHASES = std::numeric_limits<int>::max();
// A write that is refused or faults is followed by a read of the node, which may show that it landed after
// all, or that one of this phone's own writes held up on its way has landed first; then it is written once
// more.
constexpr std::size_t MAX_NUM_WRITES = 2;

struct STOwedCopy {
    std::string m_oAccount;
    int m_nNumPurchases = 0;
};

// A payment's writes of the account's copy, each with what was owed when it was made.
struct STWrite {
    std::string m_oCopy;
    int m_nNumPurchases = 0;
};

struct STRound {
    std::string m_oAccount;
    std::vector<STWrite> m_oWriteList;
};

// One payment at a time, so that two of them cannot race each other's conditional writes. Whoever asks
// meanwhile is answered by the next, which starts when the one under way ends.
struct STPayments {
    bool m_bIsPaying = false;
    bool m_bIsPayAgain = false;
    std::vector<CFirebaseManager::ResultCallback> m_oCallbackList;
    std::vector<CFirebaseManager::ResultCallback> m_oNextCallbackList;
};

STPayments& Payments() {
    return engine::PerRun<STPayments>();
}

CUserInfo& UserInfo() {
    return CUserInfoStorage::Inst().UserInfo();
}

// The record is the game's own, but a damaged save may hold anything: what cannot be read owes nothing.
std::vector<STOwedCopy> ReadOwedCopies() {
    std::vector<STOwedCopy> oOwedCopyList;
    const Json oList = Json::parse(UserInfo().OwedCloudCopies(), nullptr, /*allow_exceptions=*/false);
    for (const Json& oEntry : oList.is_array() ? oList : Json::array()) {
        const auto oAccount = oEntry.is_object() ? oEntry.find(KEY_ACCOUNT) : oEntry.end();
        const auto oPurchases = oEntry.is_object() ? oEntry.find(KEY_PURCHASES) : oEntry.end();
        // A count from 1 reads as an unsigned number.
        const std::uint64_t nNumPurchases = oPurchases != oEntry.end() && oPurchases->is_number_unsigned()
                                                ? oPurchases->get<std::uint64_t>()
                                                : 0;
        if (oAccount != oEntry.end() && oAccount->is_string() && nNumPurchases > 0 &&
            nNumPurchases <= MAX_NUM_PURCHASES) {
            oOwedCopyList.push_back({oAccount->get<std::string>(), static_cast<int>(nNumPurchases)});
        }
    }
    return oOwedCopyList;
}

void WriteOwedCopies(const std::vector<STOwedCopy>& a_oOwedCopyList) {
    Json oList = Json::array();
    for (const STOwedCopy& stOwed : a_oOwedCopyList) {
        oList.push_back({{KEY_ACCOUNT, stOwed.m_oAccount}, {KEY_PURCHASES, stOwed.m_nNumPurchases}});
    }
    UserInfo().SetOwedCloudCopies(a_oOwedCopyList.empty() ? "" : oList.dump());
}

// Adds what the account owes; a count that falls to 0 ends its debt.
void AddOwed(const std::string& a_oAccount, int a_nNumPurchases) {
    std::vector<STOwedCopy> oOwedCopyList = ReadOwedCopies();
    const auto oOwed = std::ranges::find(oOwedCopyList, a_oAccount, &STOwedCopy::m_oAccount);
    if (oOwed == oOwedCopyList.end()) {
        oOwedCopyList.push_back({a_oAccount, a_nNumPurchases});
    } else {
        oOwed->m_nNumPurchases = static_cast<int>(std::min<std::int64_t>(
            std::int64_t{oOwed->m_nNumPurchases} + a_nNumPurchases, MAX_NUM_PURCHASES));
    }
    std::erase_if(oOwedCopyList, [](const STOwedCopy& a_stOwed) { return a_stOwed.m_nNumPurchases <= 0; });
    WriteOwedCopies(oOwedCopyList);
}

// Whoever is signed in now that the cloud has started paid for what was bought before it had.
void GiveUnknownAccount() {
    const int nNumPurchases = NumOwedPurchases("");
    if (nNumPurchases == 0) {
        return;
    }
    AddOwed("", -nNumPurchases);
    CFirebaseManager& oCloud = CFirebaseManager::Inst();
    if (oCloud.IsLogin()) {
        AddOwed(oCloud.UserID(), nNumPurchases);
    }
    CUserInfoStorage::Inst().SaveUserInfo();
}

void StartPayment();

void EndPayment(bool a_bIsPaid) {
    STPayments& stPayments = Payments();
    const auto oCallbackList = std::exchange(stPayments.m_oCallbackList, {});
    if (std::exchange(stPayments.m_bIsPayAgain, false)) {
        stPayments.m_oCallbackList = std::exchange(stPayments.m_oNextCallbackList, {});
        StartPayment();
    } else {
        stPayments.m_bIsPaying = false;
    }
    for (const CFirebaseManager::ResultCallback& oCallback : oCallbackList) {
        CFunc::Dispatch(oCallback, &CFirebaseManager::Inst(), a_bIsPaid);
    }
}

void Write(STRound a_stRound, const std::string& a_oReadJSONStr);

// After a write that was refused or whose answer was lost: the node tells whether one of the round's writes
// landed after all.
void OnReadAgain(STRound a_stRound, const std::string& a_oJSONStr, bool a_bIsRead) {
    const auto oLanded = std::ranges::find(a_stRound.m_oWriteList, a_oJSONStr, &STWrite::m_oCopy);
    if (a_bIsRead && oLanded != a_stRound.m_oWriteList.end()) {
        SettleOwedCloudCopy(a_stRound.m_oAccount, oLanded->m_nNumPurchases);
        EndPayment(true);
    } else if (a_bIsRead && a_stRound.m_oWriteList.size() < MAX_NUM_WRITES) {
        Write(std::move(a_stRound), a_oJSONStr);
    } else {
        EndPayment(false);
    }
}

void OnWrite(STRound a_stRound, bool a_bIsSuccess) {
    CFirebaseManager& oCloud = CFirebaseManager::Inst();
    if (a_bIsSuccess) {
        SettleOwedCloudCopy(a_stRound.m_oAccount, a_stRound.m_oWriteList.back().m_nNumPurchases);
        EndPayment(true);
    } else if (oCloud.UserID() == a_stRound.m_oAccount) {
        oCloud.LoadDB(CFactory::MakeUserInfoNodes(),
                      [a_stRound](CFirebaseManager*, const std::string& a_oJSONStr, bool a_bIsRead) {
                          OnReadAgain(a_stRound, a_oJSONStr, a_bIsRead);
                      });
    } else {
        EndPayment(false);
    }
}

// The copy is made as it is written, so that it holds every purchase that it is to pay for.
void Write(STRound a_stRound, const std::string& a_oReadJSONStr) {
    CFirebaseManager& oCloud = CFirebaseManager::Inst();
    const bool bIsSignedIn = oCloud.UserID() == a_stRound.m_oAccount;
    const int nNumPurchases = NumOwedPurchases(a_stRound.m_oAccount);
    if (!bIsSignedIn || nNumPurchases == 0 || !IsOwnCloudCopy(a_oReadJSONStr)) {
        EndPayment(bIsSignedIn && nNumPurchases == 0);
        return;
    }
    a_stRound.m_oWriteList.push_back({MakeCloudCopy(), nNumPurchases});
    oCloud.SaveDB(CFactory::MakeUserInfoNodes(), a_stRound.m_oWriteList.back().m_oCopy, a_oReadJSONStr,
                  [a_stRound](CFirebaseManager*, bool a_bIsSuccess) { OnWrite(a_stRound, a_bIsSuccess); });
}

void StartPayment() {
    CFirebaseManager& oCloud = CFirebaseManager::Inst();
    const std::string oAccount = oCloud.UserID();
    if (!oCloud.IsLogin() || NumOwedPurchases(oAccount) == 0) {
        EndPayment(oCloud.IsLogin());
        return;
    }
    oCloud.LoadDB(CFactory::MakeUserInfoNodes(),
                  [oAccount](CFirebaseManager*, const std::string& a_oJSONStr, bool a_bIsRead) {
                      a_bIsRead ? Write({oAccount}, a_oJSONStr) : EndPayment(false);
                  });
}

}  // namespace

void OweCloudCopy() {
    const CFirebaseManager& oCloud = CFirebaseManager::Inst();
    if (!oCloud.IsInit() || oCloud.IsLogin()) {
        AddOwed(oCloud.UserID(), 1);
    }
}

void PayOwedCloudCopy(CFirebaseManager::ResultCallback a_oCallback) {
    STPayments& stPayments = Payments();
    if (stPayments.m_bIsPaying) {
        stPayments.m_bIsPayAgain = true;
        stPayments.m_oNextCallbackList.push_back(std::move(a_oCallback));
        return;
    }
    stPayments.m_bIsPaying = true;
    stPayments.m_oCallbackList.push_back(std::move(a_oCallback));
    StartPayment();
}

void PayOwedCloudCopyWhenReady() {
    CFirebaseManager::Inst().CallWhenInit([](CFirebaseManager*, bool a_bIsInit) {
        if (a_bIsInit) {
            GiveUnknownAccount();
            PayOwedCloudCopy(nullptr);
        }
    });
}

void SettleOwedCloudCopy(const std::string& a_oAccount, int a_nNumPurchases) {
    const int nNumPaid = std::clamp(a_nNumPurchases, 0, NumOwedPurchases(a_oAccount));
    AddOwed(a_oAccount, -nNumPaid);
    if (ForgetLoadedCloudCopy(a_oAccount) || nNumPaid > 0) {
        CUserInfoStorage::Inst().SaveUserInfo();
    }
}

int NumOwedPurchases(const std::string& a_oAccount) {
    const std::vector<STOwedCopy> oOwedCopyList = ReadOwedCopies();
    const auto oOwed = std::ranges::find(oOwedCopyList, a_oAccount, &STOwedCopy::m_oAccount);
    return oOwed == oOwedCopyList.end() ? 0 : oOwed->m_nNumPurchases;
}

}  // namespace Func
