#pragma once

#include "engine/Group.hpp"
#include "runtime/JournalPage.hpp"

namespace vellmoor {

/// A half of the open journal. Its value is its direction from the spine.
enum class PageSide { left = -1, right = 1 };

constexpr PageSide opposite(PageSide side) { return side == PageSide::left ? PageSide::right : PageSide::left; }

inline constexpr Vec2 journalPageSize{394, 612};
inline constexpr Vec2 footOfSpine{480, 627};

/// `pattern` with "left" or "right" in place of its "{}".
std::string forSide(std::string_view pattern, PageSide side);

/// Lays a half of a page in the book.
Image& addJournalPage(Group& group, JournalPage page, PageSide side);

} // namespace vellmoor
