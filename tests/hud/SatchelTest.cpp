/*
 * Follows items into and out of the satchel: which page shows, when a change is saved, when it is
 * seen, and what stays selected from scene to scene. Tests change the inventory through hud() or
 * play and read the results through canTap, the satchel itself and the saved files.
 */
#include "hud/Satchel.hpp"

#include "support/StandInGame.hpp"

namespace vellmoor {
namespace {

class SatchelTest : public StandInGame {
protected:
    const Satchel& satchel() { return hud().satchel(); }

    /// With the journal, exactly one page.
    void fillFirstPage() { play("give invTire\n give invStamp\n give invPotato\n give invWrench\n give invBlender"); }
};

TEST_F(SatchelTest, ANewItemOpensTheSatchelOnItsPage) {
    fillFirstPage();
    play("tap satchel\n wait 300");
    EXPECT_FALSE(canTap("satchelNext") || canTap("satchelPrevious"));

    play("tap satchel\n wait 300");
    // With the journal the first page is full at six, so the gumball is the seventh item and opens
    // a second page, which has a way back but none onward.
    hud().updateInventory(invGumball);
    player.wait(500ms);
    EXPECT_TRUE(canTap("invGumball") && canTap("satchelPrevious"));
    EXPECT_FALSE(canTap("invBlender") || canTap("satchelNext"));

    play("tap invGumball\n tap satchelPrevious\n expect selected none\n wait 2000");
    EXPECT_FALSE(canTap("invGumball"));
}

TEST_F(SatchelTest, AChangeIsSavedAtOnceAndShownAfterItsDelay) {
    fillFirstPage();
    play("give invLog\n give invHammerAndChisel\n select invHammerAndChisel");
    player.arrange([](Game& game) {
        game.hud.updateInventory(invTire, removeAndKeep);
        game.hud.updateInventory(invHammerAndChisel, invCarvedWoodenFalcon, 2s);
    });
    // Already written although the falcon's icon is 2 s away: the tire's line is gone and the
    // falcon has taken the place of the hammer and chisel.
    EXPECT_EQ(saves.files["inventory.txt"],
              "blank journal\nstamp\npotato\nwrench\nblender\nlog *17*\ncarved wooden falcon\n");
    play("expect selected none\n wait 2100");
    EXPECT_FALSE(canTap("invCarvedWoodenFalcon")); // About to pop in.
    play("wait 300\n tap invCarvedWoodenFalcon");

    hud().updateInventory(invCarvedWoodenFalcon, removeAndClose, 1s);
    player.wait(900ms);
    EXPECT_TRUE(satchel().isOpen());
    player.wait(100ms);
    EXPECT_FALSE(satchel().isOpen());
}

TEST_F(SatchelTest, TheSelectionComesAlongIntoACloseUpOnly) {
    play("give invTeddyBear\n select invTeddyBear");
    ASSERT_TRUE(labelSaying("teddy"));
    EXPECT_EQ(labelSaying("teddy")->text(), "teddy bear");

    stagehand().changeScene(SceneId::vm2_closeup_gnome, fade);
    play("settle\n expect selected invTeddyBear\n tap back\n expect selected none\n settle");
    EXPECT_FALSE(satchel().isOpen() || labelSaying("teddy"));
}

TEST_F(SatchelTest, AToolCanBePickedOverAViewAndShuttingTheSatchelClosesIt) {
    play(
        "give invStickerAlbum\n give invStamp\n select invStickerAlbum\n select invStamp\n expect view inventorypop_3");
    play("expect selected invStamp\n tap satchel\n expect view none\n settle");
    EXPECT_FALSE(canTap("close"));
}

TEST_F(SatchelTest, EveryRegionOfTheCueBallIsDrawnWhateverItsColor) {
    play("give invCueBall");
    // Two values for four regions make 16 cases, one bit a region: 5, binary 0101, sets regions 0
    // and 2.
    for (int painted = 0; painted < 16; ++painted) {
        for (int region = 0; region < 4; ++region)
            game().saved.gameData.sprayRegionColor[region] = painted >> region & 1;
        // The colours were written straight into the saved data, so the icon has to be drawn anew
        // before its layers are counted.
        hud().setInventoryItems();
        const auto& picture = dynamic_cast<const Group&>(*satchel().iconOnPage(invCueBall)->children().front());
        EXPECT_EQ(std::ranges::count_if(picture.children(), [](const auto& layer) { return layer->isShown(); }), 4);
    }
}

} // namespace
} // namespace vellmoor
