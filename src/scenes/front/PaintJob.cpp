/*
 * Works out where sprayed paint lands, on the ball's four regions and on the three covers, and
 * records it straight in the story's fields. spray and wash change those fields and the other
 * methods read them, so a PaintJob keeps no state of its own. Where a spray goes depends on two
 * story flags, one for the shield and one for the stencils.
 */
#include "scenes/front/PaintJob.hpp"

namespace vellmoor {
namespace {

struct StainSlots {
    /// Red, blue and yellow.
    std::array<bool GameData::*, 3> flags;
    int GameData::*last;

    // Colours count from 1, so red finds index 0 and yellow index 2. Paint::none would wrap round
    // to a huge index, on which at throws.
    [[nodiscard]] bool GameData::*flag(Paint paint) const { return flags.at(static_cast<std::size_t>(paint) - 1); }
};

// The rows follow the order of PaintJob::Cover, whose value is the index that slotsOf uses.
constexpr auto stainSlots = std::to_array<StainSlots>({
    {{&GameData::sprayShieldRedPaint, &GameData::sprayShieldBluePaint, &GameData::sprayShieldYellowPaint},
     &GameData::sprayShieldLastColor},
    {{&GameData::sprayStarsUpperRedPaint, &GameData::sprayStarsUpperBluePaint, &GameData::sprayStarsUpperYellowPaint},
     &GameData::sprayStarsUpperLastColor},
    {{&GameData::sprayStarsLowerRedPaint, &GameData::sprayStarsLowerBluePaint, &GameData::sprayStarsLowerYellowPaint},
     &GameData::sprayStarsLowerLastColor},
});

const StainSlots& slotsOf(PaintJob::Cover cover) { return stainSlots.at(static_cast<std::size_t>(cover)); }

} // namespace

void PaintJob::spray(Paint paint) {
    const int code = static_cast<int>(paint);
    for (const Region region : regions)
        if (isExposed(region)) story.sprayRegionColor.at(static_cast<std::size_t>(region)) = code;
    // One spray can stain several covers. With the shield up and the stencils in, it marks the
    // shield and the upper stencils, and the ball takes paint on its top alone.
    for (const Cover cover : covers) {
        if (!catchesSpray(cover)) continue;
        story.*slotsOf(cover).flag(paint) = true;
        story.*slotsOf(cover).last = code;
    }
}

void PaintJob::wash() {
    story.sprayRegionColor = {};
    for (const StainSlots& slots : stainSlots) {
        for (const auto flag : slots.flags) story.*flag = false;
        story.*slots.last = static_cast<int>(Paint::none);
    }
    story.sprayBoothShieldUp = false;
    story.sprayBoothStarsIn = false;
}

Paint PaintJob::paintOn(Region region) const {
    return static_cast<Paint>(story.sprayRegionColor.at(static_cast<std::size_t>(region)));
}

// The top is never covered, so its yellow has to come last. From a clean ball, blue with only the
// shield up, red with only the stencils in and then yellow with both gives this result.
bool PaintJob::isDone() const {
    return paintOn(Region::top) == Paint::yellow && paintOn(Region::upperStar) == Paint::blue &&
           paintOn(Region::lowerStar) == Paint::none && paintOn(Region::bottom) == Paint::red;
}

bool PaintJob::catchesSpray(Cover cover) const {
    if (cover == Cover::shield) return story.sprayBoothShieldUp;
    return story.sprayBoothStarsIn && (cover == Cover::upperStencils || !story.sprayBoothShieldUp);
}

bool PaintJob::isStained(Cover cover, Paint paint) const { return story.*slotsOf(cover).flag(paint); }

Paint PaintJob::lastStain(Cover cover) const { return static_cast<Paint>(story.*slotsOf(cover).last); }

bool PaintJob::isExposed(Region region) const {
    const bool isStar = region == Region::upperStar || region == Region::lowerStar;
    const bool isLow = region == Region::lowerStar || region == Region::bottom;
    return !(isStar && story.sprayBoothStarsIn) && !(isLow && story.sprayBoothShieldUp);
}

} // namespace vellmoor
