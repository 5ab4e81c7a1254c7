/*
 * Wraps the login provider and keeps no login state of its own: IsInit, IsLogin and the two texts
 * ask the provider at each call. Its events arrive in OnInit, OnLogin and OnChangeViewState, which
 * answer through Post with the callbacks stored by Init and Login. Init has to finish before Login
 * can reach the provider.
 */
#include "framework/services/facebook_manager.h"

#include "foundation/callbacks.h"
#include "platform/services/services.h"

namespace {

engine::LoginProvider& Provider() {
    return *engine::GetServices().login;
}

std::optional<engine::AccessToken> ValidToken() {
    const auto oToken = Provider().IsInitialized() ? Provider().CurrentToken() : std::nullopt;
    // The expiry must lie after the present moment, so a token that runs out exactly now no longer
    // counts.
    return oToken && oToken->expiry > engine::clock::Now() ? oToken : std::nullopt;
}

}  // namespace

void CFacebookManager::Init(const STCallbackParams& a_stCallbackParams) {
    if (IsInit()) {
        CFunc::Dispatch(a_stCallbackParams.m_oCallback, this, true);
        return;
    }
    m_stCallbackParams = a_stCallbackParams;
    // The view handler is set once, here, and looks up the callback that Login has stored.
    Provider().Initialize([this] { OnInit(); }, [this](bool a_bIsShow) { OnChangeViewState(a_bIsShow); });
}

bool CFacebookManager::IsInit() const {
    return Provider().IsInitialized();
}

bool CFacebookManager::IsLogin() const {
    return ValidToken().has_value();
}

std::string CFacebookManager::UserID() const {
    return ValidToken().value_or(engine::AccessToken{}).user_id;
}

std::string CFacebookManager::AccessToken() const {
    return ValidToken().value_or(engine::AccessToken{}).text;
}

void CFacebookManager::Login(const std::vector<std::string>& a_oPermissionList, ResultCallback a_oCallback,
                             ResultCallback a_oChangeViewStateCallback) {
    if (!IsInit() || IsLogin()) {
        // One expression answers both cases: false before Init has finished, true for a player who
        // already holds a valid token.
        CFunc::Dispatch(a_oCallback, this, IsLogin());
        return;
    }
    m_oLoginCallback = std::move(a_oCallback);
    m_oChangeViewStateCallback = std::move(a_oChangeViewStateCallback);
    Provider().LogIn(a_oPermissionList, [this] { OnLogin(); });
}

void CFacebookManager::Logout(const LogoutCallback& a_oCallback) {
    if (IsLogin()) {
        Provider().LogOut();
    }
    CFunc::Dispatch(a_oCallback, this);
}

void CFacebookManager::OnInit() {
    Post("FacebookMInitCallback", [this] {
        Provider().SetAppEvents(
            {.automatic_events = true, .advertiser_tracking = true, .advertiser_id_collection = true});
        Provider().ReportActivation();
        CFunc::Invoke(m_stCallbackParams.m_oCallback, this, IsInit());
    });
}

void CFacebookManager::OnLogin() {
    // The event carries no result, so the token is looked up when the posted function runs. A
    // login that brought no valid token gives false.
    Post("FacebookMLoginCallback", [this] { CFunc::Invoke(m_oLoginCallback, this, IsLogin()); });
}

void CFacebookManager::OnChangeViewState(bool a_bIsShow) {
    Post(a_bIsShow ? "FacebookMViewStateShowCallback" : "FacebookMViewStateCloseCallback",
         [=, this] { CFunc::Invoke(m_oChangeViewStateCallback, this, a_bIsShow); });
}
