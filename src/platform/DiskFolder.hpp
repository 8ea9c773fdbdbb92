#pragma once

#include "engine/Folder.hpp"

#include <filesystem>

namespace vellmoor {

/// A folder on the disk. It is created by the first write.
class DiskFolder final : public Folder {
public:
    /// What a finished write outlasts. Waiting for the disk is slow, and a tool's scratch saves are not worth it.
    enum class Survives { powerCut, crash };

    explicit DiskFolder(std::filesystem::path path, Survives survives = Survives::powerCut);

    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, std::string_view content) override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& name) override;
    void flush() override;
    std::string location() const override { return path.string(); }

private:
    std::filesystem::path path;
    Survives survives;
};

} // namespace vellmoor
