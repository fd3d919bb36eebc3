#pragma once
// Where the meter's window goes on the screen. [view] x and y are the distances of its top-left from the
// right and bottom edges of the screen; the window, at the face's present size, is shown whole on the
// monitor it lands on, moved in only as far as it would cross an edge. The distances themselves stay as
// the user left them: a face that grows past an edge (a larger display scale or theme) is drawn inside,
// and one that fits again goes back to the stored place.
#include <cstdint>

namespace quon {

struct ScreenPoint {
    int x, y;
};
struct ScreenBox {
    int left, top, right, bottom;
};

// The top-left the stored distances give: screen width - x, screen height - y. Distances too large for
// any screen are held at a point far off every screen.
ScreenPoint StoredTopLeft(int screenWidth, int screenHeight, int64_t x, int64_t y);

// The top-left nearest to topLeft at which a window of the size lies whole in the monitor's box; a window
// wider or higher than the monitor keeps its left or top edge on it.
ScreenPoint WholeOnMonitor(const ScreenBox& monitor, ScreenPoint topLeft, int width, int height);

}  // namespace quon
