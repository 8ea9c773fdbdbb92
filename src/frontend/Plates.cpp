/*
 * Builds the two parts laid over a painted plate: a hidden glow that takes touches, and its words.
 */
#include "frontend/Plates.hpp"

namespace vellmoor {

Image& addGlow(Group& group, std::string scriptName, std::string_view picture, Vec2 at) {
    Image& glow = group.addImage(picture, at);
    glow.name = std::move(scriptName);
    glow.blend = Blend::add;
    glow.hitTestable = true;
    glow.hide();
    return glow;
}

Label& addInscription(Group& group, std::string_view words, const TextStyle& style, Vec2 at, Vec2 plateSize) {
    // Taken off the width as a whole: a plate 300 wide leaves 250 for words.
    constexpr Vec2 rim{50, 0};
    Label& label = group.addLabel(words, style, at);
    label.tint = black;
    label.shrinkToFit(plateSize - rim);
    return label;
}

} // namespace vellmoor
