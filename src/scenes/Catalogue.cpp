/*
 * Fills one local catalogue by passing it by reference to the function of each scene group, then
 * returns it by value. A new group needs its own call here to be part of the result.
 */
#include "scenes/Catalogue.hpp"

#include "frontend/EndingScenes.hpp"
#include "frontend/FrontendScenes.hpp"
#include "satchel/SatchelScenes.hpp"
#include "scenes/attic/AtticScenes.hpp"
#include "scenes/back/BackScenes.hpp"
#include "scenes/front/FrontScenes.hpp"
#include "scenes/ground/GroundScenes.hpp"
#include "scenes/oldhouse/OldHouseScenes.hpp"
#include "scenes/upper/UpperScenes.hpp"

namespace vellmoor {

SceneCatalogue allScenes() {
    SceneCatalogue scenes;
    addFrontendScenes(scenes);
    addSatchelScenes(scenes);
    addFrontScenes(scenes);
    addBackScenes(scenes);
    addGroundScenes(scenes);
    addUpperScenes(scenes);
    addAtticScenes(scenes);
    addOldHouseScenes(scenes);
    addEndingScenes(scenes);
    return scenes;
}

} // namespace vellmoor
