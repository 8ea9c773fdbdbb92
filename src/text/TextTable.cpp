/*
 * Reads a numbered text table line by line into a map and hands rows out by number. The
 * constructor drives the work: a line loses its byte order mark and outer blanks, empty lines and
 * comments are skipped, and the rest is cut at its bars from front to back. The helpers throw a
 * `BadLine` with the bare reason, which the constructor turns into a `TextTableError` that names
 * the file and line.
 */
#include "text/TextTable.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <string_view>

namespace vellmoor {
namespace {

/// What is wrong with one line; the reader adds where the line is.
struct BadLine : std::runtime_error {
    using runtime_error::runtime_error;
};

// For a text of blanks alone, `min` clamps the failed search to the size, and adding 1 to the
// second `npos` wraps to 0, so the result is empty.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// Some editors put a byte order mark at the start of a file.
std::string_view withoutByteOrderMark(std::string_view line) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return line.starts_with(mark) ? line.substr(mark.size()) : line;
}

/// Checks the shape of each sequence, which is enough to catch a file saved in some other encoding.
bool looksLikeUtf8(std::string_view text) {
    // Counts the continuation bytes still due. In C3 A9 the first byte has two leading ones and so
    // owes one, which the second settles; a lone E9 owes two and fails at the next ASCII byte.
    int owed = 0;
    for (const char byte : text) {
        const int leadingOnes = std::countl_one(static_cast<unsigned char>(byte));
        const bool continues = leadingOnes == 1;
        if (continues != (owed > 0) || leadingOnes > 4) return false;
        owed = continues ? owed - 1 : std::max(leadingOnes - 1, 0);
    }
    return owed == 0;
}

/// Cuts the next field, with the bar after it, off the front of `line`.
std::string_view takeField(std::string_view& line, std::string_view fieldName) {
    const auto bar = line.find('|');
    if (bar == std::string_view::npos) throw BadLine(fmt::format("expected the {} and a '|'", fieldName));
    const auto field = trimmed(line.substr(0, bar));
    line = trimmed(line.substr(bar + 1));
    return field;
}

bool takeFlag(std::string_view& line) {
    const auto flag = takeField(line, "flag");
    if (flag != "0" && flag != "1") throw BadLine(fmt::format("expected the flag 0 or 1, found '{}'", flag));
    return flag == "1";
}

TextTable::Row parseRow(std::string_view line, int expectedNumber, bool flagged) {
    if (!looksLikeUtf8(line)) throw BadLine("the line is not UTF-8");
    // The number is compared as text, so `07` is refused where row 7 is expected.
    if (const auto number = takeField(line, "row number"); number != std::to_string(expectedNumber))
        throw BadLine(fmt::format("expected row {}, found '{}'", expectedNumber, number));

    // An unflagged table cuts nothing here, so `3|1|Text` leaves `1|Text` and fails on the extra
    // bar.
    const bool flag = flagged && takeFlag(line);
    if (line.empty()) throw BadLine("the row has no text");
    if (line.find('|') != std::string_view::npos) throw BadLine("the row has one '|' too many");
    // The text must be copied, because `line` views the reader's buffer and the next line
    // overwrites it.
    return {flag, std::string(line)};
}

} // namespace

TextTable::TextTable(const std::filesystem::path& file, const Layout& layout) {
    std::ifstream stream(file);
    if (!stream) throw TextTableError(fmt::format("{}: cannot be read", file.string()));

    auto expected = layout.rowNumbers.begin();
    // Lives outside the `try` so that the handler can read it. At the end of the file it is one
    // past the last line, which is where a missing row is reported.
    int lineNumber = 1;
    try {
        for (std::string rawLine; std::getline(stream, rawLine); ++lineNumber) {
            const auto line = trimmed(withoutByteOrderMark(rawLine));
            if (line.empty() || line.starts_with('#')) continue;
            if (expected == layout.rowNumbers.end()) throw BadLine("expected the end of the table");
            rows_.emplace(*expected, parseRow(line, *expected, layout.flagged));
            ++expected;
        }
        if (expected != layout.rowNumbers.end())
            throw BadLine(fmt::format("expected row {}, found the end of the file", *expected));
    } catch (const BadLine& fault) {
        throw TextTableError(fmt::format("{}:{}: {}", file.string(), lineNumber, fault.what()));
    }
}

const TextTable::Row& TextTable::row(int number) const {
    const auto found = rows_.find(number);
    if (found == rows_.end()) throw std::out_of_range(fmt::format("there is no text row {}", number));
    return found->second;
}

} // namespace vellmoor
