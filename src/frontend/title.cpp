#include "frontend/MenuSky.hpp"
#include "hud/Game.hpp"

namespace vellmoor {
namespace {

/// The title under the moon. A tap sinks the view past the tree to the bulldozer, and the last frame of that is the
/// main menu's first.
class Title : public GameScene {
public:
    explicit Title(Game& game) : GameScene(game) {
        picture.hide();
        picture.named("title").onTap([this] { descend(); });
        animate(picture, 400ms).fadeTo(1).after(1000ms);

        prompt.hide();
        animate(prompt, 1500ms).fadeTo(1).after(2000ms).ease(Ease::inQuad).then([this] { pulse(); });
    }

private:
    void pulse() {
        whileAlive.animate(prompt, 1200ms).fadeTo(1).ease(Ease::outQuad);
        whileAlive.animate(prompt, 1200ms).fadeTo(0.2).after(1200ms).ease(Ease::inQuad).then([this] { pulse(); });
    }

    void descend() {
        playSFX("sfx_click");
        picture.onTouch(nullptr);
        animate(view, 5400ms).yTo(-2560).ease(Ease::inOutQuad);

        Rectangle& promptCover = view.addRectangle({480, 560}, {700, 140}, black);
        promptCover.hide();
        animate(promptCover, 500ms).fadeTo(1);

        view.addImage("vm2_title_clouds.jpg", {480, 1238}, {1440, 1110});
        view.addImage("vm2_title_bg2.jpg", {480, 2518}, {1440, 1452});

        // The tree and the bulldozer are nearer than the house, so they pass more quickly.
        Image& tree = view.addImage("vm2_title_tree.jpg", {588, 2536}, {1272, 984});
        tree.setMask("vm2_title_treemask.jpg");
        animate(tree, 3000ms).yTo(2000).after(1600ms);

        Image& bulldozer = view.addImage("vm2_mainmenu_bulldozer.jpg", {480, 3201}, sceneArtSize);
        bulldozer.setMask("vm2_mainmenu_bulldozermask.jpg");
        animate(bulldozer, 2000ms).yTo(2881).after(3400ms).ease(Ease::outQuad);

        Image& bulldozerfix = view.addImage("vm2_mainmenu_bulldozerfix.png", {480, 2881}, sceneArtSize);
        bulldozerfix.hide();
        animate(bulldozerfix, 200ms).fadeTo(1).after(5400ms).then([this] { leave(mainmenu, noEffect); });

        // The menu lays its clouds and mist over this picture from its first frame. Brought in here with the lamps,
        // where they will start, they make the cut to the menu invisible.
        Group& menuSky = view.addGroup({0, 2560});
        for (Clouds still : {menuClouds, menuMist}) {
            still.step = 0;
            addClouds(*this, still).moveInto(menuSky);
        }
        menuSky.hide();
        animate(menuSky, 200ms).fadeTo(1).after(5400ms);
    }

    Group& view = addGroup();
    Image& picture = view.addImage("vm2_title_bg.jpg", sceneCentre, sceneArtSize);
    Image& prompt = view.addImage(game.screen.isDesktop ? "clickanywhere.jpg" : "tapanywhere.jpg", {480, 520});
};

} // namespace

std::unique_ptr<Scene> makeTitle(Game& game) { return std::make_unique<Title>(game); }

} // namespace vellmoor
