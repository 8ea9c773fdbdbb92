#include "scenes/common/Place.hpp"
#include "scenes/oldhouse/CardTable.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

/// Where card 1 to 14 lies on the baize: five along the top, five in the middle, four along the bottom, 160 apart.
constexpr std::array<Vec2, CardTable::cards> places{{
    {158, 112},
    {548, 321},
    {478, 112},
    {418, 530},
    {638, 112},
    {388, 321},
    {318, 112},
    {868, 321},
    {798, 112},
    {228, 321},
    {708, 321},
    {578, 530},
    {258, 530},
    {738, 530},
}};

/// A card seen edge on, halfway through its turn: its near edge has grown and its far edge shrunk, and both meet in
/// the middle. The back is mirrored, so the same pull turns it the other way.
constexpr Corners edgeOn{{75, -20}, {75, 20}, {-75, -20}, {-75, 20}};
constexpr Duration halfTurn = 200ms;
constexpr Duration turnTime = 2 * halfTurn;
/// How long a wrong pair lies face up before both go back.
constexpr Duration lookTime = 800ms;
constexpr double lift = 20;

/// One card on the table: its shadow, its back and its face, in a group that takes its taps.
struct Card {
    Group* group;
    Image* shadow;
    Image* back;
    Image* face;
};

/// The card table's game of pairs. Until the joker from under the kids' bed is laid in its gap, no card can be
/// played. Two cards are turned up a turn; a pair stays up, and is saved so as it matches; anything else lies face
/// up for a moment and goes back down. The seventh pair opens the table's drawer.
class Cards : public CloseUp {
public:
    explicit Cards(Game& game) : CloseUp(game, "vm2_vm1_closeup_cards_bg.jpg") {
        cards.reserve(CardTable::cards);
        for (int card = 1; card <= CardTable::cards; ++card) deal(card);
        // The gap where the joker belongs answers a tap like any card.
        Group& gap = *cards[1].group;
        gap.hitTestable = true;
        gap.show(gameData.playingCardPlaced);
    }

private:
    void deal(int number) {
        Group& group = addGroup(places.at(static_cast<std::size_t>(number - 1)));
        group.name = fmt::format("card{}", number);
        Image& shadow = group.addImage("vm2_vm1_closeup_cards_shadow.png");
        shadow.hide();
        Image& back = group.addImage("vm2_vm1_closeup_cards_back.png");
        back.scale.x = -1;
        Image& face = group.addImage(fmt::format("vm2_vm1_closeup_cards_{}.png", CardTable::faceOf(number)));
        const bool up = table.isMatched(number);
        back.show(!up);
        face.show(up);
        cards.push_back({&group, &shadow, &back, &face});
        group.onTap([this, number] { tap(number); });
    }

    void tap(int number) {
        if (!gameData.playingCardPlaced) return layJoker();
        const std::optional<int> first = table.held();
        switch (table.turnUp(number)) {
        case CardTable::Turn::ignored: return;
        case CardTable::Turn::first: holdBusyFor(turnTime); break;
        case CardTable::Turn::pair:
            saveGameData();
            holdBusyFor(turnTime);
            break;
        case CardTable::Turn::won: win(); break;
        case CardTable::Turn::mismatch: turnBackSoon(cardAt(*first), cardAt(number)); break;
        }
        playSFX("vm2_vm1_sfx_playing_card_flip");
        turn(cardAt(number), true);
    }

    void layJoker() {
        useItem(invPlayingCard, Text::cardMissing, [this] {
            playSFX("vm2_vm1_sfx_playing_card_flip");
            useUp(invPlayingCard, gameData.playingCardPlaced);
            cards[1].group->show();
        });
    }

    /// The pairs are saved already; the hint, the win and the drawer's turn follow in the same tap.
    void win() {
        remember(gameData.cardTableSolved);
        markHintDone(Hint::winCardGame);
        playSFX("vm2_vm1_sfx_card_table_success");
        after(turnTime + 500ms, [this] { leave(vm2_vm1_closeup_concentrationdrawer); }).holdingBusy();
    }

    void turnBackSoon(Card& first, Card& second) {
        holdBusyFor(turnTime + lookTime + turnTime);
        after(turnTime + lookTime, [this, &first, &second] {
            for (Card* card : {&first, &second}) turn(*card, false);
        });
    }

    /// Turns a card over about its upright middle line, lifting it off the baize while it is edge on.
    void turn(Card& card, bool faceUp) {
        Image& shown = faceUp ? *card.back : *card.face;
        Image& hidden = faceUp ? *card.face : *card.back;
        card.group->toFront();
        animate(shown, halfTurn).to(shown.corners, edgeOn).yTo(-lift).ease(Ease::inQuad).then([this, &shown, &hidden] {
            shown.hide();
            shown.corners = {};
            shown.position.y = 0;
            hidden.corners = edgeOn;
            hidden.position.y = -lift;
            hidden.show();
            animate(hidden, halfTurn).to(hidden.corners, {}).yTo(0).ease(Ease::outQuad);
        });
        Image& shadow = *card.shadow;
        animate(shadow, halfTurn).to(shadow.scale.x, 0.5).fadeTo(0.2).then([this, &shadow] {
            animate(shadow, halfTurn).to(shadow.scale.x, 1).fadeTo(0);
        });
    }

    Card& cardAt(int number) { return cards.at(static_cast<std::size_t>(number - 1)); }

    CardTable table{gameData.concentrationCardState};
    std::vector<Card> cards;
};

} // namespace

std::unique_ptr<Scene> makeCards(Game& game) { return std::make_unique<Cards>(game); }

} // namespace vellmoor
