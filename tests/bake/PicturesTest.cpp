/*
 * Bakes small SVG drawings in a scratch folder and checks the pictures that come out, the log and
 * the errors. A test writes its drawings with `draw`, runs the whole chain from library to oven
 * with `bake`, and reads results back with `baked`. The art, cache and assets folders outlive a
 * single `bake`, so a test can edit a drawing and bake again to see what is reused.
 */
#include "bake/Oven.hpp"
#include "bake/picture/PictureFiles.hpp"
#include "bake/picture/PictureJobs.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace vellmoor::bake {
namespace {

using testing::HasSubstr;

struct PicturesTest : testing::Test {
    ~PicturesTest() override { fs::remove_all(root); }

    void draw(const std::string& file, const std::string& declarations, const std::string& body) const {
        fs::create_directories((root / "art" / file).parent_path());
        std::ofstream(root / "art" / file)
            << R"(<svg viewBox="0 0 200 100"><metadata>)" << declarations << "</metadata>\n"
            << body << "</svg>";
    }

    /// Returns the errors.
    std::string bake() {
        // Cleared first, so that `log` tells of the latest bake alone.
        log.str("");
        try {
            // A new library for each call reads the drawings as they are now, while the cache on
            // disk carries over.
            Library library(root / "art", root / "cache" / "rasters");
            const auto errors = Oven({root / "assets", root / "cache"}, log)
                                    .bake(pictureJobs(library, filesUnder(root / "art", ".svg")));
            return errors.empty() ? "" : errors.front();
        } catch (const BakeError& error) {
            // A thrown error and a returned one reach the test as the same kind of string, and an
            // empty string means success.
            return error.what();
        }
    }

    [[nodiscard]] Bitmap baked(const std::string& name) const { return readPicture(root / "assets" / "images" / name); }

    fs::path root = scratchBeside(fs::temp_directory_path() / "bake");
    std::ostringstream log;
};

TEST_F(PicturesTest, OverlappingOverlaysLeaveNoSeamLitOrDark) {
    draw("room.svg",
         R"(<bake:picture name="bg1.jpg"/><bake:picture name="bg2.jpg" dark="yes"/>
            <bake:overlay name="gone.jpg" size="160 80" hide="key"/><bake:overlay name="new.jpg" size="160 80" show="vase"/>
            <bake:picture name="all1.png" hide="key" show="vase"/><bake:picture name="all2.png" hide="key" show="vase" dark="yes"/>)",
         R"(<rect width="200" height="100" fill="#ca8"/><circle id="key" cx="70" cy="50" r="12" fill="#876"/>
            <circle id="vase" display="none" cx="130" cy="50" r="12" fill="#79b"/>
            <g class="light"><rect width="200" height="100" fill="#558"/><rect class="lit" width="200" height="100" fill="#fed"/></g>)");
    ASSERT_EQ(bake(), "");
    for (const auto& [phase, twin] : {std::pair<std::string, std::string>{"1", ""}, {"2", ".dark"}}) {
        Bitmap room = baked("bg" + phase + ".jpg");
        // An overlay of 160 by 80 in the middle of a 200 by 100 drawing starts at (20, 10). Both
        // overlays cover the same area, so the second must not bring back the key that the first
        // took away.
        for (const std::string overlay : {"gone", "new"}) room.drawOver(baked(overlay + twin + ".jpg"), 20, 10);
        // JPEG blurs a few pixels of each outline; one wrong overlay would be off in all 450 of its disc.
        const Bitmap wrong = difference(room, baked("all" + phase + ".png"), 14);
        EXPECT_LT(std::ranges::count(wrong.pixels, 255, &Pixel::a), 40) << phase;
    }
}

TEST_F(PicturesTest, CutsMasksCutoutsAndSheetsInFourScales) {
    draw(
        "a.svg",
        R"(<bake:mask name="mask.jpg" minus="dot"/><bake:cutout name="dot.png" only="dot" at="50 50"/>
            <bake:sheet name="sheet{}.png" at="50 50" size="46 48" border="1" columns="2">
              <bake:frame/><bake:frame/><bake:frame only="dot"/></bake:sheet>)",
        R"(<rect class="sky" width="200" height="100" fill="#00f"/><circle id="dot" cx="50" cy="50" r="10" fill="#fff"/>
            <rect class="light" width="200" height="100" fill="#f00"/>)");
    ASSERT_EQ(bake(), "");
    // The mask is dark where the dot is cut out and bright elsewhere; the margins of 5 allow for
    // JPEG loss.
    EXPECT_LT(baked("mask.jpg").at(50, 50).r, 5);
    EXPECT_GT(baked("mask.jpg").at(150, 50).r, 250);

    const Bitmap dot = baked("dot.png");
    // With no size declared the cutout fits itself to the dot, which is 20 units across, instead
    // of spanning all 200 units of the drawing.
    EXPECT_LT(dot.width, 44);
    EXPECT_EQ(dot.at(dot.width / 2, dot.height / 2), (Pixel{0, 0, 255, 255})); // Lit, unlike the sky below.
    EXPECT_EQ(dot.at(0, 0).a, 0);

    const Bitmap sheet = baked("sheet@3x.png");
    // Three frames in two columns need two rows, so a cell is 212 / 2 = 106 wide and 220 / 2 = 110
    // high.
    EXPECT_EQ(std::pair(sheet.width, sheet.height), std::pair(212, 220));
    // Column 105 is the right border of the first cell and column 106 the left border of the
    // second, so the second frame's own pixels begin at 107.
    EXPECT_EQ(sheet.at(105, 5).a, 0);
    EXPECT_EQ(sheet.at(107, 5), (Pixel{255, 0, 0, 255}));
}

