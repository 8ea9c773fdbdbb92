/*
 * Writes go through drafts, a seal and renames, in that order, with flushes between them; reads
 * follow the same protocol backwards, preferring a draft only under a seal.
 */
#include "runtime/SaveStore.hpp"

#include <array>

namespace vellmoor {
namespace {

constexpr auto seal = "commit";

std::string draftName(SaveFile file) { return fileName(file) + ".new"; }

} // namespace

std::string fileName(SaveFile file) {
    constexpr std::array names{"userdata.txt",     "gamedata.txt",     "inventory.txt",   "journalpages.txt",
                               "maplocations.txt", "removedhints.txt", "currenthint.txt", "hinttimeremaining.txt"};
    // Indexed by the enumerator's value, so the names must keep the order of SaveFile.
    return names.at(static_cast<std::size_t>(file));
}

std::optional<std::string> SaveStore::read(SaveFile file) {
    if (isSealed())
        if (auto draft = folder.read(draftName(file))) return draft;
    return folder.read(fileName(file));
}

void SaveStore::write(const std::map<SaveFile, std::string>& files) {
    if (files.empty()) return;
    if (mayHaveDrafts) recover();

    // Set before the first draft: if anything below throws, the next write recovers first.
    mayHaveDrafts = true;
    for (const auto& [file, content] : files) folder.write(draftName(file), content);

    const bool needsSeal = files.size() > 1; // A single rename is already all or nothing.
    if (needsSeal) {
        // The drafts must reach the disk before the seal that vouches for them, and the seal
        // before the first rename.
        folder.flush();
        folder.write(seal, "");
        folder.flush();
    }
    for (const auto& [file, content] : files) folder.rename(draftName(file), fileName(file));
    if (needsSeal) unseal();
    else folder.flush();
    mayHaveDrafts = false;
}

bool SaveStore::isSealed() { return folder.read(seal).has_value(); }

/// Finishes an interrupted write that was sealed, and clears away one that was not: the next seal must not adopt it.
void SaveStore::recover() {
    const bool sealed = isSealed();
    for (const SaveFile file : allSaveFiles) {
        if (!sealed) folder.remove(draftName(file));
        else if (folder.read(draftName(file))) folder.rename(draftName(file), fileName(file));
    }
    if (sealed) unseal();
}

void SaveStore::unseal() {
    // Were the seal to vanish before the renames are on the disk, the remaining drafts would count
    // as litter.
    folder.flush();
    folder.remove(seal);
    folder.flush();
}

} // namespace vellmoor
