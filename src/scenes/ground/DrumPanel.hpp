#pragma once

#include "scenes/common/Place.hpp"

#include <array>

namespace vellmoor {

/// One of the two panels by the mud room's back door.
struct Panel {
    /// Its animals, in the order their slot values name them.
    std::array<std::string_view, 3> animals;
    /// Where its drums start among the six.
    std::size_t firstDrum;
};

/// The first panel stands left of the door, the second right of it.
inline constexpr std::array<Panel, 2> drumPanels{{
    {{"goat", "horse", "rabbit"}, 0},
    {{"cow", "tiger", "pig"}, 3},
}};

/// A close look at one panel of picture drums. A tap on a drum rolls in its next animal; the turn that leaves all six
/// drums of both panels right, once the clues are in, opens the back door.
class DrumPanel : public CloseUp {
public:
    DrumPanel(Game& game, const Panel& panel);

private:
    void addDrum(Group& window, std::size_t drum);
    void turn(std::size_t drum);
    [[nodiscard]] bool doorOpens() const;
    void openDoor();
    int& shownOn(std::size_t drum) { return gameData.animalWheelPos.at(panel.firstDrum + drum); }

    Panel panel;
    std::array<Group*, 3> strips{};
};

} // namespace vellmoor
