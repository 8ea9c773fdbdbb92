#pragma once

#include "engine/Director.hpp"
#include "engine/Group.hpp"
#include "runtime/JournalPage.hpp"

#include <utility>

namespace vellmoor {

/// A room, a close-up, a menu or an item view. Every visit builds a new one from the saved state.
///
/// It is the group of all that it shows and the director of all that it starts, so its animations, timers and
/// listeners may capture `this`: they end when it is destroyed, at the end of the transition that replaces it.
class Scene : public Group, public Director {
public:
    explicit Scene(Engine& engine) : Group(engine), Director(engine) {}

    /// The scene is on its way out. Only the first call counts.
    void cleanUp() {
        if (!std::exchange(isCleanedUp, true)) onCleanUp();
    }

    /// The change to this scene has been accepted, and the scene built: it is about to come in.
    virtual void comeIn() {}

    /// The HUD's arrows ask a page of the journal to turn over to another.
    virtual void goToNextJournalPage(JournalPage) {}
    virtual void goToPrevJournalPage(JournalPage) {}

protected:
    /// Stops what must not play on through the transition, or would outlast the scene, such as a looping sound.
    virtual void onCleanUp() {}

private:
    bool isCleanedUp = false;
};

} // namespace vellmoor
