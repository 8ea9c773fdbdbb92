#pragma once

#include "bake/picture/Cut.hpp"
#include "bake/picture/Renderer.hpp"

namespace vellmoor::bake {

/// Makes the pictures that one drawing declares.
///
/// A drawing's top-level elements fall into four layers: the sky, which shines by itself; the set; the light, which is
/// multiplied onto the set alone; and whatever follows the light, which glows. Each layer is remembered, so the dark
/// room and the overlays redraw only the layers in which they differ.
class Master {
public:
    struct Picture {
        Bitmap bitmap;
        /// For an overlay: opaque where it changes the scene.
        std::optional<Bitmap> stencil;
    };

    Master(Library& library, const Drawing& drawing);

    /// Nothing if the picture would be blank.
    std::optional<Picture> make(const Cut& cut);
    /// The whole canvas in one state.
    Bitmap paint(const State& state);

private:
    using Layer = std::vector<Element>;

    std::optional<View> viewOf(const Cut& cut);
    std::optional<Box> inkOf(const Cut& cut);
    Bitmap paint(const Cut& cut, const State& state, const View& view);
    Bitmap paintLayer(const std::string& svg, const View& view, const View& padded);
    Bitmap paintMask(const Cut& cut, const View& view);
    Bitmap paintSheet(const Cut& cut, const View& cell);
    std::optional<Picture> paintOverlay(const Cut& cut, const View& view);
    void addFrame(const Cut& cut, Bitmap& bitmap);
    std::string compose(const Layer& layer, const State& state, const Names& only);

    Library& library;
    Box canvas;
    Layer sky, set, light, glow;
    std::map<std::string, Bitmap> painted;
};

/// The raster file for `<image href="master.svg#picture.jpg">`: one master showing another's finished picture.
std::string bakedPicture(Library& library, const Element& image);

} // namespace vellmoor::bake
