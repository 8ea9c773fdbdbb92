#include "engine/Snapshot.hpp"
#include "hud/Game.hpp"
#include "satchel/views/Combinations.hpp"
#include "text/Capitals.hpp"

namespace vellmoor {
namespace {

/// The comic book's order form for a magic fish, which lacks a stamp.
class MailerView : public CombiningView {
public:
    explicit MailerView(Game& game) : CombiningView(game, combinationOf(invComicBookMailer)) {
        mailer.setScale(0.9);
        picture(mailer.content, {"vm2_superitem_mailer.jpg", "vm2_superitem_mailermask.jpg"}, {20, -90});
        if (!game.isEnglish()) translateLabel();
    }

private:
    /// The English name is printed on the mailer, so another has to be pasted over it.
    void translateLabel() {
        const Image& blank = mailer.content.addImage("vm2_superitem_mailer_mftextblock.jpg", {157, -93});
        const std::string words = "“" + inCapitals(game.texts().shownName(invMagicFish)) + "”";
        Label& label = mailer.content.addLabel(words, {game.myFont(), 24}, {158, -79});
        label.shrinkToFit(blank.size);
        label.tint = black;
        label.anchor = {0.5, 1};
        label.rotation = -1.5;
    }

    void showWork() override {
        constexpr Corners thumped{{40, -40}, {40, -40}, {40, 40}, {-40, 40}};
        mailer.content.addImage("vm2_superitem_stamp.jpg", {254, -238});
        animate(mailer, 100ms).to(mailer.corners, thumped);
        animate(mailer, 1500ms).to(mailer.corners, {}).ease(Ease::outElastic).after(100ms);
    }

    Snapshot& mailer = add<Snapshot>({}, Vec2(1136, 726));
};

} // namespace

std::unique_ptr<Scene> makeMailerView(Game& game) { return std::make_unique<MailerView>(game); }

} // namespace vellmoor
