// What the player pays for belongs in the cloud copy too, wherever it was bought. A purchase owes its
// account's copy a save, and the debt lies in the player record, saved in the same change as the purchase's
// goods, so that a death cannot part them. It is owed until the cloud answers that a copy holding the goods
// has landed, and it is paid whenever the cloud has started and its account is signed in: at once, at the
// next start, or after the next sign-in. Nothing of it goes into another account's copy, and a purchase made
// signed out owes none.
//
// A debt is paid only where there is no copy, or over one that this phone saved or last loaded, by a write
// that lands only while the node still holds what was read. Where another phone has saved the copy since, it
// stays as it is, and the debt waits for the player's own Save or Load, which end it: the player has chosen
// the copy.
//
// The record keeps the debts as [{"Account": "<user>", "Purchases": <count>}]. A purchase made before the
// cloud has started owes its copy to the account "", which becomes whoever is signed in once it has: nobody
// signs in or out before then.
#pragma once

#include <string>

#include "framework/services/firebase_manager.h"

namespace Func {

// Into the player record for the signed-in account, unsaved: the caller saves it with the purchase's goods.
void OweCloudCopy();

// Pays what the signed-in account owes, at once or after the payment under way. The answer tells whether the
// account owes nothing now; signed out, it is false.
void PayOwedCloudCopy(CFirebaseManager::ResultCallback a_oCallback);

// At each start: once the cloud has started, a purchase made before then becomes its account's debt, and the
// debts are paid.
void PayOwedCloudCopyWhenReady();

// A copy that holds this phone's records as they were when `a_nNumPurchases` were owed has landed in the
// account's node: that many are paid, and the node is this phone's own.
void SettleOwedCloudCopy(const std::string& a_oAccount, int a_nNumPurchases);

// What the account owes now.
int NumOwedPurchases(const std::string& a_oAccount);

}  // namespace Func
