/*
 * Turns elements of a drawing into one string of SVG for a given State. add and addOnly choose
 * what is visible and pass it to write, which hands shapes, rasters, scatters and repeats to their
 * own writers; what lies inside comes back through writeChildren and add. References go through
 * link, which queues their targets in definitions, and finish writes that queue behind the
 * content. The writers append to the one string out, so the order of calls is the order of
 * painting. finish moves out away, so it is called once and last.
 */
#include "bake/picture/Composer.hpp"

#include "bake/picture/Master.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace vellmoor::bake {
namespace {

bool isShape(std::string_view tag) {
    static const Names shapes = words("path rect circle ellipse line polyline polygon text");
    return shapes.contains(tag);
}

/// Whether an attribute applies to a shape and its coats together.
bool isPlacement(std::string_view name) {
    // Because style counts as placement, a coated shape carries its own style on the surrounding
    // group, and the style that writeShape adds for a coat is the only one on that element.
    static const Names placement = words("transform filter mask clip-path opacity style");
    return placement.contains(name);
}

// What is listed here is skipped where it stands. It can still be written once link has queued it,
// because finish calls write directly and so passes by this test.
bool isDrawnInPlace(std::string_view tag) {
    static const Names others = words("defs metadata title desc linearGradient radialGradient pattern clipPath mask "
                                      "marker filter symbol");
    return !others.contains(tag);
}

// pugixml has already resolved the entities, so they have to be put back. Quotes are escaped too
// because attribute values come through here as well as text.
void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '&') out += "&amp;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
}

// The length of the fallback is also the count that the attribute must have when it is given.
std::vector<double> numbersOr(const Element& element, const char* attribute, std::vector<double> fallback) {
    return element.has(attribute) ? element.numbers(attribute, fallback.size()) : fallback;
}

/// Where a raster is placed: its own rectangle, or the whole pixels around the quadrilateral that it is laid on.
Box placeOf(const Element& element) {
    if (!element.has("bake:quad")) return element.box("bake:raster");
    const auto q = element.numbers("bake:quad", 8);
    // Corners with x from 10.4 to 19.2 give a left edge of 10 and a width of 20 - 10 = 10.
    const auto [left, right] = std::minmax({q[0], q[2], q[4], q[6]});
    const auto [top, bottom] = std::minmax({q[1], q[3], q[5], q[7]});
    return {std::floor(left), std::floor(top), std::ceil(right) - std::floor(left),
            std::ceil(bottom) - std::floor(top)};
}

} // namespace

// Hiding wins over showing, and showing wins over display="none". Only the element itself is
// tested; a hidden ancestor has already stopped the walk in add.
bool Composer::isVisible(const Element& element) const {
    return !element.isAmong(state.hide) && (element.text("display") != "none" || element.isAmong(state.show));
}

void Composer::add(const Element& element) {
    if (element.node.type() != pugi::node_element) appendEscaped(out, element.node.value());
    else if (isDrawnInPlace(element.tag()) && isVisible(element)) write(element);
}

// Hidden groups are left out here too, but display="none" is not consulted, so a wanted group
// needs no entry in state.show. Ancestors of a wanted group come out as bare groups with their
// attributes, which keeps their transforms and opacity in force. Inside the wanted group, add
// applies the usual visibility again.
void Composer::addOnly(const Element& element, const Names& groups) {
    const auto isWanted = [&](pugi::xml_node node) { return element.with(node).isAmong(groups); };
    if (element.isAmong(state.hide) || !isDrawnInPlace(element.tag())) return;
    if (isWanted(element.node)) return write(element);
    if (!element.node.find_node(isWanted)) return;
    out += "<g";
    writeAttributes(element, Attributes::all);
    out += '>';
    for (const pugi::xml_node child : element.node.children()) addOnly(element.with(child), groups);
    out += "</g>";
}

std::string Composer::finish() {
    if (definitions.empty()) return std::move(out);
    out += "<defs>";
    // Writing one definition may add more.
    for (std::size_t number = 0; number < definitions.size(); ++number) {
        // This has to be a copy: write may call link, which grows the vector and would leave a
        // reference dangling.
        const Element element = definitions[number];
        const std::size_t start = out.size();
        // An empty group stands in for a hidden target, so that links to its number still resolve.
        if (element.isAmong(state.hide)) out += "<g/>";
        else write(element);
        // The first blank, slash or bracket after start ends the tag name, so the id goes right
        // behind it, even in an element without attributes.
        out.insert(out.find_first_of(" />", start), fmt::format(R"( id="n{}")", number));
    }
    return std::move(out) + "</defs>";
}

