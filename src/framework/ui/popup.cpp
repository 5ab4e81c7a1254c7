/*
 * Takes a popup from its hidden start through its entry and exit to its removal. Show defers to
 * DoShow, which fills the contents and starts the entry; Close cuts short what is running and
 * plays the exit, whose end removes the object. Two flags, set as soon as Show and Close are
 * accepted, keep either from running twice. The clock's scale is shared with the rest of the game,
 * so the popup's own animations run in real time.
 */
#include "framework/ui/popup.h"

#include "foundation/callbacks.h"
#include "foundation/define/templates.h"
#include "foundation/scene/animations.h"
#include "foundation/scene/components.h"
#include "foundation/scene/deferred_calls.h"
#include "foundation/scene/widgets.h"
#include "foundation/values/compare.h"
#include "framework/core/nav_stack_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/data/snd_manager.h"
#include "platform/assets/template.h"
#include "platform/base/error.h"
#include "platform/ui/group.h"
#include "platform/ui/layout.h"

using engine::Vec3;

namespace {

constexpr float DURATION_SCALE_ANI = 0.25f;
constexpr float DURATION_MOVE_ANI = 0.35f;
constexpr float DURATION_BG_ANI = 0.25f;
constexpr float HIDDEN_SCALE = 0.001f;

// Where the contents wait before they enter.
Vec3 EntryPos(EAniType a_eType) {
    // On a 1280x720 canvas a drop-down waits at y 720 and a left slide at x 1280. Scaling starts
    // in place, so it takes the default.
    const Vec3 stSize = CSceneManager::CanvasSize();
    switch (a_eType) {
        case EAniType::DROPDOWN:
            return {0, stSize.y, 0};
        case EAniType::SLIDE_LEFT:
            return {stSize.x, 0, 0};
        case EAniType::SLIDE_RIGHT:
            return {-stSize.x, 0, 0};
        default:
            return {0, 0, 0};
    }
}

// Each type moves one property only: the scale, y or x.
engine::Tween MakeAni(engine::Object* a_oContents, EAniType a_eType, float a_fScale, Vec3 a_stPos,
                      engine::Ease a_eEase) {
    engine::Tween oAni;
    if (a_eType == EAniType::SCALE) {
        oAni = engine::tween::Scale(a_oContents, Vec3(a_fScale), DURATION_SCALE_ANI);
    } else if (a_eType == EAniType::DROPDOWN) {
        oAni = engine::tween::LocalMoveY(a_oContents, a_stPos.y, DURATION_MOVE_ANI);
    } else {
        oAni = engine::tween::LocalMoveX(a_oContents, a_stPos.x, DURATION_MOVE_ANI);
    }
    return CFactory::MakeSequence(oAni, nullptr, 0, a_eEase);
}

}  // namespace

void CPopup::Abandon(engine::Object* a_oObj, float a_fTimeScale) {
    engine::Discard(a_oObj);
    // A popup that reached the top of the stack before it failed has set the scale to
    // ShowTimeScale, 0 by default. Without this the game would stay stopped.
    engine::clock::SetScale(a_fTimeScale);
}

void CPopup::RejectTemplate(engine::Object* a_oObj, const CCloneOrigin& a_oOrigin,
                            const std::type_info& a_oType, float a_fTimeScale) {
    Abandon(a_oObj, a_fTimeScale);
    throw engine::Error(a_oOrigin.Template()->FileName() + ": the popup has no " +
                        engine::Demangle(a_oType.name()));
}

void CPopup::OnCreate() {
    CNavStackManager::Inst().AddComponent(this);
    m_oContents = CExtension::ExRequireChild(GetObject(), "Contents");
    m_oContentsUIs = CExtension::ExFindChild(GetObject(), "ContentsUIs");

    m_oTouchResponder = CreateTouchResponder();
    if (m_oTouchResponder) {
        m_oTouchResponder->SetSiblingIndex(0);
    }
    // Must follow the touch responder, since the default background is the image on it.
    m_oBGImg = CreateBGImg();

    m_oCloseBtn = CExtension::ExFindComponent<engine::Button>(m_oContents.Get(), "CloseBtn");
    CExtension::ExAddListener(m_oCloseBtn, *this, engine::Bind(this, &CPopup::OnTouchCloseBtn));
}

