/*
 * Sets up a small stage, draws it without a window and compares the pixels with colours worked out
 * by hand. Earlier tests take a screenshot for each reading and cover masks, blends, filters,
 * corners and text. Later ones call draw, which may skip a frame or reuse pictures of layers that
 * stayed the same, and then hold what is on screen against a screenshot of the same stage. The
 * frames drawn beforehand matter there, as they give the layers time to be kept.
 */
#include "engine/Snapshot.hpp"
#include "platform/Headless.hpp"
#include "playtest/TemporaryFolder.hpp"

#include <gmock/gmock.h>
#include <turbojpeg.h>

#include <array>
#include <fstream>

namespace vellmoor {

// GoogleTest finds this by the namespace of Pixels, so it has to stay outside the unnamed one.
// Without it a failed comparison could print the picture's raw content.
void PrintTo(const Pixels& pixels, std::ostream* out) { *out << pixels.width << " by " << pixels.height << " pixels"; }

namespace {

using Rgba = Pixels::Rgba;

// Allows each channel 4 steps of rounding and leaves alpha out.
MATCHER_P3(IsColor, red, green, blue, "") {
    return std::abs(arg[0] - red) <= 4 && std::abs(arg[1] - green) <= 4 && std::abs(arg[2] - blue) <= 4;
}

/// A 100 by 100 stage, and three pictures of that size.
struct RendererTest : testing::Test {
    RendererTest() {
        std::filesystem::create_directories(folder.path() / "images");
        save("red.png", [](int, int) { return Rgba{255, 0, 0, 255}; });
        // The right half is black but opaque: as a mask, the picture hides by its darkness, not by
        // its alpha.
        save("left.png", [](int x, int) { return x < 50 ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 255}; });
        save("ramp.png", [](int x, int y) { return Rgba{std::uint8_t(x * 2.55), std::uint8_t(y * 2.55), 0, 255}; });
    }

