#pragma once

#include "bake/Job.hpp"
#include "bake/picture/Bitmap.hpp"

#include <pugixml.hpp>

#include <map>
#include <set>

namespace vellmoor::bake {

using Names = std::set<std::string, std::less<>>;

/// Splits at blanks and commas.
std::vector<std::string> wordList(std::string_view text);
Names words(std::string_view text);

/// Which groups of a drawing are switched on and off, each named by its id or by a class.
struct State {
    Names show;
    Names hide;
};

class Drawing;

/// An element, with the file in which its references are looked up first.
struct Element {
    const Drawing* drawing = nullptr;
    pugi::xml_node node;

    [[nodiscard]] Element with(pugi::xml_node other) const { return {drawing, other}; }
    [[nodiscard]] std::string_view tag() const { return node.name(); }
    [[nodiscard]] bool has(const char* attribute) const { return !node.attribute(attribute).empty(); }
    [[nodiscard]] std::string_view text(const char* attribute) const { return node.attribute(attribute).value(); }
    /// Exactly `count` numbers, or the bake fails.
    [[nodiscard]] std::vector<double> numbers(const char* attribute, std::size_t count) const;
    [[nodiscard]] Box box(const char* attribute) const;
    /// Its id and its classes.
    [[nodiscard]] std::vector<std::string> names() const;
    [[nodiscard]] bool isAmong(const Names& groups) const;

    [[noreturn]] void fail(const std::string& reason) const;
};

/// One SVG file, checked for what the renderer would silently get wrong.
class Drawing {
public:
    explicit Drawing(fs::path file);

    [[nodiscard]] const fs::path& file() const { return file_; }
    [[nodiscard]] Element root() const { return {this, document.document_element()}; }
    [[nodiscard]] Box canvas() const { return root().box("viewBox"); }
    [[nodiscard]] std::optional<Element> find(std::string_view id) const;

    [[noreturn]] void fail(std::ptrdiff_t offset, const std::string& reason) const;

private:
    void index(pugi::xml_node node);

    fs::path file_;
    std::string source;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node, std::less<>> ids;
};

} // namespace vellmoor::bake
