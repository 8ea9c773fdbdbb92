/*
 * Reads drawings on demand, finds what their references point to, and sums up an element as a
 * digest and a set of group names that also cover what it refers to. Describing an element
 * resolves its references, which can open and describe further drawings in turn. One recursive
 * mutex guards the tables that grow during this, so that the recursion can lock again on its own
 * thread. References handed out stay valid because map entries are added and never removed.
 */
#include "bake/picture/Library.hpp"

#include "bake/picture/PictureFiles.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace vellmoor::bake {

Library::Library(const fs::path& art, fs::path rasterCache)
    : rasterCache_(fs::absolute(rasterCache)), files(filesUnder(art, ".svg")) {
    fs::create_directories(rasterCache_);
    for (const fs::path& file : filesUnder(art / "kit", ".svg")) {
        const Element root = open(file).root();
        for (const pugi::xml_node definitions : root.node.children("defs"))
            for (const pugi::xml_node piece : definitions.children())
                if (piece.attribute("id")) kit.emplace(piece.attribute("id").value(), root.with(piece));
    }
}

const Drawing& Library::open(const fs::path& file) {
    const std::scoped_lock lock(mutex);
    return drawings.try_emplace(file, file).first->second;
}

const Drawing& Library::openByName(const Element& from, std::string_view name) {
    // The slash makes the whole file name count: "lamp.svg" matches "kit/lamp.svg" but not
    // "kit/oldlamp.svg".
    const auto isNamed = [&](const fs::path& file) { return file.native().ends_with(fmt::format("/{}", name)); };
    const auto count = std::ranges::count_if(files, isNamed);
    if (count != 1) from.fail(fmt::format("{} drawings are called '{}'", count, name));
    return open(*std::ranges::find_if(files, isNamed));
}

Element Library::resolve(const Element& from, std::string_view reference) {
    const std::size_t hash = reference.find('#');
    if (hash == reference.npos) from.fail(fmt::format("the reference '{}' has no #", reference));
    const std::string_view id = reference.substr(hash + 1);
    const Drawing& home = hash == 0 ? *from.drawing : openByName(from, reference.substr(0, hash));
    if (const auto found = home.find(id)) return *found;

    const auto [first, last] = kit.equal_range(id);
    // The kit serves the "#id" form alone. A "file.svg#id" that its file lacks fails here, even if
    // a kit piece has that id.
    if (hash != 0 || first == last) from.fail(fmt::format("unknown reference '{}'", reference));
    if (std::next(first) != last)
        from.fail(fmt::format("'{}' is in both {} and {}", id, first->second.drawing->file().filename().string(),
                              std::next(first)->second.drawing->file().filename().string()));
    return first->second;
}

const Library::Summary& Library::summarise(const Element& element) {
    const std::scoped_lock lock(mutex);
    // The entry goes in empty before the description is made. A description that comes back to
    // this node finds an entry without a value, which is the sign of a circle.
    const auto [entry, isNew] = summaries.try_emplace(element.node);
    if (isNew) {
        std::string content;
        Names groups;
        describe(element, content, groups);
        entry->second = {digest(content), std::move(groups)};
    }
    if (!entry->second) element.fail("refers to itself");
    return *entry->second;
}

void Library::describe(const Element& element, std::string& content, Names& groups) {
    const auto include = [&](const Element& target) {
        const Summary& summary = summarise(target);
        // With the target's digest in the content, a change in a referenced piece changes this
        // digest too, although the reference reads the same.
        content += summary.digest;
        groups.insert(summary.groups.begin(), summary.groups.end());
    };
    const auto follow = [&](std::string_view reference) {
        include(resolve(element, reference));
        return std::string();
    };

    for (std::string& name : element.names()) groups.insert(std::move(name));
    content.append("<").append(element.tag()).append(element.node.value());
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        const std::string_view name = attribute.name(), value = attribute.value();
        content.append(" ").append(name).append("=").append(value);
        if (name == "href" && element.tag() == "image")
            include(openByName(element, value.substr(0, value.find('#'))).root());
        else if (name == "href" || name == "frame") follow(value);
        else if (name == "bake:coat")
            for (const std::string& coat : wordList(value)) follow("#" + coat);
        else if (value.find("url(") != value.npos) rewriteUrls(value, follow);
    }
    for (const pugi::xml_node child : element.node.children()) describe(element.with(child), content, groups);
    // Without this mark after the children, a rect inside a group and a rect following it would
    // give the same text.
    content += '>';
}

std::string Library::raster(const std::string& key, const std::function<Bitmap()>& draw) {
    // The library's lock is held just long enough to find the key's own lock, so pictures with
    // different keys can be drawn at the same time. A second caller with the same key waits below
    // and then finds the file.
    std::unique_lock tableLock(mutex);
    std::mutex& rasterLock = rasterLocks[key];
    tableLock.unlock();

    const std::scoped_lock lock(rasterLock);
    const fs::path file = rasterCache_ / (key + ".png");
    if (!fs::exists(file)) {
        // Renaming a finished scratch file keeps a half-written picture from standing under the
        // final name.
        const fs::path scratch = scratchBeside(file);
        writePng(draw(), scratch);
        fs::rename(scratch, file);
    }
    return file.filename().string();
}

// In "a url(#b) c", the first round appends "a url(" and the replacement for "#b", leaving ") c"
// for the last append. Without a closing bracket, the rest of the value counts as the reference.
std::string rewriteUrls(std::string_view value, const std::function<std::string(std::string_view)>& replace) {
    constexpr std::string_view opening = "url(";
    std::string result;
    for (std::size_t start = 0; (start = value.find(opening)) != value.npos;) {
        start += opening.size();
        const std::size_t end = std::min(value.find(')', start), value.size());
        result.append(value.substr(0, start)).append(replace(value.substr(start, end - start)));
        value.remove_prefix(end);
    }
    return result.append(value);
}

} // namespace vellmoor::bake
