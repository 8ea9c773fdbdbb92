#pragma once

#include "engine/Emitter.hpp"
#include "engine/Sprite.hpp"

#include "scenes/common/Place.hpp"
#include <cmath>
#include <numbers>

namespace vellmoor {

/// How the old bedroom's fish tank is seen: across the room, or up close. The fish, the microwave knob floating
/// over the chest and the bubbles are the same in both, only nearer.
struct TankView {
    double fishScale;
    Vec2 fishStart;
    /// The fish rests anywhere inside this ellipse.
    Vec2 swimCentre;
    Vec2 swimRadii;
    /// From where the fish ends one swim to where the sheet's first frame shows it at the same place.
    Vec2 restartOffset;
    Vec2 knobRest;
    double knobScale;
    Blend knobBlend;
    double knobWobble;
    int shallowestDip, deepestDip;
    Vec2 bubblesAt;
    Vec2 bubbleSize;
    double bubbleSpeed, bubbleSpeedVariation, bubbleRadius;
    Bounds bubbleArea;
};

/// The life in the tank, which plays for as long as its scene is shown: the fish swims from one resting place to
/// the next, the knob bobs, and the bubbles rise.
class FishTank {
public:
    FishTank(GameScene& scene, const TankView& view) : scene(scene), view(view), nextStart(view.fishStart) {}

    static constexpr std::string_view fishSheet = "vm2_imagesheet_fish.jpg";
    static constexpr std::string_view knobPicture = "vm2_vm1_closeup_fishtank_knob.jpg";

    Sprite& addFish(Group& where, Vec2 at) {
        fish = &where.add<Sprite>(at, Sheet{std::string(fishSheet), {208, 198}});
        fish->blend = Blend::screen;
        fish->setScale(view.fishScale);
        fish->hide();
        return *fish;
    }

    Image& addKnob(Group& where, Vec2 at) {
        knob = &Place::masked(where.addImage(knobPicture, at), "vm2_vm1_closeup_fishtank_knobmask.jpg");
        knob->blend = view.knobBlend;
        knob->setScale(view.knobScale);
        knob->hide();
        return *knob;
    }

    Emitter& addBubbles(Group& where) {
        ParticleType bubble{.picture = "vm2_particles_waterbubble.png", .size = view.bubbleSize, .blend = Blend::add};
        bubble.perSecond = 10;
        bubble.duration = 999s;
        bubble.life = 2s;
        bubble.radius = view.bubbleRadius;
        bubble.speed = view.bubbleSpeed;
        bubble.speedVariation = view.bubbleSpeedVariation;
        bubble.speedChange = -0.3;
        bubble.scale = 0.3;
        bubble.scaleVariation = 0.3;
        bubble.scaleChange = -1;
        bubble.facing = ParticleType::Facing::motion;
        bubble.weight = -0.1;
        bubble.area = view.bubbleArea;
        bubbles = &where.add<Emitter>({}, std::vector<ParticleType>{bubble});
        bubbles->source = view.bubblesAt;
        bubbles->start();
        scene.atCleanUp([this] { bubbles->clear(); });
        return *bubbles;
    }

    /// The fish, already in the tank, swimming from its first start point.
    void swim() {
        fish->show();
        swimOn();
    }

    /// The knob at its rest point, bobbing in the current.
    void bob() {
        knob->position = view.knobRest;
        knob->rotation = 0;
        knob->show();
        knob->filter = Filter::wobble(view.knobWobble);
        bobOn();
    }

    void stopBobbing() {
        scene.whileAlive.cancelAnimationsOf(*knob);
        knobBobs = false;
    }

    [[nodiscard]] Sprite& theFish() const { return *fish; }
    [[nodiscard]] Image& theKnob() const { return *knob; }

private:
    /// One swim: a pause while the fish hangs in the water, then a glide to a resting place that the last frame
    /// reaches, from where the next swim starts.
    void swimOn() {
        fish->position = nextStart;
        fish->play({Sequence::range(1, 89), 5000ms, 1});
        const Vec2 rest = anyRestingPlace();
        nextStart = rest + view.restartOffset;
        scene.whileAlive.animate(*fish, 1920ms).after(3080ms).moveTo(rest).ease(Ease::inOutQuad).then([this] {
            swimOn();
        });
    }

    [[nodiscard]] Vec2 anyRestingPlace() const {
        Random& chance = scene.engine.random;
        const double angle = chance.real(0, 2 * std::numbers::pi);
        const double reach = std::sqrt(chance.real(0, 1));
        return view.swimCentre + Vec2{std::cos(angle), std::sin(angle)} * view.swimRadii * reach;
    }

    void bobOn() {
        knobBobs = true;
        Random& chance = scene.engine.random;
        const Vec2 drift{view.knobRest.x + chance.between(-2, 2),
                         view.knobRest.y + chance.between(view.shallowestDip, view.deepestDip)};
        scene.whileAlive.animate(*knob, 1500ms).moveTo(drift).rotateTo(chance.between(-25, 25)).ease(Ease::inOutQuad);
        scene.whileAlive.animate(*knob, 1500ms)
            .after(1500ms)
            .moveTo(view.knobRest)
            .rotateTo(0)
            .ease(Ease::inOutQuad)
            .then([this] {
                if (knobBobs) bobOn();
            });
    }

    GameScene& scene;
    const TankView& view;
    Vec2 nextStart;
    Sprite* fish = nullptr;
    Image* knob = nullptr;
    Emitter* bubbles = nullptr;
    bool knobBobs = false;
};

} // namespace vellmoor
