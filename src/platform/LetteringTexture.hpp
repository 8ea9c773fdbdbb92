#pragma once

#include "platform/GlTexture.hpp"

#include <string_view>
#include <vector>

struct _PangoLayout; // NOLINT(readability-identifier-naming)

namespace vellmoor {

/// Text laid out once by Pango, and rasterised for whatever size it comes to rest at on the screen.
class LetteringTexture : public GlTexture {
public:
    LetteringTexture(std::string_view text, const TextStyle& style);

    [[nodiscard]] Vec2 size() const override { return extent; }
    void bind(double scale) override;
    [[nodiscard]] std::optional<Vec2> exactSize() const override;
    [[nodiscard]] bool isSharpAtAnyScale() const override { return true; }

    [[nodiscard]] int lineCount() const;
    /// The text of each line, as it was wrapped; the views last as long as the lettering.
    [[nodiscard]] std::vector<std::string_view> lines() const;
    /// How many characters no installed font has.
    [[nodiscard]] int missingGlyphs() const;

private:
    void rasterise(double scale);

    std::unique_ptr<_PangoLayout, void (*)(void*)> layout;
    Vec2 extent;
    /// Where the text begins, which is not 0 for unwrapped lines that run from right to left or are centred.
    double left = 0;
    double rasterScale = 0;
    double lastScale = 0;
    Vec2 rasterSize;
};

} // namespace vellmoor
