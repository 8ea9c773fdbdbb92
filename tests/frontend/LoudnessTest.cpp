#include "folders/BuildFolders.hpp"
#include "platform/MixerAudio.hpp"
#include "playtest/Player.hpp"
#include "playtest/TemporaryFolder.hpp"
#include "runtime/MemoryFolder.hpp"
#include "scenes/Catalogue.hpp"
#include "support/FakePlatform.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <numeric>

namespace vellmoor {
namespace {

/// The real audio device, playing into a pipe. It plays only as fast as it is listened to, however slow the machine.
class Speaker {
public:
    Speaker() {
        const std::filesystem::path path = folder.path() / "speaker";
        mkfifo(path.c_str(), 0600);
        pipe = open(path.c_str(), O_RDWR);
        std::signal(SIGPIPE, SIG_IGN);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        device = MixerAudio::open(assetsFolder());
        if (!dynamic_cast<MixerAudio*>(device.get())) throw std::runtime_error("SDL has no disk audio driver");
    }
    /// The device cannot close while it waits to be heard.
    ~Speaker() { close(pipe); }

    /// The root mean square of what comes out next.
    double listen(std::chrono::seconds time) const {
        std::vector<std::int16_t> samples(time.count() * 44100 * 2);
        for (auto room = std::as_writable_bytes(std::span(samples)); !room.empty();) {
            const auto got = read(pipe, room.data(), room.size());
            if (got <= 0) throw std::runtime_error("the audio device cannot be heard");
            room = room.subspan(got);
        }
        const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
        return std::sqrt(energy / static_cast<double>(samples.size()));
    }
    /// Lets what was mixed already run out of the pipe.
    void catchUp() const { listen(1s); }

    TemporaryFolder folder;
    std::unique_ptr<AudioDevice> device;

private:
    int pipe = -1;
};

class LoudnessTest : public testing::Test {
protected:
    /// On the options screen.
    void dragKnobs(double music, double sound) {
        const UserSettings& settings = player.game().saved.userSettings;
        const auto x = [](double volume) { return 416 + 464 * volume; };
        player.drag(std::array<Vec2, 2>{{{x(settings.musicVolume), 92}, {x(music), 92}}});
        player.drag(std::array<Vec2, 2>{{{x(settings.soundVolume), 208}, {x(sound), 208}}});
    }

    /// Chooses the volumes, starts the game again, and listens to the title's music and the click that leaves it.
    double loudnessAfterRestart(double music, double sound) {
        player.enter("options");
        dragKnobs(music, sound);
        player.tap("mainMenu");
        player.launch();
        speaker.catchUp();
        player.wait(9s);
        player.tap("title");
        return speaker.listen(10s);
    }

    FakePlatform machine;
    Speaker speaker;
    MemoryFolder saves;
    Player player{{machine, *speaker.device, machine}, saves, sourceFolder(), allScenes()};
};

TEST_F(LoudnessTest, EachVolumeScalesWhatIsHeardAndSurvivesARestart) {
    const double fullMusic = loudnessAfterRestart(1, 0);
    const double fullClick = loudnessAfterRestart(0, 1);
    ASSERT_GT(fullMusic, 100);
    ASSERT_GT(fullClick, 10);
    EXPECT_NEAR(loudnessAfterRestart(0.5, 0) / fullMusic, 0.5, 0.05);
    EXPECT_NEAR(loudnessAfterRestart(0, 0.25) / fullClick, 0.25, 0.05);
    EXPECT_EQ(loudnessAfterRestart(0, 0), 0);
}

TEST_F(LoudnessTest, TheMusicFollowsItsKnobAtOnce) {
    player.enter("mainmenu");
    player.enter("options");
    player.wait(1s);
    EXPECT_GT(speaker.listen(5s), 100);

    dragKnobs(0, 1);
    speaker.catchUp();
    EXPECT_EQ(speaker.listen(5s), 0);
}

} // namespace
} // namespace vellmoor