void CPopup::OnTeardown() {
    CComponent::OnTeardown();
    if (CSceneManager::IsAwake() || CSceneManager::IsAppRunning()) {
        // The animations call back into this object when they end, so they must not outlive it.
        ResetAni();
    }
}

void CPopup::OnReceiveNavStackEvent(ENavStackEvent a_eEvent) {
    CComponent::OnReceiveNavStackEvent(a_eEvent);
    if (a_eEvent == ENavStackEvent::TOP) {
        // A popup above this one sets the scale to its CloseTimeScale, normally 1, as it closes.
        // Being on top again stops the time once more.
        engine::clock::SetScale(ShowTimeScale());
    } else if (a_eEvent == ENavStackEvent::REMOVE && !IsIgnoreNavStackEvent()) {
        Close();
    }
}

void CPopup::Init() {
    // Starts fully transparent; SetBGColor brings in the real alpha during the entry.
    CExtension::ExSetColor(m_oBGImg, CAccessExtension::ExGetAlphaColor(BGColor(), 0));
    if (CAccessExtension::ExIsValid(AniType())) {
        m_oContents->GetTransform().SetLocalScale(Vec3(AniType() == EAniType::SCALE ? HIDDEN_SCALE : 1));
        m_oContents->GetTransform().SetLocalPosition(EntryPos(AniType()));
    }
}

void CPopup::Show(PopupCallback a_oShowCallback, PopupCallback a_oCloseCallback) {
    if (IsDestroy() || !IsEnableShow()) {
        return;
    }
    // Set now and not in DoShow, so that a second Show in the same frame is refused and Close
    // already works.
    m_bIsShow = true;
    m_oShowCallback = std::move(a_oShowCallback);
    m_oCloseCallback = std::move(a_oCloseCallback);
    CSndManager::Inst().PlayFXSnd(m_oShowSndPath);

    const auto oDoShow = [this](engine::Component*) { DoShow(); };
    // A delay of 0 also counts as none and waits for the end of the frame; 0.5 takes the other
    // branch.
    if (CAccessExtension::ExIsLessEquals(ShowAniDelay(), NO_DELAY)) {
        CExtension::ExLateCallFunc(this, oDoShow);
    } else {
        CExtension::ExLateCallFunc(this, oDoShow, ShowAniDelay(), true);
    }
}

void CPopup::DoShow() {
    // Close may have come between Show and this call. Going on would kill the exit animation in
    // ResetAni, and with it the step that removes the popup.
    if (IsDestroy() || m_bIsClose) {
        return;
    }
    SetupContents();
    StartShowAni();
    // Has to follow StartShowAni, whose ResetAni would kill the background's tween.
    SetBGColor(BGColor(), !IsIgnoreBGAni());
}

void CPopup::Close() {
    if (IsDestroy() || !IsEnableClose()) {
        return;
    }
    m_bIsClose = true;
    // Or a second tap during the exit would buy or pay a second time.
    CExtension::ExAddComponent<engine::Group>(GetObject())->SetInteractable(false);
    StartCloseAni();
    CSndManager::Inst().PlayFXSnd(m_oCloseSndPath);

    // Comes after StartCloseAni has set the scale. A popup below that now becomes the top sets its
    // own scale, which the closing one would otherwise overwrite. As m_bIsClose is already set, a
    // REMOVE event caused by this cannot close the popup again.
    if (NavStackCallback()) {
        SetNavStackCallback(nullptr);
        CNavStackManager::Inst().RemoveComponent(this);
    }
}

