#pragma once

#include "bake/picture/Drawing.hpp"

#include <mutex>

namespace vellmoor::bake {

/// The drawings under art/, read on demand, and how they refer to one another. Safe to share between threads.
class Library {
public:
    /// What an element comes to, with everything that it refers to.
    struct Summary {
        std::string digest;
        Names groups;
    };

    Library(const fs::path& art, fs::path rasterCache);

    const Drawing& open(const fs::path& file);
    /// The drawing with this file name, in whichever folder it lies.
    const Drawing& openByName(const Element& from, std::string_view name);

    /// "#id" is looked up in the element's own file and then in the kit; "file.svg#id" in that file.
    Element resolve(const Element& from, std::string_view reference);

    const Summary& summarise(const Element& element);

    /// The file in the raster cache for this key, made with `draw` if it is not there yet.
    std::string raster(const std::string& key, const std::function<Bitmap()>& draw);
    [[nodiscard]] const fs::path& rasterCache() const { return rasterCache_; }

private:
    void describe(const Element& element, std::string& content, Names& groups);

    fs::path rasterCache_;
    std::vector<fs::path> files;
    std::multimap<std::string, Element, std::less<>> kit;

    std::recursive_mutex mutex;
    std::map<fs::path, Drawing> drawings;
    std::map<pugi::xml_node, std::optional<Summary>> summaries;
    std::map<std::string, std::mutex> rasterLocks;
};

/// Returns the value with each "url(REFERENCE)" in it passed through `replace`.
std::string rewriteUrls(std::string_view value, const std::function<std::string(std::string_view)>& replace);

} // namespace vellmoor::bake
