/*
 * Paints one block by its kinds and runs its two animations, the flash on its own sprite and the
 * pulse on its focus child. OnCreate finds both children, and Init then sets colour, sprite and
 * sorting order, so it has to come before either animation. Init may be called again on a living
 * block; it ends a running flash first and repaints only if the kinds or the engine changed.
 */
#include "game/core/board/block.h"

#include "foundation/scene/animations.h"
#include "foundation/scene/rendering.h"
#include "foundation/scene/search.h"
#include "game/core/board/board_define.h"
#include "game/core/board/board_look.h"
#include "platform/assets/required.h"

namespace Pipeloom {

void CBlock::OnCreate() {
    CComponent::OnCreate();
    m_oFocus = CExtension::ExRequireComponent<CFocus>(GetObject(), KDefine::E_OBJ_N_B_FOCUS);
    m_oBlockSprite =
        CExtension::ExRequireComponent<engine::SpriteRenderer>(GetObject(), KDefine::E_OBJ_N_B_BLOCK_SPRITE);
}

void CBlock::OnTeardown() {
    CComponent::OnTeardown();
    StopFlowAni();
}

void CBlock::Init(const STParams& a_stParams) {
    const STParams stPrevParams = std::exchange(m_stParams, a_stParams);
    // Comes after the new parameters are stored, so the colour it puts back is that of the new
    // kinds. It also has to precede the early return, or a block that keeps its kinds would go on
    // flashing.
    StopFlowAni();

    // Nothing to repaint for a block that keeps its kinds.
    if (stPrevParams.m_eBlockKinds == BlockKinds() &&
        stPrevParams.m_oEngine.Get() == m_stParams.m_oEngine.Get()) {
        return;
    }
    const STSortingOrderInfo stOrderInfo = Access::GetSortingOrder(BlockKinds());
    CExtension::ExSetSortingOrder(m_oBlockSprite.Get(), stOrderInfo);
    m_oBlockSprite->SetColor(Access::GetBlockColor(BlockKinds()));
    m_oBlockSprite->SetSprite(Access::GetBlockSprite(BlockKinds()));

    m_oFocus->Init({a_stParams.m_oEngine});
    // One order above the block's sprite in the same layer, so that the focus is drawn over it.
    m_oFocus->SetSortingOrder({stOrderInfo.m_nOrder + 1, stOrderInfo.m_oLayer});
    m_oFocus->GetObject()->SetActive(Access::IsTarget(BlockKinds()));
}

void CBlock::StartFlowAni(float a_fDelay) {
    const auto oTintTo = [&](engine::Color a_stColor) {
        return engine::tween::Tint(m_oBlockSprite.Get(), a_stColor, KDefine::E_DURATION_FLOW_ANI);
    };
    // The second tint returns to the colour that the sprite has at this call, read before the
    // first tint has changed it.
    m_oFlowAni =
        CFactory::MakeSequence({oTintTo(KDefine::E_COLOR_MASK_FLOW), oTintTo(m_oBlockSprite->GetColor())},
                               nullptr, a_fDelay, engine::Ease::kOutQuad);
}

void CBlock::StopFlowAni() {
    if (m_oFlowAni) {
        // Emptying the optional makes a second stop do nothing. The killed tween leaves the sprite
        // at whatever tint it had reached, hence the repaint below.
        std::exchange(m_oFlowAni, std::nullopt)->Kill();
        m_oBlockSprite->SetColor(Access::GetBlockColor(BlockKinds()));
    }
}

void CBlock::StartTargetFocusAni() {
    m_oFocus->SetColor(Access::GetFocusColor(BlockKinds()));
    // Grows the focus from nothing to 1.75 in 0.25 seconds and then fades it to zero alpha in
    // 0.15. The colour is set anew beforehand, because the last pulse left it faded out.
    m_oFocus->StartScaleAni(
        KDefine::E_SCALE_FOCUS_OFF, KDefine::E_SCALE_TARGET_FOCUS_ON,
        [](CFocus* a_oSender) { a_oSender->StartFadeAni(0, nullptr, KDefine::E_DURATION_F_FADE_ANI); },
        KDefine::E_DURATION_F_TARGET_FOCUS_ANI);
}

CBlock* Extension::ExFindBlock(const CBlockDict& a_oSender, EBlockKinds a_eBlockKinds, bool a_bIsKindsType) {
    for (const auto& [eListedKinds, oBlock] : a_oSender) {
        // Asks the block and not the key beside it: a background listed as BG_EMPTY and since
        // initialised as BG_FLOW_C is found under BG_FLOW_C.
        if ((a_bIsKindsType ? oBlock->KindsType() : oBlock->BlockKinds()) == a_eBlockKinds) {
            return oBlock;
        }
    }
    return nullptr;
}

}  // namespace Pipeloom
