/*
 * Judges a scene by the spelling of its name alone, with substrings, prefixes and short lists of
 * exceptions. Apart from `areSame`, the tests heed case, so a name has to come in its listed
 * spelling.
 */
#include "stagehand/SceneName.hpp"

#include <algorithm>

namespace vellmoor::scene_name {
namespace {

constexpr std::string_view itemViewPrefix = "inventorypop_";

bool holdsAny(std::string_view name, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [name](auto word) { return name.find(word) != std::string_view::npos; });
}

bool isAny(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

bool isRoom(std::string_view name) {
    // The words count wherever they stand in the name, so a new room whose name happens to contain
    // "map" or "story" would not pass as a room.
    return name != "tolk" && !isItemView(name) &&
           !holdsAny(name, {"title", "mainmenu", "options", "othergames", "instructions", "story", "journal", "closeup",
                            "map", "hints", "selectlanguage", "credits2", "ending"});
}

bool isCloseUp(std::string_view name) { return holdsAny(name, {"closeup"}); }

bool hasBackButton(std::string_view name) {
    // The prefix shuts out every grandpa close-up, whatever follows it, while the other exceptions
    // must match in full.
    return isCloseUp(name) && !name.starts_with("vm2_closeup_grandpa") &&
           !isAny(name, {"vm2_closeup_centrifuge", "vm2_closeup_alarmclock", "vm2_closeup_turret"});
}

// "journal" may be part of the name, so that "journal_page3" counts; "map" and "hints" must be the
// whole of it.
bool isSatchelTool(std::string_view name) { return holdsAny(name, {"journal"}) || isAny(name, {"map", "hints"}); }

bool isFinale(std::string_view name) {
    return isAny(name, {"vm2_ending7", "vm2_ending8", "vm2_ending9", "vm2_ending10"});
}

bool isItemView(std::string_view name) { return name.starts_with(itemViewPrefix); }

// Number 7 gives "inventorypop_7". The number is not checked against the views that exist.
std::string ofItemView(int number) { return std::string(itemViewPrefix) + std::to_string(number); }

bool areSame(std::string_view one, std::string_view other) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(one, other, {}, lower, lower);
}

} // namespace vellmoor::scene_name
