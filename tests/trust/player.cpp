/*
 * Plays the running game by rolling dice, choosing its moves from what the live scene shows:
 * reachable buttons, the board's solution, open popups. Gestures and waits are built from small
 * helpers that all end in Do, which writes the command to the script and then hands the same text
 * to the driver. Act makes one move and then checks that time is not stopped for no visible
 * reason. FindWayOut instead works towards the bare title, and throws if it does not get there.
 * Once the game asks to quit, commands are dropped.
 */
#include "trust/player.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "app/start.h"
#include "drive/screen_objects.h"
#include "framework/core/scene_names.h"
#include "framework/ui/popup.h"
#include "game/core/board/engine.h"
#include "game/core/levels/level_info_table.h"
#include "game/core/records/game_info_storage.h"
#include "platform/base/clock.h"
#include "platform/scene/scene.h"
#include "platform/services/local/sheet.h"
#include "platform/ui/ui_system.h"

namespace trust {
namespace {

using engine::Object;
using engine::Vec2;

constexpr const char* kServices[] = {"store", "ads", "login", "cloud", "analytics", "native"};
// Repeats set the odds: three in five work, one fails, one refuses.
constexpr const char* kHealths[] = {"works", "works", "works", "fails", "refuses"};
constexpr int kDelays[] = {0, 0, 1, 5};
constexpr const char* kPauseMenu = "BlindUIs";
constexpr double kRewardedAdSeconds = 3.5;
// With more seconds than this left, PlayBoard does not wait for the end of the board's time.
constexpr float kLongestWait = 61;
// Each move is followed by half a second, so the search gives up after at least 75 seconds of
// waiting.
constexpr int kMostMovesOut = 150;

template <class T>
T* FindActive() {
    // Goes through the roots of all scenes and stops at the first match, unlike the pause menu's
    // check, which looks in the active scene alone.
    for (Object* root : engine::scenes::AllRoots()) {
        if (T* component = root->GetInChildren<T>()) {
            return component;
        }
    }
    return nullptr;
}

// The play scene's, not the screen's blinds that outlast the scenes.
bool IsPauseMenuShown() {
    return std::ranges::any_of(engine::scenes::Active()->Roots(), [](const Object* root) {
        const Object* menu = root->Find(kPauseMenu);
        return menu && menu->IsActiveInTree();
    });
}

bool IsCovered() {
    // Any of these can explain a stopped clock or a board that should not be touched, so PlayBoard
    // and CheckTimeRuns both ask here.
    return FindActive<CPopup>() || FindActive<engine::local::Sheet>() || IsPauseMenuShown();
}

std::vector<Object*> ButtonsInReach() {
    const engine::Box screen{{0, 0}, engine::device::ScreenSize()};
    std::vector<Object*> objects = engine::ui::ObjectsInDrawingOrder();
    std::erase_if(objects, [&](const Object* object) {
        const auto* button = object->Get<engine::Button>();
        // The null check must stay first, as the next test uses the button. What remains is
        // enabled, centred on the screen and reachable there, because a press is sent to the
        // centre.
        return !button || !button->IsInteractable() || !screen.Contains(drive::CenterOf(*object)) ||
               !drive::IsReachable(*object);
    });
    return objects;
}

bool IsAtBareTitle() {
    // A title without a single button in reach does not count as arrived.
    return engine::scenes::Active()->Name() == KCDefine::B_SCENE_N_TITLE && app::IsPlayable() &&
           !IsCovered() && !ButtonsInReach().empty();
}

// "ResultPopup/LeaveBtn". The cells of a list count as one.
std::string KindOf(const Object& button) {
    const engine::Component* owner = button.GetInParents<CPopup>();
    // A popup is preferred to a sheet, and the active scene's name stands in when the button is in
    // neither.
    owner = owner ? owner : button.GetInParents<engine::local::Sheet>();
    std::string name = button.Name();
    // Without digits, "Cell3" and "Cell12" under one owner are both "Cell" and share one press
    // count.
    std::erase_if(name, [](char letter) { return letter >= '0' && letter <= '9'; });
    return (owner ? owner->GetObject()->Name() : engine::scenes::Active()->Name()) + '/' + name;
}

// The solution, as paths on screen.
std::vector<std::vector<Vec2>> SolutionOf(const Pipeloom::CEngine& board) {
    std::vector<std::vector<Vec2>> paths;
    for (const auto& [kinds, cells] :
         CGameInfoStorage::Inst().PlayLevelInfo()->m_oTargetIdxInfoDictContainer) {
        std::vector<Vec2>& path = paths.emplace_back();
        for (const STIdxInfo& cell : cells) {
            // While the next level loads, the board is still the old one.
            if (const auto* block = board.TryGetBGBlock({cell.m_nX, cell.m_nY, 0})) {
                path.push_back(drive::PointOf(block->GetObject()->GetTransform().PointToWorld({})));
            }
        }
    }
    // Callers take the first and last point of a path and pick from it, so none may be empty.
    std::erase_if(paths, [](const auto& path) { return path.empty(); });
    return paths;
}

}  // namespace

void Player::Act() {
    // Out of 100: 75 for the board or a button, 6 for a tap, 7 for a swipe, 6 for back, 3 for a
    // pause and 3 for a service. The title jump and the ad wait are tried first and take their
    // share from all of these.
    const int roll = dice_.Below(100);
    if (dice_.OneIn(8) && IsAtBareTitle()) {
        JumpToLevel();
    } else if (dice_.OneIn(2) && drive::FindOnScreen("AdSheet")) {
        Wait(kRewardedAdSeconds);
    } else if (roll < 75) {
        // Half the time the board is tried first. If it cannot be played, a button is pressed
        // instead, and the wait comes only when there is neither.
        if (!(dice_.OneIn(2) && PlayBoard()) && !PressButton()) {
            Wait(0.3);
        }
    } else if (roll < 81) {
        Draw({AnyPoint()});
    } else if (roll < 88) {
        Swipe();
    } else if (roll < 94) {
        Do("back");
    } else if (roll < 97) {
        Interrupt();
    } else {
        TroubleService();
    }
    // Without a wait, the next move falls into this one's animation.
    if (!dice_.OneIn(3)) {
        Wait(dice_.Between(1, 5) / 10.0);
    }
    CheckTimeRuns();
}

void Player::FindWayOut() {
    Remark("looks for the way out");
    // Put right first, so that a service spoilt by an earlier move cannot be what keeps the player
    // in.
    for (const char* service : kServices) {
        Do(fmt::format("service {} works", service));
    }
    for (int move = 0; move < kMostMovesOut; ++move) {
        if (engine::device::QuitRequested() || IsAtBareTitle()) {
            return;
        }
        // One move in three goes back even when there are buttons, which breaks a circle of
        // screens whose buttons lead to each other.
        if (dice_.OneIn(3) || !PressButton()) {
            Do("back");
        }
        Wait(0.5);
    }
    throw engine::Error("there is no way out of this screen");
}

void Player::Do(const std::string& command) {
    if (!engine::device::QuitRequested()) {
        // endl flushes, so the command is in the file before it runs and is still there if it
        // crashes the process.
        script_ << command << std::endl;
        driver_.Do(command);
    }
}

void Player::Remark(const std::string& text) {
    script_ << "# " << text << '\n';
}

void Player::Wait(double seconds) {
    Do(fmt::format("wait {}", seconds));
}

void Player::Touch(const char* event, Vec2 point) {
    // Rounded to whole pixels in the text, and the driver gets that same text, so a replay touches
    // the same points.
    Do(fmt::format("{} {:.0f} {:.0f}", event, point.x, point.y));
}

Vec2 Player::AnyPoint() {
    const engine::Int2 size = engine::device::ScreenSize();
    // Drawn in a statement of its own, since the order in which two arguments of one call are
    // evaluated is not fixed.
    const int x = dice_.Below(size.x);
    return Vec2(x, dice_.Below(size.y));
}

// Of two buttons it takes the kind that it knows less, and so gets about.
bool Player::PressButton() {
    std::map<std::string, std::vector<Object*>> by_kind;
    for (Object* button : ButtonsInReach()) {
        by_kind[KindOf(*button)].push_back(button);
    }
    if (by_kind.empty()) {
        return false;
    }
    // Draws among kinds, not buttons, so a list of thirty cells weighs as much as a single button.
    const auto any_kind = [&] { return std::next(by_kind.begin(), dice_.Below(by_kind.size()))->first; };
    // Two draws, which may coincide, and the less pressed one wins: with counts 4 and 1 the second
    // is taken. An unseen kind starts at 0, and a tie goes to the first.
    const std::string kind = std::min(
        {any_kind(), any_kind()}, [&](const auto& a, const auto& b) { return presses_[a] < presses_[b]; });
    ++presses_[kind];
    Remark("presses " + kind);
    // Worked out before the first tap, because that tap may destroy the button. A second tap lands
    // on the same point, whatever is there by then.
    const Vec2 center = drive::CenterOf(*dice_.Pick(by_kind[kind]));
    for (int taps = dice_.OneIn(5) ? 2 : 1; taps > 0; --taps) {
        Draw({center});
    }
    return true;
}

// By the title's buttons alone, too few runs would reach a timed stage.
void Player::JumpToLevel() {
    const CLevelInfoTable& levels = CLevelInfoTable::Inst();
    const bool wants_timed = dice_.OneIn(2);
    // Draws again until a level is of the wanted sort or cannot be read, so the table needs timed
    // and untimed levels for this to end.
    for (;;) {
        const int chapter = dice_.Below(levels.NumChapterInfos());
        const int stage = dice_.Below(levels.GetNumStageInfos(chapter));
        const int level = dice_.Below(levels.GetNumLevelInfos(stage, chapter));
        // Stays empty when the level cannot be read, which the test below accepts at once.
        std::optional<bool> is_timed;
        try {
            is_timed = levels.LoadLevelInfo(level, stage, chapter)->LimitTime() > 0;
        } catch (const engine::Error&) {
            // A level that cannot be read is asked for all the same.
        }
        if (!is_timed || *is_timed == wants_timed) {
            return Open(chapter, stage, level);
        }
    }
}

// A level that does not open must leave the title as it was.
void Player::Open(int chapter, int stage, int level) {
    try {
        // The command counts from 1: Open(0, 0, 4) sends "play 1 1 5".
        Do(fmt::format("play {} {} {}", chapter + 1, stage + 1, level + 1));
    } catch (const engine::Error& error) {
        // Both must hold to carry on: this very message, and the title still bare. Anything else
        // is passed on as a failure.
        if (!std::string_view(error.what()).starts_with("the level did not open") || !IsAtBareTitle()) {
            throw;
        }
        Remark(error.what());
        levels_not_opened_.push_back(error.what());
    }
}

bool Player::PlayBoard() {
    const auto* board = FindActive<Pipeloom::CEngine>();
    if (!board || IsCovered()) {
        return false;
    }
    const auto paths = SolutionOf(*board);
    if (paths.empty()) {
        return false;
    }
    // Two in twelve solve the board and three wait for its time to end. When there is no time to
    // wait for, those three scribble like the other seven.
    const int roll = dice_.Below(12);
    if (roll < 2) {
        Remark("solves the board");
        std::ranges::for_each(paths, [&](const auto& path) { Draw(path); });
        Wait(dice_.Below(3));
    } else if (roll < 5 && board->State() == Pipeloom::CEngine::EState::PLAY && board->RemainPlayTime() > 0 &&
               board->RemainPlayTime() < kLongestWait) {
        Remark("lets the time run out");
        // Whole seconds: with 12.7 left it asks for 12.
        Wait(std::floor(board->RemainPlayTime()));
    } else {
        // Keeps the start of one path and adds up to three points from any path: five points cut
        // to three, with two strays, make a line of five. At least one point stays, as Draw needs.
        std::vector<Vec2> scribble = dice_.Pick(paths);
        scribble.resize(dice_.Between(1, scribble.size()));
        for (int strays = dice_.Below(4); strays > 0; --strays) {
            scribble.push_back(dice_.Pick(dice_.Pick(paths)));
        }
        Draw(scribble);
    }
    return true;
}

// Now and then something happens while the finger is down.
void Player::Draw(const std::vector<Vec2>& points) {
    // `points` must not be empty. A single point gives down and up with no move between, which is
    // a tap.
    Touch("down", points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        Touch("move", points[i]);
    }
    if (dice_.OneIn(40)) {
        dice_.OneIn(2) ? Do("back") : Interrupt();
    }
    Touch("up", points.back());
}

void Player::Swipe() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Do(fmt::format("drag {} {} {} {} {}", from.x, from.y, to.x, to.y, dice_.Between(1, 12)));
}

// Long enough, at times, for the next interstitial to be due.
void Player::Interrupt() {
    Do("pause");
    Wait(dice_.OneIn(2) ? 0.1 : 200);
    Do("resume");
}

void Player::TroubleService() {
    const char* service = dice_.Pick(kServices);
    const char* health = dice_.Pick(kHealths);
    Do(fmt::format("service {} {} {}", service, health, dice_.Pick(kDelays)));
}

void Player::CheckTimeRuns() {
    const auto is_held_by_nothing = [] {
        return engine::clock::Scale() == 0 && !IsCovered() && !engine::device::QuitRequested();
    };
    // Looks twice, a second apart, so that a moment between two screens is not taken for a stuck
    // game.
    if (is_held_by_nothing()) {
        Wait(1);
        if (is_held_by_nothing()) {
            throw engine::Error("the game is paused with nothing showing");
        }
    }
}

}  // namespace trust
