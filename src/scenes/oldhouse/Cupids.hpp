#pragma once

#include "engine/Sprite.hpp"

#include "scenes/common/Place.hpp"

namespace vellmoor {

/// The two marble cupids by the old study door. Each turns through four positions, and its bow shows one of three
/// aims, the frames of its picture sheet: lowered, level or raised. Turn after turn the bow goes level, up, level,
/// down and level again. They open the hall panel once the left one, armed, aims up and the right one aims level, as
/// on the carving in the back yard.
struct Cupids {
    enum Aim { lowered = 1, level = 2, raised = 3 };
    static constexpr int positions = 4;

    [[nodiscard]] static constexpr int turned(int position) { return (position + 1) % positions; }
    [[nodiscard]] static constexpr int aimAt(int position) {
        const int offset = 2 - (position + 3) % positions;
        return (offset < 0 ? -offset : offset) + 1;
    }
    [[nodiscard]] static constexpr bool aimedTogether(bool leftArmed, int left, int right) {
        return leftArmed && aimAt(left) == raised && aimAt(right) == level;
    }
};

/// One cupid seen close, filling the view; a tap anywhere does what that cupid does. The right one is the left one's
/// mirror image.
class CupidCloseUp : public CloseUp {
protected:
    enum class Side { left, right };

    CupidCloseUp(Game& game, Side side);

    /// The cupid at its bow's aim, in the sheet of the close-ups.
    Sprite& cupid;

    /// Turns the cupid a step and saves it; if the pair now aims as on the carving, the panel opens.
    void turn(int& position);
};

/// The cupid's sheet, three frames of its bow's aims, as the room and the close-ups show it.
Sprite& addCupid(Group& where, std::string_view sheet, Vec2 at, Vec2 frameSize, int position);

} // namespace vellmoor
