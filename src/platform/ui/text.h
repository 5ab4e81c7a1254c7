#pragma once

#include <string>

#include "platform/render/font.h"
#include "platform/ui/graphic.h"

namespace engine {

class Text final : public Graphic {
public:
    void Read(Fields& fields) override;

    const std::string& GetText() const;
    void SetText(const std::string& text);
    const std::shared_ptr<Font>& GetFont() const;
    void SetFont(std::shared_ptr<Font> font);
};

}  // namespace engine
