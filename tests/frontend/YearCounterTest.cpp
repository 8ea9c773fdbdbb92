#include "frontend/YearCounter.hpp"
#include "frontend/EndingScenes.hpp"
#include "support/AreaPlayer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vellmoor {
namespace {

using namespace year_counter;

/// What a strip reads in each of its cells, from the top, as the pictures are painted.
int digitInCell(Strip::Kind kind, int cell) { return kind == Strip::Kind::number ? (10 - cell) % 10 : 9 - cell; }

/// The digit that shows in the window when the drum stands at y, or -1 if the window falls between two cells.
int digitShown(const Drum& drum, double y) {
    for (const Strip& strip : drum.strips) {
        const double cell = (rest - y - strip.offset) / cellHeight;
        const double nearest = std::round(cell);
        // A drum may stop a few units off a cell's centre, but never far enough to show two digits at once.
        if (nearest >= 0 && nearest <= 9 && std::abs(cell - nearest) * cellHeight < 10)
            return digitInCell(strip.kind, static_cast<int>(nearest));
    }
    return -1;
}

std::string reading(const Drums& drums, bool atTarget) {
    std::string digits;
    for (const Drum& drum : drums) {
        const int digit = digitShown(drum, atTarget ? drum.target : drum.start);
        digits += digit < 0 ? '?' : static_cast<char>('0' + digit);
    }
    return digits;
}

TEST(YearCounter, IntoThePastStartsAtTheClocksYearAndStopsAt1999) {
    for (const int year : {2026, 2000, 2004, 2030, 2099, 2100, 2187, 2999}) {
        SCOPED_TRACE(year);
        EXPECT_EQ(reading(intoThePast(year), false), std::to_string(year));
        EXPECT_EQ(reading(intoThePast(year), true), "1999");
    }
}

TEST(YearCounter, BackHomeStartsAt1999AndLandsOnTwentyAndTheYearsLastTwoDigits) {
    const std::pair<int, const char*> years[] = {
        {2026, "2026"}, {2000, "2000"}, {2004, "2004"}, {2030, "2030"}, {2100, "2000"}, {2187, "2087"},
    };
    for (const auto& [year, landing] : years) {
        SCOPED_TRACE(year);
        EXPECT_EQ(reading(backHome(year), false), "1999");
        EXPECT_EQ(reading(backHome(year), true), landing);
    }
}

TEST(YearCounter, TheUnitsTurnOverMoreThanOnceOnTheWayIntoThePast) {
    // From its start the units drum passes a whole strip's height and more before it stops.
    const Drum units = intoThePast(2026)[3];
    EXPECT_GT(units.start - units.target, stripHeight);
}

/// The trips through time by themselves, with stand-ins for the places at either end.
class TimeTravel : public AreaPlayer {
protected:
    TimeTravel()
        : AreaPlayer(addEndingScenes, {SceneId::tolk, SceneId::mainmenu, SceneId::vm2_vm1_frontofhouse}, nullptr) {}

    /// What the counter reads where its drums stand now.
    std::string counterReading(const Drums& layout) {
        std::vector<const Node*> drums;
        findDrums(*player.game().stagehand.currentScene(), drums);
        std::string digits;
        for (std::size_t place = 0; place < drums.size(); ++place) {
            const int digit = digitShown(layout.at(place), drums[place]->position.y);
            digits += digit < 0 ? '?' : static_cast<char>('0' + digit);
        }
        return digits;
    }

private:
    static void findDrums(const Node& node, std::vector<const Node*>& drums) {
        if (node.name == "yearDrum") drums.push_back(&node);
        if (const auto* group = dynamic_cast<const Group*>(&node))
            for (const auto& child : group->children()) findDrums(*child, drums);
    }
};

TEST_F(TimeTravel, TheCounterRollsFromTheDeviceClocksYearAndBack) {
    for (const int year : {2003, 2030, 2104}) {
        SCOPED_TRACE(year);
        player.setYear(year);
        player.enter("vm2_timevortex");
        player.wait(600ms);
        EXPECT_EQ(counterReading(intoThePast(year)), std::to_string(year));
        player.wait(6000ms);
        EXPECT_EQ(counterReading(intoThePast(year)), "1999");

        player.enter("vm2_timevortex2");
        player.wait(600ms);
        EXPECT_EQ(counterReading(backHome(year)), "1999");
        player.wait(6000ms);
        EXPECT_EQ(counterReading(backHome(year)), "20" + std::to_string(year).substr(2));
    }
}

} // namespace
} // namespace vellmoor
