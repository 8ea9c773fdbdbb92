/*
 * Enters the satchel's scenes in the catalogue, each id with a factory that builds its scene from
 * the game. The item views, the guide and the map pass their makers directly. The two solutions go
 * through `playing`, which centres and starts them, and the journal pages through a lambda that
 * supplies the page.
 */
#include "satchel/SatchelScenes.hpp"

#include "satchel/AnimatedSolution.hpp"

namespace vellmoor {

// `SceneMaker` is a function type, so these lines declare functions, not variables. A definition
// such as `makeMap` must keep the same name, namespace and signature, or the program does not
// link.
SceneMaker makeGnomeView;
SceneMaker makeRustedStoneView;
SceneMaker makeStickerAlbumView;
SceneMaker makeMailerView;
SceneMaker makeLotteryTicketView;
SceneMaker makeGarageOpenerView;
SceneMaker makeTrophyView;
SceneMaker makeMicroscopeView;
SceneMaker makeFishFoodView;
SceneMaker makeTricycleView;
SceneMaker makeToothpickBoxView;
SceneMaker makeMagicFishView;
SceneMaker makeHollowBookView;
SceneMaker makePencilView;
SceneMaker makePhotographView;
SceneMaker makeMagnetView;
SceneMaker makeLogView;
SceneMaker makePaintThinnerView;
SceneMaker makeMechanicalMouseView;
SceneMaker makeOilcanView;
SceneMaker makeHintGuide;
SceneMaker makeMap;
SolutionMaker makeStarSolution;
SolutionMaker makeLightLoopSolution;
std::unique_ptr<Scene> makeJournal(Game& game, JournalPage page);

namespace {

/// The guide shows only still pictures, so nothing in the game opens an animated one. As a scene it can be looked at.
SceneCatalogue::Factory playing(SolutionMaker& make) {
    // The captured reference is to a function, which outlives this call. The return type is
    // spelled out because `solution` points to an `AnimatedSolution` and has to become a pointer
    // to `Scene`.
    return [&make](Game& game) -> std::unique_ptr<Scene> {
        auto solution = make(game);
        // The solutions lay out their parts around zero, so they are moved to the middle.
        solution->position = sceneCentre;
        solution->startAnimation();
        return solution;
    };
}

} // namespace

void addSatchelScenes(SceneCatalogue& scenes) {
    using enum SceneId;
    scenes.add(inventorypop_1, makeGnomeView);
    scenes.add(inventorypop_2, makeRustedStoneView);
    scenes.add(inventorypop_3, makeStickerAlbumView);
    scenes.add(inventorypop_4, makeMailerView);
    scenes.add(inventorypop_5, makeLotteryTicketView);
    scenes.add(inventorypop_6, makeGarageOpenerView);
    scenes.add(inventorypop_7, makeTrophyView);
    scenes.add(inventorypop_8, makeMicroscopeView);
    scenes.add(inventorypop_9, makeFishFoodView);
    scenes.add(inventorypop_10, makeTricycleView);
    scenes.add(inventorypop_11, makeToothpickBoxView);
    scenes.add(inventorypop_12, makeMagicFishView);
    scenes.add(inventorypop_13, makeHollowBookView);
    scenes.add(inventorypop_14, makePencilView);
    scenes.add(inventorypop_15, makePhotographView);
    scenes.add(inventorypop_16, makeMagnetView);
    scenes.add(inventorypop_17, makeLogView);
    scenes.add(inventorypop_18, makePaintThinnerView);
    scenes.add(inventorypop_19, makeMechanicalMouseView);
    scenes.add(inventorypop_20, makeOilcanView);

    scenes.add(hints, makeHintGuide);
    scenes.add(hint_78, playing(makeStarSolution));
    scenes.add(hint_95, playing(makeLightLoopSolution));
    scenes.add(map, makeMap);
    for (int number = 1; number <= static_cast<int>(JournalPage::page9); ++number) {
        const JournalPage page{number};
        // The lambda copies `page`, which is gone after each pass of the loop.
        scenes.add(journalPageScene(page), [page](Game& game) { return makeJournal(game, page); });
    }
}

} // namespace vellmoor
