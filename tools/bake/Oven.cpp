/*
 * Bakes in two stages: jobs whose key has no cache entry run on worker threads into the cache,
 * then cached results are copied into the assets folder on the calling thread. A manifest in that
 * folder records which key made each file, so unchanged files are skipped and outdated ones can be
 * found. Both stages build under a scratch name and rename at the end, so an entry or asset
 * appears under its real name only when complete.
 */
#include "bake/Oven.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <ranges>
#include <set>
#include <thread>

namespace vellmoor::bake {
namespace {

constexpr std::string_view manifestName = ".manifest";

// The first job to declare a name keeps it, and each later one is reported against it. Any clash
// stops the bake before a folder is touched.
std::vector<std::string> namesDeclaredTwice(const std::vector<Job>& jobs) {
    std::vector<std::string> errors;
    std::map<std::string, fs::path> makers;
    for (const Job& job : jobs)
        for (const std::string& name : job.outputs)
            if (const auto [first, isNew] = makers.emplace(name, job.source); !isNew)
                errors.push_back(
                    fmt::format("{}: {} is already declared in {}", job.source.string(), name, first->second.string()));
    return errors;
}

} // namespace

std::vector<std::string> Oven::bake(const std::vector<Job>& jobs) {
    if (auto errors = namesDeclaredTwice(jobs); !errors.empty()) return errors;
    fs::create_directories(settings.assets);
    fs::create_directories(settings.cache);

    std::vector<const Job*> missing;
    for (const Job& job : jobs)
        if (!fs::exists(settings.cache / job.key)) missing.push_back(&job);
    auto errors = fillCache(missing);

    Manifest manifest = readManifest();
    // A failed job normally has no cache entry, so this second look at the cache passes it over.
    for (const Job& job : jobs)
        if (fs::exists(settings.cache / job.key)) install(job, manifest);
    // This has to follow install, which moves rewritten files to their new keys; whatever still
    // carries an old key is outdated. After an error it is skipped, so what a failing source
    // produced earlier stays in place.
    if (settings.complete && errors.empty()) sweep(jobs, manifest);
    writeManifest(manifest);
    return errors;
}

std::vector<std::string> Oven::fillCache(const std::vector<const Job*>& jobs) {
    std::vector<std::string> errors;
    std::mutex mutex;
    std::atomic<std::size_t> next = 0;
    std::size_t done = 0;
    std::vector<std::pair<double, std::string>> times;

    const auto work = [&] {
        // The atomic counter hands each index to one worker, so jobs need no lock until they
        // report.
        for (std::size_t index = 0; (index = next++) < jobs.size();) {
            const Job& job = *jobs[index];
            const auto start = std::chrono::steady_clock::now();
            std::string error;
            try {
                runIntoCache(job);
            } catch (const BakeError& failure) {
                error = failure.what();
            } catch (const std::exception& failure) {
                // Other exceptions don't name the source, so BakeError adds it in front of the
                // message.
                error = BakeError(job.source, failure.what()).what();
            }
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

            const std::scoped_lock lock(mutex);
            if (!error.empty()) errors.push_back(error);
            times.emplace_back(took.count(), job.source.filename().string());
            // The carriage return rewrites the same console line, and the padding covers what a
            // longer name left there.
            log << fmt::format("\rBaking {}/{} {:<44}", ++done, jobs.size(), job.source.filename().string());
            if (settings.timings) log << fmt::format("{:.2f} s", took.count());
            if (settings.timings || done == jobs.size()) log << '\n';
            log.flush();
        }
    };
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < settings.threads; ++i) workers.emplace_back(work);
    // Destroying the jthreads joins them, so errors and times are complete before they are read
    // below.
    workers.clear();
    if (settings.timings) summarise(times);
    return errors;
}

