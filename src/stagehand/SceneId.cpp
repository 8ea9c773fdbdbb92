/*
 * Expands the scene list into a table and answers from it what a scene is called and of what kind
 * it is. The enumerators come from the same list in the same order, so an id's value is also its
 * row: lookup by id is plain indexing, while lookup by name walks the table. Numbered scenes are
 * reached by counting on from the first id of their run.
 */
#include "stagehand/SceneId.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace vellmoor {
namespace {

struct Entry {
    SceneId id;
    std::string_view name;
    SceneKind kind;
};

constexpr Entry entries[] = {
#define VELLMOOR_SCENE(id, kind) {SceneId::id, #id, SceneKind::kind},
#include "stagehand/SceneList.inc"
#undef VELLMOOR_SCENE
};

constexpr auto ids = [] {
    std::array<SceneId, std::size(entries)> all{};
    std::ranges::transform(entries, all.begin(), &Entry::id);
    return all;
}();

const Entry& entryOf(SceneId scene) { return entries[static_cast<std::size_t>(scene)]; }

// Folds only the letters A to Z; other bytes must match exactly.
bool areSame(std::string_view one, std::string_view other) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(one, other, {}, lower, lower);
}

/// One of a numbered run of scenes, such as the journal's pages, whose ids follow one another in the list.
SceneId numbered(SceneId first, SceneId last, int number) {
    // If a run went from id 40 to id 59, the count would be 20 and number 3 would give id 42.
    // Another scene listed inside the run would shift the numbers after it.
    const int count = static_cast<int>(last) - static_cast<int>(first) + 1;
    if (number < 1 || number > count) throw std::out_of_range("there is no scene of that number");
    return static_cast<SceneId>(static_cast<int>(first) + number - 1);
}

} // namespace

std::string_view nameOf(SceneId scene) { return entryOf(scene).name; }

SceneKind kindOf(SceneId scene) { return entryOf(scene).kind; }

std::optional<SceneId> sceneNamed(std::string_view name) {
    const auto found = std::ranges::find_if(entries, [name](const Entry& entry) { return areSame(entry.name, name); });
    if (found == std::end(entries)) return std::nullopt;
    return found->id;
}

std::span<const SceneId> allSceneIds() { return ids; }

SceneId itemViewScene(int number) { return numbered(SceneId::inventorypop_1, SceneId::inventorypop_20, number); }

SceneId journalPageScene(JournalPage page) {
    // The page's value serves as its number, so a value outside 1 to 9 throws.
    return numbered(SceneId::journal_page1, SceneId::journal_page9, static_cast<int>(page));
}

SceneId instructionsPageScene(int number) {
    return numbered(SceneId::instructions_page1, SceneId::instructions_page8, number);
}

} // namespace vellmoor
