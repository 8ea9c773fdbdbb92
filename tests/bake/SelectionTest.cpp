/*
 * Checks which recipe paths `isPartOf` selects for a part of a path, by running each part against
 * three paths with similar names.
 */
#include "bake/Job.hpp"

#include <gtest/gtest.h>

namespace vellmoor::bake {
namespace {

TEST(Selection, AnAreaIsItsFolderAndItsRecipesAndNotANeighbourThatStartsAlike) {
    // A file matches with or without its extension, so `front` also picks `front.sfx`, but a
    // cut-off name such as `vm2_gno` matches nothing, and neither does an empty part.
    const struct {
        std::string_view part;
        bool inFront, inFrontEnd, inFrontSounds;
    } cases[] = {
        {"front", true, false, true},          {"art/front", true, false, false},
        {"art/", true, true, false},           {"frontend", false, true, false},
        {"vm2_gnome.svg", true, false, false}, {"vm2_gnome", true, false, false},
        {"vm2_gno", false, false, false},      {"", false, false, false},
    };
    for (const auto& [part, inFront, inFrontEnd, inFrontSounds] : cases) {
        EXPECT_EQ(isPartOf("art/front/vm2_gnome.svg", part), inFront) << part;
        EXPECT_EQ(isPartOf("art/frontend/title.svg", part), inFrontEnd) << part;
        EXPECT_EQ(isPartOf("sound/effects/front.sfx", part), inFrontSounds) << part;
    }
}

} // namespace
} // namespace vellmoor::bake
