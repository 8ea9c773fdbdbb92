#include "satchel/PageCurl.hpp"

#include "runtime/Screen.hpp"

#include <algorithm>

namespace vellmoor {
namespace {

/// Near the spine the fold snaps almost upright, as a leaf does when it drops.
double snapped(double lean) { return lean > 8 ? lean : std::min(lean, 3.0); }

void place(auto& thing, Vec2 at, double rotation) {
    thing.position = at;
    thing.rotation = rotation;
}

} // namespace

PageCurl::PageCurl(Engine& engine, JournalPage page, PageSide lifted)
    : Group(engine), outward(static_cast<int>(lifted)),
      shadow(shadowLayer.addImage(forSide("pageflip_shadow{}.png", lifted))),
      leaf(addJournalPage(leafLayer, page, opposite(lifted))),
      shine(shineLayer.addImage(forSide("pageflip_highlight{}.png", lifted))) {
    addJournalPage(revealed, page, lifted);

    setMask("journalgroupmask.png", sceneCentre);
    revealed.setMask(forSide("pageflip_{}_mask.png", lifted));
    shadowLayer.setMask(forSide("pageflip_shadow{}_mask.png", lifted), sceneCentre);
    leafLayer.setMask(forSide("pageflip_{}_mask.png", opposite(lifted)));
    shineLayer.setMask("pageflip_highlight_mask.png");

    // The shadow falls outward from the fold, and the shine lies inward of it.
    shadow.anchor = {0.5 - outward / 2, 0.5};
    shine.anchor = {0.5 + outward / 2, 0.6};
    leaf.anchor = {0.5, 0.5};
    fold();
}

void PageCurl::fold() {
    const double toGo = reach / journalPageSize.x;
    const double lean = 45 * toGo;
    const Vec2 foot = footOfSpine + Vec2(outward * reach, 0);
    place(revealed.mask, foot, outward * snapped(lean));
    place(leafLayer.mask, foot, outward * snapped(lean));

    // The leaf is the page mirrored in the fold, so it leans twice as far, and slides over the foot as that advances.
    const Vec2 footToCentre{outward * (reach - journalPageSize.x / 2), -journalPageSize.y / 2};
    place(leaf, foot + footToCentre.rotated(outward * 2 * lean), outward * 2 * lean);
    place(shineLayer.mask, leaf.position, leaf.rotation);

    place(shadow, foot, outward * lean);
    shadow.alpha = std::min(toGo / 0.5, 1.0);
    shadow.scale = {std::max(toGo / 0.5, 0.1), 1.5};

    place(shine, foot, outward * lean);
    shine.alpha = std::min(toGo / 0.3, 1.0);
    shine.scale = {1.5 - toGo, 2};
}

} // namespace vellmoor
