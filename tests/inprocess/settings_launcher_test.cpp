// The settings library, plug-in settings and the external indicator, opened from the main window with
// probe modules in a program folder of the test's own.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "mainwindow/main_form.h"
#include "tests/support/message_box.h"
#include "tests/unit/launcher_fixture.h"

namespace quon {
namespace {

using test::BoxAnswerer;
using test::DuringModal;
using test::ProgramFolderForTest;

// Exact warning text for the menu route of MissingLibraryOrEntryWarnsOnlyFromTheMenu; only the
// menu cases compare against it, because the double-click cases must show no box at all.
const char* const kSettingsMissing =
    "внимание! невозможно открыть окно настроек программы.\n\nвозможные причины:\n"
    "   * файл «config.dll» повреждён\n"
    "   * файл «config.dll» не совместим с программой\n"
    "   * файл «config.dll» создан не автором программы\n"
    "   * файл «config.dll» не найден в каталоге программы";

// Each test names its ProgramFolderForTest after itself so tests get separate folders; the looping
// tests reuse the one name per case, and each folder object lives only for its iteration.
std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// Sets an environment variable for the object's lifetime and deletes it on destruction (a null
// value to SetEnvironmentVariableA removes it), so a mode such as modal or fault chosen by one
// test or case does not carry into the next.
struct StubMode {
    // Kept so the destructor clears the same variable the constructor set.
    const char* variable;
    explicit StubMode(const char* var, const char* value) : variable(var) { SetEnvironmentVariableA(var, value); }
    ~StubMode() { SetEnvironmentVariableA(variable, nullptr); }
};

// Three entry points run in turn on one form; the probe's log must gain one line per opening,
// whose first field depends on the entry (0 for the settings menu, 3 for double click, 5 for
// about) and whose last field is 0 or 1 after countedOnline.
TEST(SettingsLauncher, EachEntryPassesItsPageTheVersionAndTheConnectionState) {
    ProgramFolderForTest folder(TestName());
    folder.Install("settings_probe.dll", "config.dll");
    Tfrm_quonm form("");
    struct Case {
        const char* entry;
        std::function<void()> open;
        bool online;
        const char* expected;
    } cases[] = {
        {"настройки", [&] { form.sub_config->onClick(*form.sub_config); }, false, "0|2010|0"},
        {"double click", [&] { form.OnDoubleClick(); }, true, "3|2010|1"},
        {"о программе", [&] { form.sub_about->onClick(*form.sub_about); }, true, "5|2010|1"},
    };
    // Filled in the same order the cases run, because the log is compared as a whole vector in
    // call order.
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        // Set before each opening: the first case is offline and logs a trailing 0, the other two
        // are online and log a trailing 1.
        form.eng.countedOnline = c.online;
        // A fresh answerer per case, so a box shown by one entry is never counted against another.
        BoxAnswerer boxes;
        c.open();
        EXPECT_TRUE(boxes.Stop().empty()) << c.entry;
        // The flag must be cleared after every opening; the next test shows that a set flag turns
        // later openings away.
        EXPECT_FALSE(form.settingsBusy) << c.entry;
        expected.push_back(c.expected);
    }
    EXPECT_EQ(folder.Calls("config_calls.txt"), expected);
}

// In modal mode the first opening stays inside a modal loop; the single queued step tries the
// three other routes from inside it and then closes the probe window, so the log must hold only
// the outer opening's line.
TEST(SettingsLauncher, AnOpenDialogKeepsEverySecondOpeningOut) {
    ProgramFolderForTest folder(TestName());
    folder.Install("settings_probe.dll", "config.dll");
    StubMode modal("QUON_STUB_CONFIG", "modal");
    Tfrm_quonm form("");
    bool busyInside = false;
    // The flag is read before the nested attempts, so it records the state the outer opening set;
    // each nested attempt must then return without a box or a logged call.
    DuringModal steps({[&] {
        busyInside = form.settingsBusy;
        form.OnDoubleClick();
        form.sub_config->onClick(*form.sub_config);
        form.OpenSettings(pgInfo, true);
        // Closing the window of class TStubSettings on this thread ends the modal loop, so the
        // outer OpenSettings can return and the assertions below run.
        PostMessageW(test::ThreadWindow(L"TStubSettings"), WM_CLOSE, 0, 0);
    }});
    BoxAnswerer boxes;
    // pgOptions with true logs the same first field, 0, as the settings menu entry in the first
    // test.
    form.OpenSettings(pgOptions, true);
    EXPECT_TRUE(boxes.Stop().empty());
    // Exactly one step ran, so the modal loop was entered once.
    EXPECT_EQ(steps.StepsRun(), 1u);
    EXPECT_TRUE(busyInside);
    EXPECT_FALSE(form.settingsBusy);
    EXPECT_EQ(folder.Calls("config_calls.txt"), std::vector<std::string>{"0|2010|0"});
}

// Two causes (no file, a file without the entry) times two routes: the menu route shows the exact
// warning with an empty caption, double click shows nothing, and all four leave settingsBusy
// cleared.
TEST(SettingsLauncher, MissingLibraryOrEntryWarnsOnlyFromTheMenu) {
    struct Case {
        const char* what;
        bool installAsConfig;  // a module without _callSettings stands in for config.dll
        bool fromMenu;
    } cases[] = {{"no library, menu", false, true},
                 {"no library, double click", false, false},
                 {"no entry, menu", true, true},
                 {"no entry, double click", true, false}};
    for (const Case& c : cases) {
        // A new folder per case; in the no-library cases nothing is installed, so config.dll is
        // absent.
        ProgramFolderForTest folder(TestName());
        if (c.installAsConfig) folder.Install("settings_plugin.dll", "config.dll");
        Tfrm_quonm form("");
        BoxAnswerer boxes;
        if (c.fromMenu) form.sub_config->onClick(*form.sub_config);
        else form.OnDoubleClick();
        const auto seen = boxes.Stop();
        if (c.fromMenu) {
            // ASSERT, so seen[0] is never read from an empty vector.
            ASSERT_EQ(seen.size(), 1u) << c.what;
            EXPECT_EQ(seen[0].text, kSettingsMissing) << c.what;
            EXPECT_EQ(seen[0].caption, "") << c.what;
        } else {
            EXPECT_TRUE(seen.empty()) << c.what;
        }
        EXPECT_FALSE(form.settingsBusy) << c.what;
    }
}

// In fault mode the library is called once (the log line is written before the fault), the fault
// box is shown, the restart hook runs once, the form is marked restarting, and both events reach
// data.log.
TEST(SettingsLauncher, AFaultInsideTheLibraryIsCaughtAndReported) {
    ProgramFolderForTest folder(TestName());
    folder.Install("settings_probe.dll", "config.dll");
    StubMode fault("QUON_STUB_CONFIG", "fault");
    Tfrm_quonm form("");
    // With the event log on, the fault and the restart are written to data.log in the program
    // folder, which the test reads at the end.
    form.opt.eventLogOn = true;
    int restarts = 0;
    // Counts restarts instead of starting a new instance; returning true reports success, and the
    // test expects exactly one call.
    form.startNewInstance = [&] { return ++restarts, true; };
    BoxAnswerer boxes;
    form.OpenSettings(pgData, false);  // the fault box comes even when a missing library would be silent
    const auto seen = boxes.Stop();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text,
              "внимание! программа выполнила недопустимую операцию.\n\nвозможные причины:\n"
              "   * произведена некорректная переадресация;\n"
              "   * не удалось высвободить память для модулей;\n"
              "  * другое «нарушение доступа» (access violation)\n\n"
              "нажмите «ок» для перезапуска программы...");
    EXPECT_FALSE(form.settingsBusy);
    EXPECT_EQ(folder.Calls("config_calls.txt"), std::vector<std::string>{"3|2010|0"});
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(form.restarting);
    // Read whole, so the two find calls can look for each entry anywhere; the full text is printed
    // on failure.
    std::ifstream log(folder.Path() / "data.log");
    const std::string logText((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(logText.find("|8=Error: plugin(s) access violation"), std::string::npos) << logText;
    EXPECT_NE(logText.find("|0=Restart"), std::string::npos) << logText;
}

// The item's caption holds an accelerator ampersand and differs from its data; the call must land
// in the log next to PLUGINS\Probe & Co.dll, which shows that the file name comes from data.
TEST(PluginSettings, TheItemsFileNameIsLoadedWhateverItsCaption) {
    ProgramFolderForTest folder(TestName());
    folder.Install("settings_plugin.dll", "PLUGINS\\Probe & Co.dll");
    Tfrm_quonm form("");
    fw::MenuItem* item = form.sub_plugins->Add("", "&Probe & Co.dll");
    item->data = "Probe & Co.dll";
    BoxAnswerer boxes;
    form.sub_pluginsClick(*item);
    EXPECT_TRUE(boxes.Stop().empty());
    EXPECT_EQ(folder.Calls("PLUGINS\\Probe & Co_calls.txt"),
              std::vector<std::string>{"settings|2010|fromMainframe"});
}

// No module and a module lacking _getSettings both give the exact warning; a plugin in fault mode
// gives no box at all.
TEST(PluginSettings, MissingModuleOrEntryWarnsAndAFaultOnlyBeeps) {
    struct Case {
        const char* what;
        const char* install;  // module copied in as PLUGINS\mod.dll, or none
        const char* mode;
        bool box;
    } cases[] = {{"no module", nullptr, "", true},
                 {"no _getSettings", "settings_probe.dll", "", true},
                 {"fault inside", "settings_plugin.dll", "fault", false}};
    for (const Case& c : cases) {
        ProgramFolderForTest folder(TestName());
        if (c.install) folder.Install(c.install, "PLUGINS\\mod.dll");
        // The first two cases set the variable to an empty value; only the third selects fault.
        StubMode mode("QUON_STUB_PLUGIN", c.mode);
        Tfrm_quonm form("");
        fw::MenuItem* item = form.sub_plugins->Add("", "mod.dll");
        item->data = "mod.dll";
        BoxAnswerer boxes;
        form.sub_pluginsClick(*item);
        const auto seen = boxes.Stop();
        // ASSERT on the count, so seen[0] is read only in the cases that expect a box.
        ASSERT_EQ(seen.size(), c.box ? 1u : 0u) << c.what;
        if (c.box) {
            EXPECT_EQ(seen[0].text,
                      "внимание! невозможно вызвать окно настроек модуля.\n\nвозможные причины:\n"
                      "   * файл не найден\n   * файл повреждён\n   * файл не не имеет настроек\n"
                      "   * файл не совместим с программой\n   * файл не содержит процедуру «getSettings»")
                << c.what;
        }
    }
}

// The missing case installs nothing and the fault case installs the module in fault mode; either
// way no box appears and the menu item stays unchecked with no image (-1).
TEST(ExternalIndicator, WithoutTheModuleOrAfterAFaultTheItemStaysUnchecked) {
    for (const char* mode : {"missing", "fault"}) {
        ProgramFolderForTest folder(TestName());
        if (std::string(mode) == "fault") folder.Install("Brastel.dll", "PLUGINS\\Brastel.dll");
        StubMode stubMode("QUON_STUB_INDICATOR", mode);
        Tfrm_quonm form("");
        BoxAnswerer boxes;
        form.sub_floatingClick();
        EXPECT_TRUE(boxes.Stop().empty()) << mode;
        EXPECT_FALSE(form.sub_floating->checked) << mode;
        EXPECT_EQ(form.sub_floating->imageIndex, -1) << mode;
    }
}

// A named lock held for the whole test keeps the indicator tests from running at the same time;
// inside the modal loop the item is checked with the check image, and after the close it is
// unchecked again.
TEST(ExternalIndicator, ChecksTheItemWhileTheIndicatorRuns) {
    test::DisplayWideLock onlyIndicator(L"quon-tests-external-indicator");
    ProgramFolderForTest folder(TestName());
    folder.Install("Brastel.dll", "PLUGINS\\Brastel.dll");
    Tfrm_quonm form("");
    // The defaults match the after-close state, so the inside checks fail if the step never ran.
    bool checkedInside = false;
    int imageInside = -1;
    DuringModal steps({[&] {
        checkedInside = form.sub_floating->checked;
        imageInside = form.sub_floating->imageIndex;
        // The indicator closes itself, as its own window's close button would.
        PostMessageW(test::ThreadWindow(L"Tfrm_quonx"), WM_CLOSE, 0, 0);
    }});
    // Returns only after the posted WM_CLOSE ends the indicator's loop; the log must then hold the
    // start call followed by closed.
    form.sub_floatingClick();
    EXPECT_TRUE(checkedInside);
    EXPECT_EQ(imageInside, fw::kCheckImage);
    EXPECT_FALSE(form.sub_floating->checked);
    EXPECT_EQ(form.sub_floating->imageIndex, -1);
    EXPECT_EQ(folder.Calls("PLUGINS\\Brastel_calls.txt"), (std::vector<std::string>{"execute|2010|5", "closed"}));
}

// Two steps run inside the indicator's loop: an offline tick sends copydata 1 with -1, then a
// second click sends copydata 11 Close(), which ends it; the log must hold exactly this order.
TEST(ExternalIndicator, GetsTheLevelEveryTickAndCloseOnTheSecondClick) {
    test::DisplayWideLock onlyIndicator(L"quon-tests-external-indicator");
    ProgramFolderForTest folder(TestName());
    folder.Install("Brastel.dll", "PLUGINS\\Brastel.dll");
    Tfrm_quonm form("");
    // With polling marked started, the tick in the first step is expected to reach the indicator,
    // as the copydata|1|-1 line shows.
    form.eng.pollingStarted = true;
    DuringModal steps({[&] { form.UpdateTraffic(); },  // offline: the indicator is told -1
                       [&] { form.sub_floatingClick(); }});
    form.sub_floatingClick();
    EXPECT_FALSE(form.sub_floating->checked);
    EXPECT_EQ(folder.Calls("PLUGINS\\Brastel_calls.txt"),
              (std::vector<std::string>{"execute|2010|5", "copydata|1|-1", "copydata|11|Close()", "closed"}));
}

}  // namespace
}  // namespace quon
