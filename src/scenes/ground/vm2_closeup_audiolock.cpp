#include "scenes/common/Place.hpp"
#include "scenes/ground/BirdLock.hpp"

namespace vellmoor {
namespace {

using Side = BirdLock::Side;

/// A tin songbird on a spring, built as the right one faces; the left one is its mirror image.
struct Bird {
    Group& group;
    Image& spring;
    Group& head;
    Image& topBeak;
    Image& bottomBeak;
    /// The group turns the other way in the mirror: 1 for the right bird, -1 for the left.
    double turn;
};

/// The lock on the bird buffet. Each button sets its bird off: the side pressed first sings and opens, the other
/// bird breaks. Only the songbird's own song, played on the tape recorder, opens both sides and the bolt's little
/// doors.
class AudioLock : public CloseUp {
public:
    explicit AudioLock(Game& game) : CloseUp(game, "vm2_closeup_audiolock_bg.jpg") {
        // None of these keeps the touch from the area beneath: a press raises `busy`, and so the area lets it be.
        hotspot("lock", sceneCentre, {1136, 726}).passesTouch().onTap([this] { offerItem(); });
        hotspot("leftButton", {215, 385}, {140, 140}).passesTouch().onTap([this] { press(Side::left); });
        hotspot("rightButton", {750, 385}, {140, 140}).passesTouch().onTap([this] { press(Side::right); });
        hotspot("bolt", {560, 300}, {160, 200}).passesTouch().onTap([this] { takeBolt(); });
    }

private:
    struct SideParts {
        Image& button;
        Bird& bird;
        Image& green;
        Image& bar;
    };

    [[nodiscard]] SideParts partsOf(Side side) {
        if (side == Side::left) return {leftPressed, leftBird, leftGreen, topBar};
        return {rightPressed, rightBird, rightGreen, bottomBar};
    }

    Bird makeBird(Vec2 at, Side side) {
        Group& group = addGroup(at);
        if (side == Side::left) group.scale.x = -1;
        Image& spring = group.addImage(inThisLight("vm2_closeup_audiolock_birdspring.png"), {-30, -80});
        spring.anchor = {0.9, 0.9};
        spring.rotation = -15;
        spring.scale = {1, 0.4};
        group.addImage(inThisLight("vm2_closeup_audiolock_birdbody.png"), {19, -30});
        Group& head = group.addGroup({-59, -108});
        head.addImage(inThisLight("vm2_closeup_audiolock_birdhead.png"));
        Image& topBeak = head.addImage(inThisLight("vm2_closeup_audiolock_birdtopbeak.png"), {-16, 15});
        topBeak.anchor = {1, 0};
        Image& bottomBeak = head.addImage(inThisLight("vm2_closeup_audiolock_birdbottombeak.png"), {-11, 14});
        bottomBeak.anchor = {1, 0};
        Bird bird{group, spring, head, topBeak, bottomBeak, side == Side::left ? -1.0 : 1.0};
        if (lock.isBroken(side)) lieBroken(bird);
        return bird;
    }

    static void lieBroken(Bird& bird) {
        bird.group.rotation = -60 * bird.turn;
        bird.spring.rotation = -50;
        bird.spring.scale = {1, 1};
        bird.head.rotation = -50;
        bird.head.position = {-140, -110};
    }

    /// The press is saved before the button has even come back up; the bird then shows what it did.
    void press(Side side) {
        const BirdLock::Press outcome = lock.press(side);
        saveGameData();

        const SideParts parts = partsOf(side);
        parts.button.show();
        playSFX("vm2_sfx_bird_button");
        animate(parts.button, 100ms).fadeTo(0).after(200ms).holdingBusy().then([this, parts, outcome] {
            switch (outcome) {
            case BirdLock::Press::sing: return sing(parts);
            case BirdLock::Press::breakBird: return breakBird(parts.bird);
            case BirdLock::Press::jangle: return jangle(parts.bird);
            case BirdLock::Press::blink: return;
            }
        });
    }

    /// It rocks back on its spring and chirps ten times, and its side's lamp and bar answer.
    void sing(const SideParts& parts) {
        playSFX("vm2_sfx_play_bird_buffet");
        animate(parts.bird.group, 2000ms).rotateTo(30 * parts.bird.turn).ease(Ease::outElastic);
        after(1000ms, [this, parts] { flap(parts, 10); }).holdingBusy();
    }

    void flap(const SideParts& parts, int flapsLeft) {
        if (flapsLeft == 0) {
            parts.green.show();
            parts.bar.show();
            animate(parts.bird.group, 3000ms).rotateTo(0).ease(Ease::outElastic);
            return;
        }
        const double angle = engine.random.between(10, 40);
        const Duration time = engine.random.between(50, 100) * 1ms;
        animate(parts.bird.topBeak, time).rotateTo(angle);
        animate(parts.bird.bottomBeak, time).rotateTo(-angle).holdingBusy().then([this, parts, flapsLeft, time] {
            animate(parts.bird.topBeak, time).rotateTo(0);
            animate(parts.bird.bottomBeak, time).rotateTo(0).holdingBusy().then([this, parts, flapsLeft] {
                flap(parts, flapsLeft - 1);
            });
        });
    }

