// The payment of what the signed-in account owes its cloud copy: see owed_cloud_copy.h.
#include <memory>

#include "foundation/callbacks.h"
#include "foundation/cloud_nodes.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/helpers/cloud_copy.h"
#include "game/screens/helpers/cloud_copy_queue.h"
#include "game/screens/helpers/cloud_copy_source.h"
#include "game/screens/helpers/owed_cloud_copy.h"

namespace Func {
namespace {

// A write that is refused or faults is followed by a read of the node, which may show that it landed after
// all, or that one of this phone's own writes held up on its way has landed first; then it is written once
// more, and read once more. A write made at once, on what the node last held, is one more.
constexpr int MAX_NUM_WRITES_ON_READ = 2;

struct STPayment {
    std::string m_oAccount;
    CFirebaseManager::ResultCallback m_oCallback;
    std::function<void()> m_oEnd;
    int m_nNumWritesOnRead = 0;
};

using Payment = std::shared_ptr<STPayment>;

CFirebaseManager& Cloud() {
    return CFirebaseManager::Inst();
}

bool IsSignedIn(const Payment& a_oPayment) {
    return Cloud().IsLogin() && Cloud().UserID() == a_oPayment->m_oAccount;
}

void End(const Payment& a_oPayment) {
    const bool bIsPaid = IsSignedIn(a_oPayment) && NumOwedPurchases(a_oPayment->m_oAccount) == 0;
    a_oPayment->m_oEnd();
    CFunc::Dispatch(a_oPayment->m_oCallback, &Cloud(), bIsPaid);
}

// The node holds the copy: what it holds is owed no more, and where it is this phone's own, the records come
// from it.
void Settle(const Payment& a_oPayment, const CCloudCopy& a_oCopy, bool a_bIsOwn) {
    bool bIsChanged = SettleOwedPurchases(a_oPayment->m_oAccount, a_oCopy.HeldPurchases());
    if (a_bIsOwn && !a_oCopy.IsEmpty()) {
        bIsChanged = NoteCloudCopyHeld(a_oPayment->m_oAccount, a_oCopy) || bIsChanged;
    }
    if (bIsChanged) {
        CUserInfoStorage::Inst().SaveUserInfo();
    }
}

void Read(const Payment& a_oPayment);

void OnWrite(const Payment& a_oPayment, const CCloudCopy& a_oCopy, bool a_bIsSuccess) {
    if (!IsSignedIn(a_oPayment)) {
        End(a_oPayment);
    } else if (a_bIsSuccess) {
        Settle(a_oPayment, a_oCopy, /*a_bIsOwn=*/true);
        End(a_oPayment);
    } else {
        Read(a_oPayment);
    }
}

// The copy is made as it is written, so that it holds every purchase made until then. It is noted as sent
// before it goes, so that a later launch knows it for this phone's own should it land unheard.
void Write(const Payment& a_oPayment, const std::string& a_oReadJSONStr) {
    const CCloudCopy oCopy(MakeCloudCopy());
    NoteCloudCopySent(oCopy);
    CUserInfoStorage::Inst().SaveUserInfo();
    Cloud().SaveDB(CFactory::MakeUserInfoNodes(), oCopy.JSONStr(), a_oReadJSONStr,
                   [a_oPayment, oCopy](CFirebaseManager*, bool a_bIsSuccess) {
                       OnWrite(a_oPayment, oCopy, a_bIsSuccess);
                   });
}

void OnRead(const Payment& a_oPayment, const std::string& a_oJSONStr, bool a_bIsRead) {
    if (!a_bIsRead || !IsSignedIn(a_oPayment)) {
        End(a_oPayment);
        return;
    }
    const CCloudCopy oCopy(a_oJSONStr);
    const bool bIsOwn = IsOwnCloudCopy(a_oPayment->m_oAccount, oCopy);
    Settle(a_oPayment, oCopy, bIsOwn);
    if (bIsOwn && NumOwedPurchases(a_oPayment->m_oAccount) > 0 &&
        a_oPayment->m_nNumWritesOnRead < MAX_NUM_WRITES_ON_READ) {
        ++a_oPayment->m_nNumWritesOnRead;
        Write(a_oPayment, a_oJSONStr);
    } else {
        End(a_oPayment);
    }
}

void Read(const Payment& a_oPayment) {
    Cloud().LoadDB(CFactory::MakeUserInfoNodes(),
                   [a_oPayment](CFirebaseManager*, const std::string& a_oJSONStr, bool a_bIsRead) {
                       OnRead(a_oPayment, a_oJSONStr, a_bIsRead);
                   });
}

void Start(const Payment& a_oPayment, bool a_bIsReadAlways) {
    a_oPayment->m_oAccount = Cloud().UserID();
    const bool bIsOwed = Cloud().IsLogin() && NumOwedPurchases(a_oPayment->m_oAccount) > 0;
    const std::string oKnownJSONStr = Cloud().IsLogin() ? KnownCloudCopy(a_oPayment->m_oAccount) : "";
    if (bIsOwed && !oKnownJSONStr.empty()) {
        Write(a_oPayment, oKnownJSONStr);
    } else if (bIsOwed || (Cloud().IsLogin() && a_bIsReadAlways && oKnownJSONStr.empty())) {
        Read(a_oPayment);
    } else {
        End(a_oPayment);
    }
}

void QueuePayment(CFirebaseManager::ResultCallback a_oCallback, bool a_bIsReadAlways) {
    QueueCloudCopyStep(
        [oCallback = std::move(a_oCallback), a_bIsReadAlways](const std::function<void()>& a_oEnd) {
            Start(std::make_shared<STPayment>(STPayment{"", oCallback, a_oEnd}), a_bIsReadAlways);
        });
}

}  // namespace

void PayOwedCloudCopy(CFirebaseManager::ResultCallback a_oCallback) {
    QueuePayment(std::move(a_oCallback), /*a_bIsReadAlways=*/false);
}

void ReadAndPayOwedCloudCopy(CFirebaseManager::ResultCallback a_oCallback) {
    QueuePayment(std::move(a_oCallback), /*a_bIsReadAlways=*/true);
}

void PayOwedCloudCopyWhenReady() {
    CFirebaseManager::Inst().CallWhenInit([](CFirebaseManager*, bool a_bIsInit) {
        if (a_bIsInit) {
            GiveUnknownAccount();
            ReadAndPayOwedCloudCopy(nullptr);
        }
    });
}

}  // namespace Func
