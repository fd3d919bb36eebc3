// The general options page with a recording host: previews, hints, the level keys, the autostart choice
// (its effects recorded; the system's entry is tested against the running program) and the ignore list;
// in the real dialog, the autostart choice as the dialog opens.
#include <gtest/gtest.h>

#include <functional>

#include "config/dialog/frame_ids.h"
#include "config/pages/events/page_events.h"
#include "config/pages/interface/page_interface.h"
#include "config/pages/options/level_thresholds.h"
#include "config/pages/options/page_options.h"
#include "tests/unit/page_fixture.h"
#include "tests/unit/settings_dialog_fixture.h"

namespace quon::config {
namespace {

using Sent = std::vector<std::pair<int, std::string>>;

// The page in a window of the test's own; the autostart entry is recorded instead of written.
class GeneralPage : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        ASSERT_TRUE(Open(page_));
    }
    bool Open(PageOptions& page) {
        page.applyAutostart = [this](bool on, AutostartPlace chosen, const StartupLinks&) {
            autostart_.emplace_back(on, chosen);
            return autostartResult_;
        };
        page.SetLinks({L"C:\\Startup\\user.lnk", L"C:\\Common Startup\\common.lnk"});
        return OpenPage(page, IDD_PAGE_OPTIONS);
    }
    std::string Data() const { return Path("data.qif"); }

    PageOptions page_{host_};
    std::vector<std::pair<bool, AutostartPlace>> autostart_;
    AutostartResult autostartResult_;
};

TEST_F(GeneralPage, PositionAndOpacityPreviewsReachTheMainWindow) {
    PageInterface appearance{host_};
    ASSERT_TRUE(OpenPage(appearance, IDD_PAGE_INTERFACE));
    EXPECT_TRUE(host_.sent.empty());  // nothing is sent while the pages fill their controls
    PageOptions& p = page_;
    p.SetText(IDC_EDT_X, "7");
    p.SetText(IDC_EDT_Y, "1234");
    p.SetText(IDC_EDT_X, "123456");
    appearance.SetPosition(IDC_BAR_OPACITY, 0);
    appearance.bar_opacityChange();
    appearance.SetPosition(IDC_BAR_OPACITY, 200);
    appearance.bar_opacityChange();
    EXPECT_EQ(host_.sent, (Sent{{1, "00007:00100"}, {1, "00007:01234"}, {1, ":01234"}, {2, "255"}, {2, "55"}}));
    EXPECT_GT(host_.applies, 0);
}

