// Login and the cloud database, behind the busy indicator. While nobody is signed in, a request fails at
// once.
#pragma once

#include <string>
#include <vector>

#include "foundation/cloud_nodes.h"
#include "foundation/records.h"
#include "framework/services/facebook_manager.h"
#include "framework/services/firebase_manager.h"

namespace Factory {

using CFactory::MakePostItemInfoNodes;
using CFactory::MakeUserInfoNodes;

}  // namespace Factory

namespace Func {

// The social login, and with its token the cloud's. Once signed in, what the account's copy is owed is paid.
void FirebaseLogin(CFirebaseManager::ResultCallback a_oCallback);
void FirebaseLogout(CFirebaseManager::LogoutCallback a_oCallback);
// The social login alone.
void FacebookLogin(CFacebookManager::ResultCallback a_oCallback);
void FacebookLogout(CFacebookManager::LogoutCallback a_oCallback);

// The copy of the player's records, by the player's own hand, each after the reads and writes of the copy
// asked before it (cloud_copy_queue.h). A save writes over whatever the node holds, and once it has landed
// what it holds is owed no more. Loading only fetches its text, and the next read or write of the copy waits
// until the answer has returned: see ApplyCloudCopy.
void SaveUserInfo(CFirebaseManager::ResultCallback a_oCallback);
void LoadUserInfo(CFirebaseManager::LoadCallback a_oCallback);

// The items that wait for the player, as the node's Root beside whatever else it holds, or as the node's
// whole JSON text. Either lands only while the node still holds what was read: for the list, what it reads
// first; for the text, `a_oPrevJSONStr`. See post_items.h.
void SavePostItemInfos(const std::vector<STPostItemInfo>& a_oPostItemInfoList,
                       CFirebaseManager::ResultCallback a_oCallback);
void SavePostItemsNode(const std::string& a_oJSONStr, const std::string& a_oPrevJSONStr,
                       CFirebaseManager::ResultCallback a_oCallback);
void LoadPostItemInfos(CFirebaseManager::LoadCallback a_oCallback);

}  // namespace Func
