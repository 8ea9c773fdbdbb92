/*
 * Reads a play script line by line and turns it into touches, changes to the saved story and
 * checks on the result. A line is cut into words and matched against a table of forms; the first
 * that fits runs a small function with the words that filled its placeholders. Those functions
 * drive the Player, or read and change the running game directly. A failed check or an unreadable
 * word throws a PlayError from whatever depth, and run turns it into one message with the line's
 * number.
 */
#include "playtest/Script.hpp"

#include "playtest/TouchAreas.hpp"
#include "runtime/SaveText.hpp"

#include <fmt/format.h>

#include <iterator>
#include <sstream>

namespace vellmoor {
namespace {

// Drops a # and what follows it; without one, find gives npos and substr keeps the whole line. A
// blank or comment line gives no words.
std::vector<std::string> wordsOf(std::string_view line) {
    std::istringstream stream(std::string(line.substr(0, line.find('#'))));
    return {std::istream_iterator<std::string>(stream), {}};
}

/// The words that stand for the placeholders of `usage`, if the line has that form. "..." takes all the rest.
std::optional<std::vector<std::string>> match(std::string_view usage, std::span<const std::string> line) {
    std::vector<std::string> arguments;
    auto word = line.begin();
    for (const std::string& part : wordsOf(usage)) {
        // The rest may be empty: "drag X Y X Y ..." takes four numbers or more, so a path has at
        // least two points.
        if (part == "...") {
            arguments.insert(arguments.end(), word, line.end());
            return arguments;
        }
        if (word == line.end()) return std::nullopt;
        // A capital first letter marks a placeholder, which takes whatever word is there. A
        // keyword such as storyPhase must therefore start with a small letter.
        if (part.front() >= 'A' && part.front() <= 'Z') arguments.push_back(*word);
        else if (part != *word) return std::nullopt;
        ++word;
    }
    // Words left over spoil the match: "tap 10 20" is refused by "tap NAME" and goes on to "tap X
    // Y".
    return word == line.end() ? std::optional(arguments) : std::nullopt;
}

// Unwraps a lookup or a parse. `word` is what the script said, and goes into the message if there
// is no value.
template <class T>
T required(std::optional<T> value, std::string_view expected, std::string_view word) {
    if (!value) throw PlayError(expected, word);
    return *value;
}

// Both ends are allowed: from 1 to 9999, the words 1 and 9999 pass, while 0, 10000 and a word that
// does not parse give the same message.
int wholeNumber(std::string_view word, int lowest, int highest) {
    const auto number = save_text::parse<int>(word);
    if (!number || *number < lowest || *number > highest)
        throw PlayError(fmt::format("a whole number from {} to {}", lowest, highest), word);
    return *number;
}

Vec2 point(std::string_view x, std::string_view y) {
    return {required(save_text::parse<double>(x), "a number", x), required(save_text::parse<double>(y), "a number", y)};
}

std::vector<Vec2> path(std::span<const std::string> words) {
    // Has to come before the loop, where words[i + 1] would run past the end of an odd count. Six
    // words make three points.
    if (words.size() % 2 != 0) throw PlayError("a Y after the last X", "the end of the line");
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < words.size(); i += 2) points.push_back(point(words[i], words[i + 1]));
    return points;
}

Item item(std::string_view word) { return required(itemFromIdentifier(word), "the name of an item", word); }
Hint hint(std::string_view word) { return Hint{wholeNumber(word, 1, hintCount)}; }
JournalPage page(std::string_view word) { return required(journalPageWithId(word), "page1 to page9", word); }
MapLocation place(std::string_view word) {
    return required(mapLocationAt(save_text::parse<int>(word).value_or(0)), "a location on the map", word);
}

// Compares text, so the spelling counts: an expected 07 does not equal a found 7.
void expectEqual(std::string_view what, std::string_view expected, std::string_view found) {
    if (expected != found) throw PlayError(fmt::format("{} {}", what, expected), found);
}

// Asks for the slot first, so that a wrong name and a wrong value give different messages. Saving
// is left to the caller.
void setSlot(GameData& data, std::string_view name, std::string_view value) {
    required(data.get(name), "the name of a slot", name);
    if (!data.set(name, value)) throw PlayError(fmt::format("a value that {} can hold", name), value);
}

// Puts the wanted value into a copy and reads it back, so that both sides are compared as the slot
// itself gives its values, not as the script spelt them. The game's own data stays as it was.
void expectSlot(const GameData& data, std::string_view name, std::string_view value) {
    GameData wanted = data;
    setSlot(wanted, name, value);
    expectEqual(name, *wanted.get(name), *data.get(name));
}

// A misspelt item throws from item(), so it cannot pass as one that is lacking.
void expectHeld(const Game& game, std::string_view name, bool held) {
    if (game.saved.inv.has(item(name)) != held)
        throw PlayError(fmt::format("{} {} the satchel", name, held ? "in" : "out of"),
                        held ? "it missing" : "it there");
}

void expectHint(const Game& game, std::string_view row, std::string_view state) {
    expectEqual(fmt::format("hint {}", row), state, game.saved.removedHints.isDone(hint(row)) ? "done" : "pending");
}

// The row is not read through hint(), because a script may also write "none" here, for when no
// hint is pending.
void expectOffered(const Game& game, std::string_view row) {
    const auto step = game.saved.removedHints.firstPending();
    expectEqual("offered", row, step ? std::to_string(static_cast<int>(*step)) : "none");
}

void expectPage(const Game& game, std::string_view id) {
    expectEqual(id, "unlocked", std::ranges::count(game.saved.unlockedJournalPages, page(id)) ? "unlocked" : "locked");
}

void expectText(const Game& game, std::string_view row) {
    const auto text = game.hud.lastText();
    expectEqual("text", row, text ? std::to_string(static_cast<int>(*text)) : "none");
}

void expectView(const Game& game, std::string_view name) {
    const auto view = game.stagehand.currentInventoryPop();
    expectEqual("view", name, view ? nameOf(*view) : "none");
}

void expectSelected(const Game& game, std::string_view name) {
    const auto held = game.hud.currentInv();
    expectEqual("selected", name, held ? identifierOf(*held) : "none");
}

// Looks back no further than the start of the last touch, so this check has to come before the
// next one.
void expectSound(Player& player, std::string_view name) {
    if (!player.heard(name)) throw PlayError(fmt::format("sound {}", name), "that it was not started");
}

/// Without a level, any level will do; "off" asks for the loop to be stopped, or fading out.
void expectLoop(const Game& game, std::string_view name, std::optional<std::string_view> level) {
    const auto playing = game.sound.loopLevel(name);
    const std::string found = playing ? fmt::format("it playing at {}", *playing) : "it off";
    const std::string expected = fmt::format("loop {} {}", name, level.value_or("playing"));
    if (level == "off") {
        if (playing) throw PlayError(expected, found);
    } else if (!playing) {
        throw PlayError(expected, found);
    } else if (level) {
        const double wanted = required(save_text::parse<double>(*level), "a level, or off", *level);
        // Allows for rounding in a computed level: 0.1 + 0.2 still counts as 0.3.
        if (std::abs(*playing - wanted) > 1e-9) throw PlayError(expected, found);
    }
}

// The item has to be in the inventory before that is saved and before the hud sets its items.
void give(Game& game, Item gift) {
    game.saved.inv.add(gift);
    game.saved.saveInventory();
    game.hud.setInventoryItems();
}

} // namespace

