#pragma once

#include "text/Item.hpp"
#include "text/ItemName.hpp"

#include <string>
#include <vector>

namespace vellmoor {

class TextTables;

/// What the satchel holds, in the order it was found.
///
/// The save file lists items by their names in the player's language. A line that names no item is a stray: it stays
/// in the satchel, as an `Item` past the last real one, and nothing in the game accepts it.
class Inventory {
public:
    static Inventory parse(std::string_view file, const TextTables& texts);
    std::string serialize(const TextTables& texts) const;

    const std::vector<Item>& items() const { return items_; }
    std::optional<std::size_t> positionOf(Item item) const;
    bool has(Item item) const { return positionOf(item).has_value(); }

    void add(Item item) { items_.push_back(item); }
    /// These two do nothing if the item is not held.
    void remove(Item item);
    void replace(Item item, Item replacement);

    static bool isStray(Item item) { return static_cast<int>(item) > itemCount; }
    /// A stray is a plain item whatever marker it bears.
    ItemName nameOf(Item item, const TextTables& texts) const;
    /// On a change of language: strays that are items in the new one become those items, and the others are dropped.
    void resolveStrays(const TextTables& texts);

private:
    const std::string& wholeName(Item item, const TextTables& texts) const;

    std::vector<Item> items_{invBlankJournal};
    std::vector<std::string> strayNames;
};

} // namespace vellmoor
