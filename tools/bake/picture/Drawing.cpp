/*
 * Loads an SVG file, checks it and answers lookups and attribute reads on its elements. The
 * constructor parses the text and walks the tree once through index, which rejects unsupported
 * content and fills the id table that find uses. An Element is a light handle of a drawing pointer
 * and a node, so the Drawing must outlive it and stay where it is. Failures end up in
 * Drawing::fail, which turns an offset into a line of the kept source.
 */
#include "bake/picture/Drawing.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace vellmoor::bake {
namespace {

// A style element is not among these, so classes carry no looks of their own and serve only to
// name groups.
bool isSupported(std::string_view tag) {
    static const Names tags = words(
        "svg defs g use symbol path rect circle ellipse line polyline polygon text tspan image title desc metadata "
        "linearGradient radialGradient stop pattern clipPath mask marker filter feBlend feColorMatrix "
        "feComponentTransfer feFuncR feFuncG feFuncB feFuncA feComposite feConvolveMatrix feDiffuseLighting "
        "feDisplacementMap feDistantLight fePointLight feSpotLight feFlood feGaussianBlur feMerge feMergeNode "
        "feMorphology feOffset feSpecularLighting feTile feTurbulence "
        "bake:picture bake:overlay bake:cutout bake:mask bake:sheet bake:frame");
    return tags.contains(tag);
}

// Only names that start with "bake:" are checked; other attributes pass whatever they are.
bool isKnownAttribute(std::string_view name) {
    static const Names own = words("bake:coat bake:raster bake:density bake:seamless bake:quad bake:repeat "
                                   "bake:scatter bake:within bake:turn bake:scale bake:depth bake:seed");
    return !name.starts_with("bake:") || own.contains(name);
}

} // namespace

std::vector<std::string> wordList(std::string_view text) {
    constexpr std::string_view separators = " ,\t\r\n";
    std::vector<std::string> list;
    // Runs of separators count as one, so no empty words arise: "1, 2" gives "1" and "2", and
    // blank text gives an empty list.
    for (std::size_t start = 0; (start = text.find_first_not_of(separators, start)) != text.npos;) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        list.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return list;
}

Names words(std::string_view text) {
    const auto list = wordList(text);
    return {list.begin(), list.end()};
}

std::vector<double> Element::numbers(const char* attribute, std::size_t count) const {
    std::vector<double> values;
    for (const std::string& word : wordList(text(attribute))) {
        const char* end = word.data() + word.size();
        // The whole word has to be consumed: "10px" stops at the p and fails, and so does "+5",
        // because from_chars takes no leading plus.
        if (std::from_chars(word.data(), end, values.emplace_back()).ptr != end)
            fail(fmt::format("'{}' in {} is not a number", word, attribute));
    }
    // A missing attribute reads as empty text and ends here too, unless count is 0.
    if (values.size() != count) fail(fmt::format("{} needs {} numbers", attribute, count));
    return values;
}

// The numbers are x, y, width and height. The position may be negative, but the size must be above
// zero.
Box Element::box(const char* attribute) const {
    const auto values = numbers(attribute, 4);
    if (values[2] <= 0 || values[3] <= 0) fail(fmt::format("{} has no area", attribute));
    return {values[0], values[1], values[2], values[3]};
}

std::vector<std::string> Element::names() const {
    auto list = wordList(text("class"));
    if (has("id")) list.emplace_back(text("id"));
    return list;
}

// The test for an empty set comes first to spare building the list of names.
bool Element::isAmong(const Names& groups) const {
    return !groups.empty() && std::ranges::any_of(names(), [&](const auto& name) { return groups.contains(name); });
}

void Element::fail(const std::string& reason) const { drawing->fail(node.offset_debug(), reason); }

// file_ is declared before source and so is already filled when readFile uses it. load_buffer
// parses a copy, which leaves source unchanged for counting lines in fail.
Drawing::Drawing(fs::path file) : file_(std::move(file)), source(readFile(file_)) {
    const pugi::xml_parse_result parsed = document.load_buffer(source.data(), source.size());
    if (!parsed) fail(parsed.offset, parsed.description());
    index(document.document_element());
}

std::optional<Element> Drawing::find(std::string_view id) const {
    const auto found = ids.find(id);
    return found == ids.end() ? std::nullopt : std::optional(Element{this, found->second});
}

void Drawing::fail(std::ptrdiff_t offset, const std::string& reason) const {
    const auto end = source.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(source));
    throw BakeError(fmt::format("{}:{}", file_.string(), 1 + std::count(source.begin(), end, '\n')), reason);
}

void Drawing::index(pugi::xml_node node) {
    const Element element{this, node};
    if (!isSupported(element.tag())) element.fail(fmt::format("<{}> is not supported", element.tag()));
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (!isKnownAttribute(attribute.name())) element.fail(fmt::format("{} is not supported", attribute.name()));
        // Looking up a name yields the first attribute that bears it, so getting a different one
        // back means that this is a repetition. pugixml itself accepts those.
        if (node.attribute(attribute.name()) != attribute)
            element.fail(fmt::format("{} is given twice", attribute.name()));
    }
    // emplace leaves an existing entry alone and reports false, which reveals the second use of an
    // id.
    if (element.has("id") && !ids.emplace(element.text("id"), node).second)
        element.fail(fmt::format("the id '{}' is used twice", element.text("id")));
    for (const pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element) index(child);
}

} // namespace vellmoor::bake
