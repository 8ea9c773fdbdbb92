#pragma once

namespace vellmoor {

/// A scene within reach of the garage door opener. The opener's view looks for this on the current scene.
class GarageDoor {
public:
    virtual void openGarageDoor1() = 0;
    virtual void closeGarageDoor1() = 0;

protected:
    ~GarageDoor() = default;
};

} // namespace vellmoor
