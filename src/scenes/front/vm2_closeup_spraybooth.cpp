/*
 * Paints the cue ball region by region: PaintJob works out from the saved data which regions a
 * shot reaches and which covers get stained, and the scene shows the result. Each control needs
 * power and a ball on the stand. A shot or wash changes and saves the state at once, while the
 * pictures change later, behind the cloud. One picture per region and paint, and one per cover and
 * paint, is made at the start and then only shown or hidden.
 */
#include "scenes/common/GaragePower.hpp"
#include "scenes/common/Place.hpp"
#include "scenes/front/PaintJob.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

using Region = PaintJob::Region;
using Cover = PaintJob::Cover;

std::string picture(std::string_view part) { return fmt::format("vm2_closeup_spraybooth_{}", part); }

/// As in the pictures' names. The wash is white, and leaves no paint.
std::string_view nameOf(Paint paint) {
    constexpr std::array names{"white", "red", "blue", "yellow"};
    // The names are looked up by the enumerator's value, so they must stay in the same order as
    // Paint, with none first. A value outside the four makes at() throw.
    return names.at(static_cast<std::size_t>(paint));
}

/// The paint booth, where a shield, two star stencils and three guns give the cue ball its pattern.
class SprayBooth : public CloseUp {
public:
    explicit SprayBooth(Game& game) : CloseUp(game, picture("bg.jpg")) {
        works.show(gameData.cueBallTaken);
        addRegion(Region::bottom, "bottom");
        addRegion(Region::top, "top");
        addRegion(Region::lowerStar, "starbottom");
        addRegion(Region::upperStar, "startop");
        // The order matters from here: showBall goes through the coats that addRegion made, and
        // showOldStains through the stains that the dress methods make.
        showBall();
        dressShield();
        dressStencil(stencils[0], "leftstar");
        dressStencil(stencils[1], "rightstar");
        showOldStains(Cover::shield);
        if (gameData.sprayBoothStarsIn)
            for (const Cover half : {Cover::upperStencils, Cover::lowerStencils}) showOldStains(half);

        hotspot("stand", sceneCentre, {550, 550}).onTap([this] {
            if (!gameData.sprayBoothBallOnStand) useItem(invCueBall, Text::sprayStandEmpty, [this] { placeBall(); });
            else if (!gameData.sprayBoothShieldUp && !gameData.sprayBoothStarsIn) takeBall();
        });
        control(shieldButton, [this] { toggleShield(); });
        control(stencilButton, [this] { toggleStencils(); });
        control(washButton, [this] { wash(); });
        control(hotspot("red", {820, 110}, {140, 140}), [this] { spray(Paint::red); });
        control(hotspot("blue", {820, 250}, {140, 140}), [this] { spray(Paint::blue); });
        control(hotspot("yellow", {820, 390}, {140, 140}), [this] { spray(Paint::yellow); });
    }

private:
    struct Coat {
        Region region;
        Paint paint;
        Image& image;
    };
    struct Stain {
        Cover cover;
        Paint paint;
        Image& image;
    };
    struct Stencil {
        Group& plate;
        /// -1 for the left one, 1 for the right.
        int side;

        // The side mirrors one set of numbers: the left stencil rests 103 left of the centre and
        // waits 303 left of it, turned by 60, and the right one has the same values with the signs
        // turned.
        [[nodiscard]] double xIn() const { return sceneCentre.x + 103 * side; }
        [[nodiscard]] double xOut() const { return sceneCentre.x + 303 * side; }
        [[nodiscard]] double rotationOut() const { return -60 * side; }
    };

    static constexpr Vec2 onStand{480, 363};
    static constexpr Vec2 nozzles{480, 345};
    static constexpr double stencilsDownY = 209;
    static constexpr double stencilsUpY = 120;
    static constexpr double sprayersAwayY = 700;

    static Vec2 shieldPlace(bool raised) { return {480, raised ? 320 : 560}; }

