/*
 * A tap offers the film reel until projectorFilmLoaded is set. load() then shows the threaded film
 * and the beam, spins both reels and leaves for the treehouse when the large one stops. On a later
 * visit the constructor calls showFilm() alone, so the film is in place but nothing moves.
 */
#include "scenes/common/Effects.hpp"
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The projector takes the film reel once the generator runs.
class FilmProjector : public CloseUp {
public:
    explicit FilmProjector(Game& game) : CloseUp(game, "vm2_closeup_filmprojector_bg.jpg") {
        hear(crickets, 0.2); // The treehouse's level.
        strip.setMask("vm2_closeup_filmprojector_filmstripmask.jpg");
        addImage("vm2_closeup_filmprojector_sprocket.png", {290, 45});
        if (gameData.projectorFilmLoaded) showFilm();

        everywhere("projector").onTap([this] {
            if (!gameData.projectorFilmLoaded) useItem(invFilmReel, Text::projectorEmpty, [this] { load(); });
        });
    }

private:
    void showFilm() {
        for (Image* piece : {&shadow, &beam, &strip, &reel}) piece->show();
    }

    void load() {
        // This check must come before useUp, so that trying without power costs neither the reel
        // nor the chance to try again.
        if (!gameData.generatorRunning) return popText(Text::projectorUnpowered);
        useUp(invFilmReel, gameData.projectorFilmLoaded);

        playSFX("vm2_sfx_load_projector");
        showFilm();
        // The small reel turns twice backwards while the large one turns once forwards. Both run
        // from 500 to 3500 ms.
        animate(smallReel, 3000ms).rotateTo(-720).after(500ms).ease(Ease::inQuad);
        animate(reel, 3000ms).rotateTo(360).after(500ms).ease(Ease::inQuad).holdingBusy().then([this] {
            leave(vm2_treehouse);
        });
        after(1000ms, [this] { rattle(); });
    }

    void rattle() {
        shake(whileAlive, strip, 1);
        // A new brightness in each frame makes the beam flicker: a draw of 75 gives an alpha of
        // 0.75. Dividing by 100.0 keeps the fraction.
        whileAlive.eachFrame([this] { beam.alpha = engine.random.between(60, 100) / 100.0; });
        loopWhileAlive("vm2_sfx_projector");
    }

    Image& shadow = overlay("vm2_closeup_filmprojector_shadow.jpg", {372, 351});
    Image& beam = overlay("vm2_closeup_filmprojector_light.jpg", {974, 236});
    Image& strip = overlay("vm2_closeup_filmprojector_filmstrip.jpg", {514, 223});
    Image& reel = overlay("vm2_closeup_filmprojector_filmreel.png", {213, 336});
    Image& smallReel = addImage("vm2_closeup_filmprojector_smallreel.png", {288, 43});
};

} // namespace

std::unique_ptr<Scene> makeFilmProjector(Game& game) { return std::make_unique<FilmProjector>(game); }

} // namespace vellmoor
