/*
 * These tests hold the `SceneKind` predicates to the older rules, which judged a scene by its
 * name. One test takes each scene from `allSceneIds()`, gets its kind and its name, and asks both
 * sets of rules the same questions. Another ties the view kind to two name prefixes, and the last
 * two check the way from names and page numbers to scenes. The `by_name` functions are the
 * yardstick, so a change there alters what the kinds are measured against.
 */
#include "stagehand/SceneId.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vellmoor {
namespace {

// What the scene manager did when scenes were known by their names alone. The kinds in the list of scenes must
// give the same for every scene of the game, built or not.
namespace by_name {

// Words match anywhere in the name, not only at its start: "vm2_closeup_gnome" holds "closeup",
// and "journal_page2" holds "journal".
bool holdsAny(std::string_view name, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [name](auto word) { return name.find(word) != std::string_view::npos; });
}

// "tolk" is compared whole, while the other words rule out any name that contains them.
bool isRemembered(std::string_view name) {
    return name != "tolk" &&
           !holdsAny(name, {"title", "mainmenu", "options", "othergames", "instructions", "story", "journal", "closeup",
                            "map", "hints", "selectlanguage", "credits2", "ending"});
}

bool isCloseUp(std::string_view name) { return holdsAny(name, {"closeup"}); }

// The prefix covers each numbered grandpa close-up, such as "vm2_closeup_grandpa1"; the other
// three exceptions are whole names.
bool hasBackButton(std::string_view name) {
    return isCloseUp(name) && !name.starts_with("vm2_closeup_grandpa") && name != "vm2_closeup_centrifuge" &&
           name != "vm2_closeup_alarmclock" && name != "vm2_closeup_turret";
}

bool isSatchelTool(std::string_view name) { return holdsAny(name, {"journal"}) || name == "map" || name == "hints"; }

bool putsHudInMenuMode(std::string_view name) {
    return name == "vm2_ending7" || name == "vm2_ending8" || name == "vm2_ending9" || name == "vm2_ending10";
}

} // namespace by_name

TEST(SceneKind, GivesWhatTheNameRulesGaveForEveryScene) {
    int compared = 0;
    for (const SceneId scene : allSceneIds()) {
        const SceneKind kind = kindOf(scene);
        // Views are shown over a scene and never take its place.
        if (kind == SceneKind::view) continue;
        // The name rules would mislead for views: "inventorypop_1" holds none of the excluded
        // words, so `by_name::isRemembered` would call it remembered.
        const std::string_view name = nameOf(scene);
        SCOPED_TRACE(name);
        EXPECT_EQ(isRemembered(kind), by_name::isRemembered(name));
        EXPECT_EQ(isCloseUp(kind), by_name::isCloseUp(name));
        EXPECT_EQ(hasBackButton(kind), by_name::hasBackButton(name));
        EXPECT_EQ(kind == SceneKind::satchelTool, by_name::isSatchelTool(name));
        EXPECT_EQ(putsHudInMenuMode(kind), by_name::putsHudInMenuMode(name));
        ++compared;
    }
    // Without this, a short or empty list of scenes would pass with little or nothing compared.
    EXPECT_GT(compared, 250);
}

TEST(SceneKind, ViewsAreTheSuperItemsAndTheAnimatedSolutions) {
    for (const SceneId scene : allSceneIds()) {
        const std::string_view name = nameOf(scene);
        // Comparing the two answers checks both directions. The scene "hints" lacks the
        // underscore, so it must not be a view.
        EXPECT_EQ(kindOf(scene) == SceneKind::view, name.starts_with("inventorypop_") || name.starts_with("hint_"))
            << name;
    }
}

TEST(SceneId, NamesLeadBackToTheirScenesWhateverTheirCase) {
    std::set<std::string_view> names;
    for (const SceneId scene : allSceneIds()) {
        EXPECT_EQ(sceneNamed(nameOf(scene)), scene);
        // `insert` reports false for a name already in the set, so two scenes that share a name
        // fail here.
        EXPECT_TRUE(names.insert(nameOf(scene)).second) << nameOf(scene);
    }
    EXPECT_EQ(sceneNamed("VM2_Foyer"), SceneId::vm2_foyer);
    EXPECT_EQ(sceneNamed("vm2_nowhere"), std::nullopt);
    EXPECT_EQ(sceneNamed(""), std::nullopt);
}

TEST(SceneId, NumberedScenesFollowOneAnother) {
    EXPECT_EQ(nameOf(itemViewScene(1)), "inventorypop_1");
    EXPECT_EQ(nameOf(itemViewScene(20)), "inventorypop_20");
    EXPECT_EQ(nameOf(journalPageScene(JournalPage::page9)), "journal_page9");
    EXPECT_EQ(nameOf(instructionsPageScene(8)), "instructions_page8");
    // Item views run from 1 to 20, so 21 is the first number past the end; instruction pages start
    // at 1, so 0 falls just before them.
    EXPECT_THROW(itemViewScene(21), std::out_of_range);
    EXPECT_THROW(instructionsPageScene(0), std::out_of_range);
}

} // namespace
} // namespace vellmoor
