/*
 * Reads the declarations in a drawing's metadata into a flat list of Cuts. cutsOf starts each one
 * from a Cut centred on the canvas, and read lays the declaration's attributes over it, checking
 * them as it goes. For a sheet, read calls itself with the sheet's values as the starting point of
 * each frame. A name with a gap is then multiplied into one Cut per HUD scale. A bad declaration
 * ends the reading through Element::fail.
 */
#include "bake/picture/Cut.hpp"

#include <fmt/format.h>

namespace vellmoor::bake {
namespace {

struct HudScale {
    std::string_view suffix;
    double multiplier;
};
constexpr std::array<HudScale, 4> hudScales{{{"", 1}, {"@2x", 2}, {"@3x", 2.3}, {"@4x", 4}}};

Cut::Kind kindOf(const Element& declaration) {
    using enum Cut::Kind;
    // A frame is a cutout that happens to stand inside a sheet.
    static const std::map<std::string_view, Cut::Kind> kinds{{"bake:picture", picture}, {"bake:overlay", overlay},
                                                             {"bake:cutout", cutout},   {"bake:frame", cutout},
                                                             {"bake:mask", mask},       {"bake:sheet", sheet}};
    const auto found = kinds.find(declaration.tag());
    if (found == kinds.end()) declaration.fail(fmt::format("<{}> declares no picture", declaration.tag()));
    return found->second;
}

// Rejects unknown attributes, so that a misspelt one stops the bake instead of being ignored.
void checkAttributes(const Element& declaration) {
    static const Names known =
        words("name at size pixels show hide over without only minus dark unlit glow edge frame columns border");
    for (const pugi::xml_attribute attribute : declaration.node.attributes())
        if (!known.contains(std::string_view(attribute.name())))
            declaration.fail(fmt::format("a picture has no attribute '{}'", attribute.name()));
}

/// Reads a declaration on top of `cut`, so that a frame inherits from its sheet.
Cut read(const Element& declaration, Cut cut) {
    checkAttributes(declaration);
    const auto pair = [&](const char* attribute) -> std::optional<Cut::Pair> {
        if (!declaration.has(attribute)) return std::nullopt;
        const auto values = declaration.numbers(attribute, 2);
        return Cut::Pair{values[0], values[1]};
    };
    // Merging only adds, so a frame's groups join those of its sheet and do not replace them.
    const auto add = [&](Names& names, const char* attribute) { names.merge(words(declaration.text(attribute))); };

    cut.declaration = declaration;
    cut.kind = kindOf(declaration);
    if (declaration.has("name")) cut.name = declaration.text("name");
    // "over" and "without" describe the picture beneath and therefore go into both states; "show"
    // and "hide" change only the cut's own.
    add(cut.beneath.show, "over");
    add(cut.beneath.hide, "without");
    add(cut.state.show, "over");
    add(cut.state.hide, "without");
    add(cut.state.show, "show");
    add(cut.state.hide, "hide");
    // Since hiding wins over showing, a group must leave the hide list to appear. This lets a
    // frame show what its sheet hides, and settles a group named in both "show" and "hide" in
    // favour of showing.
    for (const std::string& group : wordList(declaration.text("show"))) cut.state.hide.erase(group);
    add(cut.only, "only");
    add(cut.minus, "minus");
    // A frame can switch these on but cannot switch off what its sheet has set.
    cut.unlit = cut.unlit || declaration.text("unlit") == "yes";
    cut.glows = cut.glows || declaration.text("glow") == "yes";
    cut.centre = pair("at").value_or(cut.centre);
    if (declaration.has("size")) cut.size = pair("size");
    if (declaration.has("pixels")) cut.pixels = pair("pixels");
    // This comes after the lists are read, so "lit" is hidden even if "show" names it.
    if (declaration.text("dark") == "yes") cut = cut.inTheDark();

    // These checks see inherited values too, so a frame may leave out its name and size when the
    // sheet gives them.
    if (!cut.name.ends_with(".jpg") && !cut.name.ends_with(".png")) declaration.fail("a name ends in .jpg or .png");
    if (cut.glows && !cut.name.ends_with(".jpg")) declaration.fail("only a .jpg can glow: a .png keeps its alpha");
    if (cut.size && (cut.size->x <= 0 || cut.size->y <= 0)) declaration.fail("the size has no area");
    if (cut.pixels && !cut.size) declaration.fail("pixels needs a size");
    if (cut.kind != Cut::Kind::sheet) return cut;

    // The copy is taken before any frame is added; passing cut itself would hand the earlier
    // frames on to the later ones.
    const Cut model = cut;
    for (const pugi::xml_node frame : declaration.node.children())
        cut.frames.push_back(read(declaration.with(frame), model));
    if (cut.frames.empty() || !cut.size) declaration.fail("a sheet needs frames and their size");
    // Without "columns" all frames stand in one row: six frames give six columns. Zero or a
    // negative number becomes 1.
    cut.columns = std::max(1, declaration.node.attribute("columns").as_int(static_cast<int>(cut.frames.size())));
    cut.border = declaration.node.attribute("border").as_int();
    return cut;
}

} // namespace

// Changes the state beneath as well, so that a dark overlay belongs to a dark picture. Doing it
// twice changes nothing, as the groups are sets.
Cut Cut::inTheDark() const {
    Cut cut = *this;
    cut.dark = true;
    for (State* side : {&cut.state, &cut.beneath}) {
        side->hide.insert("lit");
        side->show.insert("dark");
    }
    return cut;
}

std::vector<Cut> cutsOf(const Drawing& drawing) {
    const Element root = drawing.root();
    std::vector<Cut> cuts;
    // Without a metadata element the loop has nothing to visit and the list stays empty.
    for (const pugi::xml_node node : root.node.child("metadata").children()) {
        const Box canvas = drawing.canvas();
        const Cut cut = read(root.with(node), {.centre = {canvas.x + canvas.width / 2, canvas.y + canvas.height / 2}});
        const std::size_t gap = cut.name.find("{}");
        if (gap == cut.name.npos) {
            cuts.push_back(cut);
            continue;
        }
        for (const HudScale& scale : hudScales) {
            Cut& scaled = cuts.emplace_back(cut);
            scaled.name.replace(gap, 2, scale.suffix);
            scaled.multiplier = scale.multiplier;
        }
    }
    return cuts;
}

} // namespace vellmoor::bake
