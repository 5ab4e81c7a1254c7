#pragma once

#include <string>
#include <vector>

#include "framework/core/posting_singleton.h"

// The social login, whose token signs the player in to the cloud.
class CFacebookManager : public CPostingSingleton<CFacebookManager> {
public:
    using ResultCallback = std::function<void(CFacebookManager*, bool)>;
    using LogoutCallback = std::function<void(CFacebookManager*)>;

    struct STCallbackParams {
        ResultCallback m_oCallback;
    };

    void Init(const STCallbackParams& a_stCallbackParams);
    bool IsInit() const;

    // Whether there is a token that has not expired. Without one, the two texts are empty.
    bool IsLogin() const;
    std::string UserID() const;
    std::string AccessToken() const;

    // The second callback hears, once, whether the app's own view was shown or hidden.
    void Login(const std::vector<std::string>& a_oPermissionList, ResultCallback a_oCallback,
               ResultCallback a_oChangeViewStateCallback = {});
    void Logout(const LogoutCallback& a_oCallback);

private:
    void OnInit();
    void OnLogin();
    void OnChangeViewState(bool a_bIsShow);

    STCallbackParams m_stCallbackParams;
    ResultCallback m_oLoginCallback;
    ResultCallback m_oChangeViewStateCallback;
};
