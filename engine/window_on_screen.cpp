#include "engine/window_on_screen.h"

#include <algorithm>

namespace quon {
namespace {
// Far beyond any screen, and far enough from the limits of int that a window's far edge still fits.
constexpr int64_t kFarOff = int64_t{1} << 24;

int Within(int at, int low, int high, int size) { return std::max(low, std::min(at, high - size)); }
}  // namespace

ScreenPoint StoredTopLeft(int screenWidth, int screenHeight, int64_t x, int64_t y) {
    auto at = [](int64_t edge, int64_t distance) {
        return static_cast<int>(std::clamp(edge - distance, -kFarOff, kFarOff));
    };
    return {at(screenWidth, x), at(screenHeight, y)};
}

ScreenPoint WholeOnMonitor(const ScreenBox& monitor, ScreenPoint topLeft, int width, int height) {
    return {Within(topLeft.x, monitor.left, monitor.right, width), Within(topLeft.y, monitor.top, monitor.bottom, height)};
}

}  // namespace quon