    void save(const char* name, const std::function<Rgba(int, int)>& paint) const {
        Pixels pixels(100, 100);
        for (int i = 0; i < 100 * 100; ++i) pixels.data[i] = paint(i % 100, i / 100);
        pixels.savePng(folder.path() / "images" / name);
    }
    /// A flat grey JPEG, which has no alpha at all.
    void saveJpeg(const char* name, std::uint8_t level) const {
        const std::vector<std::uint8_t> grey(100 * 100, level);
        const std::unique_ptr<void, decltype(&tjDestroy)> codec(tjInitCompress(), tjDestroy);
        unsigned char* bytes = nullptr;
        unsigned long size = 0;
        ASSERT_EQ(tjCompress2(codec.get(), grey.data(), 100, 0, 100, TJPF_GRAY, &bytes, &size, TJSAMP_GRAY, 95, 0), 0);
        std::ofstream(folder.path() / "images" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
        tjFree(bytes);
    }
    // Draws a new screenshot for each pixel asked for, so changes made since the last call are
    // seen.
    Rgba at(int x, int y) { return host.screenshot(engine).at(x, y); }

    // The order matters: the host reads from the folder, the engine runs on the host's platform
    // and centre lives in the engine's stage. Members are destroyed in reverse, so none outlives
    // what it uses.
    TemporaryFolder folder;
    Headless host{folder.path(), {.size = {100, 100}}};
    Engine engine{host.platform(), 1};
    // Sits in the middle of the stage, so a position of {-30, 0} under it is x 20 on the screen.
    Group& centre = engine.stage.root.addGroup({50, 50});
};

TEST_F(RendererTest, MasksNestThreeDeepMoveAndHideAllOutside) {
    centre.setMask("left.png");
    Group& inner = centre.addGroup();
    inner.setMask("left.png");
    inner.mask.rotation = 90; // Now the top half.
    Image& image = inner.addImage("red.png");
    // The masks leave x below 50, y below 50 and, with this one moved right by 20, x from 20 on.
    // (30, 25) passes all three; each of the other points fails just one.
    image.setMask("left.png", {20, 0});
    image.tint = Color::grey(0.5);
    EXPECT_THAT(at(30, 25), IsColor(128, 0, 0));
    for (const auto& [x, y] : {std::pair{60, 25}, {30, 75}, {10, 25}}) EXPECT_THAT(at(x, y), IsColor(0, 0, 0)) << x;
    image.removeMask();
    EXPECT_THAT(at(10, 25), IsColor(128, 0, 0));
}

TEST_F(RendererTest, Blends) {
    centre.addRectangle({}, {100, 100}, Color::grey(0.4));
    Image& image = centre.addImage("red.png");
    image.alpha = 0.5;
    // Half of 255 and half of 102 make 178 in red. Adding gives 102 + 127.5 instead, and screen
    // takes their product off again: 102 + 127.5 - 51 is 178.
    EXPECT_THAT(at(50, 50), IsColor(178, 51, 51));
    image.blend = Blend::add;
    EXPECT_THAT(at(50, 50), IsColor(230, 102, 102));
    image.blend = Blend::screen;
    EXPECT_THAT(at(50, 50), IsColor(178, 102, 102));
}

TEST_F(RendererTest, BlendsAJpegAndCombinesBlendMaskAndFilter) {
    saveJpeg("grey.jpg", 77);
    centre.addRectangle({}, {100, 100}, Color::grey(0.4));
    Image& image = centre.addImage("grey.jpg");
    image.blend = Blend::add;
    EXPECT_THAT(at(50, 50), IsColor(179, 179, 179));
    image.blend = Blend::screen;
    EXPECT_THAT(at(50, 50), IsColor(148, 148, 148));

    image.blend = Blend::add;
    image.setMask("left.png");
    // Brightness comes before the tint: 77 + 51 = 128, tinted to (128, 0, 128), then added to 102.
    // The other way round green would gain 51 as well.
    image.filter = Filter::brightness(0.2);
    image.tint = {1, 0, 1};
    EXPECT_THAT(at(25, 50), IsColor(230, 102, 230));
    EXPECT_THAT(at(75, 50), IsColor(102, 102, 102));
}

TEST_F(RendererTest, PulledCornersLeaveNoCreaseAndMayCollapseOrCross) {
    Image& image = centre.addImage("ramp.png");
    // The right edge shrinks to the 20 rows around the middle, so the middle row stays level at
    // green 127 or so.
    image.corners = {.bottomRight = {0, -40}, .topRight = {0, 40}};
    // Two triangles would bend the picture's middle row toward their diagonal.
    for (const int x : {20, 50, 80}) EXPECT_NEAR(at(x, 50)[1], 130, 6) << x;
    // Left and right corners meet at x 50, which leaves nothing to draw.
    image.corners = {{50, 0}, {50, 0}, {-50, 0}, {-50, 0}};
    EXPECT_THAT(at(50, 50), IsColor(0, 0, 0));
    // The sides change places, so the picture is mirrored: screen x 10 shows its column 89, and 89
    // * 2.55 is 227.
    image.corners = {{100, 0}, {100, 0}, {-100, 0}, {-100, 0}};
    EXPECT_THAT(at(10, 50), IsColor(227, 128, 0));
}

TEST_F(RendererTest, ASnapshotIsUprightAndTransparentAroundItsContent) {
    centre.addRectangle({}, {100, 100}, {0, 0, 1});
    auto& snapshot = centre.add<Snapshot>({}, Vec2(100, 100));
    snapshot.content.addCircle({0, -25}, 20, {0, 1, 0});
    EXPECT_THAT(at(50, 25), IsColor(0, 255, 0));
    // Inside the square around the circle but 24 from its middle, beyond the radius of 20, so the
    // ground has to show.
    EXPECT_THAT(at(33, 8), IsColor(0, 0, 255));
    EXPECT_THAT(at(50, 75), IsColor(0, 0, 255));
}

TEST_F(RendererTest, EachFilterIsNeutralAtRestAndDoesItsWork) {
    struct Case {
        // The resting filter must leave the pixel as it is; the active one must satisfy holds.
        Filter rest, active;
        std::function<bool(Rgba)> holds;
    };
    // The ramp's red and green tell where a pixel came from; unfiltered, (70, 50) is (178, 127).
    const std::vector<Case> cases{
        {Filter::swirl(0), Filter::swirl(0.5), [](Rgba p) { return p[1] > 160; }},
        {Filter::bulge(1), Filter::bulge(2), [](Rgba p) { return p[0] < 155; }},
        {Filter::zoomBlur(0), Filter::zoomBlur(15), [](Rgba p) { return p[0] < 170; }},
        {Filter::wobble(0), Filter::wobble(600), [](Rgba p) { return p[0] > 188; }},
        {Filter::desaturate(0), Filter::desaturate(1), [](Rgba p) { return p[0] == p[2]; }},
        {Filter::linearWipe({1, 0}, 0.1, 1), Filter::linearWipe({1, 0}, 0.1, 0.5), [](Rgba p) { return p[0] == 0; }},
        {Filter::brightness(0), Filter::brightness(0.2), [](Rgba p) { return p[2] == 51; }},
        {Filter::straighten({}, 0), Filter::straighten({10, 70}, 0), [](Rgba p) { return p[0] < 140; }},
    };
    Image& image = centre.addImage("ramp.png");
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.rest.kind));
        image.filter = each.rest;
        EXPECT_THAT(at(70, 50), IsColor(178, 127, 0));
        image.filter = each.active;
        EXPECT_TRUE(each.holds(at(70, 50)));
    }

    image.filter = Filter::wobble(600);
    const Rgba before = at(70, 50);
    for (int step = 0; step < 30; ++step) engine.step();
    // The ripple moves with the engine's steps although nothing in the scene was changed.
    EXPECT_NE(at(70, 50), before);
}