std::string Composer::link(const Element& from, std::string_view reference) {
    const Element target = library.resolve(from, reference);
    // The number is the target's index in definitions, so both must grow together. A target is
    // queued once however often it is linked, which also lets finish come to an end when
    // definitions refer to each other in a circle.
    const auto [entry, isNew] = definitionNumbers.emplace(target.node, definitions.size());
    if (isNew) definitions.push_back(target);
    return fmt::format("#n{}", entry->second);
}

void Composer::write(const Element& element) {
    if (isShape(element.tag())) return writeShape(element);
    if (element.has("bake:coat")) element.fail("only a shape can take a coat");
    out.append("<").append(element.tag());
    writeAttributes(element, Attributes::all);
    out += '>';
    if (element.has("bake:raster")) writeRaster(element);
    else writeContent(element);
    out.append("</").append(element.tag()).append(">");
}

void Composer::writeShape(const Element& element) {
    for (const char* attribute : {"bake:raster", "bake:repeat", "bake:scatter"})
        if (element.has(attribute)) element.fail(fmt::format("{} belongs on a group", attribute));
    // Writes the shape once. With a coat, the added style overrides the fill and stroke
    // attributes, since CSS beats presentation attributes.
    const auto shape = [&](Attributes which, const std::string& coat) {
        out.append("<").append(element.tag());
        writeAttributes(element, which);
        if (!coat.empty()) writeAttribute("style", fmt::format("stroke:none;fill:url({})", link(element, "#" + coat)));
        out += '>';
        writeChildren(element);
        out.append("</").append(element.tag()).append(">");
    };
    if (!element.has("bake:coat")) return shape(Attributes::all, "");

    // Filter, mask, opacity and the like sit on the group, so they act once on the shape and its
    // coats as a whole instead of on each layer. Coats are painted in the order of the list, the
    // last on top.
    out += "<g";
    writeAttributes(element, Attributes::placement);
    out += '>';
    shape(Attributes::appearance, "");
    for (const std::string& coat : wordList(element.text("bake:coat"))) shape(Attributes::appearance, coat);
    out += "</g>";
}

void Composer::writeContent(const Element& element) {
    if (element.has("bake:scatter")) writeScattered(element);
    else if (element.has("bake:repeat")) writeRepeated(element);
    else writeChildren(element);
}

void Composer::writeChildren(const Element& element) {
    for (const pugi::xml_node child : element.node.children()) add(element.with(child));
}

void Composer::writeRepeated(const Element& element) {
    const std::string_view recipe = element.text("bake:repeat");
    const int count = std::atoi(recipe.data());
    const std::size_t blank = recipe.find(' ');
    if (count < 1 || blank == recipe.npos) element.fail("bake:repeat needs a count and a transform");
    std::string transform;
    // The transform grows by one step per copy: "3 rotate(120)" gives a plain group, then
    // "rotate(120)", then "rotate(120) rotate(120)". Each step keeps its leading blank as a
    // separator, and substr(1) drops the first one.
    for (int copy = 0; copy < count; ++copy, transform += recipe.substr(blank)) {
        out += "<g";
        if (copy > 0) writeAttribute("transform", std::string_view(transform).substr(1));
        out += '>';
        writeChildren(element);
        out += "</g>";
    }
}

void Composer::writeScattered(const Element& element) {
    // The five numbers are the count, then x, y, width and height of the area. The count doubles
    // as the seed when none is given, so changing it then rearranges everything.
    const auto area = element.numbers("bake:scatter", 5);
    const auto turn = numbersOr(element, "bake:turn", {0, 0});
    const auto scale = numbersOr(element, "bake:scale", {1, 1});
    const auto depth = numbersOr(element, "bake:depth", {1, 1});
    const std::vector<pugi::xml_node> kinds(element.node.begin(), element.node.end());
    if (kinds.empty()) element.fail("there is nothing to scatter");

    // The engine's raw output is the same everywhere; the standard distributions are not.
    std::mt19937 engine(static_cast<unsigned>(numbersOr(element, "bake:seed", {area[0]})[0]));
    // The engine yields 32 bits, so this lies from 0 up to but not including 1. The order of the
    // draws fixes the picture: adding, removing or swapping one changes all that follow.
    const auto random = [&] { return static_cast<double>(engine()) / 0x1p32; };

    std::vector<std::pair<double, double>> downAndAcross;
    while (std::ssize(downAndAcross) < area[0]) {
        const double across = random(), down = random();
        // Points outside the circle of radius 0.5 in the unit square are drawn again; stretching
        // to the area turns that circle into an ellipse.
        if (element.text("bake:within") != "ellipse" || std::hypot(across - 0.5, down - 0.5) <= 0.5)
            downAndAcross.emplace_back(down, across);
    }
    // Sorting from top to bottom makes lower pieces cover those behind them.
    std::ranges::sort(downAndAcross);

    for (const auto& [down, across] : downAndAcross) {
        // A number is drawn even without bake:turn, so adding that attribute later leaves
        // positions, sizes and kinds as they were.
        const double angle = std::lerp(turn[0], turn[1], random());
        // Depth follows the height in the area: with a depth of "0.5 1", a piece halfway down is
        // scaled by 0.75 on top of its random size.
        const double size = std::lerp(scale[0], scale[1], random()) * std::lerp(depth[0], depth[1], down);
        out += fmt::format(R"svg(<g transform="translate({:.1f} {:.1f})rotate({:.0f})scale({:.2f})">)svg",
                           area[1] + across * area[3], area[2] + down * area[4], angle, size);
        // A kind that is hidden still takes its turn and leaves an empty group, so hiding it does
        // not shift the others.
        add(element.with(kinds[engine() % kinds.size()]));
        out += "</g>";
    }
}

