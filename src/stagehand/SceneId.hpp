#pragma once

#include "runtime/JournalPage.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vellmoor {

/// What a scene is to the scene manager and the HUD.
enum class SceneKind : std::uint8_t {
    /// A place on the map, where a saved game continues.
    room,
    /// A scene that plays out and leads on by itself, where a saved game continues too (the doorbell, the vortexes).
    cutScene,
    /// A nearer look at something in a room; the HUD's back button returns to the room.
    closeUp,
    /// A close-up that plays out and leads on by itself, so it has no back button.
    closeUpWithoutBack,
    /// A scene of the ending chain, which a saved game does not continue.
    ending,
    /// The ending's last scenes, shown with the HUD in menu mode.
    finale,
    /// The front end: the splash, title, menus, instructions, credits and the opening story.
    menu,
    /// The journal's pages, the map and the hint guide, which close back to the scene that they were opened over.
    satchelTool,
    /// Shown over a scene rather than in its place: the super items' views and the animated solutions.
    view,
};

/// Every scene of the game, built or not yet. The ids are spelled as the scenes' names.
enum class SceneId : std::uint16_t {
#define VELLMOOR_SCENE(id, kind) id,
#include "stagehand/SceneList.inc"
#undef VELLMOOR_SCENE
};

inline constexpr SceneId firstRoom = SceneId::vm2_frontyard1;

std::string_view nameOf(SceneId scene);
SceneKind kindOf(SceneId scene);
/// Whatever its case, as a saved game or a script names it.
std::optional<SceneId> sceneNamed(std::string_view name);
/// In the order of their list.
std::span<const SceneId> allSceneIds();

/// Where a saved game continues.
constexpr bool isRemembered(SceneKind kind) { return kind == SceneKind::room || kind == SceneKind::cutScene; }
constexpr bool isCloseUp(SceneKind kind) { return kind == SceneKind::closeUp || kind == SceneKind::closeUpWithoutBack; }
constexpr bool hasBackButton(SceneKind kind) { return kind == SceneKind::closeUp; }
constexpr bool putsHudInMenuMode(SceneKind kind) { return kind == SceneKind::finale; }

/// The view of the super item with this number, 1 to 20.
SceneId itemViewScene(int number);
SceneId journalPageScene(JournalPage page);
/// The page of instructions with this number, 1 to 8.
SceneId instructionsPageScene(int number);

} // namespace vellmoor