TEST_F(RendererTest, TextWrapsAndIsAsSharpEnlargedAsSetLarge) {
    EXPECT_GT(centre.addLabel("one two three", {.size = 20, .width = 60}, {-99, -99}).size.y, 50);
    const auto greys = [&](double size, double scale) {
        centre.clear();
        centre.addLabel("H", {.size = size}).setScale(scale);
        // Counts the half-covered pixels along the letter's edges; a small H merely blown up
        // eightfold would be blurred and have far more of them.
        return std::ranges::count_if(host.screenshot(engine).data, [](Rgba p) { return p[0] > 20 && p[0] < 235; });
    };
    EXPECT_LT(greys(10, 8), 2 * greys(80, 1));
}

TEST_F(RendererTest, RaisesAnchorsAndAligns) {
    Rectangle& red = centre.addRectangle({}, {100, 100}, {1, 0, 0});
    centre.addRectangle({}, {100, 100}, {0, 0, 1});
    EXPECT_THAT(at(50, 50), IsColor(0, 0, 255));
    red.toFront();
    EXPECT_THAT(at(50, 50), IsColor(255, 0, 0));
    // Anchored by its top left corner to the stage's own, the square ends at 20, between the two
    // points read.
    engine.stage.root.addRectangle({}, {20, 20}, {0, 1, 0}).anchor = {0, 0};
    EXPECT_THAT(at(18, 18), IsColor(0, 255, 0));
    EXPECT_THAT(at(22, 22), IsColor(255, 0, 0));

    // Where the ink of a short word lies across a line of the whole stage's width.
    const auto ink = [&](Align align) {
        centre.clear();
        centre.addLabel("Hi", {.size = 20, .width = 100, .align = align});
        const Pixels screen = host.screenshot(engine);
        int left = 100, right = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (screen.at(x, y)[0] > 128) left = std::min(left, x), right = std::max(right, x);
        return std::pair{left, right};
    };
    EXPECT_LT(ink(Align::left).first, 5);
    EXPECT_GT(ink(Align::right).second, 94);
    const auto [left, right] = ink(Align::centre);
    // Ink centred on 50 has ends that add up to 100, whatever the word's width.
    EXPECT_NEAR(left + right, 100, 4);
}

