#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// Where the wand's handle goes as its tip runs once round the brim, from the front to the right and back.
constexpr std::array<Vec2, 12> circle{{{1023, 454},
                                       {917, 451},
                                       {803, 434},
                                       {715, 399},
                                       {703, 376},
                                       {742, 354},
                                       {824, 341},
                                       {949, 343},
                                       {1065, 365},
                                       {1132, 394},
                                       {1142, 421},
                                       {1106, 442}}};

/// The stars on the brim, in the order that the wand's glow runs over them.
constexpr std::array<Vec2, 8> brimStars{
    {{590, 310}, {484, 320}, {340, 322}, {258, 255}, {350, 210}, {485, 215}, {607, 252}, {682, 282}}};

/// The magician's top hat, upside down on its velvet stool in the game room. The first tap draws an endless
/// handkerchief out of it; the wand makes its stars glow and leads inside; and once the stars are traced a bunny pops
/// out with a screwdriver.
class MagicHat : public CloseUp {
public:
    explicit MagicHat(Game& game) : CloseUp(game, "vm2_closeup_hat1_bg{}.jpg") {
        wand.anchor = {1, 1};
        for (Image* glow : starGlows) glow->blend = Blend::add;
        wandGlow.blend = Blend::add;
        silkA.name = silkB.name = "silk";

        everywhere("hat").onTap([this] {
            if (!gameData.hatHandkerchiefPulled) pullHandkerchief();
            else if (!gameData.hatWandUsed) useItem(invMagicWand, Text::hatNeedsWand, [this] { waveWand(); });
            else if (gameData.hatBunnyAppeared) takeScrewdriver();
        });

        if (gameData.hatStarPuzzleSolved && !gameData.hatBunnyAppeared) {
            remember(gameData.hatBunnyAppeared);
            after(1000ms, [this] { popBunny(); }).holdingBusy();
        }
    }

private:
    static constexpr Vec2 wandAtRest{1106, 442};
    static constexpr Vec2 wandTapping{1116, 420};

    /// A stretch of the silk's way up: where it is put, where it rises to, and how long that takes.
    struct Leg {
        double from;
        double to;
        Duration lasts;
    };

    /// The silk comes up in two lengths, one above the other; each that leaves the top goes round to the bottom again,
    /// so that the rope has no end.
    void pullHandkerchief() {
        static constexpr std::array<Leg, 3> lengthA{{{1000, -1174, 1000ms}, {874, -150, 500ms}, {-150, -1174, 500ms}}};
        static constexpr std::array<Leg, 3> lengthB{{{2024, -150, 1000ms}, {-150, -1174, 500ms}, {874, -150, 500ms}}};
        remember(gameData.hatHandkerchiefPulled);
        playSFX("vm2_sfx_magicians_handkerchief");
        animate(folded, 200ms).fadeTo(0);
        rise(silkA, lengthA);
        rise(silkB, lengthB);
        after(2000ms, [this] { leave(vm2_gameroom); }).holdingBusy();
    }

    /// Each stretch begins where the last has ended, so that no two of them write the silk's place in one frame.
    void rise(Image& silk, std::span<const Leg> legs) {
        if (legs.empty()) return;
        silk.position.y = legs.front().from;
        animate(silk, legs.front().lasts).yTo(legs.front().to).then([this, &silk, legs] {
            rise(silk, legs.subspan(1));
        });
    }