void Composer::writeRaster(const Element& element) {
    const Library::Summary& summary = library.summarise(element);
    // Of the state, only the groups in the summary enter the key, so states that differ elsewhere
    // share it. Hide is tested before show, as in isVisible.
    std::string key = summary.digest + std::string(pictureRevision);
    for (const std::string& name : summary.groups)
        key += state.hide.contains(name) ? '-' : state.show.contains(name) ? '+' : '.';

    const Box place = placeOf(element);
    out += fmt::format(R"(<image href="{}" x="{}" y="{}" width="{}" height="{}" preserveAspectRatio="none"/>)",
                       library.raster(digest(key), [&] { return drawRaster(element); }), place.x, place.y, place.width,
                       place.height);
}

Bitmap Composer::drawRaster(const Element& element) const {
    const double density = numbersOr(element, "bake:density", {1})[0];
    const View view = View::of(element.box("bake:raster"), density);
    // A seamless raster is drawn a quarter wider and taller, 250 pixels for 200 say, and seamless
    // folds the surplus back in.
    const double surplus = element.has("bake:seamless") ? 1.25 : 1;
    const View drawn = View::of({view.box.x, view.box.y, view.box.width * surplus, view.box.height * surplus}, density);

    // Only the appearance is written here, since write has already put the placement on the outer
    // element and it would otherwise apply twice. Calling writeContent instead of write keeps
    // bake:raster from starting another raster of the same element.
    Composer inner(library, state);
    inner.out += "<g";
    inner.writeAttributes(element, Attributes::appearance);
    inner.out += '>';
    inner.writeContent(element);
    inner.out += "</g>";
    const View padded = drawn.withBleed();
    Bitmap bitmap(padded.width, padded.height);
    drawSvg(library, inner.finish(), padded.box, bitmap);
    bitmap = drawn.trimmed(bitmap);
    if (element.has("bake:seamless")) return seamless(bitmap, view.width, view.height);
    if (!element.has("bake:quad")) return bitmap;

    const View place = View::of(placeOf(element), density);
    const auto corners = element.numbers("bake:quad", 8);
    // Corners become pixels relative to the placed image: with place.box.x at 10 and a density of
    // 2, an x of 10.5 becomes 1.
    std::array<double, 8> quad{};
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i] = (corners[i] - (i % 2 ? place.box.y : place.box.x)) * density;
    return projected(bitmap, quad, place.width, place.height);
}

void Composer::writeAttributes(const Element& element, Attributes which) {
    // Group opacity costs a whole layer; on a shape that is only filled or only stroked this is the same and is free.
    const bool cheapOpacity = which == Attributes::all && isShape(element.tag()) && !element.has("filter") &&
                              !element.has("fill-opacity") && !element.has("stroke-opacity");

    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        const std::string_view name = attribute.name(), value = attribute.value();
        // Ids are replaced by those that finish hands out, and visibility is already decided: a
        // copied display="none" would hide again what state.show has switched on.
        if (name == "id" || name == "class" || name == "display" || name.starts_with("bake:")) continue;
        if (which != Attributes::all && isPlacement(name) != (which == Attributes::placement)) continue;

        // With a filter the opacity must stay whole, because it applies to the filter's result and
        // not to its input.
        if (name == "opacity" && cheapOpacity) {
            writeAttribute("fill-opacity", value);
            writeAttribute("stroke-opacity", value);
        } else if (name == "href") {
            writeAttribute(name, element.tag() == "image" ? bakedPicture(library, element) : link(element, value));
        } else {
            writeAttribute(name, rewriteUrls(value, [&](std::string_view url) { return link(element, url); }));
        }
    }
}

void Composer::writeAttribute(std::string_view name, std::string_view value) {
    out.append(" ").append(name).append("=\"");
    appendEscaped(out, value);
    out += '"';
}

} // namespace vellmoor::bake
