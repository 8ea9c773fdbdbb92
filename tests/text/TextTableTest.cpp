/*
 * Small tables are written to a temporary file and read back, to pin down what the reader forgives
 * and the exact message it throws for the rest. The fixture's layout asks for rows 1 and 5, each
 * with a flag, and `load` writes and reads in one go.
 */
#include "text/TextTable.hpp"
#include "playtest/TemporaryFolder.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace vellmoor {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

struct TextTableTest : testing::Test {
    TextTable load(std::string_view contents) const {
        // The stream is a temporary that closes at the end of this statement, so the contents are
        // in the file before the table reads it. Binary mode keeps line ends and broken bytes as
        // given.
        std::ofstream(file, std::ios::binary) << contents;
        return {file, layout};
    }

    TemporaryFolder folder;
    // Built from `folder`, which must therefore be declared first.
    const std::filesystem::path file = folder.path() / "table.txt";
    const TextTable::Layout layout{.rowNumbers = {1, 5}, .flagged = true};
};

TEST_F(TextTableTest, ForgivesWhatEditorsAndTranslatorsAdd) {
    // The input has a byte order mark, Windows line ends, a blank line and no final line break. A
    // '#' starts a note only at the start of a line, so "#1 です" stays text.
    const TextTable table = load("\xEF\xBB\xBF# A note\r\n1 | 1 | Très bien. \r\n\r\n5|0|#1 です");
    EXPECT_EQ(table.row(1).text, "Très bien.");
    EXPECT_TRUE(table.row(1).flag);
    EXPECT_EQ(table.row(5).text, "#1 です");
    EXPECT_FALSE(table.row(5).flag);
    EXPECT_THROW(table.row(2), std::out_of_range);
}

TEST_F(TextTableTest, NamesTheFileAndLineOfASlip) {
    // Notes and blank lines count towards the line number, hence ":3:" in the first case. A
    // missing row is reported on the line after the last one. In the final two, a lone E9 and a C3
    // without its second byte are not valid UTF-8.
    const std::pair<std::string_view, std::string> slips[] = {
        {"# Rows\n\n5 | 0 | b\n", ":3: expected row 1, found '5'"},
        {"1 | 0 | a\n1 | 0 | b\n", ":2: expected row 5, found '1'"},
        {"1 | 0 | a\n", ":2: expected row 5, found the end of the file"},
        {"1 | 0 | a\n5 | 0 | b\n6 | 0 | c\n", ":3: expected the end of the table"},
        {"1 | 0 | a row broken\nover two lines\n", ":2: expected the row number and a '|'"},
        {"1 | a\n", ":1: expected the flag and a '|'"},
        {"1 | 2 | a\n", ":1: expected the flag 0 or 1, found '2'"},
        {"1 | 0 | \n", ":1: the row has no text"},
        {"1 | 0 | a 5 | 0 | b\n", ":1: the row has one '|' too many"},
        {"1 | 0 | caf\xE9 noir\n", ":1: the line is not UTF-8"},
        {"1 | 0 | caf\xC3\n", ":1: the line is not UTF-8"},
    };
    for (const auto& slip : slips)
        EXPECT_THAT([&] { load(slip.first); }, ThrowsMessage<TextTableError>(StrEq(file.string() + slip.second)));
}

TEST_F(TextTableTest, NamesAMissingFile) {
    EXPECT_THAT([this] { TextTable(file, layout); },
                ThrowsMessage<TextTableError>(StrEq(file.string() + ": cannot be read")));
}

} // namespace
} // namespace vellmoor
