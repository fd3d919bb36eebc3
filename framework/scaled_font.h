#pragma once
// Fonts given by their form at 96 dpi (a LOGFONT whose height is in pixels at 96 pixels per inch) and
// made at any scale.
#include <windows.h>

namespace fw {

// The form of a font at 96 dpi: `height` as a LOGFONT's (negative: the characters' height in pixels).
LOGFONTW FontAt96(const wchar_t* face, int height, int weight = FW_NORMAL, BYTE charset = DEFAULT_CHARSET);

// The font of that form at `dpi`: its height scaled by dpi/96, but its character cell no taller than the
// cell at 96 dpi scaled (so that a text fits at any scale the room it fits at 96 dpi); a bitmap face is
// replaced away from 96 dpi by the scalable dialog face. Each font is made
// once per form and scale and kept until the module is unloaded, so that every control may hold it for as
// long as it lives.
HFONT ScaledFont(const LOGFONTW& at96, int dpi);

// Whether two LOGFONTs describe the same font.
bool SameForm(const LOGFONTW& a, const LOGFONTW& b);

// The metrics of a font as it is made (a face may be replaced, a bitmap font comes in a few sizes only).
TEXTMETRICW FontMetrics(HFONT font);

}  // namespace fw
