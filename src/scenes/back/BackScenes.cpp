/*
 * Fills the catalogue for the back grounds, the treehouse and the lab by pairing scene ids with
 * the functions that make the scenes. The makers are only declared here, so this code needs none
 * of the scene classes. addBackScenes adds them one by one, then hands the same catalogue to two
 * helpers that add scenes of their own.
 */
#include "scenes/back/BackScenes.hpp"

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

// SceneMaker names a function type, so each of these lines declares a function and not a variable.
// The definition has to sit in namespace vellmoor but outside the unnamed namespace, as makeTurret
// does, or the program will not link.
SceneMaker makeOutsideLab;
SceneMaker makeFingerprintScanner;
SceneMaker makeLab1;
SceneMaker makeAcidShelf;
SceneMaker makeInnerLabDoor;
SceneMaker makeCentrifuge;
SceneMaker makeAlarmClock;
SceneMaker makeLab2;
SceneMaker makeBaseOfTree;
SceneMaker makeGenerator;
SceneMaker makeWoodenWheelLock;
SceneMaker makeTreehouse;
SceneMaker makeFilmProjector;
SceneMaker makeMovie;
SceneMaker makePorthole;
SceneMaker makeWoodGlassPuzzle;
SceneMaker makeBridge;
SceneMaker makeBalloonHook;
SceneMaker makePond;
SceneMaker makeDryPond;
SceneMaker makeMiniGolf;
SceneMaker makeHoleInOneSign;
SceneMaker makePatio;
SceneMaker makeFastenedMat;
SceneMaker makeFlippedMat;
SceneMaker makeBackYard;
SceneMaker makeCellarLock;
SceneMaker makeDryGarden;
SceneMaker makeWetGarden;
SceneMaker makeVenusFlytrap;
SceneMaker makeStormCellar;
SceneMaker makePotatoControls;
SceneMaker makeShrinkRay;
SceneMaker makeDustyShelf;
SceneMaker makeKeyToTheCity;
SceneMaker makeOutsideWindow;
SceneMaker makeWindowPane;
SceneMaker makeGardenGrow;

// Declared by hand: if a definition's parameter changes and this line does not, the mismatch shows
// up only at linking.
void addBackPickups(SceneCatalogue& scenes);
void addGrandpaTalks(SceneCatalogue& scenes);

void addBackScenes(SceneCatalogue& scenes) {
    using enum SceneId;
    // The makers share one type, so the compiler cannot catch an id paired with the wrong one.
    // Names are no sure guide either: vm2_closeup_lab1door goes with makeInnerLabDoor, and
    // vm2_closeup_bilcolock with makeCellarLock.
    scenes.add(vm2_outsidelab, makeOutsideLab);
    scenes.add(vm2_closeup_fingerprintscanner, makeFingerprintScanner);
    scenes.add(vm2_lab1, makeLab1);
    scenes.add(vm2_closeup_acid, makeAcidShelf);
    scenes.add(vm2_closeup_lab1door, makeInnerLabDoor);
    scenes.add(vm2_closeup_centrifuge, makeCentrifuge);
    scenes.add(vm2_closeup_alarmclock, makeAlarmClock);
    scenes.add(vm2_lab2, makeLab2);
    scenes.add(vm2_baseoftree, makeBaseOfTree);
    scenes.add(vm2_closeup_generator, makeGenerator);
    scenes.add(vm2_closeup_woodenwheellock, makeWoodenWheelLock);
    scenes.add(vm2_treehouse, makeTreehouse);
    scenes.add(vm2_closeup_filmprojector, makeFilmProjector);
    scenes.add(vm2_closeup_movie, makeMovie);
    scenes.add(vm2_closeup_porthole, makePorthole);
    scenes.add(vm2_closeup_woodglasspuzzle, makeWoodGlassPuzzle);
    scenes.add(vm2_bridge, makeBridge);
    scenes.add(vm2_closeup_balloonhook, makeBalloonHook);
    scenes.add(vm2_closeup_pond, makePond);
    scenes.add(vm2_closeup_drypond, makeDryPond);
    scenes.add(vm2_minigolf, makeMiniGolf);
    scenes.add(vm2_closeup_holeinone, makeHoleInOneSign);
    scenes.add(vm2_patio, makePatio);
    scenes.add(vm2_closeup_mat1, makeFastenedMat);
    scenes.add(vm2_closeup_mat2, makeFlippedMat);
    scenes.add(vm2_backyard, makeBackYard);
    scenes.add(vm2_closeup_bilcolock, makeCellarLock);
    scenes.add(vm2_closeup_gardendry, makeDryGarden);
    scenes.add(vm2_closeup_gardenwet, makeWetGarden);
    scenes.add(vm2_closeup_venusflytrap, makeVenusFlytrap);
    scenes.add(vm2_stormcellar, makeStormCellar);
    scenes.add(vm2_closeup_potatocontrols, makePotatoControls);
    scenes.add(vm2_closeup_shrinkray, makeShrinkRay);
    scenes.add(vm2_closeup_dustyshelf, makeDustyShelf);
    scenes.add(vm2_closeup_keytothecity, makeKeyToTheCity);
    scenes.add(vm2_outsidewindow, makeOutsideWindow);
    scenes.add(vm2_closeup_windowpane, makeWindowPane);
    scenes.add(vm2_closeup_gardengrow, makeGardenGrow);

    // These add ids absent from the list above, such as vm2_closeup_tweezers and
    // vm2_closeup_grandpa1, whose scenes are built from a record of data.
    addBackPickups(scenes);
    addGrandpaTalks(scenes);
}

} // namespace vellmoor
