#include "scenes/oldhouse/FalconShelf.hpp"

namespace vellmoor {

// Views are compared, not turns: turns 0 and 2 both show view 4.
bool FalconShelf::showsCode() const {
    for (int falcon = 0; falcon < falcons; ++falcon)
        if (viewOf(falcon) != code.at(falcon)) return false;
    return true;
}

} // namespace vellmoor
