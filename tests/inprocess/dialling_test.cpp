// Dialling from the "соединиться с..." items with RAS functions of the test's own: what reaches
// RasGetEntryDialParamsA and RasDialA, the login box, cancelling and failing dials.
#include <gtest/gtest.h>

#include <cstring>

#include "framework/text.h"
#include "mainwindow/dial_up.h"
#include "mainwindow/login_box.h"
#include "mainwindow/main_form.h"
#include "tests/unit/launcher_fixture.h"

namespace quon {
namespace {

using test::DuringModal;

// FakeDial returns this handle from every dial. Since AFailingDialFreesItsHandle expects exactly
// this value in hungUp, the program has to hang up the handle it got from the dial and no other.
const HRASCONN kConn = reinterpret_cast<HRASCONN>(0x4711);
// FakeLookup copies these bytes into szPassword when an entry is saved.
// SavedCredentialsDialAtOnceWithoutTheBox expects the same bytes in the dial, so the program has
// to pass the looked-up password on unchanged.
constexpr char kSavedHandle[] = "\x01\x02saved";  // what the platform returns for a saved password

// Holds the scripted answers and the records of the three RAS fakes. The fixture owns one
// instance, and the fakes reach it through g_ras because a plain function pointer carries no
// context.
struct FakeRas {
    // What the lookup answers.
    DWORD lookupResult = 0;
    // Copied to *saved on success; when TRUE, kSavedHandle is also written as the password.
    BOOL saved = FALSE;
    const char* savedUser = "preset";
    // What the dial does: its return value, and the event it then posts (state, error).
    DWORD dialResult = 0;
    // When false, a successful dial posts no event, so the dial stays in progress until the test
    // posts one itself.
    bool postEvent = true;
    RASCONNSTATE eventState = RASCS_Connected;
    DWORD eventError = 0;
    // What the functions got.
    int lookups = 0;
    DWORD lookupSize = 0;
    std::string lookupEntry;
    // Set to whether every byte from the entry name's terminating zero up to the end of the
    // structure was zero when the lookup was called.
    bool lookupRestZero = false;
    // The value *saved held when the lookup was called, or -1 if the lookup never ran.
    BOOL flagOnEntry = -1;
    int dials = 0;
    RASDIALPARAMSA dialed{};
    DWORD notifierType = 0;
    HWND notifier = nullptr;
    std::vector<HRASCONN> hungUp;
};
// Set in SetUp and cleared in TearDown. The fakes dereference it without a check, so they may only
// run while a Dialling fixture is alive.
FakeRas* g_ras = nullptr;

// Records what the program passed in, including whether the rest of the structure was zeroed and
// the incoming saved flag. It then either fails with lookupResult or fills in the user and, for a
// saved entry, the password.
DWORD WINAPI FakeLookup(LPCSTR, LPRASDIALPARAMSA p, LPBOOL saved) {
    FakeRas& r = *g_ras;
    ++r.lookups;
    r.lookupSize = p->dwSize;
    r.lookupEntry = p->szEntryName;
    const auto* bytes = reinterpret_cast<const unsigned char*>(p);
    // restFrom is the index of the name's terminating zero, so the loop checks that zero and every
    // later field, szUserName and szPassword included.
    const size_t restFrom = offsetof(RASDIALPARAMSA, szEntryName) + std::strlen(p->szEntryName);
    r.lookupRestZero = true;
    for (size_t i = restFrom; i < sizeof *p; ++i) r.lookupRestZero = r.lookupRestZero && bytes[i] == 0;
    r.flagOnEntry = *saved;
    if (r.lookupResult != 0) {
        std::strcpy(p->szUserName, "garbage");  // a failed call may leave anything behind
        return r.lookupResult;
    }
    std::strcpy(p->szUserName, r.savedUser);
    if (r.saved) std::strcpy(p->szPassword, kSavedHandle);
    *saved = r.saved;
    return 0;
}

// Keeps a copy of the parameters and casts the notifier to a window handle. It sets *conn even
// when it fails, which gives the program a handle to hang up in the "refused at once" case.
DWORD WINAPI FakeDial(LPRASDIALEXTENSIONS, LPCSTR, LPRASDIALPARAMSA p, DWORD type, LPVOID notifier,
                      LPHRASCONN conn) {
    FakeRas& r = *g_ras;
    ++r.dials;
    r.dialed = *p;
    r.notifierType = type;
    r.notifier = static_cast<HWND>(notifier);
    *conn = kConn;
    // The event is posted rather than sent, so it arrives only after RasDialA has returned and the
    // GUI thread's message loop picks it up.
    if (r.dialResult == 0 && r.postEvent)
        PostMessageW(r.notifier, WM_RASDIALEVENT, r.eventState, static_cast<LPARAM>(r.eventError));
    return r.dialResult;
}

// Appends every call, so a duplicate hang-up would show as a second entry.
DWORD WINAPI FakeHangUp(HRASCONN conn) {
    g_ras->hungUp.push_back(conn);
    return 0;
}

class Dialling : public ::testing::Test {
protected:
    void SetUp() override {
        g_ras = &ras;
        // Puts the three fakes in place of the RAS dial functions; TearDown restores them by
        // passing an empty set.
        OverrideRasDialApiForTests({&FakeLookup, &FakeDial, &FakeHangUp});
        ASSERT_TRUE(login.CreateBox());
        // The caption differs from data, so the tests can tell which one the program looks up and
        // dials. They expect data.
        entry = form.sub_connect->Add("", "&Мой провайдер");  // the caption is not the name
        entry->data = "Мой провайдер 2";
    }
    void TearDown() override {
        // Lets outstanding dials finish first, so a late WM_RASDIALEVENT and any hang-up it
        // triggers still reach the fakes and g_ras.
        test::PumpUntil([] { return DialsInProgress() == 0; });
        OverrideRasDialApiForTests({});
        g_ras = nullptr;
    }
    // Clicks the entry; a login box that should not appear is closed again and counted.
    void Click(std::vector<std::function<void()>> inLoginBox = {}) {
        // This step comes after the caller's steps. boxSteps counts it along with them, so a test
        // that expects no box checks boxSteps against 0.
        inLoginBox.push_back([this] {
            ++unexpectedBoxes;
            PostMessageW(login.Handle(), WM_CLOSE, 0, 0);
        });
        DuringModal steps(std::move(inLoginBox));
        form.sub_connectClick(*entry);
        boxSteps = steps.StepsRun();
    }
    // Types into the field that has the focus, as the keyboard would (the box's own record of it:
    // with tests running side by side another program may hold the desktop's keyboard).
    void Type(const char* text) {
        // Each wide character goes to the edit that the box reports as active. "\r" and "\x1b"
        // therefore arrive as Enter and Esc.
        for (wchar_t c : fw::Widen(text)) SendMessageW(login.ActiveEdit(), WM_CHAR, c, 0);
    }

