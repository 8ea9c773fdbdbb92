/*
 * Turns a drawing and a cut into a finished bitmap. A cut first gets a view, measured from a small
 * trial rendering if its extent is not declared; then each layer is composed to SVG text, painted
 * with a bleed around the view, combined with the others and trimmed. Masks, sheets and overlays
 * are built from this same painting step. Painted layers stay in a table for the life of the
 * object, so cuts made by one object share them. The elements point into the drawing, which must
 * therefore outlive it.
 */
#include "bake/picture/Master.hpp"

#include "bake/picture/Composer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vellmoor::bake {
namespace {

constexpr Pixel black{0, 0, 0, 255};

Box around(Cut::Pair centre, Cut::Pair size) { return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}; }

std::string keyOf(const std::string& svgDigest, const View& view) {
    return fmt::format("{} {} {} {} {} {} {}", svgDigest, view.box.x, view.box.y, view.box.width, view.box.height,
                       view.width, view.height);
}

/// Whether the change runs off a side of the rectangle that lies inside the canvas, where it would show as a seam.
bool isCutOff(const Bitmap& change, Box box, Box canvas) {
    // A side that coincides with the canvas edge is not counted, since nothing lies beyond it to
    // show a seam. Up to 8 changed pixels along the other sides are tolerated; one in a corner can
    // count twice.
    int count = 0;
    for (int x = 0; x < change.width; ++x) {
        count += box.y > canvas.y && change.at(x, 0).a;
        count += box.y + box.height < canvas.y + canvas.height && change.at(x, change.height - 1).a;
    }
    for (int y = 0; y < change.height; ++y) {
        count += box.x > canvas.x && change.at(0, y).a;
        count += box.x + box.width < canvas.x + canvas.width && change.at(change.width - 1, y).a;
    }
    return count > 8;
}

} // namespace

Master::Master(Library& library, const Drawing& drawing) : library(library), canvas(drawing.canvas()) {
    // Document order decides between set and glow: for wall, light, lamp, the wall joins the set
    // and the lamp the glow. Sky elements are sorted out wherever they stand.
    for (const pugi::xml_node node : drawing.root().node.children()) {
        const Element element = drawing.root().with(node);
        if (element.isAmong({"sky"})) sky.push_back(element);
        else if (element.isAmong({"light"})) light.push_back(element);
        else (light.empty() ? set : glow).push_back(element);
    }
}

std::optional<Master::Picture> Master::make(const Cut& cut) {
    const std::optional<View> view = viewOf(cut);
    if (!view) return std::nullopt;
    if (cut.kind == Cut::Kind::overlay) return paintOverlay(cut, *view);

    Bitmap bitmap = cut.kind == Cut::Kind::mask    ? paintMask(cut, *view)
                    : cut.kind == Cut::Kind::sheet ? paintSheet(cut, *view)
                                                   : paint(cut, cut.state, *view);
    // Tested before the frame is added, so that a frame cannot make an otherwise blank picture
    // pass.
    if (!bitmap.inkBounds()) return std::nullopt;
    addFrame(cut, bitmap);
    // Premultiplied colours made opaque are the picture over black.
    if (cut.kind == Cut::Kind::mask || (cut.kind == Cut::Kind::picture && cut.name.ends_with(".jpg")))
        for (Pixel& pixel : bitmap.pixels) pixel.a = black.a;
    return Picture{std::move(bitmap)};
}

Bitmap Master::paint(const State& state) { return paint(Cut{}, state, View::of(canvas)); }

