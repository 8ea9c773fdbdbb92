#pragma once

#include <optional>
#include <string_view>

namespace vellmoor {

/// An item's whole name taken apart. A whole name may end, after one blank, in a marker or a digit:
/// "garden gnome *1*" opens item view 1, "teddy bear *1$" has special icon 1, and "old coin 2" is the second of two
/// items that look alike.
struct ItemName {
    std::string_view shown;         ///< What the player reads: a view into the whole name, without its ending.
    std::optional<int> itemView;    ///< Set for a super item.
    std::optional<int> specialIcon; ///< Set for an item whose icon is not on the common sheet.
    std::optional<int> lookAlike;

    static ItemName parse(std::string_view wholeName);

    bool operator==(const ItemName&) const = default;
};

} // namespace vellmoor
