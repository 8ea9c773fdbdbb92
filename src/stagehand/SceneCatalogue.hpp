#pragma once

#include "stagehand/Scene.hpp"
#include "stagehand/SceneId.hpp"

#include <map>
#include <vector>

namespace vellmoor {

class Game;

/// The makers of every scene and item view that is built.
class SceneCatalogue {
public:
    using Factory = std::function<std::unique_ptr<Scene>(Game&)>;

    /// Throws `std::logic_error` if the scene has a maker already.
    void add(SceneId scene, Factory factory);

    /// A scene that is built as `T(game, arguments...)`.
    template <class T, class... Arguments>
    void add(SceneId scene, Arguments... arguments) {
        add(scene, [=](Game& game) -> std::unique_ptr<Scene> { return std::make_unique<T>(game, arguments...); });
    }

    /// Null if the scene is not built.
    const Factory* find(SceneId scene) const;
    /// In the alphabetical order of their names.
    std::vector<SceneId> built() const;

private:
    std::map<SceneId, Factory> factories;
};

} // namespace vellmoor
