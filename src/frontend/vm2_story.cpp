/*
 * Plays the opening story on a television, one text for each press of the Continue button.
 * `switchOn` runs the first picture and text by itself; from then on `moveOn` counts the presses
 * and picks the next step, and most steps end in `tell`, which times the text and brings the
 * button back. The scan bar and the scan line each roll in a loop that restarts itself until it is
 * cancelled. The fourth press blacks out the screen, marks the game as started and leaves for the
 * first room.
 */
#include "hud/Game.hpp"
#include "scenes/common/ContinueButton.hpp"

namespace vellmoor {
namespace {

constexpr Color scanBlue{0.5, 0.5, 1};
constexpr Vec2 screenCentre{396, 345};
constexpr std::string_view tvStatic = "vm2_sfx_intro_tv_static";

/// The evening news, in four texts. A game counts as started only once they have all been read.
class Story : public GameScene {
public:
    explicit Story(Game& game) : GameScene(game) {
        screen.setMask("vm2_story_screengroupmask.jpg", sceneCentre);
        dot.setScale(0.1);
        news.scale = {1.1, 0.05};
        // At this scale the 680 by 540 picture shows at about 286 by 224, a small inset in the
        // news, until `showCommissioner` grows it to full size.
        inset.scale = {0.42, 0.415};
        scanBar.blend = Blend::add;
        scanBar.alpha = 0.05;
        highlights.alpha = 0.5;
        secondScreen.setMask("vm2_story_screengroup2mask.jpg", sceneCentre);
        scanLine.tint = scanBlue;
        scanLine.blend = Blend::add;
        for (Node* later : std::to_array<Node*>({&glow, &dot, &news, &inset, &secondView, &scanLine, &cover}))
            later->hide();

        after(1000ms, [this] { switchOn(); });
    }

private:
    /// A point of light stretches into a line, and the picture springs out of it.
    void switchOn() {
        playSFX("vm2_sfx_intro_tv_on");
        loopWhileAlive(tvStatic, 0.2);
        // The steps overlap on one clock: the dot is full size at 100 ms, stretches sideways until
        // 400 ms and then fades, while the news, squashed flat to 0.05 of its height, appears from
        // 250 ms and springs open from 300 ms.
        animate(dot, 100ms).fadeTo(1).scaleTo(1);
        animate(dot, 300ms).to(dot.scale.x, 80).after(100ms).ease(Ease::inQuad);
        animate(dot, 100ms).fadeTo(0).after(400ms);
        animate(glow, 1000ms).fadeTo(1).after(400ms);

        news.filter = Filter::wobble(500);
        animate(news, 50ms).fadeTo(1).after(250ms);
        animate(news, 1500ms).to(news.filter.amount, 0).after(300ms).ease(Ease::outElastic);
        animate(news, 1200ms).scaleTo(1).after(300ms).ease(Ease::outElastic).then([this] {
            rollScanBar();
            popText(Text::storyNews, {.fadeIn = true, .delay = 500ms, .hold = true});
            button.appear(1500ms);
        });
    }

    // The first text is already up before any press, so press 1 brings the second text, press 3
    // the fourth, and press 4 ends the scene.
    void moveOn() {
        hud.releaseText();
        switch (++presses) {
        case 1: return showCommissioner();
        case 2: return showSecondView();
        case 3: return tell(Text::storySettingOff);
        default: return setOff();
        }
    }

    void showCommissioner() {
        animate(inset, 400ms).fadeTo(1);
        // Done after 1600 ms, so the picture has settled before `tell` brings its text at 2000 ms.
        animate(inset, 800ms).moveTo(screenCentre).scaleTo(1).after(800ms).ease(Ease::inOutQuad);
        tell(Text::storyCommissioner);
    }

    void showSecondView() {
        // The bar's roll starts itself anew each time, so it has to be cancelled here or it would
        // go on under the second view.
        cancelAnimationsOf(scanBar);
        scanLine.alpha = 0.04;
        rollScanLine();
        animate(secondView, 400ms).fadeTo(1);
        playLoopingSFX(tvStatic, 0.1);
        tell(Text::storyGrandpaWinks);
    }

    void tell(Text text) {
        after(2000ms, [this, text] { popText(text, {.fadeIn = true, .hold = true}); });
        button.appear(3500ms);
    }

    void setOff() {
        cancelAnimationsOf(scanLine);
        animate(cover, 400ms).fadeTo(1);
        stopLoopingSFX(tvStatic);
        fadeOutBGMusic();
        playSFX("vm2_sfx_intro_transition");
        // The flag is set and saved only after these six seconds, just before leaving; a player
        // who quits earlier has not yet started the game.
        after(6000ms, [this] {
            game.saved.userSettings.gameStarted = true;
            game.saved.saveUserSettings();
            leave(firstRoom);
        }).holdingBusy();
    }

    void rollScanBar() {
        scanBar.position.y = 30;
        animate(scanBar, 3000ms).yTo(640).after(300ms).then([this] { rollScanBar(); });
    }

    /// This screen is seen from the side, so the line tilts as it sinks.
    void rollScanLine() {
        // Moves both left corners by the same amount, so the line keeps its thickness and only
        // slants. The right end sinks 270, from 180 to 450, while the left end sinks 320, from 190
        // to 510.
        const auto leftEdgeDown = [](double by) { return Corners{.topLeft = {0, by}, .bottomLeft = {0, by}}; };
        scanLine.position.y = 180;
        scanLine.corners = leftEdgeDown(10);
        animate(scanLine, 2000ms).yTo(450).to(scanLine.corners, leftEdgeDown(60)).after(100ms).then([this] {
            rollScanLine();
        });
    }

    // The order of these members is also the order of the pile: each picture lies over those
    // declared before it, and the cover over them all.
    Image& room = addImage("vm2_story_bg1.jpg", sceneCentre, sceneArtSize);
    Image& glow = addImage("vm2_story_tvglow.jpg", sceneCentre, {638, 726});
    Group& screen = addGroup();
    Image& dot = screen.addImage("vm2_story_dot.png", {405, 345});
    Image& news = screen.addImage("vm2_story_tvscreen1.jpg", screenCentre, {674, 530});
    Image& inset = screen.addImage("vm2_story_tvscreen2.jpg", {632, 230}, {680, 540});
    Rectangle& scanBar = screen.addRectangle({480, 30}, {1136, 80}, scanBlue);
    Image& highlights = addImage("vm2_story_tvhighlights1.png", sceneCentre, {1136, 726});
    Image& secondView = addImage("vm2_story_bg3.jpg", sceneCentre, sceneArtSize);
    Group& secondScreen = addGroup();
    Image& scanLine = secondScreen.addImage("vm2_story_tvline2.png", {300, 180});
    Rectangle& cover = addRectangle(sceneCentre, sceneArtSize, black);
    ContinueButton& button = add<ContinueButton>({480, 570 + game.screen.yShift}, *this, [this] { moveOn(); });
    int presses = 0;
};

} // namespace

std::unique_ptr<Scene> makeStory(Game& game) { return std::make_unique<Story>(game); }

} // namespace vellmoor
