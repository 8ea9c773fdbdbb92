#include "frontend/Links.hpp"
#include "hud/Game.hpp"
#include "scenes/common/PictureButton.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

/// Each code names a game's cover and its links.
constexpr auto games = std::to_array<std::string_view>(
    {"gullwick", "marrowgate", "fathomwell", "ombrey", "pinchbeck", "quillhaven", "thimblewood"});
constexpr auto stores = std::to_array<std::string_view>({"apple", "amazon", "google"});

/// By the number of places from the middle: how wide a cover is shown, and how far out it stands.
using ByPlace = std::array<double, games.size()>;
constexpr ByPlace widths{1, 0.2, 0.3, 0.5, 0.5, 0.5, 0.5};
constexpr ByPlace firstDistances{0, 340, 494, 700, 1010, 1320, 1630};
constexpr ByPlace distances{0, 340, 530, 760, 1100, 1440, 1780};

/// A cover to one side is turned so that its outer edge is the nearer.
constexpr Corners tiltAt(int place) {
    if (place < 0) return {.topLeft = {0, -50}, .bottomLeft = {0, 100}};
    if (place > 0) return {.bottomRight = {0, 100}, .topRight = {0, -50}};
    return {};
}

/// The covers of our other games in a row. The sides page through them, and the middle one leads to the store.
class OtherGames : public GameScene {
public:
    explicit OtherGames(Game& game) : GameScene(game) {
        addRectangle(sceneCentre, sceneArtSize, black);
        Group& strip = addGroup({480, 474});
        for (int place = 0; place < std::ssize(games); ++place) {
            Image& cover =
                strip.addImage(fmt::format("coverflow_{}.jpg", games[place]), {firstDistances[place], 0}, {520, 320});
            cover.anchor = {0.5, 1};
            cover.scale.x = widths[place];
            cover.corners = tiltAt(place);
            covers.push_back(&cover);
        }

        hotspot("left", {-180, 320}, {800, 726}).onTap([this] { pageTo(coverIndex - 1); });
        hotspot("cover", sceneCentre, {520, 726}).onTap([this] { openStore(); });
        hotspot("right", {1140, 320}, {800, 726}).onTap([this] { pageTo(coverIndex + 1); });

        addHeader();
        if (hud.isOtherGames2) return; // After the ending, the HUD's X leads on to the credits.
        add<PictureButton>({480, 590 + game.screen.yShift}, *this, mainMenuLook).onPress([this] {
            leave(mainmenu, slideLeft);
        });
    }

private:
    void addHeader() {
        const Ui words = game.screen.isDesktop ? Ui::otherGamesHeaderDesktop : Ui::otherGamesHeaderTouch;
        const TextStyle style{game.myFont(), 30, hud.isOtherGames2 ? 650.0 : 900.0, Align::centre};
        Label& header = addLabel(game.texts()[words], style, {480, 20 - game.screen.yShift});
        header.anchor = {0.5, 0};
        header.tint = {0, 1, 1};
    }

    void pageTo(int index) {
        if (index < 0 || index >= std::ssize(covers)) return;
        coverIndex = index;
        for (int place = -index; Image * cover : covers) slide(*cover, place++);
        holdBusyFor(450ms);
    }

    void slide(Image& cover, int place) {
        const int away = std::abs(place);
        cancelAnimationsOf(cover);
        animate(cover, 800ms)
            .xTo(place < 0 ? -distances[away] : distances[away])
            .to(cover.scale.x, widths[away])
            .ease(Ease::inOutQuad);
        if (place == 0) animate(cover, 800ms).to(cover.corners, tiltAt(place)).ease(Ease::inOutQuad);
        else animate(cover, 500ms).to(cover.corners, tiltAt(place));
    }

    void openStore() {
        const std::string& store = engine.system.device().store;
        if (std::ranges::find(stores, store) == stores.end()) return;
        playSFX("sfx_button");
        openLink(game, fmt::format("{}.{}", games[coverIndex], store));
    }

    std::vector<Image*> covers;
    /// Of the cover in the middle, from 0.
    int coverIndex = 0;
};

} // namespace

std::unique_ptr<Scene> makeOtherGames(Game& game) { return std::make_unique<OtherGames>(game); }

} // namespace vellmoor
