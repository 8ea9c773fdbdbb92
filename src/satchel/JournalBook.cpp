/*
 * Builds the picture names of the journal's halves and places them at the spine.
 */
#include "satchel/JournalBook.hpp"

#include <fmt/format.h>

namespace vellmoor {

std::string forSide(std::string_view pattern, PageSide side) {
    return fmt::format(fmt::runtime(pattern), side == PageSide::left ? "left" : "right");
}

Image& addJournalPage(Group& group, JournalPage page, PageSide side) {
    Image& image = group.addImage("journal_" + pageId(page) + forSide("_{}.jpg", side), footOfSpine);
    // Anchored at its inner bottom corner, so both halves share one point.
    image.anchor = {side == PageSide::left ? 1 : 0, 1};
    return image;
}

} // namespace vellmoor
