#include "scenes/common/Place.hpp"

namespace vellmoor {
namespace {

/// The oak's trunk up close: a heart cut into the bark, and a cupid on either side of it, each drawing his bow. The
/// journal keeps a sketch of them from the first look.
class OldTree : public CloseUp {
public:
    explicit OldTree(Game& game) : CloseUp(game, "vm2_vm1_closeup_tree_bg.jpg") {
        hear(crickets, 0.4);
        describe("tree", sceneCentre, sceneArtSize, Text::treeCarving);
        hud.takeNote(JournalPage::page9);
    }
};

} // namespace

std::unique_ptr<Scene> makeOldTree(Game& game) { return std::make_unique<OldTree>(game); }

} // namespace vellmoor