    /// It winds up, swings, snaps its beak once and falls forward, its head dangling from the sprung neck.
    void breakBird(Bird& bird) {
        playSFX("vm2_sfx_broken_bird_buffet");
        animate(bird.group, 1000ms).rotateTo(50 * bird.turn).ease(Ease::inOutElastic);
        animate(bird.group, 1000ms).rotateTo(10 * bird.turn).after(1000ms).ease(Ease::outElastic);
        animate(bird.group, 1000ms).rotateTo(30 * bird.turn).after(1000ms).ease(Ease::outElastic);
        animate(bird.topBeak, 100ms).rotateTo(30).after(2000ms);
        animate(bird.bottomBeak, 100ms).rotateTo(-30).after(2000ms);
        animate(bird.topBeak, 100ms).rotateTo(0).after(2100ms);
        animate(bird.bottomBeak, 100ms).rotateTo(0).after(2100ms);
        animate(bird.group, 1000ms).rotateTo(-60 * bird.turn).after(2200ms).ease(Ease::outBounce);
        springBack(bird, 3000ms);
    }

    /// The broken bird bobs on its spring and settles again where it fell.
    void jangle(Bird& bird) {
        popText(Text::mechanicalBirdBroken);
        playSFX("vm2_sfx_bird_buffet_jangle");
        animate(bird.group, 200ms).rotateTo(-40 * bird.turn);
        animate(bird.spring, 200ms).rotateTo(-60).scaleTo({1, 1.2});
        animate(bird.head, 200ms).rotateTo(-40).moveTo({-150, -120});
        animate(bird.group, 1000ms).rotateTo(-60 * bird.turn).after(200ms).ease(Ease::outBounce);
        springBack(bird, 200ms);
    }

    void springBack(Bird& bird, Duration delay) {
        animate(bird.spring, 1600ms).rotateTo(-50).scaleTo({1, 1}).after(delay).ease(Ease::outElastic);
        animate(bird.head, 1500ms).rotateTo(-50).moveTo({-140, -110}).after(delay).ease(Ease::outElastic).holdingBusy();
    }

    /// Only the recorder with the songbird's song on it does anything here, and only while a side is still shut.
    void offerItem() {
        if (lock.isOpen() || !hud.currentInv()) return;
        if (isSelected(invTapeRecorder) && gameData.songbirdRecorded) open();
        else hud.popWrongItemText();
    }

    void open() {
        useUp(invTapeRecorder, Hint::openAudioLock, gameData.audioLockLeftGreen);
        remember(gameData.audioLockRightGreen);
        playSFX("vm2_sfx_solve_bird_buffet");

        animate(recorder, 200ms).fadeTo(1);
        animate(recorder, 200ms).fadeTo(0).after(1500ms);
        for (Image* light : {&leftGreen, &rightGreen, &topBar, &bottomBar})
            animate(*light, 100ms).fadeTo(1).after(2000ms);
        after(2700ms, [this] {
            for (Image* part : {&insideBg, &bolt, &leftDoor, &rightDoor}) part->show();
        });
        animate(leftDoor, 1000ms).xTo(188).after(3200ms).ease(Ease::inOutQuad);
        animate(rightDoor, 1000ms).xTo(776).after(3200ms).ease(Ease::inOutQuad).holdingBusy();
    }

    void takeBolt() {
        if (!lock.isOpen()) return;
        if (takeItem(gameData.largeBoltTaken, invLargeBolt, Text::largeBoltTaken)) bolt.hide();
    }

    BirdLock lock = birdLockOf(gameData);
    Image& leftPressed = overlay("vm2_closeup_audiolock_leftbtn.jpg", {207, 390});
    Image& rightPressed = overlay("vm2_closeup_audiolock_rightbtn.jpg", {759, 390});
    Image& leftGreen = overlay("vm2_closeup_audiolock_leftgreen.jpg", {396, 409}, gameData.audioLockLeftGreen);
    Image& rightGreen = overlay("vm2_closeup_audiolock_rightgreen.jpg", {564, 409}, gameData.audioLockRightGreen);
    Image& topBar = overlay("vm2_closeup_audiolock_topbaropen.jpg", {479, 445}, gameData.audioLockLeftGreen);
    Image& bottomBar = overlay("vm2_closeup_audiolock_bottombaropen.jpg", {479, 518}, gameData.audioLockRightGreen);
    Group& inside = maskedGroup("vm2_closeup_audiolock_mask.jpg");
    Image& insideBg = overlay(inside, "vm2_closeup_audiolock_insidebg.jpg", {480, 346}, lock.isOpen());
    Image& bolt =
        overlay(inside, "vm2_closeup_audiolock_bolt.jpg", {557, 319}, lock.isOpen() && !gameData.largeBoltTaken);
    Image& leftDoor = overlay(inside, "vm2_closeup_audiolock_leftdoor.jpg", {388, 343});
    Image& rightDoor = overlay(inside, "vm2_closeup_audiolock_rightdoor.jpg", {576, 343});
    Bird rightBird = makeBird({856, 160}, Side::right);
    Bird leftBird = makeBird({105, 160}, Side::left);
    Image& recorder = masked(overlay("vm2_closeup_audiolock_tr.jpg", {480, 420}), "vm2_closeup_audiolock_trmask.jpg");
};

} // namespace

std::unique_ptr<Scene> makeAudioLock(Game& game) { return std::make_unique<AudioLock>(game); }

} // namespace vellmoor
