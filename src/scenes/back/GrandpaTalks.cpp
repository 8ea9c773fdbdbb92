/*
 * Plays conversations from scripts, one portrait and one text at a time. The constructor shows the
 * first line and sets the button to appear; each press runs goOn, which moves the shared iterator
 * and either shows the next line or leaves for the script's next scene. Five talks are registered
 * with a fixed script, while the sixth goes through a function that picks its text from the saved
 * game.
 */
#include "hud/Game.hpp"
#include "scenes/back/BackSounds.hpp"
#include "scenes/common/ContinueButton.hpp"

namespace vellmoor {
namespace {

// The picture is only a view of its characters. The scripts here use string literals, which last
// as long as the program; a name put together at run time would have to be kept alive elsewhere.
struct Line {
    std::string_view picture;
    Text text;
};

struct Talk {
    // Needs at least one line, since the constructor reads the first without checking.
    std::vector<Line> lines;
    SceneId nextScene;
    /// The HUD stays away for a cut-scene.
    bool cutSceneFollows = false;
    /// The lab's hum goes on through a talk there, at the room's level.
    bool inLab1 = true;
};

/// Grandpa, face to face. Each press of Continue brings his next line, and the last one leads on.
class GrandpaTalk : public GameScene {
public:
    GrandpaTalk(Game& game, Talk script) : GameScene(game), talk(std::move(script)) {
        if (talk.inLab1) hear(labHum, 0.3);
        portraits.addImage(line->picture, sceneCentre);
        popText(line->text, {.fadeIn = true, .delay = pauseBeforeText, .hold = true});
        button.appear(pauseBeforeButton);
        // Only a talk of several lines needs guarding against hasty presses.
        if (talk.lines.size() == 1) button.readableAlpha = 0;
    }

private:
    static constexpr Duration pauseBeforeText = 2000ms;
    static constexpr Duration pauseBeforeButton = 3500ms;

    void goOn() {
        // Five lines take five presses: the first four bring lines two to five, and the fifth
        // reaches the end and leaves. With one line, the first press leaves.
        if (++line != talk.lines.end()) return sayNextLine();
        if (!talk.cutSceneFollows) hud.changeHUDtoGame();
        leave(talk.nextScene);
    }

    void sayNextLine() {
        // The new portrait joins the same group and fades in over the earlier ones, which are not
        // removed.
        Image& portrait = portraits.addImage(line->picture, sceneCentre);
        portrait.hide();
        animate(portrait, 400ms).fadeTo(1);
        hud.releaseText();
        // The callback reads the iterator when it fires, not when it is set, so it shows whichever
        // line is current by then.
        after(pauseBeforeText, [this] { popText(line->text, {.fadeIn = true, .hold = true}); });
        button.appear(pauseBeforeButton);
    }

    const Talk talk;
    // Must stay declared after talk, because members are initialised in that order and this one
    // points into talk's own vector. As talk is const, the vector cannot change under it.
    std::vector<Line>::const_iterator line = talk.lines.begin();
    Group& portraits = addGroup();
    ContinueButton& button = add<ContinueButton>({480, 570 + game.screen.yShift}, *this, [this] { goOn(); });
};

std::unique_ptr<Scene> makeTimeMachineTalk(Game& game) {
    // Chosen each time the scene is made, so the words follow the laser's state in the saved game.
    const Text text = game.saved.gameData.atticLaserBeamOn ? Text::grandpaMachineReady : Text::grandpaNeedsLaser;
    auto talk = std::make_unique<GrandpaTalk>(
        game, Talk{.lines = {{"vm2_closeup_grandpa3_bg.jpg", text}}, .nextScene = SceneId::vm2_lab2, .inLab1 = false});
    talk->hear(labTwoHum, 0.2);
    return talk;
}

} // namespace

void addGrandpaTalks(SceneCatalogue& scenes) {
    using enum SceneId;
    // Filled by position, leaving the last two fields at their defaults: the HUD returns at the
    // end, and the lab's hum plays throughout.
    const Talk welcome{{{"vm2_closeup_grandpa1_bg.jpg", Text::grandpaWelcome},
                        {"vm2_closeup_grandpa1_bg2.jpg", Text::grandpaOnThreat},
                        {"vm2_closeup_grandpa1_bg3.jpg", Text::grandpaOnDeed},
                        {"vm2_closeup_grandpa1_bg4.jpg", Text::grandpaOnTimeMachine},
                        {"vm2_closeup_grandpa1_bg.jpg", Text::grandpaAsksForBlender}},
                       vm2_lab1};
    const Talk askForClock{{{"vm2_closeup_grandpa1_bg.jpg", Text::grandpaAsksForClock}}, vm2_lab1};
    // It comes in as the house goes dark, and is heard in the silence.
    const Talk powerOut{
        .lines = {{"vm2_closeup_grandpa2_bg.jpg", Text::grandpaPowerOut}}, .nextScene = vm2_lab1, .inLab1 = false};
    const Talk takeBlender{.lines = {{"vm2_closeup_grandpa5_bg.jpg", Text::grandpaTakesBlender}},
                           .nextScene = vm2_closeup_centrifuge,
                           .cutSceneFollows = true};
    const Talk takeClock{.lines = {{"vm2_closeup_grandpa6_bg.jpg", Text::grandpaTakesClock}},
                         .nextScene = vm2_closeup_alarmclock,
                         .cutSceneFollows = true};

    scenes.add<GrandpaTalk>(vm2_closeup_grandpa1, welcome);
    scenes.add<GrandpaTalk>(vm2_closeup_grandpa2, askForClock);
    scenes.add<GrandpaTalk>(vm2_closeup_grandpa3, powerOut);
    scenes.add(vm2_closeup_grandpa4, makeTimeMachineTalk);
    scenes.add<GrandpaTalk>(vm2_closeup_grandpa5, takeBlender);
    scenes.add<GrandpaTalk>(vm2_closeup_grandpa6, takeClock);
}

} // namespace vellmoor
