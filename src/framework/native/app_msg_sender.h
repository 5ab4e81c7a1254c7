#pragma once

#include <string>

#include "framework/native/device_msg_receiver.h"
#include "platform/services/native.h"

// Sends commands to the native plugin. Answers come back through CDeviceMsgReceiver.
class CAppMsgSender : public CPostingSingleton<CAppMsgSender> {
public:
    using MsgCallback = CDeviceMsgReceiver::MsgCallback;
    using ShareCallback = engine::ShareSheet::Answer;

    void SendAppMsg(const std::string& a_oCmd, const std::string& a_oMsg, MsgCallback a_oCallback = {});

    void SendGetDeviceIDMsg(MsgCallback a_oCallback);
    void SendGetCountryCodeMsg(MsgCallback a_oCallback);
    void SendSetEnableAdsTrackingMsg(bool a_bIsEnable);
    void SendIndicatorMsg(bool a_bIsShow);
    // The text is put below the facts about the app and the device that support needs.
    void SendMailMsg(const std::string& a_oRecipient, const std::string& a_oTitle, const std::string& a_oMsg);
    void SendShowAlertMsg(const std::string& a_oTitle, const std::string& a_oMsg,
                          const std::string& a_oOKBtnText, const std::string& a_oCancelBtnText,
                          MsgCallback a_oCallback);
    void SendShowToastMsg(const std::string& a_oMsg);
    void SendVibrateMsg(EVibrateType a_eType, EVibrateStyle a_eStyle, float a_fDuration, float a_fIntensity);

    // The rest needs no plugin. The store is not asked for its version: the answer is always a failure.
    void SendGetStoreVerMsg(const std::string& a_oAppID, const std::string& a_oVer, float a_fTimeout,
                            const MsgCallback& a_oCallback);
    void SendShowReviewMsg();
    void SendShareMsg(const std::string& a_oMsg, ShareCallback a_oCallback,
                      const std::string& a_oFilePath = "");

private:
    void HandleShareMsg(engine::ShareResult a_eResult, const std::string& a_oTarget);

    ShareCallback m_oShareCallback;
};
