#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The calendar by the kitchen window, a page a month, on October 1999. Each tap tears the month off and lets it fall,
/// until December is left: the last page of the century.
class Calendar : public CloseUp {
public:
    explicit Calendar(Game& game) : CloseUp(game, "vm2_vm1_closeup_calendar_bg.jpg") {
        everywhere("calendar").onTap([this] {
            if (!gameData.calendarOctoberTorn) tearOff(gameData.calendarOctoberTorn, october, november);
            else if (!gameData.calendarNovemberTorn) tearOff(gameData.calendarNovemberTorn, november, december);
            else popText(Text::calendarDecember);
        });
    }

private:
    static constexpr Vec2 pageAt{480, 320};

    /// The page comes away at the bottom first, swings round from its last pin and drops out of sight.
    void tearOff(bool& torn, Image& page, Image& next) {
        remember(torn);
        playSFX("vm2_vm1_sfx_tear_calender");
        next.show();
        animate(page, 800ms).to(page.corners, {.bottomLeft = {100, 0}, .bottomRight = {100, 0}}).ease(Ease::inQuad);
        animate(page, 1100ms).moveTo({500, 1200}).rotateTo(40).ease(Ease::inQuad).holdingBusy();
    }

    bool novemberShows = gameData.calendarOctoberTorn && !gameData.calendarNovemberTorn;
    Image& december = overlay("vm2_vm1_closeup_calendar_december.jpg", pageAt, gameData.calendarNovemberTorn);
    Image& november = overlay("vm2_vm1_closeup_calendar_november.jpg", pageAt, novemberShows);
    Image& october = overlay("vm2_vm1_closeup_calendar_october.jpg", pageAt, !gameData.calendarOctoberTorn);
};

} // namespace

std::unique_ptr<Scene> makeCalendar(Game& game) { return std::make_unique<Calendar>(game); }

} // namespace vellmoor
