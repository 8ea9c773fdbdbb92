/*
 * Lists one baking job per drawing with cuts, and carries such a job out. Listing opens and
 * summarises the drawings, so bad references and unknown groups fail before anything is painted.
 * The digest of a job covers all that its drawing refers to, together with the picture revision.
 * Running it sends every cut through one shared Master and writes the results, adding dark twins
 * where they are needed.
 */
#include "bake/picture/PictureJobs.hpp"

#include "bake/picture/Master.hpp"
#include "bake/picture/PictureFiles.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace vellmoor::bake {
namespace {

// Known names include the groups of referenced pieces, since a cut may choose among those too.
// Frames of a sheet are checked in the same way.
void checkGroups(const Cut& cut, const Names& known) {
    for (const char* attribute : {"show", "hide", "over", "without", "only", "minus"})
        for (const std::string& group : wordList(cut.declaration.text(attribute)))
            if (!known.contains(group)) cut.declaration.fail(fmt::format("unknown group '{}'", group));
    for (const Cut& frame : cut.frames) checkGroups(frame, known);
}

void write(const Cut& cut, const Master::Picture& picture, const fs::path& file) {
    if (cut.glows) return writeOverBlack(picture.bitmap, file);
    writePicture(picture.bitmap, file, picture.stencil ? &*picture.stencil : nullptr);
}

void bakeMaster(Library& library, const Drawing& drawing, const std::vector<Cut>& cuts, const fs::path& images) {
    fs::create_directories(images);
    Master master(library, drawing);
    const bool hasPowerCut = std::ranges::any_of(cuts, &Cut::dark);
    for (const Cut& cut : cuts) {
        const auto picture = master.make(cut);
        if (!picture) cut.declaration.fail(cut.name + " comes out blank");
        write(cut, *picture, images / cut.name);

        // What lies over a room needs a twin for the power cut, or it would shine there with the lamps' light.
        const bool liesOver = cut.kind == Cut::Kind::overlay || (cut.kind == Cut::Kind::cutout && !cut.unlit);
        if (!hasPowerCut || !liesOver || cut.declaration.has("dark")) continue;
        Cut dark = cut.inTheDark();
        // Left unsized, the twin would be measured afresh in the dark and could come out smaller
        // than the lit picture. At multiplier 1 a pixel is one unit, so the lit bitmap's size can
        // be taken over directly.
        if (!dark.size && dark.multiplier == 1) dark.size = {1.0 * picture->bitmap.width, 1.0 * picture->bitmap.height};
        // "lamp.png" gets the twin "lamp.dark.png", unless the twin is blank or looks the same.
        if (const auto twin = master.make(dark); twin && twin->bitmap != picture->bitmap)
            write(cut, *twin, (images / cut.name).replace_extension(".dark" + fs::path(cut.name).extension().string()));
    }
}

} // namespace

std::vector<Job> pictureJobs(Library& library, const std::vector<fs::path>& drawings) {
    std::vector<Job> jobs;
    for (const fs::path& file : drawings) {
        const Drawing& drawing = library.open(file);
        const std::vector<Cut> cuts = cutsOf(drawing);
        if (cuts.empty()) continue;

        const Library::Summary& summary = library.summarise(drawing.root());
        Job& job = jobs.emplace_back(Job{file, digest(summary.digest + std::string(pictureRevision))});
        for (const Cut& cut : cuts) {
            checkGroups(cut, summary.groups);
            job.outputs.push_back("images/" + cut.name);
        }
        // The cuts are copied because they end with this round of the loop. The drawing lives in
        // the library, which must outlast the jobs.
        job.run = [&library, &drawing, cuts](const fs::path& folder) {
            bakeMaster(library, drawing, cuts, folder / "images");
        };
    }
    return jobs;
}

Bitmap preview(Library& library, const fs::path& file, const State& state) {
    const Drawing& drawing = library.open(file);
    library.summarise(drawing.root()); // Finds bad references, also in hidden groups.
    return Master(library, drawing).paint(state);
}

} // namespace vellmoor::bake
