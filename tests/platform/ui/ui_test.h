#pragma once

#include <string>

#include "platform/ui/button.h"
#include "support/engine_test.h"

namespace test {

// A canvas on which a unit is a pixel, and that takes input.
class UiTest : public EngineTest {
protected:
    // `children` is the JSON text of one or more objects.
    void Show(const std::string& children) {
        canvas_ =
            Build(R"({"components": {"Canvas": {}, "EventSystem": {}, "InputModule": {}}, "children": [)" +
                  children + "]}");
        for (engine::Button* button : canvas_->GetAllInChildren<engine::Button>(engine::Search::kAll)) {
            button->Clicked().Add([this, name = button->GetObject()->Name()] { clicks_ += name; });
        }
        RunFrames();
    }

    engine::Object* Find(const std::string& path) const { return canvas_->Find(path); }

    template <class T>
    T* Find(const std::string& path) const {
        return Find(path)->Get<T>();
    }

    // One step a frame. The finger rests for `rest` seconds before it lets go.
    void Swipe(engine::Vec2 from, engine::Vec2 by, int steps, double rest = 0) {
        Down(from);
        for (int i = 1; i <= steps; ++i) {
            Move(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        if (rest > 0) {
            RunFor(rest);
        }
        Up(from + by);
    }

    static constexpr engine::Vec2 kMiddle{360, 640};

    engine::Handle<engine::Object> canvas_;
    // The names of the buttons that were clicked.
    std::string clicks_;
};

}  // namespace test
