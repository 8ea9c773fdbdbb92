#pragma once

namespace vellmoor {

/// A scene within reach of the garage door opener. The opener's view looks for this on the current scene, saves the
/// door's new state in its tap, and then lets the scene show the door moving there.
class GarageDoor {
public:
    virtual void openGarageDoor1() = 0;
    virtual void closeGarageDoor1() = 0;

protected:
    ~GarageDoor() = default;
};

} // namespace vellmoor
