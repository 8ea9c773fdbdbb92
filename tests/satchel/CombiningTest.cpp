/*
 * Runs one set of checks over a table of item views in which the right tool turns one item into
 * another. The fixture hands over the subject, the tool and a tyre that fits nothing, then opens
 * the subject's view. Each test drives the game with short text scripts filled in from the table
 * row, so a new combination needs only a new row.
 */
#include "satchel/SatchelFixture.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

/// A view in which a tool makes a new item.
struct Recipe {
    // The script names: hotspot is what gets tapped, subject and tool are used up or kept, result
    // is gained, and slot is the saved flag that turns true.
    std::string_view hotspot, subject, tool, result, slot;
    int description;
    // Empty where no hint is expected to be marked done, as for the mailer.
    std::optional<int> hint;
    Duration locked;
};

// Names the test cases too, through PrintToStringParamName, so hotspots must be unique and made of
// letters, digits or underscores.
std::ostream& operator<<(std::ostream& out, const Recipe& recipe) { return out << recipe.hotspot; }

constexpr Recipe recipes[] = {
    {"stone", "invStoneVEncasedInRustedMetal", "invSulfuricAcid", "invStoneV", "stoneRustDissolved", 38, 9, 3500ms},
    {"mailer", "invComicBookMailer", "invStamp", "invComicBookMailerWithStamp", "mailerStamped", 134, std::nullopt,
     0ms},
    {"trophy", "invBrokenTrophy", "invSuperGlue", "invRepairedTrophy", "trophyGlued", 82, 81, 3500ms},
    {"can", "invMagicFishFoodSuperItem", "invMagicFishFoodKey", "invMagicFishFood", "fishFoodCanOpened", 53, 77, 0ms},
    {"tricycle", "invTricycle", "invWrench", "invTricycleWheel", "tricycleWheelRemoved", 192, 46, 3400ms},
    {"pencil", "invUnsharpenedPencil", "invUtilityKnife", "invSharpenedPencil", "pencilSharpened", 87, 20, 3900ms},
    {"magnet", "invMagnet", "invString", "invMagnetWithString", "magnetStringTied", 193, 90, 0ms},
    {"log", "invLog", "invHammerAndChisel", "invCarvedWoodenFalcon", "woodenFalconCarved", 191, 105, 8250ms},
    {"bottle", "invPaintThinner", "invOldRag", "invOldRagSoakedInPaintThinner", "ragSoakedInThinner", 189, 116, 5000ms},
    {"mouse", "invMechanicalMouse", "invWindingKey", "invWoundMechanicalMouse", "mechanicalMouseWound", 188, 92,
     3100ms},
    {"oilcan", "invEmptyOilcan", "invOpenedCanOfMotorOil", "invOilcanFilledWithOil", "oilcanFilled", 219, 111, 3700ms},
};

class Combining : public SatchelFixture, public testing::WithParamInterface<Recipe> {
protected:
    Combining() {
        // Selecting the subject last opens its view, which the taps on the hotspot need. The tyre
        // is the wrong tool for every row.
        play(fmt::format("give {0}\n give {1}\n give invTire\n select {0}\n settle", recipe.subject, recipe.tool));
    }

    void tapWith(std::string_view item) { play(fmt::format("select {}\n tap {}", item, recipe.hotspot)); }

    // Set before the constructor's body runs, which already reads it.
    const Recipe& recipe = GetParam();
};

INSTANTIATE_TEST_SUITE_P(, Combining, testing::ValuesIn(recipes), testing::PrintToStringParamName());

TEST_P(Combining, DescribesRefusesWorksAndThenIgnores) {
    play(fmt::format("tap {}\n expect text {}", recipe.hotspot, recipe.description));
    tapWith("invTire");
    // The wrong tool gets text 1 and leaves the flag unset.
    play(fmt::format("expect text 1\n expect {} false", recipe.slot));

    tapWith(recipe.tool);
    EXPECT_NEAR(timeLocked().count(), recipe.locked.count(), 50);
    // The knife is the one tool that stays in the satchel; the others go with the subject.
    play(fmt::format("wait 2000\n expect sound sfx_takeitem\n expect lacks {}\n expect {} {}", recipe.subject,
                     recipe.tool == "invUtilityKnife" ? "has" : "lacks", recipe.tool));

    tapWith("invTire");
    play("expect text 1");
}

TEST_P(Combining, KilledInTheShowItHasLostNothing) {
    tapWith(recipe.tool);
    // Relaunches straight after the tap, with the show still to run, so the result, the flag and
    // the hint must be saved at the start and not when the show ends.
    play(fmt::format("launch\n expect has {}\n expect lacks {}\n expect {} true", recipe.result, recipe.subject,
                     recipe.slot));
    if (recipe.hint) play(fmt::format("expect hint {} done", *recipe.hint));
}

using ClosedView = SatchelFixture;

TEST_F(ClosedView, StillPlaysItsDelayedSound) {
    play("give invComicBookMailer\n give invStamp\n select invComicBookMailer\n select invStamp\n tap mailer");
    // The pickup sound comes after the view has closed, so its timer must not end with the view.
    play("tap close\n expect view none\n wait 1700\n expect sound sfx_takeitem");
}

} // namespace
} // namespace vellmoor
