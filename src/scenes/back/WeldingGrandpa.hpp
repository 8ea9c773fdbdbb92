#pragma once

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

/// Grandpa on his rolling chair, dabbing at his work with a welder until he is interrupted.
class WeldingGrandpa : public Group {
public:
    WeldingGrandpa(Engine& engine, GameScene& scene);

    /// The spark dies, and his arm comes to rest.
    void lowerWelder();

private:
    static constexpr Vec2 elbow{8, -50};

    void weld();

    GameScene& scene;
    Image& body = addImage("vm2_lab1_grandpa1.jpg");
    Image& welder = addImage("vm2_lab1_grandpa1welder.jpg", elbow);
    Image& spark = addImage("vm2_lab1_weldinglight.png", {96, -125});
    Timer nextWeld;
};

} // namespace vellmoor
