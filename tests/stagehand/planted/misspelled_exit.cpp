// A scene that leads to a scene the game does not have. It must not compile: see tests/CMakeLists.txt.
#include "scenes/common/Place.hpp"

namespace vellmoor {

class Astray : public CloseUp {
public:
    explicit Astray(Game& game) : CloseUp(game, "vm2_closeup_mailbox_bg.jpg") {
        everywhere("road").onTap([this] { leave(vm2_frontyrad1); });
    }
};

} // namespace vellmoor
