#include "scenes/common/Place.hpp"
#include "scenes/upper/StudyHum.hpp"

namespace vellmoor {
namespace {

/// The papered wall beside the study door, where the film showed a stairwell. It sounds hollow; the utility knife
/// cuts it open from the picture rail down.
class Wallpaper : public CloseUp {
public:
    explicit Wallpaper(Game& game) : CloseUp(game, "vm2_closeup_wallpaper_bg.jpg") {
        hearTheStudy(*this);
        slice.anchor = {0.5, 0};
        slice.alpha = 0;
        slice.scale.y = 0.1;
        knife.alpha = 0;
        knife.rotation = 20;
        hotspot("wallpaper", sceneCentre, {1136, 726}).onTap([this] {
            if (!gameData.studyWallpaperCut) useItem(invUtilityKnife, Text::wallpaperHollow, [this] { cut(); });
        });
    }

private:
    /// Where the knife goes in and each of its four strokes down the paper, and how it leans.
    struct Stroke {
        Vec2 to;
        double rotation;
    };
    static constexpr std::array<Stroke, 4> strokes{
        {{{710, 195}, -10}, {{700, 198}, 0}, {{680, 202}, -10}, {{670, 204}, 0}}};

    /// The knife stays in the satchel: only the wall is changed.
    void cut() {
        markHintDone(Hint::watchFilm);
        markHintDone(Hint::cutWallpaper);
        remember(gameData.studyWallpaperCut);
        hud.lowerInventory();

        playSFX("vm2_sfx_cut_wallpaper");
        animate(knife, 200ms).fadeTo(1);
        animate(knife, 600ms).moveTo({720, 190}).rotateTo(0);
        Duration start = 700ms;
        for (const auto& [to, rotation] : strokes) {
            animate(knife, 200ms).moveTo(to).rotateTo(rotation).after(start);
            start += 200ms;
        }
        animate(knife, 800ms).moveTo({675, 800}).after(1500ms).ease(Ease::inQuad);
        animate(slice, 100ms).fadeTo(1).after(700ms);
        animate(slice, 400ms).scaleTo({1, 0.3}).after(700ms);
        animate(slice, 800ms).scaleTo({1, 3}).after(1500ms).ease(Ease::inQuad);
        after(3100ms, [this] { leave(vm2_study); }).holdingBusy();
    }

    Image& slice =
        overlay(maskedGroup("vm2_closeup_wallpaper_mask.jpg"), "vm2_closeup_wallpaper_slice.png", {480, 144}, true);
    Image& knife =
        overlay(maskedGroup("vm2_closeup_wallpaper_mask.jpg"), "vm2_closeup_wallpaper_knife.png", {900, 100}, true);
};

} // namespace

std::unique_ptr<Scene> makeWallpaper(Game& game) { return std::make_unique<Wallpaper>(game); }

} // namespace vellmoor
