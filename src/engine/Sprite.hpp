#pragma once

#include "engine/Director.hpp"
#include "engine/Image.hpp"

namespace vellmoor {

/// A picture of frames in rows. Frames are numbered from 1, left to right and then down.
struct Sheet {
    std::string picture;
    Vec2 frameSize;
    /// The pixels left free around each frame.
    int border = 1;
};

struct Sequence {
    enum class Direction { forward, reverse, bounce };
    static constexpr int forever = 0;

    std::vector<int> frames;
    /// For going through `frames` once, one way.
    Duration time{};
    int loops = forever;
    Direction direction = Direction::forward;

    /// The frames from `first` to `last`.
    static std::vector<int> range(int first, int last);
};

/// Shows one frame of a sheet, or plays a sequence of them.
class Sprite : public Image {
public:
    Sprite(Engine& engine, const Sheet& sheet);

    [[nodiscard]] int frame() const { return frame_; }
    /// Stops, and shows this frame of the sheet.
    void setFrame(int number);

    /// Plays from the start. A sequence that ends stays on its last frame and then calls `ended`.
    void play(const Sequence& sequence, std::function<void()> ended = {});
    void pause() { ticking.cancel(); }
    void resume();
    [[nodiscard]] bool isPlaying() const { return ticking.isPending(); }

private:
    bool fill(Quad& quad) const override;
    void advance();

    Sheet sheet;
    int frame_ = 1;
    /// One loop's frames, with the direction worked in.
    std::vector<int> cycle;
    Sequence sequence;
    std::function<void()> ended;
    Steps played{};
    Director director;
    Timer ticking;
};

} // namespace vellmoor
