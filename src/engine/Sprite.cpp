/*
 * Maps a frame number to a region of the sheet's picture and moves that number through a sequence.
 * `play` lays out one loop in `cycle`, `resume` starts a timer that calls `advance`, and `advance`
 * picks the frame from the steps counted in `played` until the loops run out.
 */
#include "engine/Sprite.hpp"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <utility>

namespace vellmoor {

std::vector<int> Sequence::range(int first, int last) {
    std::vector<int> frames(last - first + 1);
    std::iota(frames.begin(), frames.end(), first);
    return frames;
}

Sprite::Sprite(Engine& engine, const Sheet& sheet) : Image(engine, sheet.picture), sheet(sheet), director(engine) {
    size = sheet.frameSize;
}

void Sprite::setFrame(int number) {
    pause();
    frame_ = number;
}

void Sprite::play(const Sequence& newSequence, std::function<void()> whenEnded) {
    assert(!newSequence.frames.empty() && newSequence.time > 0ms);
    sequence = newSequence;
    ended = std::move(whenEnded);
    cycle = sequence.frames;
    if (sequence.direction == Sequence::Direction::reverse) std::ranges::reverse(cycle);
    // Frames 1 2 3 4 become 1 2 3 4 3 2, so neither end shows twice running when the loop comes
    // round.
    if (sequence.direction == Sequence::Direction::bounce && cycle.size() > 2)
        cycle.insert(cycle.end(), sequence.frames.rbegin() + 1, sequence.frames.rend() - 1);
    played = {};
    setFrame(cycle.front());
    resume();
}

void Sprite::resume() {
    if (!isPlaying() && !cycle.empty()) ticking = director.every(0ms, [this] { advance(); });
}

void Sprite::advance() {
    // `time` covers `frames`, not the longer bounce cycle. With 4 frames in 1000ms, step 30 gives
    // 30 * 4 / 60 s over 1 s, so index 2.
    const auto shown = ++played * std::ssize(sequence.frames) / sequence.time;
    if (sequence.loops == Sequence::forever || shown < sequence.loops * std::ssize(cycle)) {
        frame_ = cycle[shown % std::ssize(cycle)];
        return;
    }
    setFrame(sequence.direction == Sequence::Direction::bounce ? cycle.front() : cycle.back());
    // Emptied before the call, so that a callback which plays again can set a new `ended`.
    if (const auto callback = std::exchange(ended, nullptr)) callback();
}

bool Sprite::fill(Quad& quad) const {
    if (!Image::fill(quad)) return false;
    const Vec2 border(sheet.border, sheet.border);
    const Vec2 cell = sheet.frameSize + border * 2;
    const Vec2 whole = pictureSize();
    const int columns = std::max(1, static_cast<int>(whole.x / cell.x));
    // Frames count from 1: in 4 columns, frame 6 gives 5 % 4 and 5 / 4, the second column of the
    // second row.
    const Vec2 corner = cell * Vec2((frame_ - 1) % columns, (frame_ - 1) / columns) + border;
    const Vec2 perPixel(1 / whole.x, 1 / whole.y);
    quad.region = {corner * perPixel, (corner + sheet.frameSize) * perPixel};
    return true;
}

} // namespace vellmoor
