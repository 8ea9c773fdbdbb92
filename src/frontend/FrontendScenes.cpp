/*
 * Enters the splash, the menus and the story by their maker functions, which are defined
 * elsewhere, and the instructions pages by their class.
 */
#include "frontend/FrontendScenes.hpp"

#include "frontend/InstructionsPage.hpp"

namespace vellmoor {

SceneMaker makeSplash;
SceneMaker makeTitle;
SceneMaker makeMainMenu;
SceneMaker makeOptions;
SceneMaker makeSelectLanguage;
SceneMaker makeOtherGames;
SceneMaker makeCredits;
SceneMaker makeStory;

void addFrontendScenes(SceneCatalogue& scenes) {
    using enum SceneId;
    scenes.add(tolk, makeSplash);
    scenes.add(title, makeTitle);
    scenes.add(mainmenu, makeMainMenu);
    scenes.add(options, makeOptions);
    scenes.add(selectlanguage, makeSelectLanguage);
    scenes.add(othergames, makeOtherGames);
    scenes.add(credits2, makeCredits);
    scenes.add(vm2_story, makeStory);
    // One class serves all the pages: `page` picks the scene's id and is also handed on for the
    // constructor, which counts from 1 too.
    for (int page = 1; page <= Hud::totalInstructionsPages; ++page)
        scenes.add<InstructionsPage>(instructionsPageScene(page), page);
}

} // namespace vellmoor
