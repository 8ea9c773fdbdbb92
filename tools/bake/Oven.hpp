#pragma once

#include "bake/Job.hpp"

#include <map>
#include <ostream>

namespace vellmoor::bake {

/// Runs jobs in parallel through a cache, and keeps the assets folder in step with them.
class Oven {
public:
    struct Settings {
        fs::path assets;
        fs::path cache;
        unsigned threads = 1;
        /// The jobs are all there are, so assets that none of them makes are deleted.
        bool complete = true;
        /// Print how long each job took, and what they took in all.
        bool timings = false;
    };

    Oven(Settings settings, std::ostream& log) : settings(std::move(settings)), log(log) {}

    /// Returns one message for each job that failed. A failed job leaves nothing behind.
    [[nodiscard]] std::vector<std::string> bake(const std::vector<Job>& jobs);

private:
    /// For each file in the assets folder, the key of the job that made it.
    using Manifest = std::map<std::string, std::string>;

    [[nodiscard]] Manifest readManifest() const;
    void writeManifest(const Manifest& manifest) const;
    [[nodiscard]] std::vector<std::string> fillCache(const std::vector<const Job*>& jobs);
    void runIntoCache(const Job& job) const;
    /// The time that the jobs took in all, and the slowest of them.
    void summarise(std::vector<std::pair<double, std::string>> times) const;
    void install(const Job& job, Manifest& manifest) const;
    void sweep(const std::vector<Job>& jobs, Manifest& manifest) const;

    Settings settings;
    std::ostream& log;
};

} // namespace vellmoor::bake
