// What a frame costs: on the largest board, on the level pages, and when a screen opens.
#include <fmt/core.h>
#include <glm/geometric.hpp>

#include "bench/measure.h"
#include "bench/timed_game.h"
#include "bench/trials.h"

namespace bench {
namespace {

constexpr const char* kPlayLargestLevel = "play 5 5 1";
constexpr int kLargestSide = 14;
constexpr int kDragRounds = 10;
constexpr int kSwipeRounds = 10;
// Of 255. The halo under the finger changes a pipe's colour by less.
constexpr float kSameColor = 12;

// The window repaints only what has changed. This paints the same frames whole, where they can be read.
class WholePicture {
public:
    explicit WholePicture(engine::Int2 size)
        : surface_(engine::Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888),
                               "screen")),
          renderer_(engine::Own(SDL_CreateSoftwareRenderer(surface_.get()), "software renderer")),
          painter_(renderer_.get()) {}

    void Paint(engine::DrawList& list) {
        painter_.Forget();
        painter_.Paint(list, {0, 0, surface_->w, surface_->h});
    }

    engine::Vec3 At(engine::Int2 pixel) const {
        const Uint32 rgb = static_cast<const Uint32*>(surface_->pixels)[pixel.y * surface_->w + pixel.x];
        return {rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff};
    }

private:
    engine::Owned<SDL_Surface> surface_;
    engine::Owned<SDL_Renderer> renderer_;
    engine::Painter painter_;
};

using Path = std::vector<engine::Vec2>;

// The centres of the cells of every path that is drawn.
std::vector<Path> PathsOnScreen(const drive::Json& board) {
    const auto [x, y, width, height] = board.at("rect").get<std::array<float, 4>>();
    std::vector<Path> paths;
    for (const drive::Json& cells : board.at("paths")) {
        Path& path = paths.emplace_back();
        for (const auto& [column, row] : cells.get<std::vector<std::array<float, 2>>>()) {
            path.emplace_back(x + width * (column + 0.5f) / kLargestSide,
                              y + height * (row + 0.5f) / kLargestSide);
        }
    }
    std::erase_if(paths, [](const Path& path) { return path.size() < 2; });
    return paths;
}

class DragMeter {
public:
    DragMeter(TimedGame& game, engine::Int2 screen) : game_(game), picture_(screen) {
        picture_.Paint(game_.Shown());
    }

    // Draws a joined path afresh, a cell a frame. A move is late unless its own frame shows the pipe between
    // the two cells.
    void Drag(const Path& path) {
        const engine::Vec3 pipe = picture_.At((path[0] + path[1]) / 2.0f);
        const auto shows_pipe = [&](engine::Vec2 point) {
            return glm::distance(picture_.At(point), pipe) < kSameColor;
        };
        Send("down", path.front());
        for (std::size_t i = 1; i < path.size(); ++i) {
            const engine::Vec2 between = (path[i - 1] + path[i]) / 2.0f;
            const bool was_there = shows_pipe(between);
            Send("move", path[i]);
            late_moves_ += was_there || !shows_pipe(between);
        }
        Send("up", path.back());
    }

    Figures Result() const {
        return {{"drag own", Percentile(own_, 99)},
                {"drag repaint", Percentile(repaint_, 50)},
                {"drag share", Percentile(share_, 99)},
                {"drag whole", Percentile(whole_, 99)},
                {"late moves", late_moves_}};
    }

private:
    void Send(const char* event, engine::Vec2 point) {
        const FrameTime frame = game_.Do({fmt::format("{} {} {}", event, point.x, point.y)}).front();
        own_.push_back(frame.own);
        whole_.push_back(frame.whole);
        repaint_.push_back(TimeOf(ThreadTime, [&] { picture_.Paint(game_.Shown()); }));
        share_.push_back(100 * frame.own / repaint_.back());
    }

    TimedGame& game_;
    WholePicture picture_;
    std::vector<double> own_, whole_, repaint_, share_;
    int late_moves_ = 0;
};

// Of the frames that are drawn.
std::vector<double> WholeTimes(const std::vector<FrameTime>& frames) {
    std::vector<double> times;
    for (const FrameTime& frame : frames) {
        if (frame.is_drawn) {
            times.push_back(frame.whole);
        }
    }
    return times;
}

double LongestFrame(TimedGame& game, const std::vector<std::string>& commands) {
    return Percentile(WholeTimes(game.Do(commands)), 100);
}

double SwipeFrame(TimedGame& game) {
    game.Do({"press PlayBtn", "press Stage1/SelBtn", "until StagePageView/LevelBtn1", "wait 1"});
    std::vector<std::string> swipes;
    for (int i = 0; i < kSwipeRounds; ++i) {
        swipes.insert(swipes.end(),
                      {"drag 620 640 100 640 30", "wait 1", "expect enabled LevelTopMenuUIs/PrevBtn",
                       "drag 100 640 620 640 30", "wait 1", "expect disabled LevelTopMenuUIs/PrevBtn"});
    }
    return Percentile(WholeTimes(game.Do(swipes)), 99);
}

}  // namespace

// One colour stays open, or the level would end. All the others are drawn again and again.
Figures Dragging(const app::Options& options) {
    TimedGame game(options);
    game.Do({"until 02.TitleScene", kPlayLargestLevel,
             fmt::format("expect board \"cells\":[{0},{0}]", kLargestSide)});
    game.Do({fmt::format("solve {}", game.Driver().Do("board").at("paths").size() - 1)});

    const std::vector<Path> paths = PathsOnScreen(game.Driver().Do("board"));
    DragMeter meter(game, options.device.screen);
    for (int i = 0; i < kDragRounds; ++i) {
        for (const Path& path : paths) {
            meter.Drag(path);
        }
    }
    return meter.Result();
}

namespace {

// Each opens for the first time, with none of its pictures made yet.
Figures FirstOpenings(const app::Options& options) {
    TimedGame game(options);
    Figures figures;
    game.Do({"until 01.StartScene"});
    figures["open title"] = LongestFrame(game, {"until 02.TitleScene", "wait 1"});
    game.Do({"press SettingsBtn", "press SyncBtn", "press LoginBtn", "press LoginSheet/AllowBtn",
             "until SyncPopup/LoginUIs", "press SyncPopup/CloseBtn", "press SettingsPopup/CloseBtn"});
    figures["open store"] = LongestFrame(game, {"press TopMenuUIs/StoreBtn", "until StorePage", "wait 1"});
    // Signed in, so that the purchase saves the cloud copy that it owes.
    figures["purchase"] =
        LongestFrame(game, {"press CoinsA/PurchaseBtn", "press StoreSheet/BuyBtn", "until AlertPopup/MsgText",
                            "press AlertPopup/OKBtn", "wait 1"});
    game.Do({"press HomeBtn", "set cleared 1 1 15"});
    figures["swipe whole"] = SwipeFrame(game);
    figures["open level"] = LongestFrame(game, {kPlayLargestLevel, "wait 1"});
    return figures;
}

}  // namespace

// The thanks that wait for a late cloud come after the window has closed, in launches of their own.
Figures Screens(const app::Options& options) {
    Figures figures = FirstOpenings(options);
    figures["thanks late cloud"] = ThanksWithLateCloud(options);
    return figures;
}

}  // namespace bench