TEST_F(RendererTest, ATextureGoesWithItsLastUser) {
    centre.addImage("red.png");
    centre.addGroup().setMask("red.png");
    centre.alpha = 0.5; // Faded, as what it shows holds still.
    host.screenshot(engine);
    host.screenshot(engine);
    // A weak pointer watches without keeping the texture alive. After the image goes, the mask
    // still uses it; after clear nothing does.
    const std::weak_ptr<Texture> texture = engine.picture("red.png");
    centre.children().front()->remove();
    EXPECT_FALSE(texture.expired());
    centre.clear();
    EXPECT_TRUE(texture.expired());
}

// The screen is drawn as a window is: only when it would look different, and then only what changed, over a picture
// of the layers beneath that stayed as they were.

TEST_F(RendererTest, AFrameThatLooksAsTheLastIsNotDrawn) {
    centre.addImage("ramp.png");
    Rectangle& hidden = centre.addRectangle({}, {10, 10}, black);
    hidden.hide();
    Image& top = centre.addImage("red.png");
    top.setScale(0.2);
    EXPECT_TRUE(host.draw(engine));
    EXPECT_FALSE(host.draw(engine));
    hidden.position = {20, 20};
    EXPECT_FALSE(host.draw(engine)) << "what is hidden moved";
    top.position = {10, 0};
    EXPECT_TRUE(host.draw(engine));
    EXPECT_FALSE(host.draw(engine));
    top.filter = Filter::wobble(600);
    EXPECT_TRUE(host.draw(engine));
    EXPECT_TRUE(host.draw(engine)) << "a ripple moves by itself";
    host.forget();
    top.filter = {};
    EXPECT_TRUE(host.draw(engine));

    // A veil over all the screen, springing open with a view: however large, it looks the same.
    Rectangle& veil = centre.addRectangle({}, {120, 120}, black);
    veil.alpha = 0.6;
    EXPECT_TRUE(host.draw(engine));
    // 120 wide, the veil overhangs the stage by 10 a side, and at 144 it still covers it. At 0.8
    // it is 96 wide and leaves 2 bare at each edge.
    veil.setScale(1.2);
    EXPECT_FALSE(host.draw(engine)) << "the veil grew over the edges";
    veil.setScale(0.8);
    EXPECT_TRUE(host.draw(engine)) << "the veil left the edges bare";
}

/// Whether two pictures differ nowhere by more than a step of rounding.
MATCHER_P(LooksLike, expected, "") {
    // Expects both pictures to be of the same size, as one index serves for both; stops at the
    // first difference.
    for (std::size_t i = 0; i < arg.data.size(); ++i)
        for (int channel = 0; channel < 4; ++channel)
            if (std::abs(arg.data[i][channel] - expected.data[i][channel]) > 1) {
                *result_listener << "pixel " << i % 100 << ", " << i / 100 << " differs";
                return false;
            }
    return true;
}

TEST_F(RendererTest, OnlyWhatMovesIsDrawnBetweenTheLayersBeneathAndAbove) {
    centre.addImage("ramp.png");
    centre.addImage("left.png").alpha = 0.5;
    Image& mover = centre.addImage("red.png");
    mover.setScale(0.2);
    for (int frame = 0; frame < 4; ++frame) {
        mover.position.x = frame * 5;
        host.draw(engine);
    }
    // The ramp and the faded picture over it have been kept as one by now, so the last frame draws
    // the mover alone.
    EXPECT_EQ(host.quadsDrawn(), 1);
    EXPECT_EQ(host.onScreen().data, host.screenshot(engine).data);

    // Over it a veil, a glow that adds light and a rounded label: laid over it as one picture, they look the same.
    centre.addImage("left.png").alpha = 0.3;
    centre.addImage("ramp.png", {20, 20}, {40, 40}).blend = Blend::add;
    Rectangle& plate = centre.addRectangle({-20, 20}, {40, 20}, Color::grey(0.8));
    plate.cornerRadius = 6;
    plate.alpha = 0.7;
    for (int frame = 0; frame < 4; ++frame) {
        mover.position.x = frame * 5;
        host.draw(engine);
    }
    // The mover, and one picture for the three layers above it.
    EXPECT_EQ(host.quadsDrawn(), 2);
    EXPECT_THAT(host.onScreen(), LooksLike(host.screenshot(engine)));
}

