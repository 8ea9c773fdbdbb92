/*
 * Turns names, locales and addresses into what the platform code can use, by fixed rules that keep
 * no state.
 */
#include "platform/Devices.hpp"

#include <algorithm>

namespace vellmoor {

std::optional<Device> deviceNamed(std::string_view name) {
    if (name == "desktop") return Device{};
    if (name == "phone")
        return Device{.size = {2436, 1125},
                      .insets = {.left = 132, .bottom = 63, .right = 132},
                      .isDesktop = false,
                      .platformName = "ios",
                      .store = "apple"};
    if (name == "tablet")
        return Device{.size = {2048, 1536}, .isDesktop = false, .platformName = "android", .store = "google"};
    return std::nullopt;
}

std::string languageCode(std::string_view language, std::string_view country) {
    if (language == "no" || language == "nn") return "nb";
    // The country decides the script, and an empty or unknown one gives simplified Chinese.
    if (language == "zh") return country == "TW" || country == "HK" || country == "MO" ? "zh_Hant" : "zh_Hans";
    return std::string(language);
}

bool isWebAddress(std::string_view address) {
    // The scheme must be in lower case. A single space, control character or non-ASCII byte
    // rejects the whole address, whether or not char is signed.
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::all_of(address, [](char c) { return c > ' ' && c < '\x7f'; });
}

} // namespace vellmoor
