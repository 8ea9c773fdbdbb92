/*
 * Checks the map in two layers: first the plan's arithmetic, with visited places and the current
 * one as input, then the scene that lets a finger drag the sheet about. The plan yields connector
 * pictures, a starting position and limits; the scene tests compare the sheet's position before
 * and after a drag.
 */
#include "satchel/MapPlan.hpp"
#include "satchel/SatchelFixture.hpp"

namespace vellmoor {
namespace {

using enum MapLocation;

TEST(MapPlan, JoinsNeighboursOnceBothAreVisited) {
    EXPECT_TRUE(MapPlan(std::array{frontYard1, frontOfHouse, patio}, patio).connectors().empty());

    const MapPlan plan(std::array{frontYard1, frontYard2, frontOfHouse, underPorch, patio}, patio);
    using testing::FieldsAre;
    EXPECT_THAT(plan.connectors(), testing::ElementsAre(FieldsAre("map_diagonal.png", Vec2(720, -280), false),
                                                        FieldsAre("map_diagonal.png", Vec2(880, -280), true),
                                                        FieldsAre("map_diagonal_14_30.png", Vec2(366, -314), false)));
}

TEST(MapPlan, LetsOnlyEdgesThatAreOutOfSightComeIn) {
    const MapPlan oneTile(std::array{frontYard1}, frontYard1);
    // A single tile leaves no room to move, so even a far pull ends at the start.
    EXPECT_EQ(oneTile.limited({-5000, 5000}), oneTile.start());

    const MapPlan plan(std::array{frontYard1, garage}, garage);
    EXPECT_EQ(plan.start(), Vec2(-640, 768));
    // Each axis is clamped by itself: x stays within -640 to -390 and y within 686 to 768.
    EXPECT_EQ(plan.limited({-5000, -5000}), Vec2(-640, 686));
    EXPECT_EQ(plan.limited({5000, 5000}), Vec2(-390, 768));
}

class MapScene : public SatchelFixture {
protected:
    // Relies on the sheet being the last child of the scene.
    Vec2 sheetPosition() { return stagehand().currentScene()->children().back()->position; }
};

TEST_F(MapScene, FollowsOnlyATouchThatTookHoldOfIt) {
    play("set location 35");
    openTool("map");
    play("settle");
    const Vec2 start = sheetPosition();

    play("drag 400 100 600 500");
    EXPECT_EQ(sheetPosition(), start) << "slid onto the map from above it";
    // Locks the input for 100ms, so the next drag begins while it is held.
    game().engine.director.after(100ms, [] {}).holdingBusy();
    play("drag 400 400 700 350");
    EXPECT_EQ(sheetPosition(), start) << "began while the input was locked";

    play("drag 400 400 500 370");
    EXPECT_LT((sheetPosition() - start - Vec2(100, -30)).length(), 0.01);
}

} // namespace
} // namespace vellmoor
