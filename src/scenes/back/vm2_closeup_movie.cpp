/*
 * Imitates a worn film with a looping sprite and five effects that run without end. The
 * constructor starts each effect once; its method then picks random values, animates on whileAlive
 * and calls itself again. The curtains, film, flash and dust share the masked projection group,
 * while judder() moves the whole scene. Entering is enough to mark the hint as done.
 */
#include "engine/Sprite.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// An old home movie of the study, in which a stairwell opens where the wallpaper is now.
class Movie : public CloseUp {
public:
    explicit Movie(Game& game) : CloseUp(game, "vm2_closeup_movie_bg.jpg") {
        hear(crickets, 0.2); // The treehouse's level.
        projection.setMask("vm2_closeup_movie_curtaingroupmask.jpg", sceneCentre);
        flash.blend = Blend::add;
        dust.setMask("vm2_closeup_movie_dustmask.jpg");
        describe("film", sceneCentre, sceneArtSize, Text::homeMovie);
        markHintDone(Hint::watchFilm);

        film.play({.frames = Sequence::range(1, 12), .time = 1200ms, .direction = Sequence::Direction::bounce});
        atCleanUp([this] { film.pause(); });
        loopWhileAlive("vm2_sfx_projector");
        swayCurtains();
        pulseBloom();
        flare();
        scatterDust();
        judder();
    }

private:
    static constexpr Vec2 screenSize{1136, 726};

    /// Each draft catches the curtains before they have settled from the last.
    void swayCurtains() {
        // With left 20 and right 30, the bottom corners swing 20 and 30 sideways, while the top
        // ones shift by -2 and 3 in height.
        const int left = random.between(2, 20);
        const int right = random.between(10, 40);
        const Corners billow{.topLeft = {0, -left / 10.0},
                             .bottomLeft = {left, 0},
                             .bottomRight = {right, 0},
                             .topRight = {0, right / 10.0}};
        const Duration rise = random.between(6000, 10000) * 1ms;
        const Duration fall = random.between(6000, 10000) * 1ms;
        whileAlive.animate(curtains, rise).to(curtains.corners, billow).ease(Ease::outElastic);
        // With a rise of 6000 ms, the way back begins at 1000 ms and the next draft at 3000 ms.
        // The shortest animation lasts 6000 ms, so drafts overlap at all times.
        whileAlive.animate(curtains, fall).to(curtains.corners, {}).after(rise / 6).ease(Ease::outElastic);
        whileAlive.after(rise / 2, [this] { swayCurtains(); });
    }

    void pulseBloom() {
        // Dividing by 1000 keeps the scale between 0.99 and 1.01 on each axis.
        const Vec2 swell = Vec2{random.between(-10, 10), random.between(-10, 10)} / 1000;
        whileAlive.animate(bloom, 60ms).scaleTo(Vec2{1, 1} + swell).then([this] { pulseBloom(); });
    }

    void flare() {
        flash.alpha = random.between(0, 30) / 100.0;
        whileAlive.animate(flash, random.between(200, 400) * 1ms).fadeTo(0).then([this] { flare(); });
    }

    void scatterDust() {
        // The last round faded the sheet to 0, so it has to be shown again before it can fade
        // anew.
        dust.show();
        dust.position = sceneCentre + Vec2{random.between(-60, 60), random.between(-10, 10)};
        whileAlive.animate(dust, random.between(100, 400) * 1ms).fadeTo(0).then([this] { scatterDust(); });
    }

    void judder() {
        whileAlive.animate(*this, 80ms).yTo(random.between(-1, 1)).then([this] { judder(); });
    }

    Random& random = engine.random;
    // Declared ahead of the pictures below, which are created inside it.
    Group& projection = addGroup();
    Image& curtains = projection.addImage("vm2_closeup_movie_curtains.png", {90, 192});
    Sprite& film = projection.add<Sprite>({433, 350}, Sheet{"vm2_imagesheet_movie.jpg", {254, 254}});
    Rectangle& flash = projection.addRectangle(sceneCentre, screenSize, white);
    Rectangle& dust = projection.addRectangle(sceneCentre, screenSize, black);
    // Added to the scene and not to projection, so the curtain mask does not clip it.
    Image& bloom = addImage("vm2_closeup_movie_bloom.png", sceneCentre, screenSize);
};

} // namespace

std::unique_ptr<Scene> makeMovie(Game& game) { return std::make_unique<Movie>(game); }

} // namespace vellmoor