    void control(Node& spot, Action action) {
        // The spot keeps its own copy of the action, which is needed because the parameter is gone
        // by the time of a tap. Power is tested before the ball, so without both the player hears
        // about the power.
        spot.onTap([this, action = std::move(action)] {
            if (!garageHasPower(gameData)) popText(Text::noPower);
            else if (!gameData.sprayBoothBallOnStand) popText(Text::nothingToSpray);
            else action();
        });
    }

    // The ball.

    void addRegion(Region region, std::string_view maskName) {
        Group& area = maskedGroup(ball, picture(fmt::format("cueball_{}mask.jpg", maskName)));
        // The lower star alone has a picture for no paint. In the other regions no coat matches
        // Paint::none, so all are hidden and whatever lies beneath shows through.
        if (region == Region::lowerStar)
            coats.push_back({region, Paint::none, area.addImage(picture("cueball_none.jpg"), onStand)});
        for (const Paint paint : paints)
            coats.push_back(
                {region, paint, area.addImage(picture(fmt::format("cueball_{}.jpg", nameOf(paint))), onStand)});
    }

    void showBall() {
        shadow.show(gameData.sprayBoothBallOnStand);
        ball.show(gameData.sprayBoothBallOnStand);
        // A region has at most one picture per paint, so this leaves one visible coat or none,
        // whatever was shown before.
        for (const Coat& coat : coats) coat.image.show(job.paintOn(coat.region) == coat.paint);
    }

    void placeBall() {
        useUp(invCueBall, gameData.sprayBoothBallOnStand);
        playSFX("vm2_sfx_booth_ball");
        showBall();
    }

    void takeBall() {
        if (job.isDone()) markHintDone(Hint::paintCueBall);
        updateInventory(invCueBall);
        // Only the ball's place is changed. The paint job is left alone, so a ball that is put
        // back shows the same pattern.
        remember(gameData.sprayBoothBallOnStand, false);
        playSFX("sfx_takeitem");
        popText(Text::cueBallTaken);
        showBall();
    }

    // The covers.

    void dressShield() {
        masked(shieldBack.addImage(picture("cylinderback.jpg")), picture("cylinderbackmask.jpg"));
        masked(shieldFront.addImage(picture("cylinderfront.jpg")), picture("cylinderfrontmask.jpg"));
        stains.push_back({Cover::shield, Paint::red, overlay(shieldFront, picture("cylinder_r.png"), {0, 138})});
        stains.push_back({Cover::shield, Paint::blue, overlay(shieldFront, picture("cylinder_b.png"), {0, 158})});
        stains.push_back({Cover::shield, Paint::yellow, overlay(shieldFront, picture("cylinder_y.png"), {-12, 125})});
        // The shield is two halves with the ball between them in depth, and they must always get
        // the same position and visibility to look like one cylinder.
        for (Group* half : {&shieldBack, &shieldFront}) {
            half->position = shieldPlace(gameData.sprayBoothShieldUp);
            half->show(gameData.sprayBoothShieldUp);
        }
    }

    void dressStencil(const Stencil& stencil, std::string_view plateName) {
        stencil.plate.position = {stencil.xIn(), stencilsDownY};
        stencil.plate.show(gameData.sprayBoothStarsIn);
        stencil.plate.addImage(picture(fmt::format("{}.png", plateName)));
        for (const Paint paint : paints)
            for (const auto& [cover, half] : {std::pair{Cover::upperStencils, 't'}, {Cover::lowerStencils, 'b'}}) {
                // The paint's first letter and the half make the name: red on the upper half of
                // the left plate gives leftstar_rt.png. Names of paints must therefore differ in
                // their first letter.
                const std::string stain = picture(fmt::format("{}_{}{}.png", plateName, nameOf(paint).front(), half));
                stains.push_back({cover, paint, overlay(stencil.plate, stain, {})});
            }
    }

    void showOldStains(Cover cover) {
        for (const Stain& stain : stains)
            if (stain.cover == cover) stain.image.show(job.isStained(cover, stain.paint));
        // Stains overlap, so the newest is raised last, after the older ones have been shown.
        showLastStain(cover);
    }

