#pragma once

#include "scenes/common/Place.hpp"

namespace vellmoor {

/// Takes an exit that leads into the foyer. Once in a game, when the package is due, the doorbell rings on the way.
void goToFoyer(Place& from, Transition transition = fade, std::string_view sound = {});

} // namespace vellmoor
