/*
 * Decodes queued picture files on worker threads and hands the pixels to whoever takes them. Work
 * passes from `read`, through a queue of weak pointers, to `serve` and `readAhead`. A reading's
 * `state`, guarded by that reading's own lock, settles which thread loads the file; the queue has
 * a separate lock.
 */
#include "platform/PictureReader.hpp"

namespace vellmoor {

Pixels PictureReader::Reading::take() {
    std::unique_lock hold(lock);
    // Waits only while a reader is busy. A reading still in the queue is loaded here instead, and
    // `readAhead` then finds it finished and skips it.
    finished.wait(hold, [&] { return state != State::reading; });
    if (pixels) {
        Pixels read = std::move(*pixels);
        pixels.reset();
        return read;
    }
    state = State::finished;
    hold.unlock();
    return Pixels::load(file);
}

void PictureReader::Reading::readAhead() {
    {
        const std::scoped_lock hold(lock);
        if (state != State::waiting) return;
        state = State::reading;
    }
    std::optional<Pixels> read;
    try {
        read = Pixels::load(file);
    } catch (const std::exception&) {
        // Left for `take` to read again and throw.
    }
    const std::scoped_lock hold(lock);
    pixels = std::move(read);
    state = State::finished;
    finished.notify_all();
}

PictureReader::PictureReader(unsigned threads) {
    for (unsigned thread = 0; thread < threads; ++thread)
        readers.emplace_back([this](const std::stop_token& stop) { serve(stop); });
}

std::shared_ptr<PictureReader::Reading> PictureReader::read(std::filesystem::path file) {
    auto reading = std::make_shared<Reading>(std::move(file));
    {
        const std::scoped_lock hold(lock);
        queue.push_back(reading);
    }
    asked.notify_one();
    return reading;
}

void PictureReader::serve(const std::stop_token& stop) {
    for (;;) {
        std::shared_ptr<Reading> next;
        {
            std::unique_lock hold(lock);
            // False means a stop was requested and the queue is empty, so what is already queued
            // is still served.
            if (!asked.wait(hold, stop, [&] { return !queue.empty(); })) return;
            next = queue.front().lock();
            queue.pop_front();
        }
        if (next) next->readAhead();
    }
}

} // namespace vellmoor
