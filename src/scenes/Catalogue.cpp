#include "scenes/Catalogue.hpp"

#include "frontend/FrontendScenes.hpp"
#include "satchel/SatchelScenes.hpp"
#include "scenes/back/BackScenes.hpp"
#include "scenes/front/FrontScenes.hpp"

namespace vellmoor {

SceneCatalogue allScenes() {
    SceneCatalogue scenes;
    addFrontendScenes(scenes);
    addSatchelScenes(scenes);
    addFrontScenes(scenes);
    addBackScenes(scenes);
    return scenes;
}

} // namespace vellmoor
