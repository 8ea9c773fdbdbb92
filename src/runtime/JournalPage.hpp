#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellmoor {

enum class JournalPage { page1 = 1, page2, page3, page4, page5, page6, page7, page8, page9 };

/// "page1" to "page9", as in the save file and the names of the page's scene and pictures.
inline std::string pageId(JournalPage page) { return "page" + std::to_string(static_cast<int>(page)); }

constexpr std::optional<JournalPage> journalPageWithId(std::string_view id) {
    if (id.size() != 5 || !id.starts_with("page") || id.back() < '1' || id.back() > '9') return std::nullopt;
    return static_cast<JournalPage>(id.back() - '0');
}

} // namespace vellmoor
