/*
 * Draws the meter's face with GDI+'s flat API into a 32-bit top-down DIB and hands that DIB to a
 * layered window. ComposeFrame scales every theme box with FaceScale for the target DPI. It copies
 * the background first, then blends the buttons, the state picture, the unit label, the history
 * bars and the texts over it. Pictures come from the caller's PictureCache or, without one, from a
 * cache that lasts for that one drawing. PresentFrame then pushes the frame with per-pixel alpha
 * and the window's constant opacity. FaceSize and ComposeFrame start GDI+ through EnsureGdiplus
 * before using it.
 */
#include "mainwindow/skin_frame.h"

#include <objidl.h>

#include <gdiplus.h>

#include <algorithm>

#include "engine/face_scale.h"
#include "framework/text.h"
#include "mainwindow/picture_cache.h"

namespace quon {
namespace gp = Gdiplus::DllExports;
using Gdiplus::GpBitmap;
using Gdiplus::GpGraphics;
using Gdiplus::GpImage;

namespace {

// Owners of the flat API's objects for one drawing.
struct Image {
    // Each owner frees its object when it leaves scope, so every early return in ComposeFrame and
    // DrawText releases what was made so far; a copy of an owner would free the same object twice.
    GpBitmap* p = nullptr;
    ~Image() { if (p) gp::GdipDisposeImage(p); }
};
struct Graphics {
    GpGraphics* p = nullptr;
    ~Graphics() { if (p) gp::GdipDeleteGraphics(p); }
};
struct Format {
    Gdiplus::GpStringFormat* p = nullptr;
    ~Format() { if (p) gp::GdipDeleteStringFormat(p); }
};
struct Brush {
    Gdiplus::GpSolidFill* p = nullptr;
    ~Brush() { if (p) gp::GdipDeleteBrush(p); }
};
struct Font {
    Gdiplus::GpFont* p = nullptr;
    ~Font() { if (p) gp::GdipDeleteFont(p); }
};

// Packs four channels into GDI+'s 0xAARRGGBB. Each channel is masked to its low 8 bits, so 256
// becomes 0 and -1 becomes 255 instead of spilling into the next channel.
Gdiplus::ARGB Argb(int32_t a, int32_t r, int32_t g, int32_t b) {
    return (static_cast<uint32_t>(a & 0xFF) << 24) | (static_cast<uint32_t>(r & 0xFF) << 16) |
           (static_cast<uint32_t>(g & 0xFF) << 8) | static_cast<uint32_t>(b & 0xFF);
}

void DrawImage(GpGraphics* g, GpBitmap* picture, int left, int top, int width, int height) {
    UINT w = 0, h = 0;
    gp::GdipGetImageWidth(picture, &w);
    gp::GdipGetImageHeight(picture, &h);
    // Scaling samples the picture's own edge pixels, not the transparent outside, so a picture keeps a
    // crisp rim in any box.
    Gdiplus::GpImageAttributes* edges = nullptr;
    // If the attributes cannot be made, the picture is still drawn, with the default edge
    // handling.
    gp::GdipCreateImageAttributes(&edges);
    if (edges) gp::GdipSetImageAttributesWrapMode(edges, Gdiplus::WrapModeTileFlipXY, 0, FALSE);
    gp::GdipDrawImageRectRectI(g, picture, left, top, width, height, 0, 0, static_cast<INT>(w), static_cast<INT>(h),
                               Gdiplus::UnitPixel, edges, nullptr, nullptr);
    if (edges) gp::GdipDisposeImageAttributes(edges);
}

void DrawPictureIn(GpGraphics* g, PictureCache& pictures, const std::wstring& path, const FaceScale& scale,
                   const ElementPlace& themePlace) {
    // Hidden elements are skipped, and so is a picture the cache cannot give, so a missing file
    // leaves its box showing the background.
    if (!themePlace.visible) return;
    const ElementPlace place = scale.Place(themePlace);
    if (GpBitmap* picture = pictures.Get(path)) DrawImage(g, picture, place.left, place.top, place.width, place.height);
}

const std::string& TextOf(const DisplayTexts& t, SkinText which) {
    switch (which) {
        case SkinText::D_now: return t.d_now;
        case SkinText::D_day: return t.d_day;
        case SkinText::D_month: return t.d_month;
        case SkinText::D_free: return t.d_free;
        case SkinText::Speed: return t.speed;
        case SkinText::U_now: return t.u_now;
        case SkinText::U_month: return t.u_month;
        case SkinText::U_free: return t.u_free;
        case SkinText::Upload: return t.upload;
    }
    // Reached only for a value outside the listed enumerators; it falls back to the current
    // download text, so a valid reference is always returned.
    return t.d_now;
}

void DrawText(GpGraphics* g, Gdiplus::GpStringFormat* format, const SkinTextStyle& style, const FaceScale& scale,
              const ElementPlace& place, const std::string& text) {
    Font font;
    {
        Gdiplus::GpFontFamily* family = nullptr;
        // The family is needed only to make the font and is deleted right after; if either one
        // cannot be made, the text is not drawn.
        if (gp::GdipCreateFontFamilyFromName(style.font.c_str(), nullptr, &family) != Gdiplus::Ok) return;
        // Sized in the face's own pixels, whatever resolution the canvas reports: the text grows with
        // the face and only with it.
        gp::GdipCreateFont(family, scale.TextPixels(style.size),
                           style.bold ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular, Gdiplus::UnitPixel,
                           &font.p);
        gp::GdipDeleteFontFamily(family);
        if (!font.p) return;
    }
    Brush shadow, brush;
    // The colours' alpha comes from the style, so a shadow with alpha 0 is drawn but cannot be
    // seen.
    gp::GdipCreateSolidFill(Argb(style.shadowA, style.shadowR, style.shadowG, style.shadowB), &shadow.p);
    gp::GdipCreateSolidFill(Argb(style.colorA, style.colorR, style.colorG, style.colorB), &brush.p);
    if (style.align >= 0 && style.align <= 2) {
        static const Gdiplus::StringAlignment kAlign[3] = {
            Gdiplus::StringAlignmentNear, Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentFar};
        gp::GdipSetStringFormatAlign(format, kAlign[style.align]);
    }  // any other value keeps what the previous text set
    // The figures are code page 1251 text, whatever the system's code page is.
    const std::wstring wide = fw::Widen(text);
    // The layout rectangle has zero size, so GDI+ draws from the scaled top-left without wrapping,
    // and alignment is taken about x. The shadow sits down and to the right by the scaled shadow
    // distance.
    const auto x = static_cast<Gdiplus::REAL>(scale.Px(place.left));
    const auto y = static_cast<Gdiplus::REAL>(scale.Px(place.top));
    const auto d = static_cast<Gdiplus::REAL>(scale.Px(style.shadow));
    Gdiplus::RectF shadowAt(x + d, y + d, 0, 0), textAt(x, y, 0, 0);
    // A brush that could not be made only leaves out its own layer: the shadow goes first, then
    // the text over it.
    if (shadow.p) gp::GdipDrawString(g, wide.c_str(), -1, font.p, &shadowAt, format, shadow.p);
    if (brush.p) gp::GdipDrawString(g, wide.c_str(), -1, font.p, &textAt, format, brush.p);
}

}  // namespace

// The negative height makes the DIB top-down, so row y starts at bits_[y * width]. Every pixel
// starts as 0, transparent black. If CreateDIBSection fails, nothing is filled, and ComposeFrame
// checks Valid before drawing.
Frame::Frame(int width, int height) : width_(width), height_(height) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;  // top-down
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap_) {
        bits_ = static_cast<uint32_t*>(bits);
        std::fill_n(bits_, static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
    }
}

