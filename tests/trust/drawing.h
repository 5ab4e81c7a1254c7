// Draws the screens that a launch passes, as the window would, for what only drawing looks for: the faces of
// a font are read when a text is laid out, and their glyphs when it is painted.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/host/windowless_host.h"
#include "platform/scene/object.h"

namespace trust {

class Drawing {
public:
    explicit Drawing(engine::WindowlessHost& host) : host_(host) {}

    // One frame of the host, laid out when something changed. Painting is slow, so the screen is painted only
    // once the texts on it have stood for a moment: a new scene, a popup, a tab or cells scrolled in.
    void Frame();

private:
    engine::WindowlessHost& host_;
    std::vector<const engine::Object*> texts_;
    int frames_still_ = 0;
    std::set<std::vector<std::string>> painted_;
};

}  // namespace trust
