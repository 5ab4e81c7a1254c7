/*
 * Gives an endpoint's renderer the sprite of its colour. Read checks the list of sprites, OnCreate
 * finds the renderer and the block, and OnBegin uses all three to choose.
 */
#include "game/core/board/target_mark.h"

#include "foundation/values/format.h"
#include "game/core/board/block.h"
#include "game/core/board/board_define.h"
#include "platform/assets/fields.h"
#include "platform/assets/required.h"

namespace Pipeloom {

void CTargetMark::Read(engine::Fields& a_oFields) {
    a_oFields.ReadRequired("spriteList", m_oSpriteList);
    // The size has to match exactly, because OnBegin turns a colour straight into a position in
    // this list.
    if (m_oSpriteList.size() != KDefine::E_MAX_NUM_TARGETS) {
        a_oFields.Fail(CFunc::Format("spriteList needs a sprite for each of the {0} colours",
                                     KDefine::E_MAX_NUM_TARGETS));
    }
}

// Its own sprite, and the block that it marks, are there before either is created.
void CTargetMark::OnCreate() {
    CComponent::OnCreate();
    m_oSprite = engine::RequireOwnComponent<engine::SpriteRenderer>(*GetObject());
    m_oBlock = engine::Require(GetObject()->GetInParents<CBlock>(), *GetObject(), "Pipeloom.CBlock above it");
}

void CTargetMark::OnBegin() {
    const EBlockKinds eKinds = m_oBlock->BlockKinds();
    // Kinds that are no endpoint leave the sprite as it was. For an endpoint the distance from
    // NORM_TARGET_A is the position: that kind itself gives 0, the one two after it gives 2.
    if (Access::IsTarget(eKinds)) {
        m_oSprite->SetSprite(
            m_oSpriteList.at(static_cast<int>(eKinds) - static_cast<int>(EBlockKinds::NORM_TARGET_A)));
    }
}

}  // namespace Pipeloom
