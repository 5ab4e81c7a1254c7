#include "game/screens/helpers/owed_cloud_copy.h"

#include <algorithm>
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
// A write refused because the node changed under it: one of this phone's own late writes may have landed
// first, so the node is read and written once more.
constexpr int MAX_NUM_WRITES = 2;

struct STOwedCopy {
    std::string m_oAccount;
    int m_nNumPurchases = 0;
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
        if (oAccount != oEntry.end() && oAccount->is_string() && oPurchases != oEntry.end() &&
            oPurchases->is_number_integer() && *oPurchases > 0) {
            oOwedCopyList.push_back({oAccount->get<std::string>(), oPurchases->get<int>()});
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
        oOwed->m_nNumPurchases += a_nNumPurchases;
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

void Write(const std::string& a_oAccount, const std::string& a_oReadJSONStr, int a_nNumWrites);

// After a write that was refused or whose answer was lost: the node tells whether it landed after all.
void OnReadAgain(const std::string& a_oAccount, const std::string& a_oCopy, int a_nNumPurchases,
                 int a_nNumWrites, const std::string& a_oJSONStr, bool a_bIsRead) {
    if (a_bIsRead && a_oJSONStr == a_oCopy) {
        SettleOwedCloudCopy(a_oAccount, a_nNumPurchases);
        EndPayment(true);
    } else if (a_bIsRead && a_nNumWrites < MAX_NUM_WRITES) {
        Write(a_oAccount, a_oJSONStr, a_nNumWrites);
    } else {
        EndPayment(false);
    }
}

void OnWrite(const std::string& a_oAccount, const std::string& a_oCopy, int a_nNumPurchases, int a_nNumWrites,
             bool a_bIsSuccess) {
    CFirebaseManager& oCloud = CFirebaseManager::Inst();
    if (a_bIsSuccess) {
        SettleOwedCloudCopy(a_oAccount, a_nNumPurchases);
        EndPayment(true);
    } else if (oCloud.UserID() == a_oAccount) {
        oCloud.LoadDB(CFactory::MakeUserInfoNodes(), [=](CFirebaseManager*, const std::string& a_oJSONStr,
                                                         bool a_bIsRead) {
            OnReadAgain(a_oAccount, a_oCopy, a_nNumPurchases, a_nNumWrites, a_oJSONStr, a_bIsRead);
        });
    } else {
        EndPayment(false);
    }
}

// The copy is made as it is written, so that it holds every purchase that it is to pay for.
void Write(const std::string& a_oAccount, const std::string& a_oReadJSONStr, int a_nNumWrites) {
    CFirebaseManager& oCloud = CFirebaseManager::Inst();
    const int nNumPurchases = NumOwedPurchases(a_oAccount);
    if (oCloud.UserID() != a_oAccount || nNumPurchases == 0) {
        EndPayment(nNumPurchases == 0 && oCloud.UserID() == a_oAccount);
        return;
    }
    if (!IsOwnCloudCopy(a_oReadJSONStr)) {
        EndPayment(false);
        return;
    }
    const std::string oCopy = MakeCloudCopy();
    oCloud.SaveDB(CFactory::MakeUserInfoNodes(), oCopy, a_oReadJSONStr,
                  [=](CFirebaseManager*, bool a_bIsSuccess) {
                      OnWrite(a_oAccount, oCopy, nNumPurchases, a_nNumWrites + 1, a_bIsSuccess);
                  });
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
                      a_bIsRead ? Write(oAccount, a_oJSONStr, 0) : EndPayment(false);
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
    if (a_nNumPurchases > 0) {
        AddOwed(a_oAccount, -std::min(a_nNumPurchases, NumOwedPurchases(a_oAccount)));
        CUserInfoStorage::Inst().SaveUserInfo();
    }
}

int NumOwedPurchases(const std::string& a_oAccount) {
    const std::vector<STOwedCopy> oOwedCopyList = ReadOwedCopies();
    const auto oOwed = std::ranges::find(oOwedCopyList, a_oAccount, &STOwedCopy::m_oAccount);
    return oOwed == oOwedCopyList.end() ? 0 : oOwed->m_nNumPurchases;
}

}  // namespace Func
