/*
 * Turns the settings into nine lines and back. A line is known only by its position, so `parse`
 * and `serialize` must keep the same order. Parsing starts from the new-game values and replaces
 * those whose line is usable.
 */
#include "runtime/UserSettings.hpp"

#include "runtime/SaveText.hpp"

namespace vellmoor {
namespace {

constexpr int journalPageCount = 9;

template <class T>
void read(T& setting, std::string_view line, T lowest, T highest) {
    // Both bounds are allowed. A volume of "1.5" is refused, not clamped, and leaves the setting
    // as it was.
    const auto value = save_text::parse<T>(line);
    if (value && lowest <= *value && *value <= highest) setting = *value;
}

} // namespace

UserSettings UserSettings::parse(std::string_view file) {
    const auto lines = save_text::lines(file);
    // Counts from 1. A line past the end of a short file reads as empty, which parses as nothing.
    const auto line = [&](std::size_t number) { return number <= lines.size() ? lines[number - 1] : ""; };

    UserSettings settings;
    read(settings.gameStarted, line(1), false, true);
    read(settings.musicVolume, line(2), 0.0, 1.0);
    read(settings.soundVolume, line(3), 0.0, 1.0);
    if (!line(4).empty()) settings.rememberedRoom = line(4);
    settings.language = languageFromCode(line(5)).value_or(english);
    read(settings.currentJournalPage, line(6), 1, journalPageCount);
    read(settings.storyPhase, line(7), 1, lastStoryPhase);
    if (const auto location = mapLocationAt(save_text::parse<int>(line(8)).value_or(0)))
        settings.currentMapLocation = *location;
    if (!line(9).empty()) settings.spareUserSetting = line(9);
    return settings;
}

std::string UserSettings::serialize() const {
    using save_text::spell;
    std::string file;
    for (const std::string& line :
         {spell(gameStarted), spell(musicVolume), spell(soundVolume), rememberedRoom, std::string(language.code),
          spell(currentJournalPage), spell(storyPhase), spell(static_cast<int>(currentMapLocation)), spareUserSetting})
        file += line + '\n';
    return file;
}

UserSettings UserSettings::forNewGame() const {
    // Members not named here, such as the room and the story phase, take their defaults.
    return {.musicVolume = musicVolume,
            .soundVolume = soundVolume,
            .language = language,
            .spareUserSetting = spareUserSetting};
}

} // namespace vellmoor
