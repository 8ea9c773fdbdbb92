#pragma once

#include "engine/Director.hpp"
#include "engine/Node.hpp"

namespace vellmoor {

/// One kind of particle and how it is sent out. Rates are per second; a variation adds from 0 up to that much.
struct ParticleType {
    enum class Facing { free, motion, emitter };

    std::string picture;
    Vec2 size;
    /// The point of the picture, from its centre, that stands at the particle's place and that it turns about.
    Vec2 pivot;
    Color tint;
    Blend blend = Blend::normal;

    double perSecond = 10;
    Duration delay{};
    Duration duration = 24h;
    Duration life = 2s;
    /// Born within this distance of the source, or just at it if `onRim`.
    double radius = 0;
    bool onRim = false;

    double speed = 0;
    double speedVariation = 0;
    /// The fraction of its speed that it gains.
    double speedChange = 0;
    /// The width of the fan around the emitter's direction, in degrees.
    double spread = 0;
    /// 1 falls like a stone; below 0 it rises.
    double weight = 0;

    double alpha = 1;
    double alphaVariation = 0;
    double fadeIn = 0;
    double fadeOut = 0;
    Duration fadeOutAfter{};

    double scale = 1;
    double scaleVariation = 0;
    double scaleChange = 0;

    Facing facing = Facing::free;
    double rotationVariation = 0;
    double spin = 0;
    /// A particle that leaves this area of the emitter's coordinates ends there.
    std::optional<Bounds> area;

    struct Bounce {
        /// In the emitter's coordinates.
        Bounds area;
        /// The fraction of its speed that a particle keeps.
        double bounciness = 0.5;
    };
    /// Turns a particle back where it would cross the top or the bottom of an area, like sparks on a floor.
    std::optional<Bounce> bounce;
};

class Emitter : public Node {
public:
    Emitter(Engine& engine, std::vector<ParticleType> types);

    /// Where particles are born. Unlike `position`, moving it leaves behind those that are under way.
    Vec2 source;
    /// Degrees clockwise from straight up.
    double direction = 0;

    void start();
    /// Sends no more; the rest live out their time.
    void stop() { emitting.reset(); }
    /// Stops, and removes every particle.
    void clear();
    [[nodiscard]] std::size_t liveCount() const { return particles.size(); }

    [[nodiscard]] Bounds localBounds() const override { return {source, source}; }

private:
    struct Particle {
        std::size_t type = 0;
        Vec2 position, velocity;
        double rotation = 0, scale = 1, alpha = 1;
        Steps age{};
    };

    void drawContent(DrawList& list, const DrawState& state) const override;
    bool hitContent(Vec2 /*local*/, std::vector<Node*>& /*listeners*/) override { return false; }
    void advance();
    void emit(std::size_t typeIndex);
    /// Returns whether it lives on.
    bool age(Particle& particle) const;

    std::vector<ParticleType> types;
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<Particle> particles;
    /// How long it has been emitting.
    std::optional<Steps> emitting;
    Director director;
};

} // namespace vellmoor
