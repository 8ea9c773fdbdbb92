#include "engine/Emitter.hpp"
#include "frontend/YearCounter.hpp"
#include "scenes/common/GameScene.hpp"

namespace vellmoor {
namespace {

namespace counter = year_counter;

/// One trip through time: where it starts, where it lands, and how the year counter rolls on the way.
struct Trip {
    std::string_view departure;
    std::string_view destination;
    SceneId arrival;
    counter::Drums (*drums)(int year);
    /// Only the way into the past brings in the old house's music.
    bool startsTheOldHouseMusic;
};

const Trip intoThePast{"vm2_timevortex_bg1.jpg", "vm2_vm1_frontofhouse_bg.jpg", SceneId::vm2_vm1_frontofhouse,
                       counter::intoThePast, true};
const Trip backHome{"vm2_vm1_frontofhouse_bg2.jpg", "vm2_ending1_bg.jpg", SceneId::vm2_ending1, counter::backHome,
                    false};

/// Coloured clouds and star dust, born on a ring about the eye of the vortex and facing it, streaming out past the
/// traveller as the tunnel goes by.
std::vector<ParticleType> vortexParticles() {
    const auto type = [](std::string_view picture, Blend blend, Color tint, double fadeOut) {
        return ParticleType{.picture = std::string(picture),
                            .size = {256, 256},
                            .tint = tint,
                            .blend = blend,
                            .perSecond = 5,
                            .duration = 99999ms,
                            .life = 2500ms,
                            .radius = 300,
                            .onRim = true,
                            // Outwards from the ring, though each faces the eye.
                            .speed = -150,
                            .spread = 360,
                            .alpha = 0,
                            .fadeIn = 1,
                            .fadeOut = fadeOut,
                            .fadeOutAfter = 1000ms,
                            .scale = 3,
                            .scaleVariation = 0.5,
                            .scaleChange = -1.2,
                            .facing = ParticleType::Facing::emitter};
    };
    // Each cloud cools and darkens as it goes; the tint is its colour halfway through its life.
    return {type("vm2_particles_cloud9.png", Blend::screen, {0.62, 0.62, 0.81}, 0.85),
            type("vm2_particles_cloud10.png", Blend::add, {0.62, 0.09, 0.61}, 0.85),
            type("vm2_particles_starcloud.png", Blend::screen, {0.66, 0.44, 1}, 0.5)};
}

/// The place being left twists away into a point over a swirling field of stars, the year counter rolls, and the
/// place being reached bursts out of the vortex. It takes no taps from beginning to end.
class TimeVortex : public GameScene {
public:
    TimeVortex(Game& game, const Trip& trip) : GameScene(game), trip(trip) {
        starField.filter = Filter::swirl(0);
        swirlGroup.hide();
        pictures.setMask("vm2_timevortex_bgmask.jpg", sceneCentre);
        pictures.mask.scale = {12, 12};
        destination.setScale(0.5);
        destination.hide();
        destination.filter = Filter::zoomBlur(15);
        departure.filter = Filter::bulge(1);
        drumWindow.setMask("vm2_timevortex_numbersgroupmask.jpg");
        buildDrums();
        atCleanUp([this] { particles.clear(); });

        after(500ms, [this] { setOff(); }).holdingBusy();
    }

private:
    static constexpr Vec2 counterInPlace{480, 550};

    void buildDrums() {
        const counter::Drums drums = trip.drums(engine.system.localTime().year);
        for (std::size_t place = 0; place < drums.size(); ++place) {
            Group& drum = drumWindow.addGroup({counter::drumX[place], counter::rest});
            drum.name = "yearDrum";
            for (const counter::Strip& strip : drums[place].strips) {
                const bool isDecade = strip.kind == counter::Strip::Kind::decade;
                Image& picture =
                    drum.addImage(isDecade ? "vm2_timevortex_decadenumbers.jpg" : "vm2_timevortex_numbers.jpg");
                picture.anchor = {0.5, 0};
                picture.position.y = strip.offset;
                picture.setMask(isDecade ? "vm2_timevortex_decadenumbersmask.jpg" : "vm2_timevortex_numbersmask.jpg",
                                {0, 0});
            }
            this->drums[place] = {&drum, drums[place].start, drums[place].target};
        }
    }

