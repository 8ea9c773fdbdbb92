#pragma once

#include "text/Item.hpp"
#include "text/ItemName.hpp"

#include <string>
#include <vector>

namespace vellmoor {

class TextTables;

/// What the satchel holds, in the order it was found: first the blank journal, then each item at most once.
///
/// The save file lists items by their names in the player's language. A damaged file is read to a satchel of that
/// kind: a line that names no item of the language's table, or an item already held, is passed over.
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

    ItemName nameOf(Item item, const TextTables& texts) const;

private:
    std::vector<Item> items_{invBlankJournal};
};

} // namespace vellmoor
