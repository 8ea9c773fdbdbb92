#include "stagehand/SceneCatalogue.hpp"

#include <stdexcept>

namespace vellmoor {

void SceneCatalogue::add(std::string name, Factory factory) {
    if (find(name)) throw std::logic_error("two scenes are named " + name);
    factories.emplace(std::move(name), std::move(factory));
}

const SceneCatalogue::Factory* SceneCatalogue::find(std::string_view name) const {
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : &found->second;
}

std::vector<std::string> SceneCatalogue::names() const {
    std::vector<std::string> all;
    for (const auto& [name, factory] : factories) all.push_back(name);
    return all;
}

} // namespace vellmoor
