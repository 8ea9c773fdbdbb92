#pragma once

#include "satchel/SatchelScenes.hpp"
#include "support/StandInGame.hpp"

namespace vellmoor {

/// The real satchel tools, over an empty room.
class SatchelFixture : public StandInGame {
protected:
    SatchelFixture() : StandInGame(satchelScenes()) {}

    /// Opens the map or the guide by its button.
    void openTool(const std::string& button) { play("tap satchel\n wait 300\n tap " + button); }

private:
    static SceneCatalogue satchelScenes() {
        SceneCatalogue scenes;
        addSatchelScenes(scenes);
        return scenes;
    }
};

} // namespace vellmoor
