#include "framework/scaled_font.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "framework/display_scale.h"

namespace fw {
namespace {

struct MadeFont {
    LOGFONTW at96;
    int dpi;
    HFONT font;
};

// Made as the module is loaded (no guarded local: a library loaded for each opening of a dialog keeps
// nothing of the thread behind) and given back as it is unloaded.
struct Fonts {
    std::vector<MadeFont> made;
    ~Fonts() {
        for (const MadeFont& f : made) DeleteObject(f.font);
    }
} madeFonts;

// The height of the font's character cell: its characters with their internal leading and descent.
int CellHeight(HFONT font) { return FontMetrics(font).tmHeight; }

// An outline font, made at any size; a bitmap font is made in the sizes of its bitmaps only.
bool Scalable(HFONT font) { return (FontMetrics(font).tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) != 0; }

}  // namespace

bool SameForm(const LOGFONTW& a, const LOGFONTW& b) {
    return std::memcmp(&a, &b, offsetof(LOGFONTW, lfFaceName)) == 0 && lstrcmpiW(a.lfFaceName, b.lfFaceName) == 0;
}

TEXTMETRICW FontMetrics(HFONT font) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return tm;
}

LOGFONTW FontAt96(const wchar_t* face, int height, int weight, BYTE charset) {
    LOGFONTW lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = charset;
    lstrcpynW(lf.lfFaceName, face, LF_FACESIZE);
    return lf;
}

HFONT ScaledFont(const LOGFONTW& at96, int dpi) {
    for (const MadeFont& f : madeFonts.made)
        if (f.dpi == dpi && SameForm(f.at96, at96)) return f.font;
    LOGFONTW scaled = at96;
    scaled.lfHeight = ScaleFrom96(at96.lfHeight, dpi);
    scaled.lfWidth = ScaleFrom96(at96.lfWidth, dpi);
    HFONT font = CreateFontIndirectW(&scaled);
    // A bitmap face comes in a few sizes only and would not grow with the scale: away from 96 dpi the
    // text is shown in the system's scalable dialog face, which Windows maps to its outline twin (MS Sans
    // Serif to Microsoft Sans Serif).
    if (font && dpi != 96 && !Scalable(font)) {
        lstrcpynW(scaled.lfFaceName, L"MS Shell Dlg", LF_FACESIZE);
        if (HFONT outline = CreateFontIndirectW(&scaled)) {
            DeleteObject(font);
            font = outline;
        }
    }
    // A font's cell does not grow in proportion: its ascent and descent are rounded each, so the font
    // scaled may stand a pixel taller than its cell at 96 dpi scaled, and a text that just fits a control
    // at 96 dpi would be cut. It is made as tall as the scale says, but its cell no taller than the cell at
    // 96 dpi scaled and rounded down, the least room a control that holds that cell at 96 dpi has.
    if (font && dpi != 96 && at96.lfHeight != 0) {
        const int room = CellHeight(ScaledFont(at96, 96)) * dpi / 96;  // the least a scaled control gives it
        const int step = at96.lfHeight < 0 ? 1 : -1;  // towards a smaller font
        while (CellHeight(font) > room && scaled.lfHeight + step != 0) {
            scaled.lfHeight += step;
            HFONT smaller = CreateFontIndirectW(&scaled);
            if (!smaller) break;
            DeleteObject(font);
            font = smaller;
        }
    }
    if (font) madeFonts.made.push_back({at96, dpi, font});
    return font;
}

}  // namespace fw
