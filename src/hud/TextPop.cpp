/*
 * Shows one text at a time on a band at the top of the screen and takes it away after a time that
 * depends on its height. A new text first clears the old one and its animations, then gets a
 * backing and a label, and its fades are scheduled on the shared director. A held text stays until
 * it is released, cleared or replaced.
 */
#include "hud/TextPop.hpp"

#include "hud/Game.hpp"
#include "hud/SlidingButton.hpp"

#include <fmt/format.h>

namespace vellmoor {
namespace {

constexpr Color clueColor{0, 1, 1};
constexpr Color remarkColor{1, 0.8, 0};

Duration readingTime(double textHeight) {
    if (textHeight < 50) return 4000ms;
    return textHeight > 50 && textHeight < 80 ? 4500ms : 5000ms;
}

} // namespace

TextPop::TextPop(Game& game, Group& layer, const SlidingButton& closeButton)
    : game(game), band(layer.addGroup({game.screen.size.x / 2, 0})), closeButton(closeButton), director(game.engine) {}

void TextPop::show(Text text, PopOptions options) {
    // This also cancels a pending fade-out, whose callback would otherwise clear the new text.
    clear();
    last_ = text;
    const double height = layOut(text);
    band.show(!options.fadeIn);
    if (options.fadeIn) director.animate(band, 500ms).fadeTo(1).after(options.delay);
    if (!options.hold) fadeOut(1000ms, options.delay + readingTime(height));
}

void TextPop::showWrongItem() {
    constexpr std::array answers{Text::itemHasNoEffect, Text::itemWontWork, Text::trySomethingElse};
    // The count carries over between calls, so the answers take turns: the fourth wrong item gets
    // the first answer again.
    show(answers[wrongItemsTried++ % answers.size()], {});
}

void TextPop::release() {
    director.cancelAll();
    fadeOut(500ms, 0ms);
}

void TextPop::clear() {
    director.cancelAll();
    band.clear();
}

void TextPop::fadeOut(Duration time, Duration delay) {
    director.animate(band, time).fadeTo(0).after(delay).then([this] { clear(); });
}

/// Only English can drop any item's name into a sentence without changing the words around it.
std::string TextPop::wording(Text text) const {
    if (const auto item = game.hud.currentInv(); item && game.isEnglish()) {
        const std::string_view name = game.saved.inv.nameOf(*item, game.texts()).shown;
        if (text == Text::itemHasNoEffect) return fmt::format("The {} seems to have no effect.", name);
        if (text == Text::itemWontWork) return fmt::format("The {} won’t work here.", name);
    }
    return game.texts()[text];
}

double TextPop::layOut(Text text) {
    const double u = game.screen.retinaMultiplier;
    const double width = (closeButton.isInPlace() ? 350 : 450) * u;

    Rectangle& backing = band.addRectangle({}, {}, black);
    Label& label = band.addLabel(wording(text), {game.myFont(), 16 * u, width, Align::centre}, {0, 9});
    label.tint = game.texts().isClue(text) ? clueColor : remarkColor;
    // The height is known only once the label has wrapped its text, so the backing is sized after
    // it.
    backing.size = {game.screen.size.x, label.size.y + 20};
    backing.alpha = 0.85;
    backing.anchor = label.anchor = {0.5, 0};
    // Dividing by the multiplier lets the reading time ignore the screen's density: 120 pixels at
    // a multiplier of 2 count as 60 units, which gives 4500ms.
    return label.size.y / u;
}

} // namespace vellmoor
