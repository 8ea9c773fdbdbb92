/*
 * Fits the fixed scene area and the HUD's pictures to one device. The scale, the offset and the
 * shift are each worked out from the one before, so their order of declaration matters.
 */
#include "runtime/Screen.hpp"

#include <algorithm>
#include <tuple>

namespace vellmoor {
namespace {

constexpr double greatestYShift = 42;

std::pair<std::string_view, double> chooseHudScale(const Device& device) {
    const double ratio = std::max(device.size.x, device.size.y) / 480;
    const double usableWidth = device.size.x - device.insets.left - device.insets.right;
    if (ratio >= 4 && device.platformName != "android" && usableWidth < 1920) return {"@3x", 3};
    if (ratio >= 4) return {"@4x", 4};
    if (ratio > 2.6) return {"@3x", 2.3};
    if (ratio > 1.5) return {"@2x", 2};
    return {"", 1};
}

} // namespace

Screen::Screen(const Device& device)
    : size(device.size), insets(device.insets), isDesktop(device.isDesktop),
      sceneScale(std::min(size.x / sceneArea.x, size.y / sceneArea.y)),
      sceneOffset((size - sceneArea * sceneScale) / 2), yShift(std::min(sceneOffset.y, greatestYShift)) {
    std::tie(scaleFactor, retinaMultiplier) = chooseHudScale(device);
}

std::string Screen::hudPicture(std::string_view stem, std::string_view ending) const {
    return std::string(stem).append(scaleFactor).append(ending);
}

} // namespace vellmoor
