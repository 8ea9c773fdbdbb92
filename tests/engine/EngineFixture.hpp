#pragma once

#include "support/FakePlatform.hpp"

#include <gmock/gmock.h>

namespace vellmoor {

struct EngineFixture : testing::Test {
    FakePlatform platform;
    Engine engine{platform, 1};
    Group& root = engine.stage.root;
    Director director{engine};
    std::string log;

    /// A callback that writes a word into the log.
    Director::Action says(std::string word) {
        return [this, word = std::move(word)] { log += word + ' '; };
    }
    void run(Duration time) { runFor(engine, time); }
};

} // namespace vellmoor
