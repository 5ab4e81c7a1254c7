// The game's one door to the analytics services. A test device sends only the milestones.
#pragma once

#include <cstdint>
#include <string>

#include "framework/services/log_data.h"
#include "platform/services/product.h"

namespace LogFunc {

// What every event starts with: today's date and the install date.
CLogDataDict MakeDefDatas();

void SendLog(const std::string& a_oName, const CLogDataDict& a_oDataDict = {});
void SendPurchaseLog(const engine::Product& a_oProduct, int a_nNumProducts);

void SendLaunchLog();
void SendSplashLog();
void SendUserLog();
void SendAgreeLog();

// The level IDs are unique IDs.
void SendIScenePlay(std::int64_t a_nLevelID);
void SendISceneClear(std::int64_t a_nLevelID);
void SendISceneFail(std::int64_t a_nLevelID);
void SendCSceneClear(std::int64_t a_nLevelID, const std::string& a_oBtnName);
void SendCSceneFail(std::int64_t a_nLevelID, const std::string& a_oBtnName);
void SendCItemGet(std::int64_t a_nLevelID, const std::string& a_oSceneName, const std::string& a_oItemName,
                  std::int64_t a_nNumItems);
void SendCItemUse(std::int64_t a_nLevelID, const std::string& a_oSceneName, const std::string& a_oItemName,
                  std::int64_t a_nNumItems);

// Milestones: each is sent when its counter stands exactly at its mark.
void SendIAppOpen();
void SendIAdRewerdView();
void SendIAdInterstitialView();

}  // namespace LogFunc