    void showLastStain(Cover cover) {
        for (const Stain& stain : stains) {
            if (stain.cover != cover || stain.paint != job.lastStain(cover)) continue;
            stain.image.show();
            stain.image.toFront();
        }
    }

    void toggleShield() {
        // The flag is turned first and holds where the shield is going, not where it is while it
        // moves.
        remember(gameData.sprayBoothShieldUp, !gameData.sprayBoothShieldUp);
        moveShield(gameData.sprayBoothShieldUp);
    }

    void moveShield(bool up) {
        playSFX("vm2_sfx_booth_shield");
        shieldButton.show(up);
        for (Group* half : {&shieldBack, &shieldFront}) {
            // A shield that was down when the scene was entered is hidden, so it must be shown
            // before it rises. On the way down it stays visible and slides behind its masks.
            if (up) half->show();
            animate(*half, 800ms).moveTo(shieldPlace(up)).ease(Ease::inOutQuad).holdingBusy();
        }
    }

    void toggleStencils() {
        remember(gameData.sprayBoothStarsIn, !gameData.sprayBoothStarsIn);
        if (gameData.sprayBoothStarsIn) swingStencilsIn();
        else swingStencilsOut();
    }

    void swingStencilsIn() {
        playSFX("vm2_sfx_booth_star");
        stencilButton.show();
        for (const Stencil& stencil : stencils) {
            stencil.plate.show();
            // The start is set anew each time, since the plates may be hidden at their resting
            // place or may have been left above the picture at -250.
            stencil.plate.position = {stencil.xOut(), -200};
            stencil.plate.rotation = stencil.rotationOut();
            // The plates come in at 120 and only then sink to 209, the second move waiting out the
            // first. Swinging out does the same in reverse.
            animate(stencil.plate, 500ms).moveTo({stencil.xIn(), stencilsUpY}).rotateTo(0);
            animate(stencil.plate, 500ms).yTo(stencilsDownY).after(500ms).ease(Ease::inOutQuad).holdingBusy();
        }
    }

    void swingStencilsOut() {
        playSFX("vm2_sfx_booth_star");
        stencilButton.hide();
        for (const Stencil& stencil : stencils) {
            animate(stencil.plate, 500ms).yTo(stencilsUpY).ease(Ease::inOutQuad);
            animate(stencil.plate, 500ms)
                .moveTo({stencil.xOut(), -250})
                .rotateTo(stencil.rotationOut())
                .after(500ms)
                .holdingBusy();
        }
    }

    // The guns.

    // The paint lands in the tap; the cloud hides the change until it is at its thickest.

    void spray(Paint paint) {
        // The job is changed and saved before the animation, so a shot still counts if the game
        // ends while the cloud is in the air.
        job.spray(paint);
        saveGameData();
        fireGuns(paint).then([this] {
            showBall();
            // The covers are asked about only after the guns, but fireGuns holds the game busy
            // until then, so they are still as they were for the shot.
            for (const Cover cover : PaintJob::covers)
                if (job.catchesSpray(cover)) showLastStain(cover);
        });
    }

    void wash() {
        // Must be read first, as job.wash works on the same saved data. Without it the plates
        // could not be told to swing out.
        const bool starsWereIn = gameData.sprayBoothStarsIn;
        job.wash();
        saveGameData();
        if (starsWereIn) swingStencilsOut();
        moveShield(false);
        washButton.show();
        fireGuns(Paint::none).then([this] {
            showBall();
            // The stains go while the white cloud is thick, together with the change on the ball.
            // The covers are already on their way out by then.
            for (const Stain& stain : stains) stain.image.hide();
            animate(washButton, 200ms).fadeTo(0);
        });
    }

