#pragma once

#include "engine/Folder.hpp"

#include <map>

namespace vellmoor {

enum class SaveFile { userData, gameData, inventory, journalPages, mapLocations, removedHints, currentHint, hintTime };

inline constexpr SaveFile allSaveFiles[] = {SaveFile::userData,     SaveFile::gameData,     SaveFile::inventory,
                                            SaveFile::journalPages, SaveFile::mapLocations, SaveFile::removedHints,
                                            SaveFile::currentHint,  SaveFile::hintTime};

std::string fileName(SaveFile file);

/// Replaces several save files together or not at all, wherever the process dies or the disk fails.
///
/// Each new file is first written beside the old one, as a draft. When all are on the disk an empty seal is created:
/// that is the moment of the change. The drafts are then renamed into place and the seal is removed. So drafts found
/// with a seal are the truth, and drafts found without one are litter.
///
/// Failures are std::system_errors.
class SaveStore {
public:
    explicit SaveStore(Folder& folder) : folder(folder) {}

    /// Changes nothing on the disk, so a folder that cannot be written still loads.
    std::optional<std::string> read(SaveFile file);

    void write(const std::map<SaveFile, std::string>& files);

private:
    bool isSealed();
    void recover();
    void unseal();

    Folder& folder;
    bool mayHaveDrafts = true;
};

} // namespace vellmoor
