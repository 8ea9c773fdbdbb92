/*
 * Plays a looping picture in which a pointer joins five stars, each lighting as the pointer nears
 * it. The constructor builds a hidden image for each star and a group for each stroke, in table
 * order, and `playCycle` walks those children in step with the same tables. All delays count from
 * the start of the cycle.
 */
#include "satchel/AnimatedSolution.hpp"

namespace vellmoor {
namespace {

struct Star {
    std::string_view picture;
    Vec2 at;
    Duration lights;
};

constexpr Star stars[] = {
    {"hint_78_star1.jpg", {194, -142}, 750ms},   {"hint_78_star2.jpg", {182, 133}, 2050ms},
    {"hint_78_star3.jpg", {-176, -153}, 3550ms}, {"hint_78_star4.jpg", {17, 177}, 5050ms},
    {"hint_78_star5.jpg", {-174, 144}, 6550ms},
};

/// A line from one star to the next, which grows behind the pointer.
struct Stroke {
    Vec2 from;
    double length;
    // In degrees, turning the beam from straight down towards the left. The first stroke, 300 long
    // at 2 degrees, runs from {195, -160} to about {185, 140}, close to the second star at {182,
    // 133}.
    double rotation;
    /// The share of its length that it starts with.
    double stub;
    Duration starts;
    Duration grows;
    Vec2 pointerGoal;
    // Where the darker beam is held across its width of 20. At 0.4 it lies 2 units to the side of
    // the lighter one.
    double blueAnchor = 0.5;
};

constexpr Stroke strokes[] = {
    {{195, -160}, 300, 2, 0.05, 750ms, 1500ms, {182, 126}},
    {{220, 160}, 500, 128.5, 0.05, 2250ms, 1500ms, {-176, -153}, 0.4},
    {{-180, -165}, 420, -30, 0.02, 3750ms, 1520ms, {17, 173}},
    {{30, 185}, 230, 100, 0.04, 5250ms, 1700ms, {-174, 138}},
};

/// The five stars on the magician's hat, joined in their order.
class StarSolution : public AnimatedSolution {
public:
    explicit StarSolution(Game& game) : AnimatedSolution(game, "hint_78_bg.jpg", {}) {
        for (const Star& star : stars) lights.addImage(star.picture, star.at).hide();
        lines.setMask("hint_78_linegroupmask.jpg");
        for (const Stroke& stroke : strokes) addLine(stroke);
    }

private:
    void addLine(const Stroke& stroke) {
        Group& line = lines.addGroup(stroke.from);
        line.rotation = stroke.rotation;
        line.scale.y = stroke.stub;
        for (const auto& [color, anchor] : {std::pair{Color{0.2, 0.4, 1}, stroke.blueAnchor}, {{0.4, 0.6, 1}, 0.5}}) {
            Rectangle& beam = line.addRectangle({}, {20, stroke.length}, color);
            // Held by its top edge, the beam grows away from `from` when the group's y scale
            // rises.
            beam.anchor = {anchor, 0};
            beam.blend = Blend::add;
        }
    }

    Animation playCycle() override {
        whileAlive.animate(pointer, 750ms).moveTo(stars[0].at).ease(Ease::outQuad);
        whileAlive.animate(pointer, 200ms).rotateTo(0).after(550ms);

        // The cycle before left the lines faded out.
        lines.show();
        // The iterator moves on with the table, so `lines` must hold just the strokes' groups, in
        // the same order.
        for (auto line = lines.children().begin(); const Stroke& stroke : strokes) trace(**line++, stroke);
        whileAlive.animate(lines, 400ms).fadeTo(0).after(7000ms);

        for (auto light = lights.children().begin(); const Star& star : stars) {
            whileAlive.animate(**light, 200ms).fadeTo(1).after(star.lights);
            whileAlive.animate(**light++, 400ms).fadeTo(0).after(7000ms);
        }

        whileAlive.animate(pointer, 200ms).rotateTo(restingTilt).after(6750ms);
        // Ends last, at 7500ms, after the fades that end at 7400ms, so the returned animation
        // covers the whole cycle.
        return whileAlive.animate(pointer, 750ms).moveTo({}).ease(Ease::inQuad).after(6750ms);
    }

    void trace(Node& line, const Stroke& stroke) {
        line.scale.y = stroke.stub;
        whileAlive.animate(line, stroke.grows).scaleTo(1).ease(Ease::inOutQuad).after(stroke.starts);
        // The pointer takes 1500ms even where the line takes longer: on the last stroke it arrives
        // at 6750ms and the line at 6950ms, just before the fade at 7000ms.
        whileAlive.animate(pointer, 1500ms).moveTo(stroke.pointerGoal).ease(Ease::inOutQuad).after(stroke.starts);
    }

    Group& lights = marks.addGroup();
    Group& lines = marks.addGroup();
};

} // namespace

std::unique_ptr<AnimatedSolution> makeStarSolution(Game& game) { return std::make_unique<StarSolution>(game); }

} // namespace vellmoor
