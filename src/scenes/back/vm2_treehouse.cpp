/*
 * Builds the treehouse from the story flags, most of it once and for good in the constructor. The
 * projector is the moving part: with the generator running and a film loaded, its reels turn, the
 * picture flickers on the wall and the screen can be looked at closely. Otherwise the screen only
 * gets a description. Neither of those two flags changes in this scene, so deciding on arrival is
 * enough.
 */
#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The treehouse: a putter, a diving mask, a porthole, a tiled panel, and a projector aimed at the wall.
class Treehouse : public Room {
public:
    explicit Treehouse(Game& game) : Room(game, "vm2_treehouse_bg.jpg", MapLocation::treehouse) {
        hear(crickets, 0.2);
        hear(sfxAmbientBirds, 0.2, 4000ms, 6000ms);
        overlay("vm2_treehouse_lightson.jpg", {268, 64}, gameData.generatorRunning);
        Image& putter = overlay("vm2_treehouse_putter.jpg", {249, 359}, !gameData.golfPutterTaken);
        overlay("vm2_treehouse_divingmask.jpg", {428, 536}, !gameData.divingMaskTaken);
        // The two cut-glass pictures can't show together: both need the glass cut, and the bulb
        // decides between them. The antler pictures below work the same way.
        overlay("vm2_treehouse_cutglass1.jpg", {491, 163}, gameData.portholeGlassCut && !gameData.fridgeBulbTaken);
        overlay("vm2_treehouse_cutglass2.jpg", {491, 163}, gameData.portholeGlassCut && gameData.fridgeBulbTaken);
        overlay("vm2_treehouse_antler1.jpg", {101, 271}, gameData.woodGlassPuzzleSolved && !gameData.mooseAntlerTaken);
        overlay("vm2_treehouse_antler2.jpg", {101, 271}, gameData.woodGlassPuzzleSolved && gameData.mooseAntlerTaken);
        addProjector();

        // Stays after the puzzle is solved, until the antler has been taken.
        if (!gameData.mooseAntlerTaken) zoomIn("panel", {90, 270}, {150, 170}, vm2_closeup_woodglasspuzzle);
        hotspot("putter", {260, 360}, {180, 320}).onTap([this, &putter] {
            // The putter's picture goes only if takeItem reports that it was taken.
            if (takeItem(gameData.golfPutterTaken, invGolfPutter, Text::putterTaken)) putter.hide();
        });
        if (!gameData.projectorFilmLoaded) zoomIn("projector", {500, 350}, {180, 160}, vm2_closeup_filmprojector);
        if (!gameData.fridgeBulbTaken) zoomIn("porthole", {490, 160}, {180, 160}, vm2_closeup_porthole);
        if (isFilmRunning()) zoomIn("screen", {800, 220}, {400, 380}, vm2_closeup_movie);
        else describe("screen", {800, 220}, {400, 380}, Text::blankScreen);
        wayBack({vm2_baseoftree, fade, "vm2_sfx_climb_rope_ladder"});
        if (!gameData.divingMaskTaken) zoomIn("divingMask", {430, 520}, {150, 170}, vm2_closeup_divingmask);

        if (gameData.generatorRunning) loopWhileAlive("vm2_sfx_generator", 0.2);
    }

private:
    [[nodiscard]] bool isFilmRunning() const { return gameData.generatorRunning && gameData.projectorFilmLoaded; }

    void addProjector() {
        overlay("vm2_treehouse_filmstrip.jpg", {496, 333}, gameData.projectorFilmLoaded);
        Image& smallReel = addImage("vm2_treehouse_smallreel.jpg", {446, 306});
        smallReel.setMask("vm2_treehouse_smallreelmask.jpg");
        Image& bigReel = overlay("vm2_treehouse_bigreel.jpg", {450, 365}, gameData.projectorFilmLoaded);
        bigReel.setMask("vm2_treehouse_bigreelmask.jpg");
        // The small reel is part of the projector at all times, and the big one comes with the
        // film. Whatever follows needs the film to be running.
        if (!isFilmRunning()) return;

        Image& film = addImage("vm2_treehouse_movie.jpg", {733, 223});
        film.setMask("vm2_treehouse_moviemask.jpg");
        flickerFilm(film);
        // The reels turn against each other, one degree a frame. The lambda may hold these
        // references after the method returns, since they refer to the scene's images and not to
        // locals.
        whileAlive.eachFrame([&smallReel, &bigReel] {
            smallReel.rotation -= 1;
            bigReel.rotation += 1;
        });
        loopWhileAlive("vm2_sfx_projector", 0.2);
    }

    void flickerFilm(Image& film) {
        Random& random = engine.random;
        // Each round jumps to an alpha of 0.9 to 1, then dims to 0.6 to 0.8 within 50 to 200 ms.
        // Dividing by 100.0 rather than 100 keeps the fraction.
        film.alpha = random.between(90, 100) / 100.0;
        whileAlive.animate(film, random.between(50, 200) * 1ms)
            .fadeTo(random.between(60, 80) / 100.0)
            .then([this, &film] { flickerFilm(film); });
    }
};

} // namespace

std::unique_ptr<Scene> makeTreehouse(Game& game) { return std::make_unique<Treehouse>(game); }

} // namespace vellmoor
