#pragma once

#include "bake/picture/Drawing.hpp"

namespace vellmoor::bake {

/// One picture that a master declares. art/README.md describes the declarations.
struct Cut {
    enum class Kind { picture, overlay, cutout, mask, sheet };
    struct Pair {
        double x = 0, y = 0;
    };

    Element declaration;
    Kind kind = Kind::picture;
    std::string name;

    State state;
    /// For an overlay: the state of the picture that it is laid over.
    State beneath;
    Names only;
    Names minus;
    bool dark = false;
    bool unlit = false;
    /// Shown only with additive or screen blending, so a .jpg can stand over black instead of keeping its alpha.
    bool glows = false;

    Pair centre;
    std::optional<Pair> size;
    std::optional<Pair> pixels;
    /// The HUD's scale, for the four pictures of a name that holds "{}".
    double multiplier = 1;

    std::vector<Cut> frames;
    int columns = 1;
    int border = 0;

    /// The same picture in the power cut: the class "lit" is hidden and the class "dark" shown.
    [[nodiscard]] Cut inTheDark() const;
};

/// Every picture that the drawing declares, with HUD pictures in their four scales.
std::vector<Cut> cutsOf(const Drawing& drawing);

} // namespace vellmoor::bake
