#pragma once

#include "scenes/attic/MatchTwo.hpp"
#include "scenes/common/Place.hpp"

#include <map>
#include <vector>

namespace vellmoor {

/// A tray of the attic cabinet, seen from the front: two cover doors over a dark inside, which swing open towards
/// the player and turn to show their backs. The tray's own things lie in `inTray`, beneath the covers.
class TrayCabinet : public CloseUp {
protected:
    /// `trayPicture` is the cabinet with this tray's things in it, shown once the covers begin to open.
    TrayCabinet(Game& game, std::string_view trayPicture);

    /// A moment after the player comes in, the covers open by themselves; taps wait until they are open.
    void openSoon();
    /// The covers swing out over a second, and taps wait until the inside is clear.
    void openCovers();
    /// The covers swing shut again; `shut` follows once the inside is dark, and taps wait until then.
    void closeCovers(Action shut);

    Image& tray;
    Group& inTray = addGroup();

private:
    void swingTo(Image& leaf, const Corners& corners, Duration delay, Color tint, Duration tintDelay);

    Rectangle& inside = addRectangle({481, 281}, {882, 522}, black);
    Image& leftBack;
    Image& rightBack;
    Image& leftCover;
    Image& rightCover;
};

/// One compartment of a tray: its number, where it lies, and the glow that lights it when it is chosen.
struct TrayCell {
    int number;
    Vec2 at;
    std::string_view highlight;
};

/// What a tray of look-alikes holds.
struct LookAlikes {
    /// 1 to 5, the tray's place in the cabinet.
    int tray;
    std::string_view picture;
    std::vector<TrayCell> cells;
    /// The only two compartments that hold the same thing.
    MatchTwo::Pair pair;
    SceneId next;
    /// While this is clear, the covers stay shut until the player taps them.
    bool GameData::*openedOnce = nullptr;
};

/// Twenty-two compartments, six across and four down, with none in the first column of the lower two rows: the
/// drawer that the middle trays share.
std::vector<TrayCell> twentyTwoPockets(std::string_view highlight);

/// A tray of compartments that all look alike but for one true pair. A chosen compartment lights; a second one is
/// judged with it. The true pair shuts the covers, and the next tray follows at once.
class PairTray : public TrayCabinet {
public:
    PairTray(Game& game, LookAlikes pieces);

private:
    void addCell(const TrayCell& cell);
    void addLid(bool& openedOnce);
    void choose(int cell);
    void matched(Image& held, Image& chosen);
    void mismatched(Image& held, Image& chosen);
    Image& lightOf(int cell);

    LookAlikes pieces;
    bool& solved;
    MatchTwo rules{pieces.pair};
    std::map<int, Image*> lights;
};

} // namespace vellmoor