/// The first form that fits a line is taken, so each general one follows its special cases.
std::span<const Script::Form> Script::forms() {
    // A day in milliseconds, 86,400,000, which fits a 32-bit int. Being a constant passed by
    // value, it needs no capture in the lambda below, and only a lambda without captures converts
    // to the function pointer in Form.
    constexpr int longestWait = 24 * 60 * 60 * 1000;
    // "set location 4" would also fit "set SLOT VALUE", which would then look for a slot called
    // location, so a new special form goes above the general one. A form gets one argument for
    // each placeholder, so its function may index as many words as its usage names.
    static constexpr Form all[] = {
        {"launch", [](Script& s, Words) { s.player.launch(); }},
        {"resume", [](Script& s, Words) { s.player.resume(); }},
        {"enter SCENE", [](Script& s, Words w) { s.player.enter(w[0]); }},
        {"give ITEM", [](Script& s, Words w) { give(s.arranged(), item(w[0])); }},
        {"set hint ROW done", [](Script& s, Words w) { s.arranged().saved.markHintDone(hint(w[0])); }},
        {"set page ID", [](Script& s, Words w) { s.arranged().saved.unlockJournalPage(page(w[0])); }},
        {"set location NUMBER", [](Script& s, Words w) { s.arranged().saved.saveMapLocation(place(w[0])); }},
        {"set storyPhase NUMBER",
         [](Script& s, Words w) {
             // arranged() launches the game if need be, so the game() after it finds one running.
             s.arranged().saved.userSettings.storyPhase = wholeNumber(w[0], 1, UserSettings::lastStoryPhase);
             s.game().saved.saveUserSettings();
         }},
        {"set year NUMBER", [](Script& s, Words w) { s.player.setYear(wholeNumber(w[0], 1, 9999)); }},
        {"set SLOT VALUE",
         [](Script& s, Words w) {
             // A bad name or value throws here, before anything is saved.
             setSlot(s.arranged().saved.gameData, w[0], w[1]);
             s.game().saved.saveGameData();
         }},

        {"tap NAME", [](Script& s, Words w) { s.player.tap(w[0]); }},
        {"tap X Y", [](Script& s, Words w) { s.player.tap(point(w[0], w[1])); }},
        {"press NAME",
         [](Script& s, Words w) {
             s.player.tap(w[0]);
             s.player.settle();
         }},
        {"go NAME SCENE",
         [](Script& s, Words w) {
             s.player.tap(w[0]);
             // The scene is asked for only after settling, since the change that the tap sets off
             // may take a while to come.
             s.player.settle();
             expectEqual("scene", w[1], s.player.sceneName());
         }},
        {"listen", [](Script& s, Words) { s.player.listen(); }},
        {"drag X Y X Y ...", [](Script& s, Words w) { s.player.drag(path(w)); }},
        {"flick X Y X Y ...", [](Script& s, Words w) { s.player.flick(path(w)); }},
        {"select ITEM", [](Script& s, Words w) { s.player.select(item(w[0])); }},
        {"wait MS", [](Script& s, Words w) { s.player.wait(Duration(wholeNumber(w[0], 0, longestWait))); }},
        {"settle", [](Script& s, Words) { s.player.settle(); }},

        {"expect scene NAME", [](Script& s, Words w) { expectEqual("scene", w[0], s.player.sceneName()); }},
        {"expect view NAME", [](Script& s, Words w) { expectView(s.game(), w[0]); }},
        {"expect has ITEM", [](Script& s, Words w) { expectHeld(s.game(), w[0], true); }},
        {"expect lacks ITEM", [](Script& s, Words w) { expectHeld(s.game(), w[0], false); }},
        {"expect selected ITEM", [](Script& s, Words w) { expectSelected(s.game(), w[0]); }},
        {"expect hint ROW STATE", [](Script& s, Words w) { expectHint(s.game(), w[0], w[1]); }},
        {"expect offered ROW", [](Script& s, Words w) { expectOffered(s.game(), w[0]); }},
        {"expect page ID", [](Script& s, Words w) { expectPage(s.game(), w[0]); }},
        {"expect text ROW", [](Script& s, Words w) { expectText(s.game(), w[0]); }},
        {"expect sound NAME", [](Script& s, Words w) { expectSound(s.player, w[0]); }},
        {"expect loop NAME", [](Script& s, Words w) { expectLoop(s.game(), w[0], std::nullopt); }},
        {"expect loop NAME LEVEL", [](Script& s, Words w) { expectLoop(s.game(), w[0], w[1]); }},
        {"expect busy FLAG",
         [](Script& s, Words w) { expectEqual("busy", w[0], s.game().engine.busy ? "true" : "false"); }},
        {"expect location NUMBER",
         [](Script& s, Words w) {
             const MapLocation location = s.game().saved.userSettings.currentMapLocation;
             expectEqual("location", w[0], std::to_string(static_cast<int>(location)));
         }},
        {"expect storyPhase NUMBER",
         [](Script& s, Words w) {
             expectEqual("storyPhase", w[0], std::to_string(s.game().saved.userSettings.storyPhase));
         }},
        {"expect SLOT VALUE", [](Script& s, Words w) { expectSlot(s.game().saved.gameData, w[0], w[1]); }},

        {"shot FILE", [](Script& s, Words w) { s.shoot(w[0], false); }},
        {"shot FILE hotspots", [](Script& s, Words w) { s.shoot(w[0], true); }},
    };
    return all;
}

