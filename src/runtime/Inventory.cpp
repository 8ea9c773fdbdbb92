/*
 * Keeps the satchel as a plain list whose order is the order on screen and in the file, one name a
 * line. Both directions go through the same text tables, so a file reads back only with the
 * language it was written in.
 */
#include "runtime/Inventory.hpp"

#include "runtime/SaveText.hpp"
#include "text/TextTables.hpp"

#include <algorithm>

namespace vellmoor {

Inventory Inventory::parse(std::string_view file, const TextTables& texts) {
    Inventory inventory;
    // The new inventory already holds the blank journal, so the journal's own line counts as a
    // duplicate and is skipped.
    for (const std::string_view line : save_text::lines(file))
        if (const auto item = texts.itemNamed(line); item && !inventory.has(*item)) inventory.add(*item);
    return inventory;
}

std::string Inventory::serialize(const TextTables& texts) const {
    std::string file;
    for (const Item item : items_) file += texts.wholeName(item) + '\n';
    return file;
}

std::optional<std::size_t> Inventory::positionOf(Item item) const {
    const auto found = std::ranges::find(items_, item);
    if (found == items_.end()) return std::nullopt;
    return found - items_.begin();
}

void Inventory::remove(Item item) {
    if (const auto found = std::ranges::find(items_, item); found != items_.end()) items_.erase(found);
}

void Inventory::replace(Item item, Item replacement) {
    // Overwrites in place, so the replacement keeps the old item's position.
    if (const auto position = positionOf(item)) items_[*position] = replacement;
}

ItemName Inventory::nameOf(Item item, const TextTables& texts) const { return ItemName::parse(texts.wholeName(item)); }

} // namespace vellmoor
