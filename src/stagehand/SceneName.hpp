#pragma once

#include <string>
#include <string_view>

/// What a scene's name says about it.
namespace vellmoor::scene_name {

/// Somewhere that a saved game can continue.
bool isRoom(std::string_view name);
bool isCloseUp(std::string_view name);
/// The close-ups that play out and lead on by themselves have no back button.
bool hasBackButton(std::string_view name);
/// The journal, the map and the hint guide, which close back to the scene that they were opened over.
bool isSatchelTool(std::string_view name);
/// The last scenes of the ending, shown without the HUD.
bool isFinale(std::string_view name);
bool isItemView(std::string_view name);

/// The view of the super item with this number.
std::string ofItemView(int number);

/// Whatever their case.
bool areSame(std::string_view one, std::string_view other);

} // namespace vellmoor::scene_name
