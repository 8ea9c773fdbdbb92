/*
 * Turns the command line into bake jobs and runs them through an Oven. The options pick source
 * files under art/ and sound/, each kind of source becomes jobs, and the Oven puts their results
 * into the assets folder. A contact sheet can then be drawn from those results, while a preview
 * skips the Oven altogether. The exit code is 0 on success and 1 if a job failed or an exception
 * got out.
 */
#include "bake/ContactSheet.hpp"
#include "bake/Oven.hpp"
#include "bake/picture/PictureFiles.hpp"
#include "bake/picture/PictureJobs.hpp"
#include "bake/sound/SoundJobs.hpp"
#include "bake/sound/Spectrogram.hpp"
#include "folders/BuildFolders.hpp"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <thread>

using namespace vellmoor::bake;

namespace {

struct Options {
    fs::path source = vellmoor::sourceFolder();
    Oven::Settings oven;
    std::vector<std::string> only;
    fs::path sheet;
    fs::path preview;
    std::string show;
    std::string hide;
};

// An empty XDG_CACHE_HOME counts as unset. Without HOME either, the cache goes to the system's
// temporary folder.
fs::path defaultCache() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / "vellmoor-bake";
    if (const char* home = std::getenv("HOME")) return fs::path(home) / ".cache" / "vellmoor-bake";
    return fs::temp_directory_path() / "vellmoor-bake";
}

/// The files under a source folder that the command line asks for.
std::vector<fs::path> chosen(const Options& options, std::string_view folder, std::string_view extension) {
    auto files = filesUnder(options.source / folder, extension);
    if (options.only.empty()) return files;
    std::erase_if(files, [&](const fs::path& file) {
        // Matching against the path relative to the source keeps folder names above it from
        // matching by accident.
        const std::string name = file.lexically_relative(options.source).generic_string();
        return std::ranges::none_of(options.only, [&](const auto& part) { return isPartOf(name, part); });
    });
    return files;
}

// Reads the finished files back from the assets folder, so it can only run after a bake without
// errors. Outputs other than .jpg and .png are taken for sounds and drawn as spectrograms.
void writeContactSheet(const Options& options, const std::vector<Job>& jobs) {
    std::vector<Exhibit> exhibits;
    for (const Job& job : jobs)
        for (const fs::path name : job.outputs)
            if (name.extension() == ".jpg" || name.extension() == ".png")
                exhibits.push_back({name.filename().string(), readPicture(options.oven.assets / name)});
            else exhibits.push_back(spectrogram(options.oven.assets / name));
    writePng(contactSheet(exhibits), options.sheet);
}

int bake(const Options& options) {
    Library library(options.source / "art", options.oven.cache / "rasters");
    const auto masters = chosen(options, "art", ".svg");
    // The preview obeys the same file filter, so the positional arguments must narrow the drawings
    // down to one.
    if (!options.preview.empty()) {
        if (masters.size() != 1) throw std::runtime_error("--preview needs exactly one drawing");
        writePng(preview(library, masters.front(), {words(options.show), words(options.hide)}), options.preview);
        return 0;
    }

    std::vector<Job> jobs = pictureJobs(library, masters);
    std::ranges::move(musicJobs(chosen(options, "sound", ".abc")), std::back_inserter(jobs));
    std::ranges::move(effectJobs(options.source / "sound" / "orchestra.orc", chosen(options, "sound", ".sfx")),
                      std::back_inserter(jobs));
    // Also protects the assets: an empty list in a complete run would make the Oven's sweep delete
    // every file in the manifest.
    if (jobs.empty()) throw std::runtime_error("nothing to bake");

    const auto errors = Oven(options.oven, std::cout).bake(jobs);
    for (const std::string& error : errors) std::cerr << error << '\n';
    if (errors.empty() && !options.sheet.empty()) writeContactSheet(options, jobs);
    return errors.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    // These defaults are set before parsing, so --source alone does not move the assets folder.
    options.oven.assets = options.source / "build" / "assets";
    options.oven.cache = defaultCache();
    // hardware_concurrency may return 0 when the count is unknown, and with no threads no job
    // would run.
    options.oven.threads = std::max(1U, std::thread::hardware_concurrency());

    CLI::App app("Bakes the game's pictures and sounds from art/ and sound/.");
    app.add_option(
        "only", options.only,
        "Only these folders and files, such as front (its pictures and sounds), art/front or vm2_garage.svg");
    app.add_option("--source", options.source, "The folder that holds art/ and sound/");
    app.add_option("--out", options.oven.assets, "The assets folder");
    app.add_option("--cache", options.oven.cache, "Where results are kept, by content");
    app.add_option("-j,--jobs", options.oven.threads, "Threads")->check(CLI::PositiveNumber);
    app.add_flag("--timings", options.oven.timings, "Print how long each source took");
    app.add_option("--sheet", options.sheet, "Also write a contact sheet of the results to this PNG");
    app.add_option("--preview", options.preview, "Bake nothing; draw one master or kit file to this PNG");
    app.add_option("--show", options.show, "With --preview: the groups to show");
    app.add_option("--hide", options.hide, "With --preview: the groups to hide");
    // Returns from main by itself after --help or a bad argument.
    CLI11_PARSE(app, argc, argv);
    // With a selection, the jobs cover only part of the assets, and a sweep would delete the rest.
    options.oven.complete = options.only.empty();

    try {
        return bake(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
