#include "runtime/Inventory.hpp"

#include "runtime/SaveText.hpp"
#include "text/TextTables.hpp"

#include <algorithm>

namespace vellmoor {
namespace {

// Every entry becomes an icon and a label, so a damaged file must not be believed without limit.
constexpr std::size_t mostEntries = 2 * itemCount;
constexpr std::size_t longestStrayName = 120;

} // namespace

Inventory Inventory::parse(std::string_view file, const TextTables& texts) {
    Inventory inventory;
    inventory.items_.clear();
    for (const std::string_view line : save_text::lines(file)) {
        if (inventory.items_.size() == mostEntries) break;
        if (const auto item = texts.itemNamed(line)) {
            inventory.add(*item);
        } else if (!line.empty() && line.size() <= longestStrayName) {
            inventory.strayNames.emplace_back(line);
            inventory.add(static_cast<Item>(itemCount + inventory.strayNames.size()));
        }
    }
    return inventory;
}

std::string Inventory::serialize(const TextTables& texts) const {
    std::string file;
    for (const Item item : items_) file += wholeName(item, texts) + '\n';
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
    if (const auto position = positionOf(item)) items_[*position] = replacement;
}

ItemName Inventory::nameOf(Item item, const TextTables& texts) const {
    ItemName name = ItemName::parse(wholeName(item, texts));
    if (isStray(item)) name.itemView = name.specialIcon = std::nullopt;
    return name;
}

void Inventory::resolveStrays(const TextTables& texts) {
    for (Item& item : items_)
        if (isStray(item)) item = texts.itemNamed(wholeName(item, texts)).value_or(item);
    std::erase_if(items_, isStray);
}

const std::string& Inventory::wholeName(Item item, const TextTables& texts) const {
    return isStray(item) ? strayNames.at(static_cast<std::size_t>(item) - itemCount - 1) : texts.wholeName(item);
}

} // namespace vellmoor