Frame::~Frame() {
    if (bitmap_) DeleteObject(bitmap_);
}

// Coordinates outside the frame, and a frame without memory, read as 0 without touching memory.
uint32_t Frame::Pixel(int x, int y) const {
    if (!bits_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return bits_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

bool EnsureGdiplus() {
    // GDI+ is started once per process, on the first call; a function-local static makes that
    // start thread-safe. A failed start is remembered, so later calls return false without trying
    // again.
    static const bool started = [] {
        Gdiplus::GdiplusStartupInput input;
        ULONG_PTR token = 0;
        return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    }();
    return started;
}

// The background's own pixel size, scaled for dpi; 0 x 0 when GDI+ or the picture is unavailable.
SIZE FaceSize(PictureCache& pictures, const std::wstring& background, int dpi) {
    GpBitmap* picture = EnsureGdiplus() ? pictures.Get(background) : nullptr;
    if (!picture) return SIZE{0, 0};
    UINT width = 0, height = 0;
    gp::GdipGetImageWidth(picture, &width);
    gp::GdipGetImageHeight(picture, &height);
    const FaceScale scale(dpi);
    return SIZE{scale.Px(static_cast<int>(width)), scale.Px(static_cast<int>(height))};
}

std::unique_ptr<Frame> ComposeFrame(const FrameInput& in) {
    if (!EnsureGdiplus()) return nullptr;
    const SkinTheme& theme = *in.theme;
    const SkinLayout& layout = *in.layout;
    const FaceScale scale(in.dpi);

    // Used only when the caller passes no cache. It ends with this call, so its pictures are
    // decoded again at the next drawing.
    PictureCache drawingOnly;
    PictureCache& pictures = in.pictures ? *in.pictures : drawingOnly;
    pictures.NewDrawing();

    GpBitmap* background = pictures.Get(theme.face);
    // Both a readable background and a positive size are needed; otherwise the result is null, and
    // DrawSkin ends the program on null.
    if (!background) return nullptr;
    const SIZE size = FaceSize(pictures, theme.face, in.dpi);
    const int width = size.cx, height = size.cy;
    if (width <= 0 || height <= 0) return nullptr;

    // The canvas is a premultiplied ARGB picture of the background's size at the display's scale over the
    // frame's own memory, so a theme may ship a background in any format (an indexed-colour PNG cannot be
    // drawn on).
    auto frame = std::make_unique<Frame>(width, height);
    if (!frame->Valid()) return nullptr;
    Image canvas;
    // The GDI+ bitmap wraps the frame's own bits with a stride of width * 4 bytes, so everything
    // drawn on it lands directly in the DIB. PARGB matches the premultiplied alpha that
    // UpdateLayeredWindow expects with AC_SRC_ALPHA.
    if (gp::GdipCreateBitmapFromScan0(width, height, width * 4, PixelFormat32bppPARGB,
                                      reinterpret_cast<BYTE*>(frame->Bits()), &canvas.p) != Gdiplus::Ok)
        return nullptr;
    Graphics g;
    if (gp::GdipGetImageGraphicsContext(canvas.p, &g.p) != Gdiplus::Ok) return nullptr;

    // At the theme's own scale pictures land on whole pixels: a theme's small pictures keep their exact
    // edges in their boxes. At any other scale the face is resampled smoothly as a whole.
    gp::GdipSetInterpolationMode(g.p, scale.Identity() ? Gdiplus::InterpolationModeNearestNeighbor
                                                       : Gdiplus::InterpolationModeHighQualityBicubic);
    // The half-pixel offset lines up pixel centres, so a 1:1 draw lands exactly on whole pixels.
    gp::GdipSetPixelOffsetMode(g.p, Gdiplus::PixelOffsetModeHalf);
    // Copy mode writes the background's pixels, alpha included, straight over the cleared frame;
    // everything after it blends over the background in source-over mode.
    gp::GdipSetCompositingMode(g.p, Gdiplus::CompositingModeSourceCopy);
    DrawImage(g.p, background, 0, 0, width, height);
    gp::GdipSetCompositingMode(g.p, Gdiplus::CompositingModeSourceOver);
    if (theme.smooth) gp::GdipSetTextRenderingHint(g.p, Gdiplus::TextRenderingHintAntiAlias);
    Format format;
    gp::GdipCreateStringFormat(0, LANG_NEUTRAL, &format.p);

    // A button state outside 0..2 draws the normal picture, so the three-picture arrays are never
    // indexed out of range.
    auto stateOf = [](int s) { return s >= 0 && s <= 2 ? s : 0; };
    auto picture = [&](const std::wstring& path, SkinElement e) {
        DrawPictureIn(g.p, pictures, path, scale, PlaceOf(layout, e));
    };
    picture(theme.hide[stateOf(in.hideState)], SkinElement::Hide);
    picture(theme.config[stateOf(in.configState)], SkinElement::Config);
    if (in.online && in.hangupAllowed) picture(theme.hangup[stateOf(in.hangupState)], SkinElement::Hangup);
    picture(in.online ? theme.online : theme.offline, SkinElement::State);
    picture(theme.unitLabel, SkinElement::Value);

    const ElementPlace& graph = PlaceOf(layout, SkinElement::Graph);
    if (graph.visible && in.history) {
        // Each level's bar is looked up once for this drawing, however many bars show it.
        std::array<GpBitmap*, 6> bars{};
        std::array<bool, 6> tried{};
        // The count is clamped to 0..kHistorySize, so a negative or oversized historyCount never
        // reads past the history.
        const int count = std::clamp(in.historyCount, 0, kHistorySize);
        for (int i = 0; i < count; ++i) {
            const int level = in.history[i];
            // Levels outside 0..5 are skipped, so they never index the bar arrays.
            if (level < 0 || level > 5) continue;
            // tried separates a level not looked up yet from one whose picture is missing, so a
            // missing bar is not asked for again.
            if (!tried[level]) {
                tried[level] = true;
                bars[level] = pictures.Get(theme.bars[level]);
            }
            if (!bars[level]) continue;
            // Bar i sits at graph.left + (bar + space) * i and graph.top + (height + offset) * i
            // in theme pixels, before scaling; for example, bar 4, space 1 and offset 0 put bar 2
            // at left + 10 on the same top.
            const ElementPlace bar = scale.Place({true, graph.left + (theme.bar + theme.space) * i,
                                                  graph.top + (graph.height + theme.offset) * i, theme.bar,
                                                  graph.height});
            DrawImage(g.p, bars[level], bar.left, bar.top, bar.width, bar.height);
        }
    }

    // Texts are drawn in this fixed order, so where boxes overlap, a later text lands on top of an
    // earlier one.
    static constexpr SkinText kDrawOrder[kSkinTextCount] = {
        SkinText::D_now, SkinText::D_day, SkinText::D_month, SkinText::D_free, SkinText::Speed,
        SkinText::Upload, SkinText::U_now, SkinText::U_month, SkinText::U_free,
    };
    // Without a string format or texts, no figure is drawn. Each text's style is picked from
    // theme.text by the enumerator's value.
    if (format.p && in.texts) {
        for (SkinText which : kDrawOrder) {
            const ElementPlace& place = PlaceOf(layout, ElementOfText(which));
            if (!place.visible) continue;
            DrawText(g.p, format.p, theme.text[static_cast<int>(which)], scale, place, TextOf(*in.texts, which));
        }
    }
    // The sync flush makes sure every pending GDI+ operation is in the DIB before the frame is
    // handed back.
    gp::GdipFlush(g.p, Gdiplus::FlushIntentionSync);
    return frame;
}

// Keeps the window's top-left and sets its size to the frame's. The frame's per-pixel alpha is
// combined with the constant opacity, of which only the low 8 bits count, so 256 shows as 0.
bool PresentFrame(HWND window, const Frame& frame, int opacity) {
    RECT rect{};
    GetWindowRect(window, &rect);
    POINT destination{rect.left, rect.top};
    SIZE size{frame.Width(), frame.Height()};
    POINT source{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(opacity & 0xFF), AC_SRC_ALPHA};
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // The bitmap is selected into the memory DC only for this call, and the old object is put back
    // before the DC is deleted, so the frame keeps its bitmap.
    HGDIOBJ old = SelectObject(memory, frame.Bitmap());
    const BOOL ok = UpdateLayeredWindow(window, screen, &destination, &size, memory, &source, 0, &blend, ULW_ALPHA);
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    // Reports whether UpdateLayeredWindow succeeded; DrawSkin does not use the result.
    return ok != FALSE;
}

}  // namespace quon