TEST_F(GeneralPage, OptionHintsByKindAndText) {
    PageOptions& p = page_;
    auto click = [&](int id, bool on) {
        p.SetChecked(id, on);
        p.Fire(id, BN_CLICKED);
    };
    auto pick = [&](int id, int index) {
        p.SetIndex(id, index);
        p.Fire(id, CBN_SELCHANGE);
    };
    struct Row {
        const char* what;
        std::function<void()> act;
        int kind;  // red 1 and 2, blue 3, lime 4; 0 for a cleared hint
        const char* start;
    };
    const Row rows[] = {
        {"interval first", [&] { pick(IDC_BOX_INTERVAL, 0); }, 2, "Внимание! Слишком короткий"},
        {"interval other", [&] { pick(IDC_BOX_INTERVAL, 3); }, 0, ""},
        {"fade first", [&] { pick(IDC_BOX_FADE, 0); }, 2, "Внимание! Время проявления"},
        {"fade other", [&] { pick(IDC_BOX_FADE, 6); }, 0, ""},
        {"protection off", [&] { click(IDC_BOX_PROTECTION, false); }, 1, "Внимание! Крайне"},
        {"ontop on", [&] { click(IDC_BOX_ONTOP, true); }, 3, "Внимание! Изменения вступят"},
        {"reinit with ontop", [&] { click(IDC_BOX_REINIT, true); }, 2, "Внимание! Нерекомендуется использовать"},
        {"ontop off", [&] { click(IDC_BOX_ONTOP, false); }, 2, "Внимание! Изменения вступят"},
        {"reinit without ontop", [&] { click(IDC_BOX_REINIT, true); }, 3, "Функция реинициализации"},
        {"idle hang-up", [&] { click(IDC_BOX_HANGUP_IDLE, true); }, 4, "Отключение будет"},
        {"method", [&] { pick(IDC_BOX_METHOD, 0); }, 4, "Метод «RAS Connection Statistics»"},
        {"language", [&] { p.img_languageClick(); }, 4, "Единицы измерения скорости будут отображены на английском"},
        {"language back", [&] { p.img_languageClick(); }, 4, "Единицы измерения скорости будут отображены на русском"},
    };
    for (const Row& r : rows) {
        host_.applies = 0;
        host_.hints.clear();
        r.act();
        EXPECT_GT(host_.applies, 0) << r.what;
        const std::string text = HintText();
        EXPECT_EQ(text.rfind(r.start, 0), 0u) << r.what << ": " << text;
        ASSERT_FALSE(host_.hints.empty()) << r.what;
        if (r.kind) {
            EXPECT_EQ(host_.hints.back().kind, r.kind) << r.what;
        } else {
            EXPECT_TRUE(text.empty()) << r.what;
        }
    }
    // Without "on top" the re-initialisation is not needed and the box unticks itself.
    EXPECT_FALSE(p.Checked(IDC_BOX_REINIT));
    EXPECT_TRUE(p.Enabled(IDC_EDT_IDLE));
    EXPECT_FALSE(p.Enabled(IDC_BOX_INTERVAL));  // protection off takes its interval with it
}

TEST_F(GeneralPage, AStoredHideDelayCanBeChangedAtOnce) {
    struct Case {
        const char* stored;  // [visibility] hide, or null for none (the default 1)
        bool on;
    } cases[] = {{nullptr, true}, {"1", true}, {"30", true}, {"0", false}, {"-3", false}};
    for (const Case& c : cases) {
        std::filesystem::remove(Data());
        if (c.stored) test::WriteIni(Data(), {{{"visibility", "hide"}, c.stored}});
        PageOptions p{host_};
        ASSERT_TRUE(Open(p));
        const std::string what = c.stored ? c.stored : "default";
        EXPECT_EQ(p.Checked(IDC_BOX_DISCONNECT), c.on) << what;
        EXPECT_EQ(p.Enabled(IDC_EDT_HIDE), c.on) << what;
        EXPECT_EQ(p.Enabled(IDC_UDN_HIDE), c.on) << what;
    }
}

TEST_F(GeneralPage, HideAfterDisconnectIdleHangUpAndDecimals) {
    test::WriteIni(Data(), {{{"visibility", "hide"}, "0"}, {{"data", "units"}, "0"}});
    PageOptions p{host_};
    ASSERT_TRUE(Open(p));
    EXPECT_FALSE(p.Checked(IDC_BOX_DISCONNECT));
    EXPECT_FALSE(p.Enabled(IDC_EDT_HIDE));
    EXPECT_FALSE(p.Enabled(IDC_EDT_FLOAT));  // bytes have no decimals
    p.SetChecked(IDC_BOX_DISCONNECT, true);
    p.Fire(IDC_BOX_DISCONNECT, BN_CLICKED);
    EXPECT_EQ(p.Text(IDC_EDT_HIDE), "5");
    EXPECT_TRUE(p.Enabled(IDC_EDT_HIDE));
    p.SetChecked(IDC_BOX_DISCONNECT, false);
    p.Fire(IDC_BOX_DISCONNECT, BN_CLICKED);
    EXPECT_EQ(p.Text(IDC_EDT_HIDE), "0");
    EXPECT_FALSE(p.Enabled(IDC_EDT_HIDE));
    // The idle hang-up was off ("0"): ticking it starts from five minutes, saved as shown.
    EXPECT_EQ(p.Text(IDC_EDT_IDLE), "0");
    p.SetChecked(IDC_BOX_HANGUP_IDLE, true);
    p.Fire(IDC_BOX_HANGUP_IDLE, BN_CLICKED);
    EXPECT_EQ(p.Text(IDC_EDT_IDLE), "5");
    SavePage(p);
    EXPECT_EQ(test::ReadIni(Data(), "events", "hangup"), "5");
    p.SetIndex(IDC_BOX_SPEED, 2);
    p.Fire(IDC_BOX_SPEED, CBN_SELCHANGE);  // either list follows the traffic unit
    EXPECT_FALSE(p.Enabled(IDC_EDT_FLOAT));
    p.SetIndex(IDC_BOX_UNITS, 1);
    p.Fire(IDC_BOX_UNITS, CBN_SELCHANGE);
    EXPECT_TRUE(p.Enabled(IDC_EDT_FLOAT));
}

