#include "scenes/common/Place.hpp"

#include <fmt/format.h>

#include <array>
#include <initializer_list>

namespace vellmoor {
namespace {

/// The house numbers beside the old front door, each on a pin so that it turns. Someone has hung them wrong; the
/// book from Grandpa's shelf shows how they should read. Each plate is wired to others, so one tap turns several.
class AddressPlates : public CloseUp {
public:
    explicit AddressPlates(Game& game) : CloseUp(game, "vm2_vm1_closeup_address_bg.jpg") {
        hear(crickets, 0.2);
        // Someone always turns them back between visits.
        remember(gameData.addressPlateFlip, {0, 0, 1});
        for (std::size_t plate = 0; plate < plates.size(); ++plate) addPlate(plate);
        hotspot("leftPlate", {140, 240}, {270, 270}).onTap([this] { turn({0, 2}); });
        hotspot("middlePlate", {475, 240}, {400, 270}).onTap([this] { turn({1, 2}); });
        hotspot("rightPlate", {825, 240}, {300, 270}).onTap([this] { turn({0, 1, 2}); });
    }

private:
    struct Plate {
        Image* shadow = nullptr;
        Image* number = nullptr;
    };

    static constexpr std::array<double, 3> column{142, 483, 825};
    static constexpr Vec2 shadowOffset{5, 5};

    void addPlate(std::size_t index) {
        const auto name = [index](std::string_view part) {
            return fmt::format("vm2_vm1_closeup_address_{}{}.png", part, index + 1);
        };
        Plate& plate = plates[index];
        plate.shadow = &addImage(name("shadow"), Vec2{column[index], 240} + shadowOffset);
        plate.number = &addImage(name("num"), {column[index], 240});
        plate.shadow->rotation = plate.number->rotation = 180.0 * gameData.addressPlateFlip[index];
    }

    void turn(std::initializer_list<std::size_t> turning) {
        if (gameData.oldFrontDoorOpen) return;
        playSFX("vm2_vm1_sfx_spin_address_numbers");
        for (const std::size_t plate : turning) gameData.addressPlateFlip[plate] ^= 1;
        if (solved()) openDoor();
        else saveGameData();
        for (const std::size_t plate : turning) spin(plates[plate]);
        // The right plate turns on every tap, and the door answers when it comes to rest.
        after(2000ms, [this] { settle(); }).holdingBusy();
    }

    [[nodiscard]] bool solved() const {
        const auto& flip = gameData.addressPlateFlip;
        return flip[0] == 1 && flip[1] == 1 && flip[2] == 1;
    }

    /// Half a turn clockwise: a quick push, then a wobble as the pin catches.
    void spin(Plate& plate) {
        for (Image* part : {plate.shadow, plate.number}) {
            const double from = part->rotation;
            animate(*part, 500ms).rotateTo(from + 150).ease(Ease::inQuad);
            animate(*part, 1500ms).rotateTo(from + 180).after(500ms).ease(Ease::outElastic);
        }
    }

    /// A plate back upright has gone all the way round.
    void settle() {
        for (Plate& plate : plates) {
            for (Image* part : {plate.shadow, plate.number}) {
                if (part->rotation > 181) part->rotation = 0;
            }
        }
        if (gameData.oldFrontDoorOpen) {
            playSFX("vm2_sfx_open_door");
            leave(vm2_vm1_frontofhouse);
        }
    }

    /// The door is unlocked the moment the numbers read right; the book has done its work.
    void openDoor() {
        gameData.oldFrontDoorOpen = true;
        saveGameData();
        markHintDone(Hint::solveAddressPlates);
        updateInventory(invLeatherBoundBook, removeAndClose);
    }

    std::array<Plate, 3> plates;
};

} // namespace

std::unique_ptr<Scene> makeAddressPlates(Game& game) { return std::make_unique<AddressPlates>(game); }

} // namespace vellmoor
