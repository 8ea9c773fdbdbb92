#include "scenes/back/BackScenes.hpp"

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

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

void addBackPickups(SceneCatalogue& scenes);
void addGrandpaTalks(SceneCatalogue& scenes);

void addBackScenes(SceneCatalogue& scenes) {
    scenes.add("vm2_outsidelab", makeOutsideLab);
    scenes.add("vm2_closeup_fingerprintscanner", makeFingerprintScanner);
    scenes.add("vm2_lab1", makeLab1);
    scenes.add("vm2_closeup_acid", makeAcidShelf);
    scenes.add("vm2_closeup_lab1door", makeInnerLabDoor);
    scenes.add("vm2_closeup_centrifuge", makeCentrifuge);
    scenes.add("vm2_closeup_alarmclock", makeAlarmClock);
    scenes.add("vm2_lab2", makeLab2);
    scenes.add("vm2_baseoftree", makeBaseOfTree);
    scenes.add("vm2_closeup_generator", makeGenerator);
    scenes.add("vm2_closeup_woodenwheellock", makeWoodenWheelLock);
    scenes.add("vm2_treehouse", makeTreehouse);
    scenes.add("vm2_closeup_filmprojector", makeFilmProjector);
    scenes.add("vm2_closeup_movie", makeMovie);
    scenes.add("vm2_closeup_porthole", makePorthole);
    scenes.add("vm2_closeup_woodglasspuzzle", makeWoodGlassPuzzle);

    addBackPickups(scenes);
    addGrandpaTalks(scenes);
}

} // namespace vellmoor
