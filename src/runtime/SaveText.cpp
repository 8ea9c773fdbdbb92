/*
 * Splits a save file into lines and converts single values to and from text. The lines are views
 * into the caller's text, which must outlive them. Parsing is strict, and whole numbers are read
 * through the double parser, so "3.0" and "1e3" are ints too.
 */
#include "runtime/SaveText.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace vellmoor::save_text {

std::vector<std::string_view> lines(std::string_view file) {
    std::vector<std::string_view> result;
    while (!file.empty()) {
        const auto end = file.find('\n');
        auto line = file.substr(0, end);
        while (line.ends_with('\r')) line.remove_suffix(1);
        result.push_back(line);
        // A line end closes a line and opens none: "a\n\nb\n" gives "a", "" and "b".
        file.remove_prefix(end == std::string_view::npos ? file.size() : end + 1);
    }
    return result;
}

template <>
std::optional<bool> parse(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

template <>
std::optional<double> parse(std::string_view text) {
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // `from_chars` stops quietly at the first character it can't use, as in "12x", and accepts
    // "inf" and "nan".
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <>
std::optional<int> parse(std::string_view text) {
    const auto number = parse<double>(text);
    // The range is checked before the cast, which is undefined for a double outside int.
    if (!number || *number != std::trunc(*number) || std::abs(*number) > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

std::string spell(bool flag) { return flag ? "true" : "false"; }

std::string spell(int number) { return std::to_string(number); }

std::string spell(double number) {
    std::array<char, 400> digits{}; // Room for any double without an exponent.
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::fixed).ptr;
    return {digits.data(), end};
}

} // namespace vellmoor::save_text
