// The game's share of the boot steps that make and load its data.
#pragma once

#include "framework/boot/init_scene_manager.h"
#include "framework/boot/setup_scene_manager.h"

namespace Func {

void CreateGameData();
// The three save files, the level index and the tables. A damaged one is an error that names it.
void LoadGameData();

}  // namespace Func

class CSubInitSceneManager : public CInitSceneManager {
protected:
    void Setup() override;
};

class CSubSetupSceneManager : public CSetupSceneManager {
protected:
    void Setup() override;
};
