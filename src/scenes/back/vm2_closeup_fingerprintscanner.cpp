/*
 * A tap on the scanner runs one of two scans, which share the sweep() of a bright line down the
 * pane. A bare finger ends in a refusal and can be tried again; the tape ends in the green light
 * and the way out. labDoorUnlocked stops further scans.
 */
#include "scenes/back/BackSounds.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The lock of the lab. It scans the player's finger and refuses it, but Grandpa's print on a piece of tape will do.
class FingerprintScanner : public CloseUp {
public:
    explicit FingerprintScanner(Game& game) : CloseUp(game, "vm2_closeup_fingerprintscanner_bg.jpg") {
        hear(crickets, 0.2);
        hear(labHum, 0.4);
        pane.setMask("vm2_closeup_fsscanner_mask.jpg", sceneCentre);
        scanLine.blend = Blend::add;
        hotspot("scanner", sceneCentre, {600, 600}).onTap([this] {
            if (gameData.labDoorUnlocked) return;
            // The second argument, a text in other close-ups, is an action here: without the tape
            // in use, the finger is scanned.
            useItem(
                invTapeWithAFingerprint, [this] { scanFinger(); }, [this] { scanTape(); });
        });
    }

private:
    static constexpr Vec2 scanStart{480, 100};

    // Puts the line back at the top first, because an earlier scan left it at y 600. The move is
    // returned so that the caller can add a delay and an ending of its own.
    Animation sweep() {
        scanLine.position = scanStart;
        animate(scanLine, 200ms).fadeTo(1);
        return animate(scanLine, 3000ms).yTo(600).holdingBusy();
    }

    void scanFinger() {
        playSFX("vm2_sfx_fingerprint_failure");
        sweep().then([this] { popText(Text::fingerprintRejected); });
    }

    void scanTape() {
        useUp(invTapeWithAFingerprint, Hint::unlockLab, gameData.labDoorUnlocked);

        playSFX("vm2_sfx_fingerprint_success");
        tape.show();
        // The delay holds back the move but not the fade-in, so the line glows at the top for 500
        // ms. The green light comes on at 3500 ms and the scene leaves at 3700 ms.
        sweep().after(500ms).then([this] {
            greenLight.show();
            after(200ms, [this] { leave(vm2_outsidelab); }).holdingBusy();
        });
    }

    Image& tape = overlay("vm2_closeup_fsscanner_tape.jpg", {467, 346});
    Image& greenLight = overlay("vm2_closeup_fsscanner_greenlight.jpg", {656, 542});
    Group& pane = addGroup();
    Image& scanLine = overlay(pane, "vm2_closeup_fsscanner_scanline1.png", scanStart);
};

} // namespace

std::unique_ptr<Scene> makeFingerprintScanner(Game& game) { return std::make_unique<FingerprintScanner>(game); }

} // namespace vellmoor
