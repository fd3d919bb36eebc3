#pragma once
// The meter's face at the display's scale. A theme is drawn for 96 pixels per inch: its pictures, boxes,
// graph geometry and text sizes are taken as they are there and multiplied by (pixels per inch)/96 at
// every drawing and mouse test, so the whole face grows as one and the loaded theme keeps its own values.
#include <cmath>

#include "engine/skin_theme.h"

namespace quon {

constexpr int kFaceBaseDpi = 96;

class FaceScale {
public:
    explicit FaceScale(int dpi) : dpi_(dpi > 0 ? dpi : kFaceBaseDpi) {}
    int Dpi() const { return dpi_; }
    bool Identity() const { return dpi_ == kFaceBaseDpi; }

    // A length or place of the theme in the display's pixels, rounded to the nearest.
    int Px(int themePixels) const {
        return static_cast<int>(std::lround(static_cast<double>(themePixels) * dpi_ / kFaceBaseDpi));
    }
    // A box by its scaled edges, so that boxes that meet in the theme still meet.
    ElementPlace Place(const ElementPlace& p) const {
        const int left = Px(p.left), top = Px(p.top);
        return ElementPlace{p.visible, left, top, Px(p.left + p.width) - left, Px(p.top + p.height) - top};
    }
    // A theme's text size in points as pixels: a point is 96/72 of the theme's pixels.
    float TextPixels(int points) const { return static_cast<float>(points) * static_cast<float>(dpi_) / 72.0f; }

private:
    int dpi_;
};

}  // namespace quon
