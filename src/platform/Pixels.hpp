#pragma once

#include "engine/Geometry.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace vellmoor {

/// Leaves what it makes as it finds it, for a buffer that is about to be written whole: clearing a picture of
/// millions of pixels first costs as much again as reading it.
template <class T>
struct UnclearedAllocator : std::allocator<T> {
    UnclearedAllocator() = default;
    template <class U>
    explicit UnclearedAllocator(const UnclearedAllocator<U>& /*other*/) noexcept {}

    template <class U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
};

/// A picture in memory: premultiplied red, green, blue and alpha, top row first.
struct Pixels {
    using Rgba = std::array<std::uint8_t, 4>;

    /// Transparent black.
    Pixels(int width, int height) : Pixels(width, height, Rgba{}) {}
    /// Whatever the memory held, for a picture that is about to be written whole.
    static Pixels uncleared(int width, int height) { return {width, height, std::nullopt}; }

    /// Reads a PNG, or a JPEG with the alpha of its companion "NAME.alpha.png" if it has one. Throws if it cannot.
    static Pixels load(const std::filesystem::path& file);
    /// Reads only the file's header. Nothing if it is no picture.
    static std::optional<Vec2> sizeOf(const std::filesystem::path& file);
    void savePng(const std::filesystem::path& file) const;

    [[nodiscard]] Rgba at(int x, int y) const { return data.at(static_cast<std::size_t>(y) * width + x); }

    int width;
    int height;
    std::vector<Rgba, UnclearedAllocator<Rgba>> data;
    bool opaque = false;

private:
    Pixels(int width, int height, std::optional<Rgba> fill);
};

} // namespace vellmoor
