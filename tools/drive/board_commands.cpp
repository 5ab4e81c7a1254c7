// The board as a player sees and plays it, and short cuts to a level and to a state of progress.
#include <fmt/core.h>

#include "drive/driver.h"
#include "drive/screen_objects.h"
#include "foundation/scene/spaces.h"
#include "framework/core/scene_loader.h"
#include "game/core/levels/episode_info_table.h"
#include "game/core/levels/level_info_table.h"
#include "game/core/records/game_info_storage.h"
#include "game/core/records/user_info_storage.h"
#include "game/screens/play/sub_game_scene_manager.h"

namespace drive {
namespace {

using Pipeloom::CEngine;
using Pipeloom::EBlockKinds;

// Looks the board up anew at each call, since a change of scene replaces it. Don't keep the
// reference across frames that may load another scene.
CEngine& Board() {
    const auto* scene = CSceneManager::GetSubSceneManager<CSubGameSceneManager>(KCDefine::B_SCENE_N_GAME);
    if (!scene || !scene->Engine()) {
        throw engine::Error("no board is showing");
    }
    return *scene->Engine();
}

// The kinds count up from NORM_TARGET_A, so that one is "A" and the kind after it is "B".
std::string Letter(EBlockKinds kinds) {
    return {static_cast<char>('A' + static_cast<int>(kinds) - static_cast<int>(EBlockKinds::NORM_TARGET_A))};
}

// Takes two opposite corners of the grid from the space of the block objects to the world, and
// lets RectOf make x, y, width and height of them.
std::array<double, 4> GridRect() {
    const engine::Box& bounds = Board().GridInfo().m_stGridBounds;
    return RectOf({CAccessExtension::ExToWorld({bounds.min, 0}, Board().BlockObjs()),
                   CAccessExtension::ExToWorld({bounds.max, 0}, Board().BlockObjs())});
}

engine::Vec2 CellCenter(int column, int row) {
    const auto [x, y, width, height] = GridRect();
    const engine::Int3 cells = Board().NumCells();
    // The half puts the point in the middle of the cell. On a grid 280 wide that starts at x = 100
    // and has 14 columns, column 0 gives 110 and column 13 gives 370.
    return {x + width * (column + 0.5) / cells.x, y + height * (row + 0.5) / cells.y};
}

void Describe(Driver&, Words&, Json& answer) {
    const CEngine& board = Board();
    answer["cells"] = {board.NumCells().x, board.NumCells().y};
    answer["rect"] = GridRect();
    for (const auto& [kinds, flow] : board.FlowInfoDict()) {
        // The array is made before the cells are added, so a kind with no path yet still appears,
        // with an empty list.
        Json& path = answer["paths"][Letter(kinds)] = Json::array();
        for (const engine::Int3& cell : flow.m_oFlow->FlowIdxList()) {
            path.push_back({cell.x, cell.y});
        }
    }
    answer["moves"] = board.MoveTimes();
    answer["progress"] = board.Progress();
    constexpr std::array kStates{"NONE", "PLAY", "PAUSE", "FINISH"};
    // The state's value plus 1 is the index, so -1 reads as NONE and 0 as PLAY. A new state needs
    // its name here, or at() throws.
    answer["state"] = kStates.at(static_cast<int>(board.State()) + 1);
}

void ExpectBoard(Driver& driver, Words& words, Json&) {
    // The search runs over the answer's compact JSON, which has no blanks after colons or commas.
    // A scenario has to write its part the same way, for example "state":"PLAY".
    const std::string board = driver.Do("board").dump();
    if (const std::string part = words.Rest(); board.find(part) == board.npos) {
        throw engine::Error(fmt::format("the board does not hold {}: {}", part, board));
    }
}

// Leaves the finger down on the last cell, and returns that point.
engine::Vec2 DrawPaths(Driver& driver, int count) {
    // Frames run until the board is in play; only then does drawing begin.
    driver.RunUntil("play", [] { return Board().State() == CEngine::EState::PLAY; });
    const auto level = CGameInfoStorage::Inst().PlayLevelInfo();
    std::optional<engine::Vec2> finger;
    for (const auto& [kinds, cells] : level->m_oTargetIdxInfoDictContainer) {
        // A flow that is connected already is passed over before the count is touched. With COUNT
        // 2 and three open flows, the first two are drawn and the third is skipped.
        if (Board().IsConnectFlow(Board().FlowInfoDict().at(kinds)) || count-- <= 0) {
            continue;
        }
        // The finger goes up only when another path follows, which is why the last path ends with
        // it still down.
        if (finger) {
            driver.Up(*finger);
        }
        // The press falls on the first cell and each further cell is one move, with a frame after
        // each, so the board sees the path cell by cell.
        for (const STIdxInfo& cell : cells) {
            finger = CellCenter(cell.m_nX, cell.m_nY);
            &cell == &cells.front() ? driver.Down(*finger) : driver.Move(*finger);
        }
    }
    // Reached when COUNT is 0 or less, or when every flow is connected.
    if (!finger) {
        throw engine::Error("there is nothing to draw");
    }
    return *finger;
}

void Solve(Driver& driver, Words& words, Json&) {
    // DrawPaths leaves the last path under the finger, and this lifts it. Without a COUNT, the
    // level's BestTimes is the number of paths to draw.
    driver.Up(DrawPaths(driver, words.IsEmpty() ? Board().BestTimes() : words.Integer("COUNT")));
}

// Counted from 1, as on screen.
STIDInfo Level(Words& words) {
    // The words come as chapter, stage, level, while the tables and STIDInfo take level, stage,
    // chapter. "1 1 5" becomes {4, 0, 0}.
    const int chapter = words.Integer("CHAPTER") - 1;
    const int stage = words.Integer("STAGE") - 1;
    const int level = words.Integer("LEVEL") - 1;
    if (!CEpisodeInfoTable::Inst().TryGetLevelInfo(level, stage, chapter)) {
        throw engine::Error("there is no such level");
    }
    return {level, stage, chapter};
}

void Play(Driver& driver, Words& words, Json&) {
    const auto [level, stage, chapter] = Level(words);
    // This handle turns false once the old scene is destroyed, which is the sign that the new one
    // has taken its place.
    const engine::Handle<CSceneManager> old_scene = CSceneManager::RootSceneManager();
    try {
        CGameInfoStorage::Inst().SetupPlayLevelInfo(level, EPlayMode::NORM, stage, chapter);
        CSceneLoader::Inst().LoadScene(KCDefine::B_SCENE_N_GAME);
    } catch (const engine::Error& error) {
        throw engine::Error(std::string("the level did not open: ") + error.what());
    }
    // Remembers how many errors there were, so that only one logged from here on ends the wait.
    const std::size_t errors = driver.Errors().size();
    driver.RunUntil("the level", [&] { return !old_scene || driver.Errors().size() > errors; });
    if (old_scene) {
        // The level may still come, or its load has failed and left the old scene standing.
        driver.Do("wait 2");
    }
    if (old_scene) {
        // The wait can end with the old scene standing only if a further error was logged, so this
        // index exists and names the first such error.
        throw engine::Error("the level did not open: " + driver.Errors().at(errors));
    }
    driver.Do("wait 0.6");
}

void SetCleared(Driver&, Words& words, Json&) {
    const auto [last, stage, chapter] = Level(words);
    CGameInfoStorage& storage = CGameInfoStorage::Inst();
    // Starts after the levels that are cleared already and leaves their records alone. With 3
    // cleared and LEVEL 10, `last` is 9, and the levels with index 3 to 9 are added. If enough are
    // cleared, none is.
    for (int level = storage.GetNumClearInfos(stage, chapter); level <= last; ++level) {
        const auto clear = Factory::MakeClearInfo(level, stage, chapter);
        clear->SetBestScore(
            static_cast<int>(CLevelInfoTable::Inst().LoadLevelInfo(level, stage, chapter)->NumTargets()));
        clear->SetNumStars(1);
        storage.AddClearInfo(clear);
    }
    // One save after the loop covers all the added levels.
    storage.SaveGameInfo();
}

void SetCoins(Driver&, Words& words, Json&) {
    // Sets the balance to COUNT; it does not add to it.
    CUserInfoStorage::Inst().UserInfo().SetNumCoins(words.Integer("COUNT"));
    CUserInfoStorage::Inst().SaveUserInfo();
}

}  // namespace

void AddBoardCommands(Commands& commands) {
    // insert keeps an existing entry, so a name that another topic has already added would keep
    // its first meaning.
    commands.insert({
        {"board", Describe},
        {"expect board", ExpectBoard},
        {"solve", Solve},
        {"hold", [](Driver& driver, Words&, Json&) { DrawPaths(driver, Board().BestTimes()); }},
        {"play", Play},
        {"set cleared", SetCleared},
        {"set coins", SetCoins},
    });
}

}  // namespace drive
