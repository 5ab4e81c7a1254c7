/*
 * Flies a set of coins from one object to a point and then removes itself. Create plays the sound
 * and places a clone at its origin; StartAcquireFX must follow, as nothing moves before it. The
 * running animation is kept in m_oSequence so that teardown can stop it.
 */
#include "game/screens/popups/coins_acquire_fx.h"

#include "foundation/scene/animations.h"
#include "foundation/scene/objects.h"
#include "framework/data/snd_manager.h"
#include "game/core/records/define/popups.h"
#include "game/core/records/define/resources.h"
#include "platform/assets/fields.h"

CCoinsAcquireFX* CCoinsAcquireFX::Create(engine::Object* a_oParent, const engine::Object* a_oOrigin) {
    CSndManager::Inst().PlayFXSnd(KDefine::G_SND_P_COINS_ACQUIRE);
    auto* oFX = CFactory::CreateCloneObj<CCoinsAcquireFX>(KDefine::G_OBJ_N_COINS_ACQUIRE_FX,
                                                          KDefine::G_OBJ_P_COINS_ACQUIRE_FX, a_oParent);
    // Set in world space, so the parent's own position and scale do not shift the start.
    oFX->GetObject()->GetTransform().SetWorldPosition(a_oOrigin->GetTransform().WorldPosition());
    return oFX;
}

void CCoinsAcquireFX::Read(engine::Fields& a_oFields) {
    a_oFields.Read("coinSpriteList", m_oCoinSpriteList);
}

void CCoinsAcquireFX::OnTeardown() {
    CComponent::OnTeardown();
    // If the effect goes before the coins arrive, the tweens must not go on moving them.
    m_oSequence.Kill();
}

void CCoinsAcquireFX::StartAcquireFX(engine::Vec3 a_stPos, FXCallback a_oCallback) {
    std::vector<engine::Tween> oAniList;
    // Every coin gets the same target and duration, so they all arrive together.
    for (const engine::SpriteRenderer* oCoin : m_oCoinSpriteList) {
        oAniList.push_back(
            engine::tween::Move(oCoin->GetObject(), a_stPos, KDefine::G_DURATION_COINS_ACQUIRE_FX));
    }
    const auto oOnArrive = [this, oCallback = std::move(a_oCallback)](engine::Tween) {
        // Removal comes before the callback, which should therefore not keep the pointer it is
        // given.
        CFactory::RemoveObj(GetObject());
        if (oCallback) {
            oCallback(this);
        }
    };
    m_oSequence =
        CFactory::MakeSequence(oAniList, engine::Guard(this, oOnArrive), KDefine::G_DELAY_COINS_ACQUIRE_FX,
                               engine::Ease::kLinear, true, true);
}
