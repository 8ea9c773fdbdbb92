#pragma once

#include "scenes/common/GameScene.hpp"

namespace vellmoor {

struct Clouds {
    /// Centred on the scene; white where there is sky.
    std::string_view mask;
    std::string_view picture = "vm2_cloud1.png";
    /// Where the first copy starts. The second starts a picture's width to its left.
    double x = 480;
    double y = 200;
    /// To the right, each frame.
    double step = 0.4;
    /// A copy that passes this x goes back to `restart`, and turns over.
    double limit = 1504;
    double restart = -544;
    double alpha = 1;
    Blend blend = Blend::normal;
};

/// Two copies of a cloud picture follow each other across the sky until the scene's clean-up.
Group& addClouds(GameScene& scene, const Clouds& clouds);

struct Flicker {
    /// The levels of alpha that it chooses among, in hundredths.
    int dimmest = 1;
    int brightest = 50;
    Duration pause = 50ms;
    Duration change = 10ms;
};

/// The light takes one random level after another until the scene's clean-up.
void flicker(GameScene& scene, Node& light, const Flicker& style = {});

/// A curtain stirs in the draught from its window, gust after gust until the scene's clean-up: its hem swings out
/// further than its head, and each gust begins while the last is still dying down.
void billow(GameScene& scene, Image& curtain);

/// A storm beyond the windows. Every three to five seconds its glare flickers up, goes, comes back full and fades,
/// and the thunder follows the first flicker.
class Lightning {
public:
    struct Thunder {
        std::string_view sound;
        double factor = 1;
    };

    Lightning(GameScene& scene, Node& glare, Thunder thunder) : scene(scene), glare(glare), thunder(thunder) {
        glare.alpha = 0;
    }

    /// Flashes on and on until the scene's clean-up.
    void start();
    /// One flash after `pause`, heard only once the storm has started; `then` follows its fade.
    void flashAfter(Duration pause, Director::Action then = {});

private:
    void nextFlash();

    GameScene& scene;
    Node& glare;
    Thunder thunder;
    bool raging = false;
};

/// Every frame puts the object -1, 0 or +1 steps from where it stands now, in x and in y, until cancelled.
Timer shake(Director& director, Node& node, double step);

} // namespace vellmoor
