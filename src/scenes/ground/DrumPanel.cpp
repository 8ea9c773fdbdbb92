#include "scenes/ground/DrumPanel.hpp"

#include "scenes/ground/AnimalDrums.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

constexpr std::array<double, 3> columns{190, 480, 770};
constexpr std::array drumNames{"leftDrum", "middleDrum", "rightDrum"};
/// A strip's pictures stand one pitch apart from here down, the first animal again after the third.
constexpr double firstPicture = 585;
constexpr std::chrono::milliseconds turnTime{400};

} // namespace

// Both panels are drawn from one set of pictures; only the animals differ.
DrumPanel::DrumPanel(Game& game, const Panel& panel)
    : CloseUp(game, "vm2_closeup_exquisitecorpse1_bg.jpg"), panel(panel) {
    Group& window = maskedGroup("vm2_closeup_exquisitecorpse1_mask.jpg");
    for (std::size_t drum = 0; drum < strips.size(); ++drum) addDrum(window, drum);
    overlay("vm2_closeup_exquisitecorpse1_hl.png", sceneCentre, true);
    for (std::size_t drum = 0; drum < strips.size(); ++drum)
        hotspot(drumNames[drum], {columns[drum], 320}, {290, 600}).onTap([this, drum] { turn(drum); });
}

void DrumPanel::addDrum(Group& window, std::size_t drum) {
    Group& strip = window.addGroup({0, AnimalDrums::offsetOf(shownOn(drum))});
    for (int place = 0; place <= AnimalDrums::animals; ++place) {
        const auto animal = panel.animals[place % AnimalDrums::animals];
        strip.addImage(inThisLight(fmt::format("vm2_closeup_exquisitecorpse1_{}{}.jpg", animal, drum + 1)),
                       {columns[drum], firstPicture + AnimalDrums::pitch * place}, {290, 530});
    }
    strips[drum] = &strip;
}

/// The turn is saved, and the door opened, as the tap lands; the strip only shows it.
void DrumPanel::turn(std::size_t drum) {
    int& shown = shownOn(drum);
    remember(shown, AnimalDrums::next(shown));
    const bool opens = doorOpens();
    if (opens) openDoor();

    playSFX("vm2_sfx_spin_animal_wheel");
    Group& strip = *strips[drum];
    animate(strip, turnTime).moveBy({0, -AnimalDrums::pitch}).holdingBusy().then([this, &strip, opens] {
        // Past the third animal stands the first one's copy: the strip goes back to the first unseen.
        strip.position.y = AnimalDrums::offsetOf(AnimalDrums::shownAt(strip.position.y));
        if (!opens) return;
        playSFX("vm2_sfx_open_door");
        go({vm2_mudroom});
    });
}

bool DrumPanel::doorOpens() const {
    const bool cluesFound =
        gameData.albumTwoStickersPlaced && gameData.albumThreeStickersPlaced && gameData.phoneNotepadRubbed;
    return cluesFound && AnimalDrums::isSet(gameData.animalWheelPos);
}

void DrumPanel::openDoor() {
    markHintDone(Hint::solveAnimalDrums);
    remember(gameData.mudroomBackDoorOpen);
    updateInventory(invStickerAlbum, removeAndClose);
}

} // namespace vellmoor
