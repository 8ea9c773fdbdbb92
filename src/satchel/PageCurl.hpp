#pragma once

#include "satchel/JournalBook.hpp"

namespace vellmoor {

/// A leaf of the journal in mid-turn, laid over the page that is being left.
///
/// The leaf is folded along a slanting line, whose foot runs along the book's bottom edge from the outer corner to the
/// spine. Outside the fold the new page shows; inside it lies the back of the leaf, which is the new page's other half.
class PageCurl : public Group {
public:
    /// The leaf on the side `lifted` turns over, and opens `page`.
    PageCurl(Engine& engine, JournalPage page, PageSide lifted);

    /// From the spine to the fold's foot: a page's width at the start, and 0 at the end.
    double reach = journalPageSize.x;

    /// Lays everything out for the present `reach`.
    void fold();

private:
    /// 1 if the right leaf is lifted, -1 if the left.
    double outward;

    Group& revealed = addGroup();
    Group& shadowLayer = addGroup();
    Group& leafLayer = addGroup();
    Group& shineLayer = addGroup();
    Image& shadow;
    Image& leaf;
    Image& shine;
};

} // namespace vellmoor
