#include "scenes/common/Place.hpp"
#include "scenes/upper/BalconyBirds.hpp"

#include <cmath>

namespace vellmoor {
namespace {

/// The songbird in the balcony's wisteria, close enough to watch it breathe, blink, hop along its twig and sing.
/// Held up to it, the tape recorder takes its song down.
class Songbird : public CloseUp {
public:
    explicit Songbird(Game& game) : CloseUp(game, "vm2_closeup_songbird_bg.jpg") {
        mic.alpha = 0;
        eyelid.alpha = 0;
        pose(resting);
        hotspot("bird", sceneCentre, {800, 726}).onTap([this] {
            if (!gameData.songbirdRecorded) useItem(invTapeRecorder, Text::songbird, [this] { record(); });
        });
        whileAlive.eachFrame([this] { breathe(); });
        atCleanUp([this] { habits.cancelAll(); });
        live();
    }

private:
    /// A whole number of milliseconds from `shortest` to `longest`, drawn afresh each time.
    Duration anyTime(int shortest, int longest) { return Duration{engine.random.between(shortest, longest)}; }

    /// The lid follows the eye, which tips up with the head as the bird sings.
    void pose(Image& shown) {
        for (Image* each : {&resting, &singing, &headTurned}) each->show(each == &shown);
        const bool tippedUp = &shown == &singing;
        eyelid.position = tippedUp ? Vec2{177, -190} : eyeAtRest;
        eyelid.rotation = tippedUp ? -8 : 0;
    }

    void breathe() {
        const double t = std::chrono::duration<double, std::milli>(engine.clock.elapsed()).count();
        bird.scale = {1 + 0.003 * std::sin(t / 300), 1 + 0.002 * std::sin(t / 300)};
    }

    /// Its three habits, each a chain of its own, started afresh whenever it changes its mood.
    void live() {
        habits.cancelAll();
        blink();
        behave();
        hop();
    }

    void blink() {
        const Duration pause = anyTime(1000, 3000);
        habits.animate(eyelid, 100ms).fadeTo(1).after(pause);
        habits.animate(eyelid, 100ms).fadeTo(0).after(pause + 500ms).then([this] { blink(); });
    }

    void behave() {
        if (isRecording) chatter();
        else if (engine.random.between(1, 10) <= 7) sing();
        else lookAround();
    }

    void sing() {
        habits.after(anyTime(500, 1000) + 200ms, [this] {
            playSFX(engine.random.pick(balconyBirdCalls));
            pose(singing);
            habits.after(200ms, [this] {
                pose(resting);
                habits.after(500ms, [this] { behave(); });
            });
        });
    }

    /// The eye that blinks is on the side of the head that turns away.
    void lookAround() {
        habits.after(anyTime(500, 1000) + 200ms, [this] {
            pose(headTurned);
            eyelids.hide();
            habits.after(anyTime(500, 2000), [this] {
                pose(resting);
                eyelids.show();
                habits.after(500ms, [this] { behave(); });
            });
        });
    }

    /// Into the microphone: the beak snaps open and shut, with no song of its own over the recording.
    void chatter() {
        habits.after(200ms, [this] {
            pose(singing);
            habits.after(anyTime(50, 200), [this] {
                pose(resting);
                behave();
            });
        });
    }

    /// To a perch along the twig, perhaps the same one: a little rise, then a bouncing landing.
    void hop() {
        const int perch = engine.random.between(1, 4);
        const Vec2 landing = perches[perch - 1];
        const Duration pause = anyTime(500, 1000);
        const Duration flight = perch * 300ms;
        habits.animate(bird, flight).xTo(landing.x).after(pause);
        habits.animate(bird, 200ms).yTo(bird.position.y - 2 * perch).after(pause).ease(Ease::inQuad);
        habits.animate(bird, flight).yTo(landing.y).after(pause + 200ms).ease(Ease::outBounce).then([this] { hop(); });
    }

    void record() {
        markHintDone(Hint::recordSongbird);
        playSFX("vm2_sfx_record_bird");
        remember(gameData.songbirdRecorded);

        animate(mic, 200ms).fadeTo(1).then([this] { setMood(true); });
        animate(mic, 200ms).fadeTo(0).after(3200ms).holdingBusy().then([this] {
            eyelid.alpha = 0;
            setMood(false);
        });
    }

    void setMood(bool recording) {
        isRecording = recording;
        pose(resting);
        live();
    }

    static constexpr Vec2 eyeAtRest{181, -187};
    static constexpr std::array<Vec2, 4> perches{{{400, 318}, {404, 320}, {408, 322}, {412, 324}}};

    Director habits{engine};
    bool isRecording = false;
    Image& mic = overlay("vm2_closeup_songbird_mic.jpg", {768, 437}, true);
    Group& bird = addGroup(perches[1]);
    Image& resting = masked(overlay(bird, "vm2_closeup_songbird_bird1.jpg", {}), "vm2_closeup_songbird_bird1_mask.jpg");
    Image& singing = masked(overlay(bird, "vm2_closeup_songbird_bird2.jpg", {}), "vm2_closeup_songbird_bird2_mask.jpg");
    Image& headTurned =
        masked(overlay(bird, "vm2_closeup_songbird_bird3.jpg", {}), "vm2_closeup_songbird_bird3_mask.jpg");
    Group& eyelids = bird.addGroup();
    Image& eyelid = overlay(eyelids, "vm2_closeup_songbird_blink.png", eyeAtRest, true);
};

} // namespace

std::unique_ptr<Scene> makeSongbird(Game& game) { return std::make_unique<Songbird>(game); }

} // namespace vellmoor
