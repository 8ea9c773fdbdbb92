// A libFuzzer target for the save loader; README.md beside it says how to run it.

#include "SaveCheck.hpp"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vellmoor::checkSaveLoads({reinterpret_cast<const char*>(data), size}, "text");
    return 0;
}