std::optional<std::string> Script::run(std::istream& source, std::string_view name) {
    int lineNumber = 0;
    bool didSomething = false;
    try {
        for (std::string line; std::getline(source, line);) {
            // Blank and comment lines count too, so that a message gives the line's place in the
            // script.
            ++lineNumber;
            const auto words = wordsOf(line);
            if (words.empty()) continue;
            perform(words);
            didSomething = true;
        }
        // A script of nothing but comments fails as well, rather than pass without having played
        // anything.
        if (!didSomething) throw PlayError("a command", "an empty script");
        return std::nullopt;
    } catch (const PlayError& error) {
        return fmt::format("{}:{}: {}", name, std::max(lineNumber, 1), error.what());
    } catch (const std::exception& error) {
        return fmt::format("{}:{}: expected the game to play on, found {}", name, lineNumber, error.what());
    }
}

void Script::perform(Words line) {
    std::vector<std::string_view> nearMisses;
    for (const Form& form : forms()) {
        if (const auto arguments = match(form.usage, line)) {
            form.perform(*this, *arguments);
            // Reached only if the form did not throw, so the changes of one command are committed
            // before the next line is read.
            game().saved.commit();
            return;
        }
        // Kept for the message: a bare "tap" is told of "tap NAME or tap X Y", while a first word
        // that no form has gets "a command".
        if (wordsOf(form.usage).front() == line.front()) nearMisses.push_back(form.usage);
    }
    throw PlayError(nearMisses.empty() ? "a command" : fmt::to_string(fmt::join(nearMisses, " or ")),
                    fmt::to_string(fmt::join(line, " ")));
}

Game& Script::arranged() {
    if (!player.isRunning()) player.launch();
    return game();
}

// The group is added either way, and stays empty without hotspots. The outlines must be on the
// stage while the camera runs and gone before the game plays on.
void Script::shoot(const std::string& file, bool withHotspots) {
    Engine& engine = game().engine;
    Group& outlines = engine.stage.root.addGroup();
    if (withHotspots) outlineTouchAreas(outlines);
    camera(engine, file);
    outlines.remove();
}

} // namespace vellmoor