std::optional<View> Master::viewOf(const Cut& cut) {
    if (cut.size) {
        // The size is in drawing units and the pixels are what it is rendered to. A size of 200 by
        // 100 with pixels of 400 by 200 and a multiplier of 0.5 gives 200 by 100 pixels.
        const Cut::Pair pixels = cut.pixels.value_or(*cut.size);
        const View sized = View::of({0, 0, pixels.x, pixels.y}, cut.multiplier);
        return View{around(cut.centre, *cut.size), sized.width, sized.height};
    }
    if (cut.kind != Cut::Kind::overlay && cut.kind != Cut::Kind::cutout)
        return View::of(around(cut.centre, {canvas.width, canvas.height}), cut.multiplier);

    const std::optional<Box> ink = inkOf(cut);
    if (!ink) return std::nullopt;
    constexpr double margin = 6;
    // The rectangle must stay centred on the cut's centre, so it takes twice the longer reach.
    // With centre 100 and ink from 90 to 140, the reaches are 10 and 40, and 2 * (40 + 6) gives 92
    // units, from 54 to 146.
    const auto span = [](double centre, double start, double length) {
        return 2 * std::ceil(std::max(centre - start, start + length - centre) + margin);
    };
    const Cut::Pair size{span(cut.centre.x, ink->x, ink->width), span(cut.centre.y, ink->y, ink->height)};
    return View::of(around(cut.centre, size), cut.multiplier);
}

/// Finds, from a small rendering, where a cut-out lies or what an overlay changes.
std::optional<Box> Master::inkOf(const Cut& cut) {
    const View small = View::of(canvas, 0.25);
    Bitmap probe = paint(cut, cut.state, small);
    if (cut.kind == Cut::Kind::overlay) probe = difference(probe, paint(cut, cut.beneath, small), 1);
    const std::optional<Box> ink = probe.inkBounds();
    if (!ink) return std::nullopt;
    // The pixel count was rounded, so the scale is taken from the real sizes: a canvas 1001 units
    // wide gets 250 pixels of 4.004 units each, not 4.
    const double unitX = canvas.width / small.width, unitY = canvas.height / small.height;
    return Box{canvas.x + ink->x * unitX, canvas.y + ink->y * unitY, ink->width * unitX, ink->height * unitY};
}

std::string Master::compose(const Layer& layer, const State& state, const Names& only) {
    Composer composer(library, state);
    for (const Element& element : layer) {
        if (only.empty()) composer.add(element);
        else composer.addOnly(element, only);
    }
    return composer.finish();
}

// The light is multiplied in before the sky is put behind, because afterwards it would darken the
// sky as well. The cut's choice of groups applies to set, sky and glow, while the light is
// composed whole. The glow is drawn straight onto the scene and so, unlike the other layers, does
// not enter the table. The bitmaps keep their bleed until the last step.
Bitmap Master::paint(const Cut& cut, const State& state, const View& view) {
    const View padded = view.withBleed();
    const auto layer = [&](const Layer& elements, const Names& only) {
        return paintLayer(compose(elements, state, only), view, padded);
    };
    Bitmap scene = layer(set, cut.only);
    if (!cut.unlit && !light.empty()) scene.illuminate(layer(light, {}));
    if (!sky.empty()) {
        Bitmap behind = layer(sky, cut.only);
        behind.drawOver(scene);
        scene = std::move(behind);
    }
    drawSvg(library, compose(glow, state, cut.only), padded.box, scene);
    return view.trimmed(scene);
}

Bitmap Master::paintLayer(const std::string& svg, const View& view, const View& padded) {
    // The key is made from the composed text, so two states that leave a layer unchanged share one
    // painting. The padding follows from the view and needs no place in the key.
    const std::string svgDigest = digest(svg);
    if (const auto same = painted.find(keyOf(svgDigest, view)); same != painted.end()) return same->second;

    const double left = view.box.x - canvas.x, top = view.box.y - canvas.y;
    const bool onCanvasPixels = view.box.width == view.width && view.box.height == view.height &&
                                left == std::floor(left) && top == std::floor(top) && left >= 0 && top >= 0 &&
                                left + view.width <= canvas.width && top + view.height <= canvas.height;
    // A view that sits on the canvas's own pixels can be cut from a painting of the whole canvas.
    // No bleed is added to the offsets, because both bitmaps begin 32 pixels early: a view at 100
    // starts its bleed at 68, which is pixel 100 of a painting that starts at -32.
    if (const auto whole = painted.find(keyOf(svgDigest, View::of(canvas))); whole != painted.end() && onCanvasPixels)
        return whole->second.cropped(static_cast<int>(left), static_cast<int>(top), padded.width, padded.height);

    Bitmap bitmap(padded.width, padded.height);
    drawSvg(library, svg, padded.box, bitmap);
    return painted.emplace(keyOf(svgDigest, view), std::move(bitmap)).first->second;
}

