/*
 * Keeps a texture of the lettering in step with the text and style by setting it afresh, which
 * also overwrites `size`.
 */
#include "engine/Label.hpp"

#include "engine/Engine.hpp"

namespace vellmoor {

Label::Label(Engine& engine, std::string_view text, TextStyle style)
    : Shape(engine, {}), text_(text), style_(std::move(style)) {
    typeset();
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    typeset();
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    typeset();
}

void Label::shrinkToFit(Vec2 room) {
    constexpr double smallest = 8;
    // Each step takes off 5% and typesets again to measure. The last may end just below the limit:
    // 8.2 becomes 7.79.
    while ((size.x > room.x || size.y > room.y) && style_.size > smallest) {
        style_.size *= 0.95;
        typeset();
    }
}

void Label::typeset() {
    texture = engine.graphics.lettering(text_, style_);
    size = texture->size();
}

bool Label::fill(Quad& quad) const {
    quad.texture = texture;
    return !text_.empty();
}

} // namespace vellmoor
