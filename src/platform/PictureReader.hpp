#pragma once

#include "platform/Pixels.hpp"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace vellmoor {

/// Reads picture files on threads of its own, in the order they were asked for. A scene asks for its pictures as it
/// is built, when its transition begins, so that they are mostly read by the frame that first shows them.
class PictureReader {
public:
    /// One file, read ahead by a reader or, if none has begun it, by whoever needs it first.
    class Reading {
    public:
        explicit Reading(std::filesystem::path file) : file(std::move(file)) {}

        /// The pixels, once. If no reader has begun them, or one failed, they are read on this thread, so that an
        /// error is thrown where the picture is needed, as `Pixels::load` throws it.
        Pixels take();

    private:
        friend class PictureReader;
        enum class State { waiting, reading, finished };

        /// On a reader's thread: reads the file unless someone has already begun it.
        void readAhead();

        std::filesystem::path file;
        std::mutex lock;
        std::condition_variable finished;
        State state = State::waiting;
        std::optional<Pixels> pixels;
    };

    explicit PictureReader(unsigned threads);

    /// Queues the file. A picture that is dropped before its turn comes is not read.
    std::shared_ptr<Reading> read(std::filesystem::path file);

private:
    void serve(const std::stop_token& stop);

    std::mutex lock;
    std::condition_variable_any asked;
    std::deque<std::weak_ptr<Reading>> queue;
    /// Last, so that the readers stop before the queue goes.
    std::vector<std::jthread> readers;
};

} // namespace vellmoor
