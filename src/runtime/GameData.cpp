#include "runtime/GameData.hpp"

#include "runtime/SaveText.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>
#include <vector>

namespace vellmoor {
namespace {

/// The values that a slot can hold.
struct Range {
    double lowest = std::numeric_limits<double>::lowest();
    double highest = std::numeric_limits<double>::max();
    int step = 0;
    bool isPermutation = false; ///< A board: each of 1 to n is in exactly one slot of the run.

    bool holds(double value) const {
        return lowest <= value && value <= highest && (step == 0 || std::fmod(value, step) == 0);
    }
};

constexpr Range anything{};
constexpr Range rightAngles{.lowest = 0, .highest = 270, .step = 90};
constexpr Range permutation{.isPermutation = true};
constexpr Range within(double lowest, double highest) { return {.lowest = lowest, .highest = highest}; }

/// One slot of one GameData.
struct Slot {
    std::size_t line;
    std::string_view member;
    std::size_t piece; ///< From 1 within a run; otherwise 0.
    std::variant<bool*, int*, double*> value;
    Range range;

    std::string name() const {
        std::string result(member);
        if (piece > 0) result.insert(result.find_last_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::to_string(piece));
        return result;
    }

    std::string get() const {
        return std::visit([](const auto* held) { return save_text::spell(*held); }, value);
    }

    bool set(std::string_view text) const {
        const auto assign = [&]<class T>(T* held) {
            const auto parsed = save_text::parse<T>(text);
            if (!parsed || !range.holds(*parsed)) return false;
            *held = *parsed;
            return true;
        };
        return std::visit(assign, value);
    }
};

template <class T, std::size_t size>
void addRun(std::vector<Slot>& slots, std::size_t line, std::string_view name, std::array<T, size>& run, Range range) {
    if (range.isPermutation) range = within(1, size);
    for (std::size_t i = 0; i < size; ++i) slots.push_back({line + i, name, i + 1, &run[i], range});
}

std::vector<Slot> slotsOf(GameData& data) {
    std::vector<Slot> slots;
#define SLOT(line, Type, name, range, newGameValue) slots.push_back({line, #name, 0, &data.name, range});
#define RUN(firstLine, lastLine, Type, name, range, ...) addRun(slots, firstLine, #name, data.name, range);
#include "runtime/StorySlots.inc"
#undef SLOT
#undef RUN
    return slots;
}

std::optional<Slot> slotNamed(GameData& data, std::string_view name) {
    const auto slots = slotsOf(data);
    const auto found = std::ranges::find(slots, name, &Slot::name);
    return found == slots.end() ? std::nullopt : std::optional(*found);
}

/// A board with a piece missing or doubled could never be solved, so it starts again.
void mendBoards(GameData& data) {
    constexpr GameData newGame;
#define SLOT(...)
#define RUN(firstLine, lastLine, Type, name, range, ...)                                                               \
    if (range.isPermutation && !std::ranges::is_permutation(data.name, newGame.name)) data.name = newGame.name;
#include "runtime/StorySlots.inc"
#undef SLOT
#undef RUN
}

/// The glow panel's centre turns only once the glow tile is in it. Read back upright before that, the panel could be
/// won without the tile, and the steps that lead to the tile would wait for ever.
void mendGlowPanel(GameData& data) {
    constexpr GameData newGame;
    int& centre = data.glowTileTurns[4];
    if (!data.glowCentreTilePlaced && centre == 0) centre = newGame.glowTileTurns[4];
}

} // namespace

GameData GameData::parse(std::string_view file) {
    GameData data;
    const auto lines = save_text::lines(file);
    for (const Slot& slot : slotsOf(data))
        if (slot.line <= lines.size()) slot.set(lines[slot.line - 1]);
    mendBoards(data);
    mendGlowPanel(data);
    return data;
}

std::string GameData::serialize() const {
    GameData copy = *this;
    std::string file;
    for (const Slot& slot : slotsOf(copy)) file += slot.get() + '\n';
    return file;
}

std::optional<std::string> GameData::get(std::string_view slotName) const {
    GameData copy = *this;
    const auto slot = slotNamed(copy, slotName);
    return slot ? std::optional(slot->get()) : std::nullopt;
}

bool GameData::set(std::string_view slotName, std::string_view value) {
    const auto slot = slotNamed(*this, slotName);
    return slot && slot->set(value);
}

} // namespace vellmoor