TEST_F(PicturesTest, AGlowStandsOverBlackWithNoAlpha) {
    draw("a.svg", R"(<bake:cutout name="glow.jpg" only="dot" at="50 50" size="40 40" glow="yes"/>)",
         R"(<circle id="dot" cx="50" cy="50" r="10" fill="#fff" fill-opacity=".5"/>)");
    ASSERT_EQ(bake(), "");
    EXPECT_FALSE(fs::exists(root / "assets" / "images" / "glow.alpha.png"));
    const Bitmap glow = baked("glow.jpg");
    // White at half opacity over black gives 255 * 0.5, about 128, at the centre of the 40 by 40
    // picture.
    EXPECT_NEAR(glow.at(20, 20).g, 128, 4);
    EXPECT_LT(glow.at(1, 1).g, 4);

    draw("a.svg", R"(<bake:cutout name="glow.png" only="dot" glow="yes"/>)", R"(<circle id="dot" r="9"/>)");
    EXPECT_THAT(bake(), HasSubstr("only a .jpg can glow"));
}

TEST_F(PicturesTest, AnEditRebakesOnlyWhatUsesIt) {
    const auto kit = [&](const std::string& color) {
        draw("kit/things.svg", "", R"(<defs><rect id="box" width="9" height="9" fill=")" + color + R"("/></defs>)");
    };
    kit("#f00");
    draw("user.svg", R"(<bake:picture name="user.png"/>)", R"(<g bake:raster="0 0 9 9"><use href="#box"/></g>)");
    draw("other.svg", R"(<bake:picture name="other.png"/>)", R"(<rect width="9" height="9"/>)");
    ASSERT_EQ(bake(), "");
    kit("#0f0");
    ASSERT_EQ(bake(), "");
    // One job out of one ran: the change in the kit reached the drawing that uses its box, and
    // `other.svg` came from the cache.
    EXPECT_THAT(log.str(), HasSubstr("1/1 user.svg"));
    EXPECT_EQ(baked("user.png").at(4, 4).g, 255);

    // The next bake has nothing to draw, but it must still clear away the picture whose drawing is
    // gone and the scratch file that an interrupted write would leave.
    fs::remove(root / "art" / "other.svg");
    const fs::path halfCopied = scratchBeside(root / "assets" / "images" / "user.png");
    std::ofstream(halfCopied) << "killed";
    ASSERT_EQ(bake(), "");
    // An empty log shows that the clearing up did not cause any picture to be baked again.
    EXPECT_EQ(log.str(), "");
    EXPECT_FALSE(fs::exists(root / "assets" / "images" / "other.png"));
    EXPECT_FALSE(fs::exists(halfCopied));
}

TEST_F(PicturesTest, BadInputFailsWithFileAndReasonAndWritesNothing) {
    const std::string good = R"(<bake:picture name="good.jpg"/>)";
    const std::string square = R"(<rect id="square" width="90" height="90" fill="#fff"/>)";
    // In the seam case the overlay spans x 70 to 130 while the square reaches from 0 to 90, so
    // hiding the square would change pixels right up to the overlay's edge. In the blank case the
    // square is already visible, so showing it changes nothing.
    const std::vector<std::array<std::string, 3>> cases{
        {"", "<g>", "bad.svg:2: Start-end tags mismatch"},
        {"", R"(<use href="#nothing"/>)", "bad.svg:2: unknown reference '#nothing'"},
        {"", R"(<g id="loop"><use href="#loop"/></g>)", "refers to itself"},
        {"", "<filter><feDropShadow/></filter>", "<feDropShadow> is not supported"},
        {R"(<bake:overlay name="a.jpg" show="sqare"/>)", "", "bad.svg:1: unknown group 'sqare'"},
        {R"(<bake:overlay name="a.jpg" show="square"/>)", "", "a.jpg comes out blank"},
        {R"(<bake:overlay name="a.jpg" size="60 60" hide="square"/>)", "", "would show as a seam"},
        {good, "", "images/good.jpg is already declared"},
    };
    for (const auto& [declaration, body, reason] : cases) {
        // A valid picture is declared beside each mistake, to prove that one bad declaration keeps
        // the good one from being written too.
        draw("bad.svg", good + declaration, square + body);
        EXPECT_THAT(bake(), HasSubstr(reason));
        EXPECT_FALSE(fs::exists(root / "assets" / "images" / "good.jpg")) << reason;
    }
}

} // namespace
} // namespace vellmoor::bake
