#include "satchel/PageCurl.hpp"
#include "scenes/common/GameScene.hpp"

namespace vellmoor {
namespace {

/// The journal, open at one page. A turn is played over it, and its last frame is the next page's scene at rest.
class Journal : public GameScene {
public:
    Journal(Game& game, JournalPage page) : GameScene(game) {
        keepWhatPlays();
        addRectangle(sceneCentre, sceneArtSize, black); // The desk is narrower than a phone.
        addImage("journal_bg.jpg", sceneCentre);
        addJournalPage(*this, page, PageSide::left);
        addJournalPage(*this, page, PageSide::right);
    }

    void goToNextJournalPage(JournalPage page) override { turnTo(page, PageSide::right); }
    void goToPrevJournalPage(JournalPage page) override { turnTo(page, PageSide::left); }

private:
    void turnTo(JournalPage page, PageSide lifted) {
        PageCurl& curl = add<PageCurl>({}, page, lifted);
        eachFrame([&curl] { curl.fold(); });
        animate(curl, 900ms).to(curl.reach, 10);
        animate(curl, 150ms).to(curl.reach, 0).after(900ms).holdingBusy().then([this, page] {
            leave(journalPageScene(page), noEffect);
        });
    }
};

} // namespace

std::unique_ptr<Scene> makeJournal(Game& game, JournalPage page) { return std::make_unique<Journal>(game, page); }

} // namespace vellmoor
