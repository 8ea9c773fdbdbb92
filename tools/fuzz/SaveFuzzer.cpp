// A libFuzzer target for the save loader; README.md beside it says how to run it.

#include "SaveCheck.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vellmoor::checkSaveLoads({reinterpret_cast<const char*>(data), size}, "text");
    return 0;
}

/// The fuzzer's own changes grow an input a few bytes at a time, so alone they hardly reach the size of a file that a
/// full disk or a hostile hand has filled. One change in eight repeats a stretch of the input many times over instead.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    std::minstd_rand random(seed);
    if (size == 0 || size >= maxSize || random() % 8 != 0) return LLVMFuzzerMutate(data, size, maxSize);

    const std::size_t start = random() % size;
    const std::size_t length = 1 + random() % std::min<std::size_t>(size - start, 64);
    const std::size_t copies = std::min<std::size_t>(1 + random() % 50'000, (maxSize - size) / length);
    std::string grown(reinterpret_cast<const char*>(data), start + length);
    const std::string stretch = grown.substr(start);
    for (std::size_t copy = 0; copy < copies; ++copy) grown += stretch;
    grown.append(reinterpret_cast<const char*>(data) + start + length, size - start - length);
    std::memcpy(data, grown.data(), grown.size());
    return grown.size();
}