TEST_F(GeneralPage, LevelKeysAndTheOrderWarning) {
    PageOptions& p = page_;
    struct Row {
        int edit;
        const char* before;
        WPARAM key;
        const char* after;
    };
    const Row rows[] = {
        {IDC_EDT_C, "3", VK_HOME, "25000"},
        {IDC_EDT_B, "30", VK_NEXT, "1"},
        {IDC_EDT_E, "25600", VK_PRIOR, "25650"},
        {IDC_EDT_A, "400", VK_END, "1"},
    };
    for (const Row& r : rows) {
        p.SetText(r.edit, r.before);
        host_.applies = 0;
        SendMessageW(p.Item(r.edit), WM_KEYDOWN, r.key, 0);
        EXPECT_EQ(p.Text(r.edit), r.after) << r.before;
        EXPECT_GT(host_.applies, 0) << r.before;
    }
    const int edits[] = {IDC_EDT_A, IDC_EDT_B, IDC_EDT_C, IDC_EDT_D, IDC_EDT_E};
    const char* inOrder[] = {"1", "2", "2", "4", "5"};
    for (int i = 0; i < 5; ++i) p.SetText(edits[i], inOrder[i]);
    EXPECT_EQ(HintText(), "");
    p.SetText(IDC_EDT_B, "3");  // 1, 3, 2, 4, 5
    EXPECT_EQ(HintText(), kLevelOrderWarning);
    EXPECT_EQ(host_.hints.back().kind, 3);  // blue
    // Saved as they stand, in bytes.
    SavePage(p);
    EXPECT_EQ(test::ReadIni(Data(), "bytes", "level_2"), "3072");
    EXPECT_EQ(test::ReadIni(Data(), "bytes", "level_3"), "2048");
}

// As the dialog opens with no autostart found, the handler runs once, removing every place, and chooses
// the user's Run value.
TEST(GeneralPageOpening, NothingFoundRemovesEveryPlaceOnce) {
    OpenDialog d(TestName());
    d.Show();
    ASSERT_EQ(d.autostart.size(), 1u);
    EXPECT_EQ(d.autostart[0], (std::pair<bool, AutostartPlace>{false, AutostartPlace::UserRun}));
    EXPECT_FALSE(d.form.tab_options.Enabled(IDC_RAD_USER_REG));
}

