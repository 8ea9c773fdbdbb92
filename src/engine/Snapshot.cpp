/*
 * Draws `content` into the quad's own draw list, moved by half the size so that the group's origin
 * falls at the centre.
 */
#include "engine/Snapshot.hpp"

namespace vellmoor {

Snapshot::Snapshot(Engine& engine, Vec2 size) : Shape(engine, size), content(engine) { content.holder = this; }

bool Snapshot::fill(Quad& quad) const {
    content.draw(quad.content.emplace(), {.transform = {.origin = size / 2}});
    return !quad.content->empty();
}

} // namespace vellmoor
