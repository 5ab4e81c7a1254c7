#pragma once

#include <string>

#include "platform/render/text_layout.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"

namespace engine {

class Text final : public Graphic, public Measurable {
public:
    Text() { SetCatchesHits(false); }

    void Read(Fields& fields) override;
    void OnResized() override;
    void Draw(DrawList& list, const Appearance& appearance, Color color) const override;
    Vec2 Measure(float width) const override;

    const std::string& GetText() const { return text_; }
    void SetText(const std::string& text);
    const std::shared_ptr<Font>& GetFont() const;
    void SetFont(std::shared_ptr<Font> font);

    // The box that its lines take, in world space.
    Box InkBox() const;

private:
    TextStyle StyleFor(float width) const;
    const TextLayout& Layout() const;
    Vec2 TopLeft() const;
    void Invalidate();

    std::string text_;
    // Its font is null until the default one is needed.
    mutable TextStyle style_;
    // From the top: 0, a half or 1.
    float vertical_align_ = 0.5f;
    bool wraps_ = false;
    float min_size_ = 0;

    mutable std::optional<TextLayout> layout_;
    mutable Vec2 laid_out_for_;
};

}  // namespace engine
