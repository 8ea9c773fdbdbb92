/*
 * Turns recipe and score files into jobs, each with a digest of what goes into it and a function
 * that makes its one output. Recipes are parsed while the jobs are being listed, so a mistake in
 * one throws before anything is played; scores are only read here and are checked when their job
 * runs.
 */
#include "bake/sound/SoundJobs.hpp"

#include "bake/sound/Music.hpp"
#include "bake/sound/Orchestra.hpp"

#include <memory>

namespace vellmoor::bake {
namespace {

/// Change one when the same source would now bake differently, so that the cache lets go of the old results.
constexpr const char* effectRevision = "effect 1\n";
constexpr const char* musicRevision = "music 1\n";

std::vector<Recipe> recipesIn(const fs::path& file, const Orchestra& orchestra) {
    const std::string text = readFile(file);
    try {
        return parseRecipes(text, orchestra.instruments());
    } catch (const std::runtime_error& error) {
        throw BakeError(file, error.what());
    }
}

Job effectJob(const fs::path& file, const Recipe& recipe, const std::shared_ptr<const Orchestra>& orchestra) {
    const std::string output = recipe.name + ".wav";
    // Captures copies, since the job outlives the references passed in; the shared pointer keeps
    // the orchestra alive for it.
    const auto run = [=](const fs::path& folder) {
        try {
            orchestra->play(recipe).write(folder / output);
        } catch (const std::runtime_error& error) {
            throw BakeError(file, recipe.name + ": " + error.what());
        }
    };
    // The recipe's name needs no adding, as its heading line is part of the text. Any change to
    // the orchestra alters the digest of every effect.
    return {file, digest(effectRevision + orchestra->source() + recipe.text), {output}, run};
}

Job musicJob(const fs::path& file) {
    const std::string score = readFile(file);
    const std::string output = file.stem().string() + ".mp3";
    const auto run = [=](const fs::path& folder) { writeMp3(playScore(score), folder / output); };
    // A score doesn't hold its file's name, so the output is digested too.
    return {file, digest(musicRevision + output + score), {output}, run};
}

} // namespace

std::vector<Job> effectJobs(const fs::path& orchestraFile, const std::vector<fs::path>& recipeFiles) {
    // Without recipes the orchestra file isn't even read.
    if (recipeFiles.empty()) return {};
    const auto orchestra = std::make_shared<const Orchestra>(readFile(orchestraFile));
    std::vector<Job> jobs;
    for (const fs::path& file : recipeFiles)
        for (const Recipe& recipe : recipesIn(file, *orchestra)) jobs.push_back(effectJob(file, recipe, orchestra));
    return jobs;
}

std::vector<Job> musicJobs(const std::vector<fs::path>& scores) {
    std::vector<Job> jobs;
    for (const fs::path& file : scores) jobs.push_back(musicJob(file));
    return jobs;
}

} // namespace vellmoor::bake
