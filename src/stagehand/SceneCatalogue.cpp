/*
 * Keeps one maker for each scene id, refusing a second, and hands out pointers into its map, which
 * later additions leave valid.
 */
#include "stagehand/SceneCatalogue.hpp"

#include <algorithm>
#include <stdexcept>

namespace vellmoor {

void SceneCatalogue::add(SceneId scene, Factory factory) {
    if (!factories.try_emplace(scene, std::move(factory)).second)
        throw std::logic_error("two makers for the scene " + std::string(nameOf(scene)));
}

const SceneCatalogue::Factory* SceneCatalogue::find(SceneId scene) const {
    const auto found = factories.find(scene);
    return found == factories.end() ? nullptr : &found->second;
}

std::vector<SceneId> SceneCatalogue::built() const {
    std::vector<SceneId> all;
    for (const auto& [scene, factory] : factories) all.push_back(scene);
    // The map runs in the order of the ids' values, so the names need a sort of their own.
    std::ranges::sort(all, {}, nameOf);
    return all;
}

} // namespace vellmoor
