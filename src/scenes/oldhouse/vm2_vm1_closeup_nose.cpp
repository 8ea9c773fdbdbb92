#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The shed's lock, close: a brass nose on a plate beside the door, with a little lamp below it that shows green once
/// the lock has let go. Nothing opens it but a sneeze, and the pepper mill from the study brings one on: two turns
/// of the grinder under the nostrils, a twitch or five, and the nose blows the lock open.
class NoseLock : public CloseUp {
public:
    explicit NoseLock(Game& game) : CloseUp(game, "vm2_vm1_closeup_nose_bg.jpg") {
        hear(crickets, 0.2);
        for (Image* puff : {&firstPuff, &secondPuff}) {
            masked(*puff, "vm2_vm1_closeup_nose_peppermask.jpg");
            puff->hide();
            puff->setScale(0.3);
        }
        masked(mill, "vm2_vm1_closeup_nose_peppermillmask.jpg");
        grinder.setMask("vm2_vm1_closeup_nose_grindermask.jpg", grinderTop);
        millGroup.hide();
        everywhere("nose").onTap([this] {
            if (!gameData.shedUnlocked) useItem(invPepperMill, Text::noseLock, [this] { sneeze(); });
        });
    }

private:
    static constexpr Vec2 grinderTop{-7, -149};
    static constexpr double woodTurned = 36;
    static constexpr double noseY = 255;
    /// The sneeze's sound is shorter than the show: held back this long, its blast comes as the nose blows.
    static constexpr Duration soundLead = 1900ms;

    struct Twitch {
        Duration at;
        double y;
        double width;
        Ease ease;
    };
    static constexpr std::array twitches{
        Twitch{2400ms, 220, 0.95, Ease::inQuad},    Twitch{2800ms, 240, 1, Ease::outQuad},
        Twitch{3300ms, 190, 0.9, Ease::inQuad},     Twitch{3700ms, 215, 1, Ease::outQuad},
        Twitch{4200ms, 180, 0.85, Ease::inOutQuad},
    };

    void sneeze() {
        useUp(invPepperMill, Hint::makeNoseSneeze, gameData.shedUnlocked);
        after(soundLead, [this] { playSFX("vm2_vm1_sfx_pepper_sneeze"); });
        holdBusyFor(5600ms);

        animate(millGroup, 200ms).fadeTo(1);
        animate(millGroup, 1000ms).moveTo({800, 250}).rotateTo(50).ease(Ease::inOutQuad);
        grind(1000ms, firstPuff, {480, 500}, -30);
        grind(1700ms, secondPuff, {500, 500}, -50);
        animate(millGroup, 400ms).fadeTo(0).after(2400ms);

        for (const Twitch& twitch : twitches)
            animate(nose, 400ms).yTo(twitch.y).to(nose.scale.x, twitch.width).after(twitch.at).ease(twitch.ease);
        animate(nose, 1000ms).yTo(noseY).to(nose.scale.x, 1).after(4700ms).ease(Ease::outElastic);
        animate(greenLight, 100ms).fadeTo(1).after(5500ms);
    }

    /// One turn of the grinder's top, and a puff of pepper that drifts down past the nostrils.
    void grind(Duration at, Image& puff, Vec2 driftsTo, double turnsTo) {
        animate(wood, 400ms).xTo(woodTurned).after(at).ease(Ease::inQuad);
        animate(wood, 400ms).xTo(-woodTurned).after(at + 400ms).ease(Ease::outQuad);
        animate(puff, 400ms).fadeTo(1).after(at + 200ms).ease(Ease::outQuad);
        animate(puff, 500ms).moveTo(driftsTo).scaleTo(1).rotateTo(turnsTo).after(at + 200ms).ease(Ease::outQuad);
        animate(puff, 600ms).fadeTo(0).after(at + 600ms);
    }

    Image& greenLight = overlay("vm2_vm1_closeup_nose_greenlight.jpg", {326, 447}, gameData.shedUnlocked);
    Image& nose =
        masked(overlay("vm2_vm1_closeup_nose_nose.jpg", {480, noseY}, true), "vm2_vm1_closeup_nose_nosemask.jpg");
    Image& firstPuff = overlay("vm2_vm1_closeup_nose_pepper.jpg", {660, 350});
    Image& secondPuff = overlay("vm2_vm1_closeup_nose_pepper.jpg", {660, 350});
    Group& millGroup = addGroup({600, 420});
    Image& mill = overlay(millGroup, "vm2_vm1_closeup_nose_peppermill.jpg", {}, true);
    Group& grinder = millGroup.addGroup();
    Image& wood = overlay(grinder, "vm2_vm1_closeup_nose_grinderwood.jpg", {-woodTurned, -147}, true);
    Image& highlight = overlay(millGroup, "vm2_vm1_closeup_nose_grinderhl.png", grinderTop, true);
};

} // namespace

std::unique_ptr<Scene> makeNoseLock(Game& game) { return std::make_unique<NoseLock>(game); }

} // namespace vellmoor
