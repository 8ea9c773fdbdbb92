/*
 * Plays effects on the channels from `firstEffectChannel` up, and keeps track of the loops and
 * ambient packages that are running. A package alternates between two methods: `pauseAmbience`
 * sets a timer of random length, and `playNextAmbientSFX` plays a random effect whose end leads
 * back to the pause. A soundscape is compared with what is running, so that sounds shared by two
 * places carry on. Levels are the player's volume times a factor.
 */
#include "runtime/Sound.hpp"

#include "engine/Engine.hpp"
#include "runtime/UserSettings.hpp"

#include <algorithm>

namespace vellmoor {
namespace {

constexpr int firstEffectChannel = 3;
constexpr Duration glideTime = 1000ms;

} // namespace

Sound::Sound(Engine& engine, const UserSettings& settings) : engine(engine), settings(settings), director(engine) {
    setVolume(settings.soundVolume);
}

// The maps and the director still exist while this body runs, and the callbacks handed to the
// audio hold `this`.
Sound::~Sound() {
    for (int channel = firstEffectChannel; channel <= Audio::channelCount; ++channel) engine.audio.stop(channel);
}

void Sound::playSFX(std::string_view name, double factor) { start(name, factor, false); }

void Sound::playLoopingSFX(std::string_view name, double factor) {
    if (const auto loop = loops.find(name); loop != loops.end()) {
        glide(loop->second.channel, factor);
        loop->second.factor = factor;
    } else if (const auto channel = start(name, factor, true)) {
        loops.emplace(name, RunningLoop{*channel, factor});
    }
}

void Sound::stopLoopingSFX(std::string_view name) {
    const auto loop = loops.find(name);
    if (loop == loops.end()) return;
    engine.audio.fadeOut(loop->second.channel, glideTime);
    loops.erase(loop);
}

std::optional<double> Sound::loopLevel(std::string_view name) const {
    const auto loop = loops.find(name);
    if (loop == loops.end()) return std::nullopt;
    return loop->second.factor;
}

void Sound::playAmbientSFX(const AmbientPackage& package, double factor, Duration shortestPause,
                           Duration longestPause) {
    // Must be asked before the next line, which creates the entry. A new package begins with a
    // pause, not an effect; a running one uses the new lengths from its next pause on.
    const bool isNew = !ambiences.contains(&package);
    RunningAmbience& ambience = ambiences[&package];
    ambience.factor = factor;
    ambience.shortestPause = shortestPause;
    ambience.longestPause = longestPause;
    if (isNew) pauseAmbience(package);
    else if (ambience.channel) glide(*ambience.channel, factor);
}

void Sound::stopAmbientSFX(const AmbientPackage& package) {
    // The channel is left alone, so an effect in progress plays on. When it ends, `pauseAmbience`
    // finds no entry and the cycle stops there.
    if (auto stopped = ambiences.extract(&package)) stopped.mapped().pause.cancel();
}

void Sound::stopLoopsAndAmbience() {
    for (const auto& [name, loop] : std::exchange(loops, {})) engine.audio.fadeOut(loop.channel, glideTime);
    while (!ambiences.empty()) stopAmbientSFX(*ambiences.begin()->first);
}

void Sound::playSoundscape(const Soundscape& soundscape) {
    fadeOutAllBut(soundscape);
    for (const auto& [name, factor] : soundscape.loops) playLoopingSFX(name, factor);
    for (const auto& [package, factor, shortest, longest] : soundscape.ambience)
        playAmbientSFX(*package, factor, shortest, longest);
}

void Sound::fadeOutAllBut(const Soundscape& soundscape) {
    // Names are copied first, because `stopLoopingSFX` erases from the map that this loop walks
    // through. The packages below are gathered for the same reason.
    std::vector<std::string> unheard;
    for (const auto& [name, loop] : loops)
        if (std::ranges::find(soundscape.loops, name, &Soundscape::Loop::name) == soundscape.loops.end())
            unheard.push_back(name);
    for (const std::string& name : unheard) stopLoopingSFX(name);

    std::vector<const AmbientPackage*> packages;
    for (const auto& [package, ambience] : ambiences)
        if (std::ranges::find(soundscape.ambience, package, &Soundscape::Ambience::package) ==
            soundscape.ambience.end())
            packages.push_back(package);
    for (const AmbientPackage* package : packages) stopAmbientSFX(*package);
}

void Sound::setVolume(double volume) {
    for (int channel = firstEffectChannel; channel <= Audio::channelCount; ++channel)
        engine.audio.setVolume(channel, volume);
}

// Gives the channel, or nothing if none is free or the sound can't be played. The level is set
// before playing, so that an effect doesn't begin at the level of the channel's last one.
std::optional<int> Sound::start(std::string_view name, double factor, bool looping, std::function<void(bool)> onEnd) {
    const auto channel = engine.audio.firstFreeChannel(firstEffectChannel);
    if (!channel) return std::nullopt;
    engine.audio.setVolume(*channel, settings.soundVolume * factor);
    if (!engine.audio.play(*channel, std::string(name) + ".wav", {looping, std::move(onEnd)})) return std::nullopt;
    return channel;
}

void Sound::glide(int channel, double factor) {
    engine.audio.fadeTo(channel, settings.soundVolume * factor, glideTime);
}

void Sound::pauseAmbience(const AmbientPackage& package) {
    const auto running = ambiences.find(&package);
    if (running == ambiences.end()) return;
    RunningAmbience& ambience = running->second;
    const Duration length(engine.random.between(static_cast<int>(ambience.shortestPause.count()),
                                                static_cast<int>(ambience.longestPause.count())));
    // The effect is over and its channel may go to another sound, which `playAmbientSFX` must not
    // glide.
    ambience.channel.reset();
    ambience.pause.cancel(); // A package that was stopped and started again during one effect has a pause already.
    ambience.pause = director.after(length, [this, &package] { playNextAmbientSFX(package); });
}

void Sound::playNextAmbientSFX(const AmbientPackage& package) {
    // The entry must exist: `stopAmbientSFX` cancels the timer whenever it removes one.
    RunningAmbience& ambience = ambiences.at(&package);
    ambience.channel =
        start(engine.random.pick(package.effects), ambience.factor, false, [this, &package](bool completed) {
            if (completed) pauseAmbience(package);
        });
    // With no channel to play on, no end would ever be reported, so the next pause has to be
    // started here to keep the package going.
    if (!ambience.channel) pauseAmbience(package);
}

} // namespace vellmoor
