#include "frontend/Links.hpp"
#include "frontend/MenuSky.hpp"
#include "hud/Game.hpp"
#include "scenes/common/PictureButton.hpp"

namespace vellmoor {
namespace {

constexpr ButtonLook startLook{"start", "start_btn_up.png", "start_btn_over.png", Ui::start};
constexpr ButtonLook instructionsLook{"instructions", "instructions_btn_up.png", "instructions_btn_over.png",
                                      Ui::instructions};
constexpr ButtonLook otherGamesLook{"otherGames", "og_btn_up.png", "og_btn_over.png", Ui::otherGames};

/// The music of each phase of the story. Where there are three tracks, they come in one of three orders.
std::vector<int> playlistOf(StoryPhase phase, Random& random) {
    using Orders = std::vector<std::vector<int>>;
    const Orders grounds{{3, 2, 1}, {1, 3, 2}, {2, 1, 3}};
    const std::array<Orders, UserSettings::lastStoryPhase> phases{
        grounds,    Orders{{4, 5, 10}, {10, 4, 5}, {5, 10, 4}}, grounds, Orders{{6}}, Orders{{7}}, Orders{{1, 2, 3}},
        Orders{{8}}};
    return random.pick(phases.at(static_cast<int>(phase) - 1));
}

/// The bulldozer waits before the house. The first visit of a run brings the buttons in one after another.
class MainMenu : public GameScene {
public:
    explicit MainMenu(Game& game) : GameScene(game) {
        Group& scenery = backdrop.addGroup(-sceneCentre);
        scenery.addImage("mm_bg.jpg", sceneCentre, sceneArtSize);
        addClouds(*this, menuClouds).moveInto(scenery);
        addClouds(*this, menuMist).moveInto(scenery);

        if (settings.gameStarted) addButton(continueLook, 130, 200ms).onPress([this] { continueGame(); });
        else addButton(startLook, 130, 200ms).onPress([this] { start(); });
        addButton(instructionsLook, 240, 400ms).onPress([this] { showInstructions(); });
        addButton(otherGamesLook, 330, 600ms).onPress([this] { leave(othergames, slideRight); });
        PictureButton& options = addButton(optionsLook, 425, 800ms);
        options.onPress([this] { leave(SceneId::options, slideDown); });

        addLink("facebook", 60, 1600ms, options);
        addLink("twitter", 160, 1800ms, options);
        addLink("discord", 260, 2000ms, options);

        game.music.bgMusicHasBeenSilenced = false; // The lab's hush stays in the lab.
        playMusic({9});
        hud.changeHUDfromGameToMenu();
    }

private:
    PictureButton& addButton(const ButtonLook& look, double top, Duration entrance) {
        PictureButton& button = controls.add<PictureButton>({}, *this, look);
        button.position = Vec2(20, top) + button.plain.size / 2;
        if (game.fromTOLK) slideIn(button, entrance);
        return button;
    }

    void slideIn(PictureButton& button, Duration delay) {
        const double row = std::exchange(button.position.y, 760 + button.plain.size.y / 2);
        button.enabled = false;
        animate(button, 1000ms).yTo(row).after(delay).ease(Ease::outQuad).then([this, &button] {
            button.enabled = true;
            game.fromTOLK = false;
        });
    }

    /// The links come alive when the last button has landed.
    void addLink(const std::string& service, double x, Duration entrance, const PictureButton& lastButton) {
        Image& link = controls.addImage(service + "_btn.png", {x, 557});
        link.named(service).onTap([this, service, &lastButton] {
            if (!lastButton.enabled) return;
            playSFX("sfx_button");
            openLink(game, service);
        });
        onHover(*this, link, [&link, &lastButton](bool isOver) {
            if (lastButton.enabled) link.setScale(isOver ? 1.1 : 1);
        });

        if (!game.fromTOLK) return;
        link.hide();
        link.setScale(0.6);
        animate(link, 1800ms).scaleTo(1).after(entrance).ease(Ease::outElastic);
        animate(link, 400ms).fadeTo(1).after(entrance);
    }

    /// Flies into the lit window, where the television is on. Whatever an earlier game left behind, even one stopped
    /// as it was being reset, goes first: a new game starts from nothing.
    void start() {
        game.resetGame();
        playMusic({1});
        animate(controls, 500ms).fadeTo(0);
        animate(backdrop, 2800ms).rotateTo(30).scaleTo(8).moveTo({-340, 540}).after(500ms);

        Rectangle& cover = addRectangle(sceneCentre, {1450, 736}, black);
        cover.hide();
        animate(cover, 800ms).fadeTo(1).after(2000ms).holdingBusy().then([this] { leave(vm2_story, fadeToColor()); });
    }

    void continueGame() {
        const SceneId room = game.stagehand.rememberedRoom();
        const bool isInLab = room == vm2_lab1 || room == vm2_lab2;

        playMusic(playlistOf(storyPhase(), engine.random));
        // Once Grandpa has the deed, the walk is over: only the closing scenes are left to see.
        if (game.saved.gameData.deedGivenToGrandpa) return leave(vm2_ending7, fadeToColor());

        if (storyPhase() != StoryPhase::closing) hud.changeHUDtoGame();
        // The lab keeps its music hushed until the machine has first gone back in time.
        if (isInLab && storyPhase() < StoryPhase::oldHouse) game.music.startQuietly(settings.musicVolume / 2);
        leave(room, fadeToColor());
    }

    void showInstructions() {
        hud.currentInstructionsPage = 1;
        hud.isInstructions = true;
        leave(instructions_page1, fadeToColor());
        hud.changeHUDfromGameToJournal();
    }

    const UserSettings& settings = game.saved.userSettings;
    Group& backdrop = addGroup(sceneCentre);
    Group& controls = addGroup();
};

} // namespace

std::unique_ptr<Scene> makeMainMenu(Game& game) { return std::make_unique<MainMenu>(game); }

} // namespace vellmoor
