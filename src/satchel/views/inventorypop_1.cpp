/*
 * Shows a two-sided figure whose back is unscrewed with a coin and then gives up a key. One
 * hotspot serves both sides, and tapGnome picks the action from the side showing and the flags in
 * gameData, which also decide what is drawn when the view is opened again. While the HUD's
 * tutorial flag is set, the flip button comes with a veil, a note and a pulsing glow. The first
 * press clears that flag, which also stops the glow.
 */
#include "hud/Game.hpp"
#include "satchel/views/TwoFacedView.hpp"

namespace vellmoor {
namespace {

/// The garden gnome. A coin turns the screw in his back, and behind it lies the small key.
///
/// His is the first view that the player sees, so it ends the tutorial by teaching the flip button.
class GnomeView : public TwoFacedView {
public:
    explicit GnomeView(Game& game) : TwoFacedView(game, invGardenGnome) {
        front.addImage("vm2_superitem_gnome_front.png", {20, -80});
        hotspot("gnome", {}, {200, 200}).onTap([this] { tapGnome(); });

        if (hud.superItemTutorialIsActive) teachFlipping();
        else addFlipButton(flipButtonPlace);
    }

private:
    static constexpr Vec2 flipButtonPlace{260, -160};

    void tapGnome() {
        // The order matters: the flags count only on the back, and once the door is open the
        // selected coin no longer does. With the key gone as well, takeKey returns at once and the
        // tap does nothing.
        if (showsFront()) popText(Text::gnomeFront);
        else if (gameData.gnomeBackDoorOpened) takeKey();
        else if (coinIsSelected()) unscrew();
        else describeUnlessMisused(Text::gnomeScrew);
    }

    void unscrew() {
        markHintDone(Hint::openGnome);
        // Recorded as the work begins, not when the door is drawn open 1300 ms later.
        remember(gameData.gnomeBackDoorOpened);

        playSFX("vm2_sfx_open_gnome");
        animate(coin, 200ms).fadeTo(1);
        animate(coin, 800ms).moveTo({29, -65}).rotateTo(60).ease(Ease::inOutQuad).after(200ms);
        // The screw shares the coin's final x, angle, easing and times, so the two seem to turn as
        // one.
        animate(screw, 800ms).xTo(29).rotateTo(60).ease(Ease::inOutQuad).after(200ms);
        animate(coin, 200ms).fadeTo(0).after(1100ms).holdingBusy().then([this] {
            shutBack.hide();
            screw.hide();
            openBack.show();
            key.show();
        });
    }

    void takeKey() {
        if (gameData.gnomeSmallKeyTaken) return;
        updateInventory(invGardenGnome, removeAndClose);
        takeItem(gameData.gnomeSmallKeyTaken, invSmallKey, Text::smallKeyTaken);
        key.hide();
    }

    void teachFlipping() {
        Rectangle& veil = addVeil();
        Group& note = addGroup({20, 20});
        note.addImage("superitemtutpop2.png");
        const Ui lesson = game.screen.isDesktop ? Ui::flipTutorialDesktop : Ui::flipTutorialTouch;
        note.addLabel(game.texts()[lesson], {game.myFont(), 30, 700, Align::centre}, {0, 20}).tint = black;

        Image& glow = picture(*this, {"flipglow.png"}, flipButtonPlace, hidden);
        glow.blend = Blend::add;
        // The button starts to fade in at 500 ms and takes 500 ms, so the glow waits until it is
        // fully there.
        after(1000ms, [this, &glow] { pulse(glow); });

        addFlipButton(flipButtonPlace, [this, &veil, &note] {
            // Reads and clears the flag in one step. Later presses stop here and just turn the
            // gnome.
            if (!std::exchange(hud.superItemTutorialIsActive, false)) return;
            remember(gameData.superItemTutorialDone);
            veil.onTouch(nullptr);
            animate(veil, 200ms).fadeTo(0);
            animate(note, 200ms).fadeTo(0);
            hud.changeHUDfromGameToInventoryPopUp();
        });
    }

    void pulse(Image& glow) {
        // Checked once a round, so a pulse already under way when the button is pressed still runs
        // out its 1500 ms.
        if (!hud.superItemTutorialIsActive) return;
        // The last round left the glow faded out and at 1.8 times its size, so both are reset.
        glow.show();
        glow.setScale(1);
        animate(glow, 1500ms).fadeTo(0).scaleTo(1.8).then([this, &glow] { pulse(glow); });
    }

    Image& shutBack = picture(back, {"vm2_superitem_gnome_back.png"}, {20, -80});
    Image& screw = picture(back, {"vm2_superitem_gnome_slot.png"}, {30, -73}, !gameData.gnomeBackDoorOpened);
    Image& openBack = picture(back, {"vm2_superitem_gnome_dooropen.png"}, {79, -80}, gameData.gnomeBackDoorOpened);
    Image& key = picture(back, {"vm2_superitem_gnome_key.png"}, {1, -52},
                         gameData.gnomeBackDoorOpened && !gameData.gnomeSmallKeyTaken);
    Image& coin = picture(back, {"vm2_superitem_gnomequarter.png"}, {39, -73}, hidden);
};

} // namespace

std::unique_ptr<Scene> makeGnomeView(Game& game) { return std::make_unique<GnomeView>(game); }

} // namespace vellmoor
