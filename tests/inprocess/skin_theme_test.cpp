/*
 * Tests ReadSkin, which turns a theme description (sections info, images, visibility and data.*)
 * into picture paths, text styles, element places and a history count, and the form's LoadSkin,
 * which applies one. Each test builds a ThemeFolder with a face picture, writes a description and
 * reads it with a face variation, a unit index and a program folder, then checks the result or the
 * SkinLoadError reported. A key that is not set falls back to a default file or value in the
 * description's folder, and numbers are clamped to fixed ranges. A face that is missing or cannot
 * be drawn fails the load, and LoadSkin then keeps the theme the window already had.
 */
#include "engine/skin_theme.h"

#include <gtest/gtest.h>

#include <optional>

#include "framework/program_folder.h"
#include "framework/text.h"
#include "mainwindow/main_form.h"
#include "tests/unit/skin_fixture.h"

namespace quon {
namespace {

using test::ThemeFolder;

// Theme paths are wide strings; expected paths are built narrow and widened the same way before
// comparing.
std::wstring W(const std::string& s) { return fw::Widen(s); }

// skin.qsf is never written, yet the read succeeds with error None and every value takes its
// default.
TEST(SkinTheme, ThemeWithoutDescriptionTakesEveryDefault) {
    ThemeFolder dir;
    dir.Png("face.png", 4, 4, 0xFFFFFFFF);
    SkinLoadError error;
    // Variation 0, unit index 2 (hence mb.png below) and no program folder.
    auto skin = ReadSkin(dir.File("skin.qsf"), 0, 2, "", &error);
    ASSERT_TRUE(skin.has_value());
    EXPECT_EQ(error, SkinLoadError::None);
    const SkinTheme& t = skin->theme;
    // The path already ends in a separator, since file names are appended to it directly.
    const std::string f = dir.Path();
    EXPECT_EQ(t.face, W(f + "face.png"));
    EXPECT_EQ(t.hide[0], W(f + "hide_a.png"));
    EXPECT_EQ(t.hide[2], W(f + "hide_c.png"));
    EXPECT_EQ(t.config[1], W(f + "config_b.png"));
    EXPECT_EQ(t.hangup[2], W(f + "hangup_c.png"));
    EXPECT_EQ(t.online, W(f + "online.png"));
    EXPECT_EQ(t.offline, W(f + "offline.png"));
    // Six bar pictures, v0.png to v5.png.
    for (int level = 0; level < 6; ++level) EXPECT_EQ(t.bars[level], W(f + "v" + std::to_string(level) + ".png"));
    EXPECT_EQ(t.unitLabel, W(f + "mb.png"));
    EXPECT_FALSE(t.smooth);
    EXPECT_EQ(t.bar, 3);
    EXPECT_EQ(t.space, 1);
    // The default graph height in the table below is 9 and the offset is -9; the next test sets
    // height=12 and gets -12.
    EXPECT_EQ(t.offset, -9);
    EXPECT_EQ(skin->historyCount, 30);
    for (const SkinTextStyle& s : t.text) {
        EXPECT_EQ(s.size, 10);
        EXPECT_EQ(s.align, 2);
        EXPECT_EQ(s.shadow, 1);
        // Every default text style is opaque black text with an opaque white shadow, in the order
        // alpha, red, green, blue.
        EXPECT_EQ((std::array{s.colorA, s.colorR, s.colorG, s.colorB}), (std::array{255, 0, 0, 0}));
        EXPECT_EQ((std::array{s.shadowA, s.shadowR, s.shadowG, s.shadowB}), (std::array{255, 255, 255, 255}));
        EXPECT_TRUE(s.bold);
        EXPECT_EQ(s.font, L"Arial");
    }
    // Fields here run width, height, top, left, which is also the order of the comparison below.
    struct Box { SkinElement e; bool visible; int width, height, top, left; };
    // By default Hangup, D_now, U_now, U_month, U_free, Speed and Upload are hidden; the data
    // texts D_day, D_month and D_free have zero size and only a position.
    const Box boxes[] = {
        {SkinElement::Hide, true, 10, 10, 3, 128},   {SkinElement::Config, true, 10, 10, 3, 116},
        {SkinElement::Hangup, false, 22, 10, 15, 3}, {SkinElement::State, true, 22, 10, 3, 3},
        {SkinElement::Value, true, 22, 10, 15, 116}, {SkinElement::Graph, true, 119, 9, 28, 11},
        {SkinElement::D_now, false, 0, 0, 0, 0},     {SkinElement::U_now, false, 0, 0, 0, 0},
        {SkinElement::D_day, true, 0, 0, 1, 111},    {SkinElement::D_month, true, 0, 0, 13, 111},
        {SkinElement::U_month, false, 0, 0, 13, 111}, {SkinElement::D_free, true, 0, 0, 0, 0},
        {SkinElement::U_free, false, 0, 0, 0, 0},    {SkinElement::Speed, false, 0, 0, 0, 0},
        {SkinElement::Upload, false, 0, 0, 0, 0},
    };
    for (const Box& b : boxes) {
        // SkinElementKey names the element in the failure output.
        const ElementPlace& p = PlaceOf(skin->layout, b.e);
        EXPECT_EQ(p.visible, b.visible) << SkinElementKey(b.e);
        EXPECT_EQ((std::array{p.width, p.height, p.top, p.left}), (std::array{b.width, b.height, b.top, b.left}))
            << SkinElementKey(b.e);
    }
}

// Each kind of value is overridden once; image names resolve against the description's folder,
// subfolders included, and keys left unset, such as the Speed font, keep their defaults.
TEST(SkinTheme, DescriptionValuesReplaceTheDefaults) {
    ThemeFolder dir;
    dir.Png("back.png", 4, 4, 0xFFFFFFFF);
    dir.Write("my.qsf",
              "[info]\r\nsmooth=1\r\n[images]\r\nface_0=back.png\r\nhide_b=h.png\r\nbar_3=sub\\three.png\r\n"
              "[visibility]\r\nhangup=1\r\nd_day=0\r\nupload=1\r\n"
              "[data.upload]\r\nleft=7\r\ntop=8\r\nwidth=9\r\nheight=10\r\nsize=12\r\nalign=0\r\nshadow=3\r\n"
              "color_r=300\r\nshadow_a=0\r\nbold=0\r\nfont=Tahoma\r\n"
              "[data.graph]\r\nbar=2\r\nspace=4\r\nbars=45\r\nheight=12\r\n");
    // Called without an error pointer, which this call shows is optional.
    auto skin = ReadSkin(dir.File("my.qsf"), 0, 0, "");
    ASSERT_TRUE(skin.has_value());
    const SkinTheme& t = skin->theme;
    EXPECT_EQ(t.face, W(dir.File("back.png")));
    // hide_b sets index 1: the letters a, b and c map to 0, 1 and 2.
    EXPECT_EQ(t.hide[1], W(dir.File("h.png")));
    EXPECT_EQ(t.bars[3], W(dir.File("sub\\three.png")));
    EXPECT_TRUE(t.smooth);
    EXPECT_TRUE(PlaceOf(skin->layout, SkinElement::Hangup).visible);
    EXPECT_FALSE(PlaceOf(skin->layout, SkinElement::D_day).visible);
    const ElementPlace& up = PlaceOf(skin->layout, SkinElement::Upload);
    EXPECT_TRUE(up.visible);
    EXPECT_EQ((std::array{up.left, up.top, up.width, up.height}), (std::array{7, 8, 9, 10}));
    const SkinTextStyle& s = t.text[static_cast<int>(SkinText::Upload)];
    // color_r=300 stays 300, so colour channels are not held to 0..255, unlike the sizes in
    // PlacesOffsetsAndSizesAreHeldToASaneRange.
    EXPECT_EQ((std::array{s.size, s.align, s.shadow, s.colorR, s.shadowA}), (std::array{12, 0, 3, 300, 0}));
    EXPECT_FALSE(s.bold);
    EXPECT_EQ(s.font, L"Tahoma");
    EXPECT_EQ(t.text[static_cast<int>(SkinText::Speed)].font, L"Arial");
    EXPECT_EQ((std::array{t.bar, t.space, t.offset}), (std::array{2, 4, -12}));  // offset follows the height
    // bars=45 sets the history count, which lies within 1..300.
    EXPECT_EQ(skin->historyCount, 45);
}

// A variation above the count (2 with variants=1) falls back to face_0, a description without a
// count allows only face_0, and a negative variation gives face.png rather than face_0.
TEST(SkinTheme, FaceVariantFollowsTheVariantCount) {
    struct Case { const char* variants; int64_t variation; const char* face; };
    const Case cases[] = {
        {"1", 2, "f0.png"}, {"1", 1, "f1.png"}, {nullptr, 1, "f0.png"}, {"3", 0, "f0.png"}, {"3", -1, "face.png"},
    };
    for (const Case& c : cases) {
        ThemeFolder dir;
        for (const char* f : {"f0.png", "f1.png", "face.png"}) dir.Png(f, 2, 2, 0xFFFFFFFF);
        std::string qsf = "[images]\r\nface_0=f0.png\r\nface_1=f1.png\r\n";
        if (c.variants) qsf += std::string("[info]\r\nvariants=") + c.variants + "\r\n";
        dir.Write("skin.qsf", qsf);
        auto skin = ReadSkin(dir.File("skin.qsf"), c.variation, 2, "");
        ASSERT_TRUE(skin.has_value());
        EXPECT_EQ(skin->theme.face, W(dir.File(c.face))) << (c.variants ? c.variants : "-") << " / " << c.variation;
    }
}

// Only kb is set in the description: index 1 uses kilo.png, index 2 the default mb.png, and 0, 3
// and -1 all give b.png.
TEST(SkinTheme, UnitLabelFollowsTheWindowUnit) {
    struct Case { int64_t units; const char* label; };
    const Case cases[] = {{0, "b.png"}, {1, "kilo.png"}, {2, "mb.png"}, {3, "b.png"}, {-1, "b.png"}};
    ThemeFolder dir;
    dir.Png("face.png", 2, 2, 0xFFFFFFFF);
    dir.Write("skin.qsf", "[images]\r\nkb=kilo.png\r\n");
    for (const Case& c : cases) {
        auto skin = ReadSkin(dir.File("skin.qsf"), 0, c.units, "");
        ASSERT_TRUE(skin.has_value());
        EXPECT_EQ(skin->theme.unitLabel, W(dir.File(c.label))) << c.units;
    }
}

// The bar count is clamped to 1..300, even past the 32-bit range, and a value that is not a number
// keeps the default 30; an explicit offset=5 wins over the height-based default in every case.
TEST(SkinTheme, GraphBarCountIsKeptWithinTheHistory) {
    struct Case { const char* bars; int count; };
    const Case cases[] = {{"0", 1}, {"-5", 1}, {"1", 1}, {"300", 300}, {"301", 300}, {"99999999999", 300},
                          {"abc", 30}};
    ThemeFolder dir;
    dir.Png("face.png", 2, 2, 0xFFFFFFFF);
    for (const Case& c : cases) {
        dir.Write("skin.qsf", std::string("[data.graph]\r\nbars=") + c.bars + "\r\noffset=5\r\n");
        auto skin = ReadSkin(dir.File("skin.qsf"), 0, 2, "");
        ASSERT_TRUE(skin.has_value());
        EXPECT_EQ(skin->historyCount, c.count) << c.bars;
        EXPECT_EQ(skin->theme.offset, 5);
    }
}

// The name "default", in any letter case, resolves to skins\default in the program folder; with
// unit index 1 the label is kb.png.
TEST(SkinTheme, BuiltInThemeIsFoundInAnyLetterCase) {
    ThemeFolder program;
    SkinLoadError error;
    // skins\default does not exist yet, so the built-in face is missing.
    EXPECT_FALSE(ReadSkin("default", 0, 2, program.Path(), &error).has_value());
    EXPECT_EQ(error, SkinLoadError::BuiltInFaceMissing);

    program.MakeFolder("skins");
    program.MakeFolder("skins\\default");
    program.Png("skins\\default\\face.png", 2, 2, 0xFFFFFFFF);
    for (const char* name : {"default", "Default", "DEFAULT", "dEfAuLt"}) {
        auto skin = ReadSkin(name, 0, 1, program.Path(), &error);
        ASSERT_TRUE(skin.has_value()) << name;
        EXPECT_EQ(skin->theme.face, W(program.File("skins\\default\\face.png")));
        EXPECT_EQ(skin->theme.unitLabel, W(program.File("skins\\default\\kb.png")));
    }
    // Any other name is a description file path.
    EXPECT_FALSE(ReadSkin("defaults", 0, 1, program.Path(), &error).has_value());
    EXPECT_EQ(error, SkinLoadError::FaceMissing);
}

// variants=1 and variation 1 pick face_1=gone.png, which does not exist, so the read fails with
// FaceMissing.
TEST(SkinTheme, MissingFacePictureFailsTheLoad) {
    ThemeFolder dir;
    dir.Png("face.png", 2, 2, 0xFFFFFFFF);
    dir.Write("skin.qsf", "[info]\r\nvariants=1\r\n[images]\r\nface_1=gone.png\r\n");
    SkinLoadError error;
    EXPECT_FALSE(ReadSkin(dir.File("skin.qsf"), 1, 2, "", &error).has_value());
    EXPECT_EQ(error, SkinLoadError::FaceMissing);
    EXPECT_TRUE(ReadSkin(dir.File("skin.qsf"), 0, 2, "", &error).has_value());  // face_0 defaults to face.png
}

// Positions, bar, space, offset and shadow are clamped to ±kMostSkinExtent; width, height and size
// have a floor of 0, and size a ceiling of kMostTextPoints.
TEST(SkinTheme, PlacesOffsetsAndSizesAreHeldToASaneRange) {
    // Values at and past the 32-bit limits, as a careless or hostile theme file may hold them.
    struct Case { const char* section; const char* key; const char* value; int want; };
    const Case cases[] = {
        {"data.d_day", "top", "2147483647", kMostSkinExtent},
        {"data.d_day", "left", "-2147483648", -kMostSkinExtent},
        {"data.d_day", "top", "99999999999", kMostSkinExtent},
        {"data.d_day", "top", "-40", -40},  // an ordinary value stays
        {"data.hide", "width", "2147483647", kMostSkinExtent},
        {"data.hide", "height", "-7", 0},
        {"data.graph", "bar", "2147483647", kMostSkinExtent},
        {"data.graph", "space", "-2147483648", -kMostSkinExtent},
        {"data.graph", "offset", "2147483647", kMostSkinExtent},
        {"data.d_day", "shadow", "2147483647", kMostSkinExtent},
        {"data.d_day", "shadow", "-2147483648", -kMostSkinExtent},
        {"data.d_day", "size", "2147483647", kMostTextPoints},
        {"data.d_day", "size", "-3", 0},
        {"data.d_day", "size", "14", 14},
    };
    ThemeFolder dir;
    dir.Png("face.png", 2, 2, 0xFFFFFFFF);
    // The shadow and size cases read the D_day text style.
    const int dDay = static_cast<int>(SkinText::D_day);
    for (const Case& c : cases) {
        // One key per file, rewritten for each case, so no earlier case carries over.
        dir.Write("skin.qsf", std::string("[") + c.section + "]\r\n" + c.key + "=" + c.value + "\r\n");
        auto skin = ReadSkin(dir.File("skin.qsf"), 0, 2, "");
        ASSERT_TRUE(skin.has_value());
        const std::string key = c.key, section = c.section;
        // Only data.hide reads the Hide place; every other section reads D_day's, and the graph
        // keys are taken from the theme instead.
        const ElementPlace& place = section == "data.hide" ? PlaceOf(skin->layout, SkinElement::Hide)
                                                           : PlaceOf(skin->layout, SkinElement::D_day);
        const SkinTextStyle& style = skin->theme.text[dDay];
        // Maps the key to its field; any key not listed, here only size, reads style.size.
        const int got = key == "top" ? place.top : key == "left" ? place.left : key == "width" ? place.width
                      : key == "height" ? place.height : key == "bar" ? skin->theme.bar
                      : key == "space" ? skin->theme.space : key == "offset" ? skin->theme.offset
                      : key == "shadow" ? style.shadow : style.size;
        EXPECT_EQ(got, c.want) << c.section << " " << c.key << "=" << c.value;
    }
}

// A background that is missing or cannot be drawn fails the load, which changes nothing.
TEST(SkinTheme, FailedLoadLeavesTheWindowsThemeAsItWas) {
    // nullopt means no file is written at all.
    struct Case { const char* what; std::optional<std::string> bytes; };
    const Case cases[] = {
        {"missing", std::nullopt},
        {"empty file", ""},
        {"text", "this is not a picture"},
        {"cut PNG signature", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16)},
    };
    ThemeFolder dir;
    dir.Png("face.png", 2, 2, 0xFFFFFFFF);
    // good.qsf differs from the defaults (hangup shown, 12 bars, hide left 40), and bad.qsf sets
    // other values (99 bars, left 1), so any leak from a failed load would show.
    dir.Write("good.qsf", "[visibility]\r\nhangup=1\r\n[data.graph]\r\nbars=12\r\n[data.hide]\r\nleft=40\r\n");
    dir.Write("bad.qsf", "[images]\r\nface_0=broken.png\r\n[data.graph]\r\nbars=99\r\n[data.hide]\r\nleft=1\r\n");
    Tfrm_quonm form("");
    // A good theme must load first, so there is a state to keep.
    ASSERT_TRUE(form.LoadSkin(dir.File("good.qsf"), 0, false));
    for (const Case& c : cases) {
        // Deleted on every pass, so the missing case has no file; the other cases then write fresh
        // bytes, and a failed delete on the first pass is ignored.
        DeleteFileA(dir.File("broken.png").c_str());
        if (c.bytes) dir.Write("broken.png", *c.bytes);
        EXPECT_FALSE(form.LoadSkin(dir.File("bad.qsf"), 0, false)) << c.what;
        EXPECT_EQ(form.skin.face, W(dir.File("face.png"))) << c.what;
        // The history count lives in the engine; it must stay 12 from good.qsf, not 99.
        EXPECT_EQ(form.eng.historyCount, 12) << c.what;
        EXPECT_EQ(PlaceOf(form.skinLayout, SkinElement::Hide).left, 40) << c.what;
        EXPECT_TRUE(PlaceOf(form.skinLayout, SkinElement::Hangup).visible) << c.what;
    }
}

}  // namespace
}  // namespace quon
