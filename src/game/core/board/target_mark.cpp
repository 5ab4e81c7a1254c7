#include "game/core/board/target_mark.h"

#include "game/core/board/block.h"
#include "platform/assets/fields.h"

namespace Pipeloom {

void CTargetMark::Read(engine::Fields& a_oFields) {
    a_oFields.Read("spriteList", m_oSpriteList);
}

void CTargetMark::OnBegin() {
    const EBlockKinds eKinds = GetObject()->GetInParents<CBlock>()->BlockKinds();
    if (Access::IsTarget(eKinds)) {
        GetObject()->Get<engine::SpriteRenderer>()->SetSprite(
            m_oSpriteList.at(static_cast<int>(eKinds) - static_cast<int>(EBlockKinds::NORM_TARGET_A)));
    }
}

}  // namespace Pipeloom