void CPopup::StartShowAni() {
    ResetAni();
    engine::clock::SetScale(ShowTimeScale());
    if (IsIgnoreAni() || AniType() == EAniType::NONE) {
        CExtension::ExLateCallFunc(this, [this](engine::Component*) { OnCompleteShowAni(); });
        return;
    }
    // With the game's time stopped by the line above, an animation on the scaled clock would never
    // end.
    m_oShowAni = CreateShowAni()
                     .SetTimeBase(engine::TimeBase::kReal)
                     .AppendCallback(engine::Bind(this, &CPopup::OnCompleteShowAni));
}

// An entry that has not ended is cut short: neither OnShow nor the show callback runs.
void CPopup::StartCloseAni() {
    ResetAni();
    engine::clock::SetScale(CloseTimeScale());
    if (IsIgnoreAni() || AniType() == EAniType::NONE) {
        CExtension::ExLateCallFunc(this, [this](engine::Component*) { OnCompleteCloseAni(); });
        return;
    }
    m_oCloseAni = CreateCloseAni()
                      .SetTimeBase(engine::TimeBase::kReal)
                      .AppendCallback(engine::Bind(this, &CPopup::OnCompleteCloseAni));
}

void CPopup::ResetAni() {
    m_oBGAni.Kill();
    m_oShowAni.Kill();
    m_oCloseAni.Kill();
}

void CPopup::SetBGColor(engine::Color a_stColor, bool a_bIsAni) {
    // Also when the colour is set directly, or a tint still running would overwrite it.
    m_oBGAni.Kill();
    if (m_oBGImg && a_bIsAni && !IsIgnoreAni()) {
        m_oBGAni = engine::tween::Tint(m_oBGImg.Get(), a_stColor, DURATION_BG_ANI);
        m_oBGAni.SetTimeBase(engine::TimeBase::kReal);
    } else {
        CExtension::ExSetColor(m_oBGImg, a_stColor);
    }
}

void CPopup::SetupContents() {
    // Gives the contents their final sizes first, since a subclass such as CAlertPopup measures
    // them right after this call.
    engine::LayOutNow(m_oContents);
}

void CPopup::OnCompleteShowAni() {
    OnShow();
    CFunc::Invoke(m_oShowCallback, this);
    // If the entry was skipped, nothing has moved the contents from where Init put them, and this
    // brings them in.
    m_oContents->GetTransform().SetLocalPosition({0, 0, 0});
}

void CPopup::OnCompleteCloseAni() {
    // It goes at the end of the frame. Asked for first, so that a failing callback leaves no veil behind.
    CFactory::RemoveObj(GetObject());
    OnClose();
    CFunc::Invoke(m_oCloseCallback, this);
}

void CPopup::OnTouchCloseBtn() {
    // Concerns the button alone: a direct Close, or one from the navigation stack, still works.
    if (!IsIgnoreCloseBtn()) {
        Close();
    }
}

engine::Image* CPopup::CreateBGImg() {
    return CExtension::ExGetComponent<engine::Image>(m_oTouchResponder);
}

engine::Tween CPopup::CreateShowAni() {
    return MakeAni(m_oContents, AniType(), 1, {0, 0, 0}, engine::Ease::kOutBack);
}

// A drop-down goes back up; a slide goes on in its direction.
engine::Tween CPopup::CreateCloseAni() {
    // Only x is mirrored: a left slide that entered from 1280 leaves to -1280, while a drop-down
    // returns to y 720.
    return MakeAni(m_oContents, AniType(), HIDDEN_SCALE, EntryPos(AniType()) * Vec3(-1, 1, 1),
                   engine::Ease::kInBack);
}

engine::Object* CPopup::CreateTouchResponder() {
    return CFactory::CreateTouchResponder(
        "PopupTouchResponder_" + GetObject()->Name(), KCDefine::U_OBJ_P_G_TOUCH_RESPONDER, GetObject(),
        CSceneManager::CanvasSize(), KCDefine::B_POS_TOUCH_RESPONDER, KCDefine::U_COLOR_TRANSPARENT);
}