    /// Two taps on the brim, three turns round it, and the stars light one after another as the glow rises; then the
    /// way leads inside.
    void waveWand() {
        playSFX("vm2_sfx_wand_hat");
        useUp(invMagicWand, gameData.hatWandUsed);

        animate(wand, 200ms).fadeTo(1);
        for (const Duration tap : {200ms, 500ms}) {
            animate(wand, 100ms).moveTo(wandTapping).rotateTo(-10).after(tap);
            animate(wand, 200ms).moveTo(wandAtRest).rotateTo(0).after(tap + 100ms);
        }
        constexpr Duration step = 150ms;
        Duration at = 800ms;
        for (int turn = 0; turn < 3; ++turn) {
            for (const Vec2 point : circle) {
                animate(wand, step).moveTo(point).after(at);
                at += step;
            }
        }
        animate(wandGlow, 3000ms).fadeTo(1).after(2000ms);
        Duration lights = 4400ms;
        for (Image* glow : starGlows) {
            animate(*glow, 200ms).fadeTo(1).after(lights);
            animate(*glow, 600ms).fadeTo(0).after(lights + 200ms);
            lights += 200ms;
        }
        animate(wand, 200ms).fadeTo(0).after(at);
        animate(wandGlow, 400ms).fadeTo(0).after(at + 100ms).holdingBusy().then([this] { leave(vm2_closeup_hat2); });
    }

    void takeScrewdriver() {
        if (takeItem(gameData.bunnyScrewdriverTaken, invScrewdriver, Text::screwdriverTaken)) emptyPaws.show();
    }

    /// The bunny squeezes up through the opening, its paws come over the brim, and it springs into its stance.
    void popBunny() {
        rising.scale.x = paws.scale.x = 0.9;
        animate(rising, 500ms).moveTo({500, 390}).ease(Ease::inQuad);
        animate(paws, 500ms).moveTo({506, 345}).ease(Ease::inQuad).holdingBusy().then([this] { stand(); });
    }

    void stand() {
        paws.moveInto(*this);
        animate(bunny, 500ms).fadeTo(1);
        animate(rising, 1000ms).moveTo({510, 417}).scaleTo(1).ease(Ease::outElastic);
        animate(paws, 1000ms).moveTo({516, 412}).scaleTo(1).ease(Ease::outElastic);
        animate(rising, 200ms).fadeTo(0).after(400ms);
        animate(paws, 200ms).fadeTo(0).after(500ms).holdingBusy();
    }

    static Image& standingOn(Image& image, Vec2 bottomCentre) {
        image.anchor = {0.5, 1};
        image.position = bottomCentre;
        return image;
    }

    std::array<Image*, brimStars.size()> addStarGlows() {
        std::array<Image*, brimStars.size()> glows{};
        for (std::size_t star = 0; star < brimStars.size(); ++star)
            glows.at(star) = &overlay("vm2_closeup_hat1_starglow.png", brimStars.at(star));
        return glows;
    }

    Image& bunny = overlay("vm2_closeup_hat1_bunny.jpg", {498, 192}, gameData.hatBunnyAppeared);
    Image& emptyPaws = overlay("vm2_closeup_hat1_screwdriver.jpg", {498, 342},
                               (gameData.hatBunnyAppeared && gameData.bunnyScrewdriverTaken));
    Image& wandGlow = overlay(powered("vm2_closeup_hat1_wandglow{}.jpg"), {478, 203});
    Image& wand = overlay("vm2_closeup_hat1_wand.jpg", wandAtRest);
    std::array<Image*, brimStars.size()> starGlows = addStarGlows();
    /// What is in here shows only where it rises out of the hat's opening.
    Group& inside = maskedGroup("vm2_closeup_hat1_hatmask.jpg");
    Image& rising = standingOn(overlay(inside, "vm2_closeup_hat1_bunnyup.jpg", {}, true), {480, 800});
    Image& paws = standingOn(overlay(inside, "vm2_closeup_hat1_bunnyup2.jpg", {}, true), {486, 795});
    Image& folded =
        overlay(inside, "vm2_closeup_hat1_handkerchiefinhat.jpg", {484, 296}, !gameData.hatHandkerchiefPulled);
    Image& silkA = overlay(inside, "vm2_closeup_hat1_handkerchief.jpg", {484, 1000}, true);
    Image& silkB = overlay(inside, "vm2_closeup_hat1_handkerchief.jpg", {484, 2024}, true);
};

} // namespace

std::unique_ptr<Scene> makeMagicHat(Game& game) { return std::make_unique<MagicHat>(game); }

} // namespace vellmoor
