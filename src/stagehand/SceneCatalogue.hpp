#pragma once

#include "stagehand/Scene.hpp"

#include <map>

namespace vellmoor {

class Game;

/// Every scene and item view there is, by name.
class SceneCatalogue {
public:
    using Factory = std::function<std::unique_ptr<Scene>(Game&)>;

    /// Throws `std::logic_error` if the name is taken.
    void add(std::string name, Factory factory);

    /// A scene that is built as `T(game, arguments...)`.
    template <class T, class... Arguments>
    void add(std::string name, Arguments... arguments) {
        add(std::move(name),
            [=](Game& game) -> std::unique_ptr<Scene> { return std::make_unique<T>(game, arguments...); });
    }

    /// Null if there is no such scene.
    const Factory* find(std::string_view name) const;
    /// In alphabetical order.
    std::vector<std::string> names() const;

private:
    std::map<std::string, Factory, std::less<>> factories;
};

} // namespace vellmoor
