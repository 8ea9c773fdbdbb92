#pragma once

#include "bake/sound/Audio.hpp"
#include "bake/sound/Recipe.hpp"

#include <set>
#include <string>

namespace vellmoor::bake {

/// The Csound instruments that effects are played on.
class Orchestra {
public:
    explicit Orchestra(std::string source);

    const std::string& source() const { return source_; }
    std::set<std::string> instruments() const;

    /// The finished effect: at the level that all effects share and, if it loops, seamless.
    Audio play(const Recipe& recipe) const;

private:
    Audio playOnce(const Recipe& recipe) const;
    Audio playLoop(const Recipe& recipe) const;
    Audio perform(const std::vector<Note>& notes, double room, double length) const;

    std::string source_;
};

} // namespace vellmoor::bake
