#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "framework/core/component.h"
#include "game/core/board/block_kinds.h"
#include "game/core/board/focus.h"

namespace Pipeloom {

// One sprite in a cell: its background, an endpoint or a wall.
class CBlock : public CComponent {
public:
    struct STParams {
        EBlockKinds m_eKindsType = EBlockKinds::NONE;
        EBlockKinds m_eBlockKinds = EBlockKinds::NONE;
        engine::Handle<CEngine> m_oEngine;
    };

    void OnCreate() override;
    void OnTeardown() override;

    // A background is initialised again whenever it changes hands, which also stops its flash.
    virtual void Init(const STParams& a_stParams);

    EBlockKinds KindsType() const { return m_stParams.m_eKindsType; }
    EBlockKinds BlockKinds() const { return m_stParams.m_eBlockKinds; }

    // The flash that runs along a path just drawn.
    void StartFlowAni(float a_fDelay);
    // The pulse that shows the player where a path has to go.
    void StartTargetFocusAni();

private:
    void StopFlowAni();

    STParams m_stParams;
    engine::Handle<CFocus> m_oFocus;
    engine::Handle<engine::SpriteRenderer> m_oBlockSprite;
    // The flash that has been started since `Init`, if any.
    std::optional<engine::Tween> m_oFlowAni;
};

// The blocks of one cell in the level's order, each under the kinds that the level listed for it.
using CBlockDict = std::vector<std::pair<EBlockKinds, engine::Handle<CBlock>>>;

namespace Extension {

// The first block that now has these kinds, or this kinds type. Null when there is none.
CBlock* ExFindBlock(const CBlockDict& a_oSender, EBlockKinds a_eBlockKinds, bool a_bIsKindsType = false);

}  // namespace Extension
}  // namespace Pipeloom
