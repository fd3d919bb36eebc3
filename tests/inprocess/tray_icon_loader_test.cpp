// Loading the tray icon's seven pictures: the built-in set, the default files, a custom set and the
// boxes for missing and broken files. The main window runs in this process; its boxes are answered here.
#include <windows.h>

#include <gtest/gtest.h>

#include "mainwindow/main_form.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/harness_tray.h"
#include "tests/support/message_box.h"
#include "tests/support/program_folder_override.h"

namespace {

// Expected text of the box for a set file that cannot be found. The whole static text is compared,
// so a change of one character or line break in the form's message fails the test. Its caption is
// empty, as the missing-file test checks.
const char kMissingBox[] =
    "внимание! не найден один или несколько файлов\nпользовательского набора иконок состояния...\n"
    "сейчас будет загружен базовый набор иконок...";
// Expected text of the box for a set file that exists but does not load as an icon, compared whole
// like kMissingBox.
const char kBrokenBox[] =
    "внимание! произошла ошибка во время\nзагрузки одного или нескольких файлов\n"
    "пользовательского набора иконок состояния...\nсейчас будет загружен базовый набор иконок...";

using quon::test::BoxAnswerer;
using rig::IconBodyColour;

// Body colours of the two sets (assets/draw_tray_icons.sh).
const COLORREF kBuiltInOffline = RGB(140, 140, 140), kBuiltInIdle = RGB(32, 60, 120),
               kBuiltInOnline = RGB(47, 111, 214), kBuiltInMaximum = RGB(240, 140, 30);
// Body colours of the pictures in the test folder's icons\default files. In that set the last slot
// shows kFileLime, where the built-in set shows its maximum colour.
const COLORREF kFileOffline = RGB(80, 80, 80), kFileIdle = RGB(30, 120, 100), kFileOnline = RGB(40, 180, 40),
               kFileLime = RGB(180, 255, 50);

// The form's icon talks to nobody: these tests are about its pictures only.
struct NoShell {
    // Every shell call is answered TRUE without reaching the shell, so the form can add and change
    // its icon with no tray present.
    NoShell() { fw::NotifyIcon::OverrideShellForTests([](DWORD, NOTIFYICONDATAW&) { return TRUE; }); }
    ~NoShell() { fw::NotifyIcon::OverrideShellForTests({}); }
};

// Members are built in the order declared: shell override, test folder, program folder pointing
// into it, then the form. The form is destroyed first, so it never outlives the override or the
// folder.
class TrayIconLoader : public ::testing::Test {
protected:
    // One body colour per tray slot, slot 0 first, so each expectation below is a list in slot
    // order.
    std::vector<COLORREF> Colours() const {
        std::vector<COLORREF> c;
        for (int i = 0; i < quon::kTraySlotCount; ++i) c.push_back(IconBodyColour(form.trayIcons.Get(i)));
        return c;
    }
    std::string SetFolder() const { return dir.PathA() + "icons\\default\\"; }