TEST_F(GeneralPage, AutostartChoiceAndFailures) {
    PageOptions& p = page_;
    auto choose = [&](int radio) {
        for (int id : {IDC_RAD_USER_REG, IDC_RAD_MACHINE_REG, IDC_RAD_USER_LNK, IDC_RAD_MACHINE_LNK})
            p.SetChecked(id, id == radio);
        p.Fire(radio, BN_CLICKED);
    };
    p.SetChecked(IDC_BOX_AUTOSTART, true);
    p.Fire(IDC_BOX_AUTOSTART, BN_CLICKED);
    choose(IDC_RAD_MACHINE_LNK);
    EXPECT_EQ(autostart_.back(), (std::pair<bool, AutostartPlace>{true, AutostartPlace::CommonLink}));
    for (int id : {IDC_RAD_USER_REG, IDC_RAD_MACHINE_REG, IDC_RAD_USER_LNK, IDC_RAD_MACHINE_LNK, IDC_BOX_REINIT})
        EXPECT_TRUE(p.Enabled(id)) << id;

    // A Run value that cannot be written is told, and its two places are closed.
    autostartResult_ = {true, false};
    choose(IDC_RAD_MACHINE_REG);
    EXPECT_FALSE(p.Enabled(IDC_RAD_USER_REG));
    EXPECT_FALSE(p.Enabled(IDC_RAD_MACHINE_REG));
    EXPECT_TRUE(p.Checked(IDC_BOX_AUTOSTART));
    EXPECT_EQ(HintText().rfind("Внимание! Не удалось записать автозапуск в реестр", 0), 0u);
    EXPECT_EQ(host_.hints.back().kind, 1);  // red
    // A shortcut that cannot be saved closes the two shortcut places; the Run values may be tried again.
    autostartResult_ = {false, true};
    choose(IDC_RAD_USER_LNK);
    EXPECT_FALSE(p.Enabled(IDC_RAD_USER_LNK));
    EXPECT_FALSE(p.Enabled(IDC_RAD_MACHINE_LNK));
    EXPECT_TRUE(p.Enabled(IDC_RAD_USER_REG));
    EXPECT_TRUE(p.Checked(IDC_BOX_AUTOSTART));
    EXPECT_EQ(HintText().rfind("Внимание! Не удалось создать ярлык", 0), 0u);
    // No Startup folder named and no Run value writable: no place is left, so the box unticks.
    const std::wstring commonLink = p.Links().common;
    p.SetLinks({});
    autostartResult_ = {true, false};
    choose(IDC_RAD_USER_REG);
    EXPECT_FALSE(p.Checked(IDC_BOX_AUTOSTART));

    // A Startup folder the system does not name offers no shortcut there.
    autostartResult_ = {};
    p.SetLinks({L"", commonLink});
    p.SetChecked(IDC_BOX_AUTOSTART, true);
    choose(IDC_RAD_USER_REG);
    EXPECT_FALSE(p.Enabled(IDC_RAD_USER_LNK));
    EXPECT_TRUE(p.Enabled(IDC_RAD_MACHINE_LNK));
    // Unticked: every place goes, the choices close.
    p.SetChecked(IDC_BOX_AUTOSTART, false);
    p.Fire(IDC_BOX_AUTOSTART, BN_CLICKED);
    EXPECT_FALSE(autostart_.back().first);
    EXPECT_FALSE(p.Enabled(IDC_RAD_USER_REG));
    EXPECT_FALSE(p.Enabled(IDC_BOX_REINIT));
}

TEST_F(GeneralPage, IgnoredEntriesAddedTwiceAndRemoved) {
    PageEvents p{host_};
    ASSERT_TRUE(OpenPage(p, IDD_PAGE_EVENTS));
    p.SetText(IDC_EDT_ENTRY, "Работа");
    p.btn_ignoreClick();
    p.btn_ignoreClick();
    ASSERT_EQ(p.ItemCount(IDC_EDT_IGNORE), 2);
    EXPECT_EQ(p.ItemText(IDC_EDT_IGNORE, 1), "Работа");
    EXPECT_EQ(HintText(), "Активные соединения по учётной записи «Работа» буду проигнорированы программой.");
    p.SetIndex(IDC_EDT_IGNORE, 0);
    p.sub_removeClick();
    EXPECT_EQ(p.ItemCount(IDC_EDT_IGNORE), 1);
    EXPECT_EQ(HintText(), "Учётная запись «Работа» была удалена из списка исключений.");
    p.SetText(IDC_EDT_ENTRY, "");
    p.btn_ignoreClick();  // nothing to add
    EXPECT_EQ(p.ItemCount(IDC_EDT_IGNORE), 1);
    SavePage(p);
    EXPECT_EQ(test::ReadIni(Data(), "ignore", "items"), "1");
}

}  // namespace
}  // namespace quon::config