TEST_F(RendererTest, ALayerKeptAsAPictureIsNotShownAfterItChanges) {
    Image& ground = centre.addImage("ramp.png");
    Image& middle = centre.addImage("left.png");
    middle.alpha = 0.5;
    Image& mover = centre.addImage("red.png");
    mover.setScale(0.2);
    Image& veil = centre.addImage("ramp.png", {20, 0}, {60, 60});
    veil.alpha = 0.5;
    Image& badge = centre.addImage("left.png", {-30, -30}, {20, 20});
    // The changes pile up on one stage, so their order counts: a layer is removed after its last
    // other use, and the mover goes last because the loop below moves it before each change.
    const auto changes = std::to_array<std::pair<const char*, std::function<void()>>>({
        {"tinted", [&] { ground.tint = Color::grey(0.5); }},
        {"another picture", [&] { ground.setPicture("left.png"); }},
        {"moved",
         [&] {
             middle.position = {-30, 0};
         }},
        {"tinted above",
         [&] {
             veil.tint = {0, 1, 0};
         }},
        {"screening above", [&] { veil.blend = Blend::screen; }},
        {"moved above",
         [&] {
             badge.position = {30, 30};
         }},
        {"another picture above", [&] { veil.setPicture("red.png"); }},
        {"removed above", [&] { badge.remove(); }},
        {"removed", [&] { ground.remove(); }},
        {"the moving part gone", [&] { mover.remove(); }},
    });
    for (const auto& [change, make] : changes) {
        // Four moving frames let the still layers be kept again, so that a stale picture would
        // show up right after the change.
        for (int frame = 0; frame < 4; ++frame) {
            mover.position.y = frame * 5;
            host.draw(engine);
        }
        EXPECT_THAT(host.onScreen(), LooksLike(host.screenshot(engine))) << "before " << change;
        make();
        EXPECT_TRUE(host.draw(engine)) << change;
        EXPECT_THAT(host.onScreen(), LooksLike(host.screenshot(engine))) << change;
    }
}

TEST_F(RendererTest, ASnapshotIsDrawnAgainWhenItsContentChangesAndOnlyThen) {
    auto& snapshot = centre.add<Snapshot>({}, Vec2(100, 100));
    Image& inside = snapshot.content.addImage("red.png");
    Image& mover = centre.addImage("left.png");
    mover.setScale(0.1);
    host.draw(engine);
    mover.position.x = 30;
    host.draw(engine);
    EXPECT_EQ(host.quadsDrawn(), 2) << "the snapshot's content was drawn again";
    EXPECT_THAT(host.onScreen().at(10, 10), IsColor(255, 0, 0));
    inside.tint = Color::grey(0.5);
    host.draw(engine);
    EXPECT_THAT(host.onScreen().at(10, 10), IsColor(128, 0, 0));
    inside.setPicture("ramp.png");
    host.draw(engine);
    // The ramp has (229, 25, 0) here and the earlier tint halves it, so the tint outlives the
    // change of picture.
    EXPECT_THAT(host.onScreen().at(90, 10), IsColor(115, 13, 0));
}

TEST_F(RendererTest, AFadingGroupFadesAsOnePictureComposedOnceWhileItStaysAsItIs) {
    centre.addImage("ramp.png"); // (191, 127, 0) at (75, 50).
    Group& group = centre.addGroup();
    group.addImage("red.png");
    Image& left = group.addImage("left.png");
    centre.addGroup().alpha = 0.5; // Fading, with nothing in it.
    for (const double alpha : {0.2, 0.3, 0.4, 0.5}) {
        group.alpha = alpha;
        host.draw(engine);
    }
    EXPECT_EQ(host.quadsDrawn(), 1);
    // Half of the black on top and half of the ramp beneath: (191, 127, 0) becomes (96, 64, 0).
    EXPECT_THAT(host.onScreen().at(75, 50), IsColor(96, 64, 0)) << "the red within shows through";
    EXPECT_THAT(host.onScreen().at(25, 50), IsColor(128 + 32, 128 + 64, 128));

    left.position.x = -50;
    host.draw(engine);
    // With the black half moved off, the red is uncovered: 128 + 96 in red, 64 left of the ramp's
    // green.
    EXPECT_THAT(host.onScreen().at(75, 50), IsColor(223, 64, 0));
    group.alpha = 1;
    host.draw(engine);
    EXPECT_THAT(host.onScreen().at(75, 50), IsColor(255, 0, 0));
}

