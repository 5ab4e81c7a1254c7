/*
 * Hands drawing settings to canvases, renderers, lines, cameras and particles, each behind a null
 * test. Camera settings are changed in place through the reference that Edit returns, and fields
 * that a helper does not assign keep their values.
 */
#include "foundation/scene/rendering.h"

#include "foundation/define/screen.h"
#include "foundation/scene/placement.h"
#include "foundation/values/compare.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "platform/ui/canvas.h"

namespace CExtension {
namespace {

constexpr float kNearPlane = 0.1f;
constexpr float kFarPlane = 5000;

template <class T>
void SetSorting(T* a_oTarget, const STSortingOrderInfo& a_stOrderInfo) {
    // With an empty layer name the order number is dropped as well, so the target keeps both its
    // old layer and its old order.
    if (a_oTarget && !a_stOrderInfo.m_oLayer.empty()) {
        a_oTarget->SetSorting({engine::SortingLayer(a_stOrderInfo.m_oLayer), a_stOrderInfo.m_nOrder});
    }
}

}  // namespace

void ExSetSortingOrder(engine::Canvas* a_oSender, const STSortingOrderInfo& a_stOrderInfo) {
    SetSorting(a_oSender, a_stOrderInfo);
}

void ExSetSortingOrder(engine::Renderer* a_oSender, const STSortingOrderInfo& a_stOrderInfo) {
    SetSorting(a_oSender, a_stOrderInfo);
}

void ExSetWidth(engine::Line* a_oSender, float a_fWidth) {
    if (a_oSender) {
        a_oSender->SetWidth(a_fWidth);
    }
}

void ExSetPositions(engine::Line* a_oSender, const std::vector<engine::Vec3>& a_oPosList) {
    if (a_oSender) {
        a_oSender->SetPoints(a_oPosList);
    }
}

std::uint32_t ExToBits(std::span<const int> a_oSender) {
    std::uint32_t nBits = 0;
    for (const int nLayer : a_oSender) {
        // The cast and the remainder keep the shift within 0 to 31, since a shift by a negative
        // count or by 32 and more is undefined. Layers 0 and 3 give 1 | 8 = 9, layer 33 lands on
        // bit 1, and -1 on bit 31. Duplicates change nothing, and an empty list gives 0.
        nBits |= 1u << (static_cast<unsigned>(nLayer) % 32);
    }
    return nBits;
}

void ExSetCullingMask(engine::Camera* a_oSender, std::span<const int> a_oLayerList, bool a_bIsReset) {
    if (a_oSender) {
        std::uint32_t& nMask = a_oSender->Edit().culling_mask;
        // With a mask of 9 and layer 1, the reset gives 2 and no reset gives 11. A reset with an
        // empty list clears the mask.
        nMask = (a_bIsReset ? 0 : nMask) | ExToBits(a_oLayerList);
    }
}

void ExSetup2D(engine::Camera* a_oSender, float a_fPlaneHeight) {
    if (a_oSender && CAccessExtension::ExIsGreate(a_fPlaneHeight, 0)) {
        // The camera stores half the height, so a plane height of 10 is kept as 5.
        a_oSender->Edit().half_height = a_fPlaneHeight / 2;
    }
}

void ExReset(engine::Camera* a_oSender) {
    if (a_oSender) {
        // The culling mask and the half height are not part of the reset; ExSetCullingMask and
        // ExSetup2D set those.
        engine::Camera::Settings& stSettings = a_oSender->Edit();
        stSettings.near_plane = kNearPlane;
        stSettings.far_plane = kFarPlane;
        stSettings.viewport = KCDefine::U_RECT_CAMERA;
        ExSetScale(a_oSender->GetObject(), 1);
    }
}

void ExPlay(engine::Particles* a_oSender, bool a_bIsRemoveChildren) {
    if (a_oSender) {
        a_oSender->Stop(a_bIsRemoveChildren);
        a_oSender->Play();
    }
}

}  // namespace CExtension