    NoShell noShell;  // before the form
    rig::TestFolder dir;
    // Points fw::ProgramFolder() at the test folder, so the files that dir writes are the ones
    // found under the program's folder.
    quon::test::ProgramFolderOverride programFolder{dir.PathA()};
    quon::Tfrm_quonm form{""};
};

// The set name is matched without regard to case ('DEFAULT', then 'Default'). The built-in set
// fills slots 2 to 5 with one online picture, and no slot is owned, so the form must not destroy
// these handles.
TEST_F(TrayIconLoader, DefaultInAnyCaseLoadsTheBuiltInIconsShared) {
    ASSERT_TRUE(form.LoadTrayIcons("DEFAULT", true));
    EXPECT_EQ(Colours(), (std::vector<COLORREF>{kBuiltInOffline, kBuiltInIdle, kBuiltInOnline, kBuiltInOnline,
                                                kBuiltInOnline, kBuiltInOnline, kBuiltInMaximum}));
    const HICON first = form.trayIcons.Get(0);
    for (int i = 0; i < quon::kTraySlotCount; ++i) EXPECT_FALSE(form.trayIcons.Owned(i)) << i;
    // A reload gives the very same handles: nothing is loaded twice or destroyed.
    ASSERT_TRUE(form.LoadTrayIcons("Default", true));
    EXPECT_EQ(form.trayIcons.Get(0), first);
    EXPECT_EQ(IconBodyColour(first), kBuiltInOffline);
}

TEST_F(TrayIconLoader, WithoutIconKeysTheDefaultSetFilesAreUsed) {
    // With icons=0 and no icon_ keys, each slot is read from its file in icons\default, every slot
    // is owned and no box is shown.
    dir.WriteData("[skin]\r\nicons=0\r\n");
    BoxAnswerer boxes;
    ASSERT_TRUE(form.LoadTrayIcons("Custom", true));
    EXPECT_EQ(Colours(), (std::vector<COLORREF>{kFileOffline, kFileIdle, kFileOnline, kFileOnline, kFileOnline,
                                                kFileOnline, kFileLime}));
    for (int i = 0; i < quon::kTraySlotCount; ++i) EXPECT_TRUE(form.trayIcons.Owned(i)) << i;
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(TrayIconLoader, CustomKeysNameEachSlotsFile) {
    const std::string set = SetFolder();
    // icon_o names slot 0 and icon_N names slot N+1. Here lime goes to slot 0, offline to 4 and
    // idle to 6, and slots without a key keep their default-set file.
    dir.WriteData("[skin]\r\nicons=0\r\nicon_o=" + set + "lime.ico\r\nicon_3=" + set + "offline.ico\r\nicon_5=" +
                  set + "idle.ico\r\n");
    ASSERT_TRUE(form.LoadTrayIcons("Custom", true));
    EXPECT_EQ(Colours(), (std::vector<COLORREF>{kFileLime, kFileIdle, kFileOnline, kFileOnline, kFileOffline,
                                                kFileOnline, kFileIdle}));
}

TEST_F(TrayIconLoader, MissingFileShowsTheBoxAndChangesNoSlot) {
    ASSERT_TRUE(form.LoadTrayIcons("default", true));
    const std::vector<COLORREF> before = Colours();
    // Two rounds: first a key naming a file that does not exist, then no keys with the default
    // set's idle.ico deleted. Each round shows kMissingBox once and leaves every slot as the
    // built-in set had it.
    for (const std::string& data :
         {std::string("[skin]\r\nicon_4=") + SetFolder() + "absent.ico\r\n", std::string("[skin]\r\n")}) {
        if (data == "[skin]\r\n") DeleteFileW(dir.File("icons\\default\\idle.ico").c_str());
        dir.WriteData(data);
        BoxAnswerer boxes;
        EXPECT_FALSE(form.LoadTrayIcons("Custom", true));
        const auto shown = boxes.Boxes();
        ASSERT_EQ(shown.size(), 1u) << data;
        EXPECT_EQ(shown[0].text, kMissingBox);
        EXPECT_EQ(shown[0].caption, "");
        EXPECT_EQ(Colours(), before);
    }
}

TEST_F(TrayIconLoader, BrokenLevelThreeFileFailsAfterTheEarlierSlotsAndTheBuiltInSetReplacesAll) {
    ASSERT_TRUE(dir.Write("broken.ico", "this is not an icon"));
    // icon_3 is slot 4. Slots 0 to 3 are replaced from the default set before the broken file
    // fails, and slots 4 to 6 keep their built-in icons.
    dir.WriteData("[skin]\r\nicon_3=" + dir.PathA() + "broken.ico\r\n");
    ASSERT_TRUE(form.LoadTrayIcons("default", true));
    {
        BoxAnswerer boxes;
        EXPECT_FALSE(form.LoadTrayIcons("Custom", true));
        const auto shown = boxes.Boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, kBrokenBox);
    }
    // Slots before the broken file hold the new icons until the caller falls back.
    EXPECT_EQ(Colours(), (std::vector<COLORREF>{kFileOffline, kFileIdle, kFileOnline, kFileOnline, kBuiltInOnline,
                                                kBuiltInOnline, kBuiltInMaximum}));
    const HICON replaced = form.trayIcons.Get(0);
    ASSERT_TRUE(form.LoadTrayIcons("default", true));
    EXPECT_EQ(Colours(), (std::vector<COLORREF>{kBuiltInOffline, kBuiltInIdle, kBuiltInOnline, kBuiltInOnline,
                                                kBuiltInOnline, kBuiltInOnline, kBuiltInMaximum}));
    // The custom icon it replaced is gone.
    ICONINFO info{};
    // GetIconInfo fails on slot 0's former handle: loading the built-in set destroyed the owned
    // file icon.
    EXPECT_FALSE(GetIconInfo(replaced, &info));
}

TEST_F(TrayIconLoader, WithoutShowErrorsNoBoxAppears) {
    dir.WriteData("[skin]\r\nicon_o=" + dir.PathA() + "absent.ico\r\n");
    BoxAnswerer boxes;
    // With showErrors false the load still fails on the missing file, but no box appears.
    EXPECT_FALSE(form.LoadTrayIcons("Custom", false));
    EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