    FakeRas ras;
    Tfrm_quonm form{""};
    Tfrm_login login;
    fw::MenuItem* entry = nullptr;
    int unexpectedBoxes = 0;
    size_t boxSteps = 0;
};

TEST_F(Dialling, SavedCredentialsDialAtOnceWithoutTheBox) {
    ras.saved = TRUE;
    Click();
    EXPECT_EQ(boxSteps, 0u);
    EXPECT_EQ(ras.lookups, 1);
    // The lookup must get a full-sized structure, zeroed beyond the name, with the saved flag
    // FALSE going in.
    EXPECT_EQ(ras.lookupSize, sizeof(RASDIALPARAMSA));
    EXPECT_EQ(ras.lookupEntry, "Мой провайдер 2");
    EXPECT_TRUE(ras.lookupRestZero);
    EXPECT_EQ(ras.flagOnEntry, FALSE);
    ASSERT_EQ(ras.dials, 1);
    EXPECT_EQ(ras.dialed.dwSize, sizeof(RASDIALPARAMSA));
    EXPECT_STREQ(ras.dialed.szEntryName, "Мой провайдер 2");
    EXPECT_STREQ(ras.dialed.szUserName, "preset");
    EXPECT_STREQ(ras.dialed.szPassword, kSavedHandle);
    // 0xFFFFFFFF is RasDial's notifier type for a window handle, so the notifier has to be a live
    // window.
    EXPECT_EQ(ras.notifierType, 0xFFFFFFFFu);
    EXPECT_TRUE(IsWindow(ras.notifier));
    // Connected: the connection stays for the poll tick.
    ASSERT_TRUE(test::PumpUntil([] { return DialsInProgress() == 0; }));
    EXPECT_TRUE(ras.hungUp.empty());
}

TEST_F(Dialling, WithoutASavedPasswordTheLoginBoxAsks) {
    std::string shownUser, shownPassword;
    bool loginFocused = false, passwordFocused = false;
    Click({[&] {
               shownUser = login.UserName();
               shownPassword = login.Password();
               loginFocused = login.ActiveEdit() == login.edt_login;
               // The box opens showing the looked-up user "preset", so it is cleared before
               // typing.
               SetWindowTextW(login.ActiveEdit(), L"");
               Type("иван");
               Type("\r");  // moves to the password field only
               passwordFocused = login.ActiveEdit() == login.edt_password;
           },
           [&] {
               // One Enter in the user field must not dial yet.
               EXPECT_EQ(ras.dials, 0);
               Type("с екрет");
               Type("\r");
           }});
    EXPECT_EQ(unexpectedBoxes, 0);
    EXPECT_EQ(shownUser, "preset");
    EXPECT_EQ(shownPassword, "");
    EXPECT_TRUE(loginFocused);
    EXPECT_TRUE(passwordFocused);
    ASSERT_EQ(ras.dials, 1);
    EXPECT_STREQ(ras.dialed.szEntryName, "Мой провайдер 2");
    EXPECT_STREQ(ras.dialed.szUserName, "иван");
    EXPECT_STREQ(ras.dialed.szPassword, "с екрет");
    EXPECT_FALSE(IsWindowVisible(login.Handle()));
    // Once the box has closed, the popup menu's autoPopup is expected to be true again.
    EXPECT_TRUE(form.mnu_popup.autoPopup);
    // The box keeps what was typed.
    EXPECT_EQ(login.UserName(), "иван");
}

TEST_F(Dialling, CancellingTheLoginBoxDialsNothing) {
    struct Case {
        const char* what;
        std::function<void()> cancel;
    } cases[] = {
        {"Esc in the name", [this] { Type("\x1b"); }},
        {"Esc in the password", [this] { Type("\r\x1b"); }},
        {"closing the box", [this] { PostMessageW(login.Handle(), WM_CLOSE, 0, 0); }},
    };
    // unexpectedBoxes is reset for each case but ras is not, so ras.dials counts all three
    // cancellations together and must still be 0.
    for (const Case& c : cases) {
        unexpectedBoxes = 0;
        Click({c.cancel});
        EXPECT_EQ(boxSteps, 1u) << c.what;
        EXPECT_EQ(unexpectedBoxes, 0) << c.what;
        EXPECT_EQ(ras.dials, 0) << c.what;
        EXPECT_FALSE(IsWindowVisible(login.Handle())) << c.what;
        EXPECT_TRUE(form.mnu_popup.autoPopup) << c.what;
    }
}

// On failure FakeLookup leaves "garbage" in the user field. The box must still show an empty user,
// and the dial goes ahead with an empty user and the item's entry name.
TEST_F(Dialling, AFailedLookupAsksWithEmptyFields) {
    ras.lookupResult = 623 /* the entry is not in the phone book */;
    std::string shownUser = "?";
    Click({[&] {
        shownUser = login.UserName();
        // The first Enter moves to the password field and the second confirms the box.
        Type("\r");
        Type("\r");
    }});
    EXPECT_EQ(shownUser, "");
    ASSERT_EQ(ras.dials, 1);
    EXPECT_STREQ(ras.dialed.szUserName, "");
    EXPECT_STREQ(ras.dialed.szEntryName, "Мой провайдер 2");
}

TEST_F(Dialling, AFailingDialFreesItsHandle) {
    struct Case {
        const char* what;
        DWORD result;
        RASCONNSTATE state;
        DWORD error;
    } cases[] = {{"refused at once", 633, RASCS_OpenPort, 0},
                 {"error reported later", 0, RASCS_ConnectDevice, 678},
                 {"disconnected while dialling", 0, RASCS_Disconnected, 0}};
    for (const Case& c : cases) {
        FakeRas fresh;
        // Copying from a default FakeRas clears hungUp and the counters left over from the
        // previous case.
        ras = fresh;
        ras.saved = TRUE;
        ras.dialResult = c.result;
        ras.eventState = c.state;
        ras.eventError = c.error;
        Click();
        EXPECT_EQ(ras.dials, 1) << c.what;
        EXPECT_TRUE(test::PumpUntil([] { return DialsInProgress() == 0; })) << c.what;
        EXPECT_EQ(ras.hungUp, std::vector<HRASCONN>{kConn}) << c.what;
    }
}

// With postEvent false the dial is still under way when Click returns. The test then delivers the
// Connected event itself.
TEST_F(Dialling, TheGuiThreadGoesOnWhileADialIsUnderWay) {
    ras.saved = TRUE;
    ras.postEvent = false;  // the line takes its time
    Click();
    EXPECT_EQ(ras.dials, 1);
    EXPECT_EQ(DialsInProgress(), 1);
    PostMessageW(ras.notifier, WM_RASDIALEVENT, RASCS_Connected, 0);
    EXPECT_TRUE(test::PumpUntil([] { return DialsInProgress() == 0; }));
    EXPECT_TRUE(ras.hungUp.empty());
}

TEST_F(Dialling, AnItemWithoutAFittingEntryNameDialsNothing) {
    // szEntryName holds RAS_MaxEntryName characters plus the terminating zero, so the second name
    // cannot fit. Neither an empty name nor an oversized one may reach the lookup, the box or the
    // dial.
    for (const std::string& name : {std::string(), std::string(RAS_MaxEntryName + 1, 'x')}) {
        entry->data = name;
        Click();
        EXPECT_EQ(ras.lookups, 0) << name.size();
        EXPECT_EQ(ras.dials, 0) << name.size();
        EXPECT_EQ(boxSteps, 0u) << name.size();
    }
}

}  // namespace
}  // namespace quon
