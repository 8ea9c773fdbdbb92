/*
 * Checks where the save folder is put for given environment variables, which are changed only for
 * as long as a Setting lives.
 */
#include "platform/Desktop.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace vellmoor {
namespace {

/// Sets a variable of the environment while it lives.
class Setting {
public:
    Setting(const char* name, const std::string& value) : name(name) {
        // Copied now, since setenv may overwrite the text getenv points to. Unset stays apart from
        // empty, so the destructor can put back either.
        if (const char* old = std::getenv(name)) before = old;
        setenv(name, value.c_str(), 1);
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;
    ~Setting() {
        if (before) setenv(name, before->c_str(), 1);
        else unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> before;
};

TEST(Desktop, TheSaveFolderFollowsTheDataHomeAndIsLeftToTheFirstSaveToCreate) {
    const std::string home = ::testing::TempDir() + "vellmoor-home";
    const std::pair<const char*, std::string> dataHomes[] = {
        {"/elsewhere/data", "/elsewhere/data/vellmoor"},
        {"", home + "/.local/share/vellmoor"}, // Empty is as good as unset.
    };
    // Outlives the data settings of the loop, so the empty case can fall back on this home.
    const Setting homeSetting("HOME", home);
    for (const auto& [dataHome, folder] : dataHomes) {
        const Setting dataSetting("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(Desktop::documentsFolder(), folder) << dataHome;
    }
    EXPECT_FALSE(std::filesystem::exists(home));
}

} // namespace
} // namespace vellmoor
