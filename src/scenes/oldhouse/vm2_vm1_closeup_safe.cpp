#include "scenes/common/Place.hpp"

#include <array>

namespace vellmoor {
namespace {

/// The wall safe behind the study's painting: three brass rings of nine signs each, one inside the other, under a
/// fixed bezel with a mark at the top. A tap turns the ring beneath it a ninth of a turn clockwise. With the foyer
/// painting's moon, key and feather under the mark, and the painting rubbed clean so that they are known, the lamp
/// goes green and the door swings open.
class Safe : public CloseUp {
public:
    explicit Safe(Game& game) : CloseUp(game, "vm2_vm1_closeup_safe_bg.jpg") {
        for (std::size_t ring = 0; ring < rings.size(); ++ring) rings.at(ring)->rotation = angles.at(ring);
        overlay("vm2_vm1_closeup_safe_hl.png", sceneCentre, true);
        greenLamp = &overlay("vm2_vm1_closeup_safe_greenlight.jpg", {881, 416}, gameData.oldStudySafeOpened);
        // The smaller a ring, the higher its circle lies, so that a tap turns the innermost ring under it.
        roundHotspot("outerRing", sceneCentre, 310).onTap([this] { turn(0); });
        roundHotspot("middleRing", sceneCentre, 210).onTap([this] { turn(1); });
        roundHotspot("innerRing", sceneCentre, 110).onTap([this] { turn(2); });
        // Rings set before the painting's signs were known open the safe as soon as they are.
        if (gameData.paintingSymbolsRevealed && !gameData.oldStudySafeOpened) {
            const bool opens = unlock();
            after(1000ms, [this, opens] {
                if (opens) swingOpen();
            }).holdingBusy();
        }
    }

private:
    static constexpr double step = 40;
    static constexpr int positions = 9;
    static constexpr std::array<int, 3> combination{8, 3, 4};

    Image& addRing(std::string_view picture) { return overlay(picture, sceneCentre, true); }

    void turn(std::size_t ring) {
        if (gameData.oldStudySafeOpened) return;
        playSFX("vm2_vm1_sfx_safe_dials");
        // The angle goes on growing within a visit, so that the ring always turns forwards.
        double& angle = angles.at(ring);
        angle += step;
        remember(gameData.safeRingTurns.at(ring), static_cast<int>(angle / step) % positions);
        const bool opens = unlock();
        animate(*rings.at(ring), 600ms).rotateTo(angle).ease(Ease::inOutQuad).holdingBusy().then([this, opens] {
            if (opens) swingOpen();
        });
    }

    /// Opens the safe for good if the signs are known and the rings stand at them. Tells whether it did.
    bool unlock() {
        if (!gameData.paintingSymbolsRevealed || gameData.safeRingTurns != combination) return false;
        remember(gameData.oldStudySafeOpened);
        markHintDone(Hint::openSafe);
        return true;
    }

    void swingOpen() {
        greenLamp->show();
        playSFX("vm2_vm1_sfx_open_safe");
        after(500ms, [this] { leave(vm2_vm1_closeup_insidesafe); }).holdingBusy();
    }

    std::array<double, 3> angles{step * gameData.safeRingTurns[0], step* gameData.safeRingTurns[1],
                                 step* gameData.safeRingTurns[2]};
    std::array<Image*, 3> rings{&addRing("vm2_vm1_closeup_safe_wheel1.png"),
                                &addRing("vm2_vm1_closeup_safe_wheel2.png"),
                                &addRing("vm2_vm1_closeup_safe_wheel3.png")};
    Image* greenLamp = nullptr;
};

} // namespace

std::unique_ptr<Scene> makeSafe(Game& game) { return std::make_unique<Safe>(game); }

} // namespace vellmoor
