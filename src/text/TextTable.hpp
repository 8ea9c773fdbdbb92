#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace vellmoor {

/// A table that is missing or malformed. The message starts with "FILE:LINE: ", or with "FILE: " if it is missing.
class TextTableError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One file of numbered texts; `text/README.md` describes the format.
class TextTable {
public:
    struct Row {
        bool flag = false;
        std::string text;
    };

    /// What a kind of table must hold.
    struct Layout {
        std::vector<int> rowNumbers; ///< Exactly these, in this order.
        bool flagged = false;        ///< Whether a flag stands between each number and its text.
    };

    /// Throws `TextTableError` at the first line that departs from the format or the layout.
    TextTable(const std::filesystem::path& file, const Layout& layout);

    /// Throws `std::out_of_range` if there is no such row.
    const Row& row(int number) const;
    const std::map<int, Row>& rows() const { return rows_; }

private:
    std::map<int, Row> rows_;
};

} // namespace vellmoor
