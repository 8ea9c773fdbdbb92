#pragma once

#include "bake/picture/Library.hpp"

namespace vellmoor::bake {

/// Writes elements out as plain, self-contained SVG: one state of them, with the kit pieces that they use and with
/// the bake: attributes worked out. art/README.md describes those.
class Composer {
public:
    Composer(Library& library, const State& state) : library(library), state(state) {}

    void add(const Element& element);
    /// Adds only the named groups inside `element`, hidden or not, in their places.
    void addOnly(const Element& element, const Names& groups);
    /// The SVG of all that was added.
    [[nodiscard]] std::string finish();

private:
    enum class Attributes { all, placement, appearance };

    [[nodiscard]] bool isVisible(const Element& element) const;
    void write(const Element& element);
    void writeShape(const Element& element);
    void writeContent(const Element& element);
    void writeChildren(const Element& element);
    void writeRepeated(const Element& element);
    void writeScattered(const Element& element);
    void writeRaster(const Element& element);
    void writeAttributes(const Element& element, Attributes which);
    void writeAttribute(std::string_view name, std::string_view value);
    [[nodiscard]] Bitmap drawRaster(const Element& element) const;
    /// "#id" under which the target will be found among the definitions.
    std::string link(const Element& from, std::string_view reference);

    Library& library;
    const State& state;
    std::string out;
    std::vector<Element> definitions;
    std::map<pugi::xml_node, std::size_t> definitionNumbers;
};

} // namespace vellmoor::bake