    /// The machine hums up, the place begins to close in, and the counter rises into view at the present year.
    void setOff() {
        playSFX("vm2_sfx_time_travel");
        animate(pictures, 500ms).to(pictures.mask.scale, {8, 8});
        for (const Roll& roll : drums) roll.drum->position.y = roll.start;
        animate(yearCounter, 2000ms).moveTo(counterInPlace).ease(Ease::outElastic).holdingBusy().then([this] {
            spin();
        });
    }

    /// The place twists away and shrinks to a point, and the years roll back (or on) to where the trip goes.
    void spin() {
        swirlGroup.show();
        particles.start();
        animate(swirlGroup, 10000ms).rotateTo(360);
        animate(pictures, 2500ms).to(pictures.mask.scale, {0.1, 0.1});
        animate(starField, 10000ms).scaleTo(1.5).to(starField.filter.amount, -0.5).ease(Ease::inQuad);
        animate(departure, 3000ms).to(departure.filter.amount, 0).ease(Ease::inOutQuad);
        animate(departure, 3000ms).rotateTo(40).fadeTo(0).ease(Ease::inOutQuad).holdingBusy().then([this] {
            arrive();
        });
        roll();
    }

    /// The units race through every digit; the other drums wait, then turn once.
    void roll() {
        constexpr std::size_t units = 3;
        for (std::size_t place = 0; place < drums.size(); ++place) {
            const Roll& drum = drums[place];
            if (place == units) animate(*drum.drum, 4000ms).yTo(drum.target).ease(Ease::inOutQuad);
            else animate(*drum.drum, 2000ms).yTo(drum.target).after(2000ms).ease(Ease::inOutQuad);
        }
    }

    /// The other place grows out of the eye of the vortex as its blur clears.
    void arrive() {
        animate(destination, 200ms).fadeTo(1).after(500ms);
        animate(destination, 1500ms).to(destination.filter.amount, 0).ease(Ease::inOutQuad).then([this] {
            particles.clear();
        });
        animate(starField, 2000ms).fadeTo(0);
        animate(pictures, 1000ms).to(pictures.mask.scale, {8, 8}).after(500ms);
        animate(destination, 2000ms).scaleTo(1).after(500ms).ease(Ease::outElastic).holdingBusy().then([this] {
            handOver();
        });
    }

    void handOver() {
        if (trip.startsTheOldHouseMusic) {
            fadeInBGMusic();
            playMusic({6});
        }
        hud.changeHUDtoGame();
        leave(trip.arrival);
    }

    struct Roll {
        Group* drum = nullptr;
        double start = counter::rest;
        double target = counter::rest;
    };

    const Trip& trip;
    Image& starField = addImage("vm2_timevortex_starfield.jpg", sceneCentre, sceneArtSize);
    Group& swirlGroup = addGroup(sceneCentre);
    Emitter& particles = swirlGroup.add<Emitter>({}, vortexParticles());
    Group& pictures = addGroup();
    Image& destination = pictures.addImage(trip.destination, sceneCentre, sceneArtSize);
    Image& departure = pictures.addImage(trip.departure, sceneCentre, sceneArtSize);
    Group& yearCounter = addGroup({480, 800});
    Group& drumWindow = yearCounter.addGroup();
    std::array<Roll, 4> drums{};
};

} // namespace

std::unique_ptr<Scene> makeTimeVortex(Game& game) { return std::make_unique<TimeVortex>(game, intoThePast); }
std::unique_ptr<Scene> makeTimeVortex2(Game& game) { return std::make_unique<TimeVortex>(game, backHome); }

} // namespace vellmoor