// A scene fading in over the last, or a colour over a scene: the layer over all the screen takes the kept picture
// of what lies beneath into its own pass, and the screen is covered once a frame, not twice.
TEST_F(RendererTest, ALayerFadingOverTheWholeScreenIsDrawnInOnePassOverTheKeptOnes) {
    centre.addImage("ramp.png");
    centre.addImage("left.png").alpha = 0.5;
    Group& incoming = centre.addGroup();
    incoming.addImage("red.png");
    incoming.addImage("left.png", {25, 0}, {50, 100});
    Rectangle& veil = centre.addRectangle({}, {100, 100}, Color::grey(0.2));
    veil.hide();
    for (const double alpha : {0.2, 0.3, 0.4, 0.5}) {
        incoming.alpha = alpha;
        host.draw(engine);
    }
    // Measured in whole screens: the kept picture and the fading layer drawn apart would come to
    // about 2.
    EXPECT_LT(host.screensDrawn(), 1.1);
    EXPECT_THAT(host.onScreen(), LooksLike(host.screenshot(engine)));

    // Once more with a single rectangle, as the first round faded a group of layers.
    incoming.hide();
    veil.show();
    for (const double alpha : {0.2, 0.3, 0.4, 0.5}) {
        veil.alpha = alpha;
        host.draw(engine);
    }
    EXPECT_LT(host.screensDrawn(), 1.1);
    EXPECT_THAT(host.onScreen(), LooksLike(host.screenshot(engine)));
}

// A scene on its way out is seen as it was as its fade began, while its clouds go on moving.
TEST_F(RendererTest, AGroupHeldStillShowsWhatItShowedUntilItIsCleared) {
    Group& leaving = centre.addGroup();
    leaving.addImage("ramp.png");
    Image& cloud = leaving.addImage("red.png");
    cloud.setScale(0.2);
    leaving.holdStill();
    host.draw(engine);
    const Pixels held = host.onScreen();
    cloud.position.x = 30;
    // The cloud has moved, but neither the screen nor a new screenshot may show it while the group
    // is held.
    EXPECT_FALSE(host.draw(engine));
    EXPECT_EQ(host.screenshot(engine).data, held.data);
    leaving.clear();
    leaving.addImage("left.png");
    EXPECT_TRUE(host.draw(engine));
    EXPECT_THAT(host.onScreen().at(75, 50), IsColor(0, 0, 0));
}

TEST_F(RendererTest, OnAFinerScreenTheSceneIsScaledUpOnceAndLooksAsIfDrawnThere) {
    centre.addImage("left.png");
    centre.addLabel("Vellmoor", {.size = 12}, {0, 30}).tint = Color::grey(0.5);
    centre.addImage("red.png", {-30, 0}, {20, 20});
    Image& overlay = centre.addImage("ramp.png", {20, -20}, {40, 40});
    overlay.alpha = 0.5;
    centre.addRectangle({-30, -30}, {20, 20}, black).cornerRadius = 5;
    for (const double fineness : {2.0, 3.0}) {
        host.screenshot(engine, fineness, false); // Lettering is set afresh once it has come to rest at a scale.
        // The last argument chooses between drawing as a window does, scaled up, and drawing
        // straight at that size; both are then compared, with 8 steps allowed a channel.
        const Pixels window = host.screenshot(engine, fineness, true);
        const Pixels direct = host.screenshot(engine, fineness, false);
        int differing = 0;
        for (std::size_t i = 0; i < window.data.size(); ++i)
            for (int channel = 0; channel < 3; ++channel)
                differing += std::abs(window.data[i][channel] - direct.data[i][channel]) > 8;
        EXPECT_EQ(differing, 0) << fineness;
    }
}

} // namespace
} // namespace vellmoor
