#pragma once

namespace vellmoor {

/// The two ways up of the turning room, as the story keeps them: the room itself turns between them, and the back
/// hallway shows which of its floors lies down.
inline constexpr int turningRoomUpright = 1;
inline constexpr int turningRoomUpsideDown = 2;

} // namespace vellmoor