// Takes a copy to sort, slowest first. The total adds up time per job: two jobs of 4 s and 2 s
// side by side count as 6 s.
void Oven::summarise(std::vector<std::pair<double, std::string>> times) const {
    if (times.empty()) return;
    std::ranges::sort(times, std::greater());
    double total = 0;
    for (const auto& [seconds, source] : times) total += seconds;
    std::string slowest;
    constexpr std::size_t shown = 5;
    for (std::size_t i = 0; i < std::min(shown, times.size()); ++i)
        slowest += fmt::format("{}{} {:.2f} s", slowest.empty() ? "" : ", ", times[i].second, times[i].first);
    log << fmt::format("{} sources: {:.1f} s of one thread in all, {:.2f} s on average; the slowest: {}\n",
                       times.size(), total, total / static_cast<double>(times.size()), slowest);
}

void Oven::runIntoCache(const Job& job) const {
    const fs::path entry = settings.cache / job.key;
    const fs::path scratch = scratchBeside(entry);
    fs::create_directories(scratch);
    try {
        job.run(scratch);
        // Checked before the rename, since a cache entry counts as finished in later runs and
        // would hide a missing output for as long as the key stays the same.
        for (const std::string& name : job.outputs)
            if (!fs::exists(scratch / name)) throw BakeError(job.source, name + " was not written");
    } catch (...) {
        fs::remove_all(scratch);
        throw;
    }
    // Another baker may have finished the same job meanwhile; its result is as good as ours.
    std::error_code lostTheRace;
    fs::rename(scratch, entry, lostTheRace);
    // After a successful rename nothing is left under this name, and the call does nothing.
    fs::remove_all(scratch);
}

void Oven::install(const Job& job, Manifest& manifest) const {
    const fs::path entry = settings.cache / job.key;
    // Walks the cache entry, not job.outputs, so undeclared companion files are installed too.
    for (const auto& file : fs::recursive_directory_iterator(entry)) {
        if (!file.is_regular_file()) continue;
        const std::string name = file.path().lexically_relative(entry).generic_string();
        const fs::path target = settings.assets / name;
        // The existence check brings back an asset that was deleted by hand although its key is
        // unchanged.
        if (manifest[name] == job.key && fs::exists(target)) continue;

        fs::create_directories(target.parent_path());
        const fs::path scratch = scratchBeside(target);
        fs::copy_file(file, scratch);
        fs::rename(scratch, target);
        manifest[name] = job.key;
    }
}

void Oven::sweep(const std::vector<Job>& jobs, Manifest& manifest) const {
    std::set<std::string> keys;
    for (const Job& job : jobs) keys.insert(job.key);
    // Goes by key, not by name. If a job used to write a picture and a companion but now, under a
    // new key, writes only the picture, the companion still has the old key and is deleted. Files
    // that the manifest doesn't list are left alone here.
    std::erase_if(manifest, [&](const auto& entry) {
        if (keys.contains(entry.second)) return false;
        fs::remove(settings.assets / entry.first);
        return true;
    });
    // What a baker that was killed in the middle of a copy left behind.
    std::vector<fs::path> leftovers;
    // Collected first, because deleting during the walk could pull a folder from under the
    // iterator.
    for (const auto& file : fs::recursive_directory_iterator(settings.assets))
        if (file.path().filename().string().starts_with(scratchPrefix)) leftovers.push_back(file.path());
    for (const fs::path& leftover : leftovers) fs::remove_all(leftover);
}

Oven::Manifest Oven::readManifest() const {
    Manifest manifest;
    // Without a manifest the stream fails at once and the map stays empty, so everything is
    // installed again.
    std::ifstream in(settings.assets / manifestName);
    for (std::string key, name; in >> key >> name;) manifest[name] = key;
    return manifest;
}

void Oven::writeManifest(const Manifest& manifest) const {
    std::ofstream out(settings.assets / manifestName);
    for (const auto& [name, key] : manifest) out << key << ' ' << name << '\n';
}

} // namespace vellmoor::bake
