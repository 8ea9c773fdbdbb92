#pragma once

#include "engine/Platform.hpp"
#include "engine/Shape.hpp"

namespace vellmoor {

/// Text, white until it is tinted. Its `size` is measured whenever the text or the style changes.
class Label : public Shape {
public:
    Label(Engine& engine, std::string_view text, TextStyle style);

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string_view text);
    [[nodiscard]] const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    /// Makes the type smaller, if need be, until the text is no larger than this.
    void shrinkToFit(Vec2 room);

private:
    bool fill(Quad& quad) const override;
    void typeset();

    std::string text_;
    TextStyle style_;
    std::shared_ptr<Texture> texture;
};

} // namespace vellmoor
