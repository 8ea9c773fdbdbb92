#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vellmoor::bake {

/// A temporary folder, gone with the object, in which other programs are run.
class Workbench {
public:
    Workbench();
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    std::filesystem::path path(const std::string& name) const { return folder / name; }
    void write(const std::string& name, const std::string& text) const;

    /// Runs a program in the folder, without a shell, and returns all that it printed. Throws that if it fails.
    std::string run(std::vector<std::string> command) const;

private:
    std::filesystem::path folder;
};

} // namespace vellmoor::bake
