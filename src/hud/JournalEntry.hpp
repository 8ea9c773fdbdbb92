#pragma once

#include "engine/Group.hpp"
#include "engine/Sprite.hpp"

namespace vellmoor {

class Game;
class Satchel;

/// The journal rises out of the satchel and opens, a pen writes in it, it sinks back, and a banner says so.
class JournalEntry {
public:
    JournalEntry(Game& game, Group& layer, Satchel& satchel);

    /// Holds `busy` until the banner drops.
    void play();
    void dismissBanner();

private:
    /// A point given in units from the middle of the screen's bottom edge.
    Vec2 at(Vec2 units) const;
    void liftBook();
    void write();
    void stowBook();
    void buildBanner();
    void dropBanner();

    Game& game;
    Satchel& satchel;
    const double u;
    Sprite& book;
    Image& pen;
    Group& banner;
    Director director;
};

} // namespace vellmoor
