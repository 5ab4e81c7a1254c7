// Every launch runs through the boot chain: init, splash, start, and over the start scene setup, agree, late
// setup, permission and intro. Each step's manager does the generic work and leaves hooks for the game to
// fill.
#pragma once

#include "framework/core/scene_manager.h"

class CBootSceneManager : public CSceneManager {
public:
    static constexpr const char* MSG_START_SCENE_EVENT = "OnReceiveStartSceneEvent";

    void OnBegin() override;

protected:
    // A step that is opened directly waits for the chain to come by.
    virtual bool IsEnableStart() const { return IsInit(); }
    virtual engine::Routine OnStart() = 0;

    static engine::WaitForSeconds WaitStage() { return engine::WaitForSeconds(KCDefine::B_DELAY_BOOT_STAGE); }
    static void LoadSingle(const std::string& a_oName);
    // Tells every scene of the event, then loads the next step over them.
    static void HandOver(EStartSceneEvent a_eEvent, const std::string& a_oName);
    static void Unload(const std::string& a_oName);

    // Clones an overlay canvas that outlives every scene, and returns its child of that name.
    static engine::Object* CreateScreenUIs(const std::string& a_oName, const std::string& a_oObjPath,
                                           const std::string& a_oChildName, int a_nSortingOrder);
};
