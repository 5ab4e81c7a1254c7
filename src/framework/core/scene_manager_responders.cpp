// Touch responders, and the screen fade that is one of them.
#include "foundation/callbacks.h"
#include "foundation/define/screen.h"
#include "foundation/define/templates.h"
#include "foundation/scene/animations.h"
#include "foundation/scene/widgets.h"
#include "framework/core/nav_stack_manager.h"
#include "framework/core/scene_manager.h"
#include "framework/ui/dispatchers.h"

namespace {

// Shows and closes full-screen layers that swallow touches, and builds the screen fade from one
// such layer under a fixed key. Each open layer has an entry in App().m_oSequenceInfoDict with its
// object and its running animation, so it can be closed by a different manager than the one that
// showed it. ShowTouchResponder adds the entry; closing the layer or destroying its object removes
// it. The fade methods pass in their own animation and colour.
constexpr const char* KEY_SCREEN_FADE = "ScreenFTouchResponder";

engine::Tween MakeFade(engine::Object* a_oTarget, engine::Color a_stColor, float a_fDuration,
                       bool a_bIsRealtime) {
    return CFactory::MakeSequence(
        engine::tween::Tint(a_oTarget->GetInChildren<engine::Image>(), a_stColor, a_fDuration), nullptr, 0,
        engine::Ease::kOutQuad, false, a_bIsRealtime);
}

void Report(const CSceneManager::ObjCallback& a_oCallback, engine::Object* a_oObj) {
    CFunc::Dispatch(a_oCallback, a_oObj);
}

}  // namespace

void CSceneManager::ShowTouchResponder(engine::Object* a_oParent, const std::string& a_oKey,
                                       engine::Color a_stColor, const ObjCallback& a_oCallback,
                                       bool a_bIsEnableNavStack, float a_fDuration,
                                       const AniCreator& a_oAniCreator) {
    if (App().m_oSequenceInfoDict.contains(a_oKey)) {
        return;
    }
    // With an animation the layer starts transparent and the creator brings in the colour; without
    // one it has its final colour from the start.
    engine::Object* oObj = CFactory::CreateTouchResponder(
        "SceneMTouchResponder_" + a_oKey, KCDefine::U_OBJ_P_G_TOUCH_RESPONDER, a_oParent, CanvasSize(),
        KCDefine::B_POS_TOUCH_RESPONDER, a_oAniCreator ? KCDefine::U_COLOR_TRANSPARENT : a_stColor);
    auto* oDispatcher = CFactory::RequireOnClone<CTouchDispatcher>(oObj);

    engine::Tween oSequence;
    if (a_oAniCreator) {
        oSequence = a_oAniCreator(oObj, a_oKey, a_stColor, a_fDuration);
        oSequence.AppendCallback(engine::Guard(oObj, [=] { Report(a_oCallback, oObj); }));
    } else {
        // With no animation the callback runs here, before the entry is added below, so
        // GetTouchResponder still gives null for this key inside it.
        Report(a_oCallback, oObj);
    }

    oDispatcher->SetIsIgnoreNavStackEvent(true);
    // Frees the key when the object is destroyed by something other than CloseTouchResponder, for
    // instance along with its parent. Otherwise the key would count as shown and could not be used
    // again.
    oDispatcher->SetDestroyCallback([a_oKey](CComponent*) { App().m_oSequenceInfoDict.erase(a_oKey); });
    if (a_bIsEnableNavStack) {
        CNavStackManager::Inst().AddComponent(oDispatcher);
    }
    App().m_oSequenceInfoDict.try_emplace(a_oKey, STSequenceInfo{oSequence, oObj});
}

void CSceneManager::CloseTouchResponder(const std::string& a_oKey, engine::Color a_stColor,
                                        const ObjCallback& a_oCallback, float a_fDuration,
                                        const AniCreator& a_oAniCreator) {
    // The entry goes before the closing animation starts, so the same key can be shown again while
    // the old layer is still fading.
    const auto oEntry = App().m_oSequenceInfoDict.extract(a_oKey);
    engine::Object* oObj = oEntry ? oEntry.mapped().m_oObj.Get() : nullptr;
    if (!oObj) {
        return;
    }
    // Stops an opening animation that is still running, so that it and the closing one do not both
    // tint the same image.
    oEntry.mapped().m_oSequence.Kill();

    auto* oDispatcher = oObj->GetInChildren<CTouchDispatcher>();
    // The old layer may be destroyed after a new one has taken the key, and its callback would
    // then erase the new layer's entry.
    oDispatcher->SetDestroyCallback(nullptr);
    // A message that opened above the busy layer outlives it.
    CNavStackManager::Inst().RemoveComponentOnly(oDispatcher);

    if (!a_oAniCreator) {
        engine::Discard(oObj);
        return;
    }
    // The object is removed after the callback, which can therefore still use it.
    a_oAniCreator(oObj, a_oKey, a_stColor, a_fDuration).AppendCallback(engine::Guard(oObj, [=] {
        Report(a_oCallback, oObj);
        CFactory::RemoveObj(oObj);
    }));
}

engine::Object* CSceneManager::GetTouchResponder(const std::string& a_oKey) {
    const auto oEntry = App().m_oSequenceInfoDict.find(a_oKey);
    return oEntry == App().m_oSequenceInfoDict.end() ? nullptr : oEntry->second.m_oObj.Get();
}

void CSceneManager::StartScreenFadeInAni(const ObjCallback& a_oCallback, float a_fDuration) {
    // With animations off no layer is made and the callback gets null at once, so a callback
    // passed here must not rely on its object.
    if (IsIgnoreAni()) {
        Report(a_oCallback, nullptr);
        return;
    }
    // The creator is bound to this manager but is called before ShowTouchResponder returns, so the
    // binding need not outlive the call.
    ShowTouchResponder(ScreenAbsUIs(), KEY_SCREEN_FADE, ScreenFadeInColor(), a_oCallback, true, a_fDuration,
                       std::bind_front(&CSceneManager::CreateScreenFadeInAni, this));
}

void CSceneManager::StartScreenFadeOutAni(float a_fDuration) {
    CloseTouchResponder(KEY_SCREEN_FADE, ScreenFadeOutColor(), nullptr, a_fDuration,
                        std::bind_front(&CSceneManager::CreateScreenFadeOutAni, this));
}

engine::Tween CSceneManager::CreateScreenFadeInAni(engine::Object* a_oTarget, const std::string&,
                                                   engine::Color a_stColor, float a_fDuration) {
    // The two creators differ only in which override decides whether the fade runs in real time.
    // The colour comes from the caller.
    return MakeFade(a_oTarget, a_stColor, a_fDuration, IsRealtimeFadeInAni());
}

engine::Tween CSceneManager::CreateScreenFadeOutAni(engine::Object* a_oTarget, const std::string&,
                                                    engine::Color a_stColor, float a_fDuration) {
    return MakeFade(a_oTarget, a_stColor, a_fDuration, IsRealtimeFadeOutAni());
}

// Stops the animation but leaves the entry and its object, so a layer that outlives this scene can
// still be found and closed by the next root scene's StartScreenFadeOutAni.
void CSceneManager::KillScreenFadeAni() {
    if (const auto oEntry = App().m_oSequenceInfoDict.find(KEY_SCREEN_FADE);
        oEntry != App().m_oSequenceInfoDict.end()) {
        oEntry->second.m_oSequence.Kill();
    }
}
