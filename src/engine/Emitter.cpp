/*
 * Simulates particles in the emitter's own coordinates, one step per frame callback, and draws
 * each as a textured quad. `advance` first ages the living and removes the dead, then sends the
 * new ones, which are therefore first drawn where they were born. A particle refers to its type by
 * index, and `textures` runs parallel to `types`, so neither list may be reordered while particles
 * live.
 */
#include "engine/Emitter.hpp"

#include "engine/Engine.hpp"

#include <algorithm>
#include <cmath>

namespace vellmoor {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr double step = Seconds(Steps(1)).count();
// A weight of 1 adds 600 / 60 = 10 to the downward speed in each step.
constexpr double gravity = 600;

/// How many particles of a type have been due after this long.
int dueAfter(const ParticleType& type, Steps time) {
    const Seconds active = std::clamp<Seconds>(time - type.delay, 0s, type.duration);
    // Rounding up sends the first particle in the first active step: at 10 per second they come at
    // steps 1, 7 and 13. The small subtraction keeps a rounding error just above a whole number
    // from sending one early.
    return static_cast<int>(std::ceil(active.count() * type.perSecond - 1e-9));
}

} // namespace

Emitter::Emitter(Engine& engine, std::vector<ParticleType> particleTypes)
    : Node(engine), types(std::move(particleTypes)), director(engine) {
    for (const ParticleType& type : types) textures.push_back(engine.picture(type.picture));
    director.eachFrame([this] { advance(); });
}

// Delays and durations count from 0 again, while particles under way stay.
void Emitter::start() { emitting = Steps(0); }

void Emitter::clear() {
    stop();
    particles.clear();
}

void Emitter::advance() {
    // The greatest age marks the dead for the removal below.
    for (Particle& particle : particles)
        if (!age(particle)) particle.age = Steps::max();
    std::erase_if(particles, [](const Particle& particle) { return particle.age == Steps::max(); });
    if (!emitting) return;

    const Steps before = (*emitting)++;
    // Sends the difference between the totals before and after this step, so fractions carry over:
    // 300 per second gives 5 a step.
    for (std::size_t index = 0; index < types.size(); ++index)
        for (int sent = dueAfter(types[index], before); sent < dueAfter(types[index], *emitting); ++sent) emit(index);
}

void Emitter::emit(std::size_t typeIndex) {
    const ParticleType& type = types[typeIndex];
    Random& random = engine.random;
    // The square root spreads births evenly over the disc: a draw of 0.25 gives half the radius,
    // and that inner circle holds a quarter of the area.
    const double distance = type.radius * (type.onRim ? 1 : std::sqrt(random.real(0, 1)));
    const Vec2 offset = Vec2(distance, 0).rotated(random.real(0, 360));
    // Facing the emitter means flying towards the source, whatever `direction` and `spread` say: a
    // particle born to its right has angle 0, so heading -90, which is left.
    const double heading = type.facing == ParticleType::Facing::emitter
                               ? offset.angle() - 90
                               : direction + random.real(-type.spread / 2, type.spread / 2);
    const double speed = type.speed + random.real(0, type.speedVariation);
    particles.push_back({.type = typeIndex,
                         .position = source + offset,
                         .velocity = Vec2(0, -speed).rotated(heading),
                         .rotation = heading + random.real(0, type.rotationVariation),
                         .scale = type.scale + random.real(0, type.scaleVariation),
                         .alpha = type.alpha + random.real(0, type.alphaVariation)});
}

bool Emitter::age(Particle& particle) const {
    const ParticleType& type = types[particle.type];
    ++particle.age;
    // Speeds are per second, hence the factor `step`: a `speedChange` of -0.6 keeps 0.99 of the
    // speed each step.
    particle.velocity = particle.velocity * (1 + type.speedChange * step) + Vec2(0, type.weight * gravity * step);
    particle.position += particle.velocity * step;
    if (type.bounce) {
        const Bounds& box = type.bounce->area;
        const double y = particle.position.y;
        if (particle.position.x >= box.min.x && particle.position.x <= box.max.x && (y < box.min.y || y > box.max.y)) {
            // Put back on the edge, or it could still be outside in the next step and be turned
            // round again.
            particle.position.y = std::clamp(y, box.min.y, box.max.y);
            particle.velocity.y *= -type.bounce->bounciness;
        }
    }
    particle.scale += type.scaleChange * step;
    if (type.facing == ParticleType::Facing::motion) particle.rotation = particle.velocity.angle() + 90;
    else particle.rotation += type.spin * step;

    // Until the fade-out begins, `fadeIn` applies. Only a fading particle dies of zero alpha, so
    // one may be born invisible and fade in.
    const bool fading = type.fadeOut > 0 && particle.age > type.fadeOutAfter;
    particle.alpha = std::min(1.0, particle.alpha + (fading ? -type.fadeOut : type.fadeIn) * step);
    return particle.age < type.life && particle.scale > 0 && !(fading && particle.alpha <= 0) &&
           (!type.area || type.area->contains(particle.position));
}

void Emitter::drawContent(DrawList& list, const DrawState& state) const {
    constexpr Corners unit{{-0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}, {0.5, -0.5}};
    for (const Particle& particle : particles) {
        const ParticleType& type = types[particle.type];
        // A particle whose picture is missing still lives and counts, but is not drawn.
        if (!textures[particle.type]) continue;
        // Read from right to left: the unit square is sized and shifted to bring the pivot to the
        // origin, then scaled, turned and moved into place.
        const Transform placed = Transform::of(particle.position, particle.rotation, {particle.scale, particle.scale}) *
                                 Transform::of(-type.pivot, 0, type.size);
        list.push_back({.corners = (state.transform * placed)(unit),
                        .size = type.size,
                        .texture = textures[particle.type],
                        .tint = type.tint,
                        .alpha = state.alpha * particle.alpha,
                        .blend = type.blend,
                        .masks = state.masks});
    }
}

} // namespace vellmoor