    /// The animation that it returns ends when the cloud is at its thickest, and hides the change of color.
    Animation fireGuns(Paint paint) {
        playSFX("vm2_sfx_booth_guns");
        animate(sprayers, 800ms).yTo(320).ease(Ease::outQuad);
        animate(sprayers, 800ms).yTo(sprayersAwayY).after(1400ms).ease(Ease::inQuad);

        const auto [jet, cloud] = guns.at(static_cast<std::size_t>(paint));
        // A cloud still drifting from the last shot of this color starts again from the nozzles.
        cancelAnimationsOf(*cloud);
        cloud->alpha = 0;
        cloud->setScale(0.4);
        cloud->rotation = 0;
        cloud->position.x = nozzles.x;
        // Fully visible from 1300ms to 1600ms. The jet below ends at 1400ms, inside that span, and
        // callers change the pictures then; a change to these times must keep that so.
        animate(*cloud, 400ms).fadeTo(1).after(900ms);
        animate(*cloud, 800ms).xTo(500).scaleTo(1.2).rotateTo(30).after(1000ms);
        animate(*cloud, 400ms).fadeTo(0).after(1600ms);
        animate(*jet, 200ms).fadeTo(1).after(800ms);
        return animate(*jet, 200ms).fadeTo(0).after(1200ms).holdingBusy();
    }

    /// Each color's jet and cloud, by its paint, built once: the jets first, and the clouds over them.
    std::array<std::pair<Image*, Image*>, 4> aimGuns() {
        // This order is only for stacking, with white on top. The array is filled by the paint's
        // own value, which is how fireGuns looks it up.
        constexpr std::array order{Paint::red, Paint::blue, Paint::yellow, Paint::none};
        std::array<std::pair<Image*, Image*>, 4> all{};
        for (const Paint paint : order)
            all.at(static_cast<std::size_t>(paint)).first =
                &overlay(mist, picture(fmt::format("{}spray.png", nameOf(paint))), nozzles);
        for (const Paint paint : order)
            all.at(static_cast<std::size_t>(paint)).second = &masked(
                overlay(mist, picture(fmt::format("{}cloud.jpg", nameOf(paint))), nozzles), picture("spraymask.jpg"));
        return all;
    }

    // Works on the shared saved data, so what it changes is also seen by the flags that this scene
    // reads.
    PaintJob job{gameData};

    Image& shieldButton = touchableOverlay("shield", picture("btn1.jpg"), {140, 110}, gameData.sprayBoothShieldUp);
    Image& stencilButton = touchableOverlay("stencils", picture("btn2.jpg"), {140, 248}, gameData.sprayBoothStarsIn);
    Image& washButton = touchableOverlay("wash", picture("btn3.jpg"), {140, 387});

    /// All that moves in the booth, from back to front.
    Group& works = addGroup();
    Image& shadow = works.addImage(picture("shadow.jpg"), {481, 353});
    Group& shieldBack = maskedGroup(works, picture("cylinderbgmask.jpg")).addGroup();
    // Between the two halves of the shield, so that a raised shield surrounds the ball. Moving
    // this line would change what covers what.
    Group& ball = works.addGroup();
    Image& bareBall = ball.addImage(picture("ball.png"), onStand);
    std::array<Stencil, 2> stencils{{{works.addGroup(), -1}, {works.addGroup(), 1}}};
    Group& shieldFront = maskedGroup(works, picture("cylinderfgmask.jpg")).addGroup();
    Group& mist = works.addGroup();
    // aimGuns puts its pictures in mist, so this must be declared after it.
    std::array<std::pair<Image*, Image*>, 4> guns = aimGuns();
    Image& sprayers =
        masked(works.addImage(picture("sprayers.jpg"), {480, sprayersAwayY}), picture("sprayersmask.jpg"));

    // Filled by the constructor's body, once all the groups above exist. The entries refer to
    // images and do not own them.
    std::vector<Coat> coats;
    std::vector<Stain> stains;
};

} // namespace

std::unique_ptr<Scene> makeSprayBooth(Game& game) { return std::make_unique<SprayBooth>(game); }

} // namespace vellmoor
