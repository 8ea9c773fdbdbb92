#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vellmoor {

/// Everything the story remembers, as plain members: `gameData.mailboxOpened`, `gameData.falconTurns[0]`.
/// A default-constructed one is a new game. The members are listed in StorySlots.inc.
struct GameData {
#define SLOT(line, Type, name, range, newGameValue) Type name = newGameValue;
#define RUN(firstLine, lastLine, Type, name, range, ...) std::array<Type, lastLine - firstLine + 1> name{__VA_ARGS__};
#include "runtime/StorySlots.inc"
#undef SLOT
#undef RUN

    /// Reads a saved game. Whatever is missing or impossible keeps its new-game value.
    static GameData parse(std::string_view file);
    std::string serialize() const;

    /// A slot's value as the file would hold it, or nothing if no slot has that name. The slots of a run carry their
    /// piece's number before the last word: `falconTurns[0]` is "falcon1Turns".
    std::optional<std::string> get(std::string_view slotName) const;

    /// False, and nothing changes, if there is no such slot or it cannot hold that value.
    bool set(std::string_view slotName, std::string_view value);

    bool operator==(const GameData&) const = default;
};

} // namespace vellmoor