Bitmap Master::paintMask(const Cut& cut, const View& view) {
    const auto coverage = [&](const Names& groups) { return paint({.only = groups, .unlit = true}, cut.state, view); };
    Bitmap mask = cut.only.empty() ? Bitmap(view.width, view.height, black) : coverage(cut.only);
    const Bitmap holes = cut.minus.empty() ? Bitmap(view.width, view.height) : coverage(cut.minus);
    for (std::size_t i = 0; i < mask.pixels.size(); ++i) {
        // What is left of the coverage once the holes are taken out: 200 with a hole of 51 gives
        // 200 * 204 / 255 = 160. Without chosen groups, the coverage starts out full.
        const auto level = static_cast<std::uint8_t>(mask.pixels[i].a * (255 - holes.pixels[i].a) / 255);
        mask.pixels[i] = {level, level, level, level};
    }
    return mask;
}

Bitmap Master::paintSheet(const Cut& cut, const View& cell) {
    const int count = static_cast<int>(cut.frames.size());
    // The row count is rounded up: 7 frames in 3 columns take (7 + 2) / 3 = 3 rows. Each frame
    // must have a size, and fills its cell up to the border whatever that size is.
    Bitmap sheet(cell.width * cut.columns, cell.height * ((count + cut.columns - 1) / cut.columns));
    for (int index = 0; const Cut& frame : cut.frames) {
        const View view{around(frame.centre, *frame.size), cell.width - 2 * cut.border, cell.height - 2 * cut.border};
        sheet.drawOver(paint(frame, frame.state, view), index % cut.columns * cell.width + cut.border,
                       index / cut.columns * cell.height + cut.border);
        ++index;
    }
    return sheet;
}

std::optional<Master::Picture> Master::paintOverlay(const Cut& cut, const View& view) {
    Bitmap changed = paint(cut, cut.state, view);
    const Bitmap beneath = paint(cut, cut.beneath, view);
    // The bitmap holds the whole scene in its new state; this difference becomes the stencil that
    // confines it to what changed. If the two states look alike, there is no picture.
    const Bitmap change = difference(changed, beneath, 1);
    if (!change.inkBounds()) return std::nullopt;
    if (cut.declaration.text("edge") != "cut" && isCutOff(difference(changed, beneath, 14), view.box, canvas))
        cut.declaration.fail(cut.name + " changes the scene beyond its rectangle, which would show as a seam");
    return Picture{std::move(changed), feathered(change, 1)};
}

void Master::addFrame(const Cut& cut, Bitmap& bitmap) {
    if (!cut.declaration.has("frame")) return;
    Composer composer(library, cut.state);
    composer.add(library.resolve(cut.declaration, cut.declaration.text("frame")));
    // The box is the bitmap's own size, so a frame is laid out in pixels of the finished picture,
    // not in drawing units.
    drawSvg(library, composer.finish(), {0, 0, 1.0 * bitmap.width, 1.0 * bitmap.height}, bitmap);
}

std::string bakedPicture(Library& library, const Element& image) {
    const std::string_view reference = image.text("href");
    const std::size_t hash = reference.find('#');
    const Drawing& drawing = library.openByName(image, reference.substr(0, hash));
    const std::string name(reference.substr(hash + 1));
    // The summary is made before the raster is asked for, so drawings that show each other in a
    // circle fail there rather than while drawing. It also puts the other drawing's whole content
    // into the key.
    return library.raster(digest(library.summarise(drawing.root()).digest + name + std::string(pictureRevision)), [&] {
        const std::vector<Cut> cuts = cutsOf(drawing);
        const auto cut = std::ranges::find(cuts, name, &Cut::name);
        const auto picture = cut == cuts.end() ? std::nullopt : Master(library, drawing).make(*cut);
        if (!picture) image.fail(fmt::format("unknown picture '{}'", reference));
        return picture->bitmap;
    });
}

} // namespace vellmoor::bake
