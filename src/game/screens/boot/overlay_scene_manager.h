#pragma once

#include "framework/core/scene_bases.h"
#include "game/core/records/define/boot_scenes.h"

// The scene that the title and the play scene load over themselves.
class CSubOverlaySceneManager : public COverlaySceneManager {
public:
    void OnBegin() override;
    void ShowStorePopup();

protected:
    STSortingOrderInfo UIsCanvasSortingOrderInfo() const override {
        return KDefine::G_SORTING_OI_OVERLAY_SCENE_UIS_CANVAS;
    }
    STSortingOrderInfo ObjsCanvasSortingOrderInfo() const override {
        return KDefine::G_SORTING_OI_OVERLAY_SCENE_OBJS_CANVAS;
    }

private:
    static void UpdateScenesBelow();
};
