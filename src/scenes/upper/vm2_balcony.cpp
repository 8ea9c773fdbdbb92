#include "scenes/common/Effects.hpp"
#include "scenes/common/Place.hpp"
#include "scenes/upper/BalconyBirds.hpp"

namespace vellmoor {
namespace {

/// Off the kids' room, above the back yard: the brass urn on the rail, the pulley clothesline that runs out over the
/// lawn, and a songbird in the vine. Once the handkerchief is knotted to the urn it is the way down the wall.
class Balcony : public Room {
public:
    explicit Balcony(Game& game) : Room(game, "vm2_balcony_bg{}.jpg", MapLocation::balcony) {
        hear(crickets, 0.2);
        hear(balconyBirds, 0.4, 1000ms, 4000ms);
        overlay("vm2_balcony_handkerchief.jpg", {293, 381}, gameData.handkerchiefRopeTied);
        overlay("vm2_balcony_wheel.jpg", {857, 91}, gameData.clotheslinePulleyFitted);
        addClouds(*this, {.mask = "vm2_balcony_cloudmask.jpg", .x = 680, .y = 350});
        Image& sock = overlay("vm2_balcony_sock.png", {803, 248}, reeledInSock());

        if (!gameData.songbirdRecorded) zoomIn("songbird", {140, 105}, {250, 300}, vm2_closeup_songbird);
        if (gameData.handkerchiefRopeTied)
            exit("climbDown", {320, 380}, {320, 250}, {vm2_outsidewindow, slideDown, "vm2_sfx_climb_handkerchief"});
        else zoomIn("urn", {210, 400}, {460, 290}, vm2_closeup_brasshandle);
        if (!gameData.clotheslineReeledIn)
            zoomIn("clothesline", {720, 220}, {500, 150}, vm2_closeup_clothesline).rotation = -40;
        // Until the line is wound in, a tap on the sock's place falls through to the line beneath.
        if (reeledInSock()) hotspot("sock", {800, 250}, {100, 150}).onTap([this, &sock] { takeSock(sock); });
        wayBack({vm2_kidsroom});
    }

private:
    [[nodiscard]] bool reeledInSock() const { return gameData.clotheslineReeledIn && !gameData.redSockTaken; }

    void takeSock(Image& sock) {
        if (gameData.redSockTaken) return;
        markHintDone(Hint::takeRedSock);
        takeItem(gameData.redSockTaken, invRedSock, Text::redSockTaken);
        sock.hide();
    }
};

} // namespace

std::unique_ptr<Scene> makeBalcony(Game& game) { return std::make_unique<Balcony>(game); }

} // namespace vellmoor
