/*
 * A settings page for the program's general options. OnInitDialog fills the drop lists, sets the
 * up-down ranges and default texts, hooks the five threshold edits and binds each control's
 * notification to a handler, most of which only call OptionChanged with a hint. Fill and Collect
 * mirror each other over SettingsValues, and Fill also sets the enabled states the handlers would
 * set. Autostart goes through ShowAutostart, which ticks the detected place found from links_, and
 * box_autostartClick, which applies the choice at once through the replaceable applyAutostart.
 * Several handlers return early while host.Loading(), so filling the page neither applies
 * autostart nor sends position previews.
 */
#include "config/pages/options/page_options.h"

#include <windows.h>

#include <commctrl.h>

#include "config/pages/common/general_hints.h"
#include "config/pages/common/option_change.h"
#include "config/pages/common/page_controls.h"
#include "config/pages/options/level_thresholds.h"
#include "config/pages/options/position_preview.h"
#include "engine/copydata_commands.h"
#include "framework/program_folder.h"
#include "framework/text.h"

namespace quon::config {
namespace {

// The threshold edits, their up-downs and colour swatches, indexed in parallel from 0 to 4.
constexpr int kLevelEdits[5] = {IDC_EDT_A, IDC_EDT_B, IDC_EDT_C, IDC_EDT_D, IDC_EDT_E};
constexpr int kLevelUpDowns[5] = {IDC_UDN_A, IDC_UDN_B, IDC_UDN_C, IDC_UDN_D, IDC_UDN_E};
constexpr int kSwatches[5] = {IDC_PNL_A, IDC_PNL_B, IDC_PNL_C, IDC_PNL_D, IDC_PNL_E};
// Swatch colours paired with kSwatches by index and painted in DrawItem.
constexpr COLORREF kSwatchColours[5] = {0x0000FF, 0x0060FF, 0x00BFFF, 0x00FFDF, 0x00FF80};
// The radio at index i stands for stored hint value i: Fill checks the one equal to v.hint, and
// Collect maps the checked one back.
constexpr int kHintRadios[4] = {IDC_RAD_NONE, IDC_RAD_MIN, IDC_RAD_MID, IDC_RAD_MAX};
// kPlaceRadios[i] corresponds to kPlaceOfRadio[i]; box_autostartClick turns the checked radio into
// a place this way. ShowAutostart maps the other way with its own table.
constexpr int kPlaceRadios[4] = {IDC_RAD_USER_REG, IDC_RAD_MACHINE_REG, IDC_RAD_USER_LNK, IDC_RAD_MACHINE_LNK};
constexpr AutostartPlace kPlaceOfRadio[4] = {AutostartPlace::UserRun, AutostartPlace::MachineRun,
                                             AutostartPlace::UserLink, AutostartPlace::CommonLink};

// Threshold edits hand their Page Up, Page Down, Home and End to the page before the edit sees them.
// (Their up-downs hook them through the common controls' chain already, so this hook joins that chain.)
LRESULT CALLBACK LevelEditProc(HWND edit, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR page) {
    if (msg == WM_NCDESTROY) RemoveWindowSubclass(edit, LevelEditProc, id);  // else the hook outlives the edit
    if (msg == WM_KEYDOWN) {
        // The page pointer comes from the subclass data set in OnInitDialog. Exceptions are
        // swallowed so none crosses the window procedure. The key still reaches DefSubclassProc
        // afterwards.
        try {
            reinterpret_cast<PageOptions*>(page)->edt_aKeyDown(GetDlgCtrlID(edit), static_cast<unsigned>(wp));
        } catch (...) {
        }
    }
    return DefSubclassProc(edit, msg, wp, lp);
}

// Solid-colour fill used by the drawing code below: a brush is created and deleted on each call,
// and ::FillRect reaches the Win32 function this overload hides.
void FillRect(HDC dc, const RECT& r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    ::FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// The speed-word language as a small flag: white, blue and red stripes for Russian; a blue field with
// a white and a red cross for English, its strokes as wide as the layout's scale makes them.
void DrawFlag(HDC dc, RECT r, bool english, const fw::ScaledLayout& layout) {
    // Stroke widths follow the layout's scale, so the cross stays in proportion at higher dpi.
    const int w = r.right - r.left, h = r.bottom - r.top, one = layout.Px(1), two = layout.Px(2);
    if (!english) {
        const COLORREF stripes[3] = {RGB(255, 255, 255), RGB(0, 57, 166), RGB(213, 43, 30)};
        // Each stripe is a third of the height by integer division: h = 12 gives rows 0–4, 4–8 and
        // 8–12.
        for (int i = 0; i < 3; ++i)
            FillRect(dc, RECT{r.left, r.top + h * i / 3, r.right, r.top + h * (i + 1) / 3}, stripes[i]);
    } else {
        FillRect(dc, r, RGB(1, 33, 105));
        // Drawing order matters: the white diagonals, then the white bars 2·two wide, then the red
        // bars 2·one wide over their middles.
        HPEN white = CreatePen(PS_SOLID, two, RGB(255, 255, 255));
        HGDIOBJ old = SelectObject(dc, white);
        MoveToEx(dc, r.left, r.top, nullptr);
        LineTo(dc, r.right, r.bottom);
        MoveToEx(dc, r.right, r.top, nullptr);
        LineTo(dc, r.left, r.bottom);
        SelectObject(dc, old);
        DeleteObject(white);
        FillRect(dc, RECT{r.left + w / 2 - two, r.top, r.left + w / 2 + two, r.bottom}, RGB(255, 255, 255));
        FillRect(dc, RECT{r.left, r.top + h / 2 - two, r.right, r.top + h / 2 + two}, RGB(255, 255, 255));
        FillRect(dc, RECT{r.left + w / 2 - one, r.top, r.left + w / 2 + one, r.bottom}, RGB(200, 16, 46));
        FillRect(dc, RECT{r.left, r.top + h / 2 - one, r.right, r.top + h / 2 + one}, RGB(200, 16, 46));
    }
    // A grey frame is drawn around either flag.
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
}

}  // namespace

PageOptions::PageOptions(PageHost& owner) : SettingsPage(owner) {
    // box_autostartClick calls autostart through this member, so replacing it changes where, or
    // whether, autostart is written.
    applyAutostart = [](bool on, AutostartPlace chosen, const StartupLinks& links) {
        return ApplyAutostart(on, chosen, links, fw::ProgramPathW());
    };
}

void PageOptions::OnInitDialog() {
    // List order is the stored index: Collect saves Index and Fill restores it with SetIndex.
    // Units index 0 disables the decimals field.
    for (const char* item : {"БАЙТЬI", "КИЛОБАЙТЬI", "МЕГАБАЙТЬI"}) AddItem(IDC_BOX_UNITS, item);
    for (const char* item : {"БАЙТЬI", "КИЛОБАЙТЬI", "МЕГАБАЙТЬI", "БИТЬI", "КИЛОБИТЬI", "МЕГАБИТЬI"})
        AddItem(IDC_BOX_SPEED, item);
    for (const char* item : {"ОЧЕНЬ  МЕДЛЕННОЕ", "МЕДЛЕННОЕ", "ОБЬIЧНОЕ", "УСКОРЕННОЕ", "БЬIСТРОЕ", "ОЧЕНЬ  БЬIСТРОЕ",
                             "МОМЕНТАЛЬНОЕ"})
        AddItem(IDC_BOX_FADE, item);
    for (const char* item : {"РАЗ  В  СЕКУНДУ", "РАЗ  В  5  СЕКУНД", "РАЗ  В  10  СЕКУНД", "РАЗ  В  15  СЕКУНД",
                             "РАЗ  В  30  СЕКУНД", "РАЗ  В  60  СЕКУНД"})
        AddItem(IDC_BOX_INTERVAL, item);
    AddItem(IDC_BOX_METHOD, "RAS  CONNECTION  STATISTICS  API  (rasapi32.dll)");
    // Up-down ranges: the hiding and idle delays run from 1 to 120, the decimals from 0 to 6, and
    // the position up to the screen's size.
    SetRange(IDC_UDN_HIDE, 1, 120);
    SetRange(IDC_UDN_IDLE, 1, 120);
    SetRange(IDC_UDN_FLOAT, 0, 6);
    SetRange(IDC_UDN_X, 0, GetSystemMetrics(SM_CXSCREEN));
    SetRange(IDC_UDN_Y, 0, GetSystemMetrics(SM_CYSCREEN));
    // Starting texts, replaced by Fill with the stored values.
    SetText(IDC_EDT_HIDE, "1");
    SetText(IDC_EDT_IDLE, "1");
    SetText(IDC_EDT_FLOAT, "3");
    for (int i = 0; i < kLevelCount; ++i) {
        SetRange(kLevelUpDowns[i], kLevelEditMin, kLevelEditMax);
        // Thresholds start at 1 to 5. Each edit gets the key hook (subclass id 1, the page as
        // data), and every change goes to edt_eChange.
        SetText(kLevelEdits[i], std::to_string(i + 1));
        SetWindowSubclass(Item(kLevelEdits[i]), LevelEditProc, 1, reinterpret_cast<DWORD_PTR>(this));
        OnCommand(kLevelEdits[i], EN_CHANGE, [this] { edt_eChange(); });
    }

    // Controls whose change needs no hint or side effect only mark the settings changed.
    auto plain = [this] { OptionChanged(host); };  // DefaultClick
    for (int id : {IDC_RAD_NONE, IDC_RAD_MIN, IDC_RAD_MID, IDC_RAD_MAX, IDC_BOX_SHOWHIDE, IDC_BOX_START,
                   IDC_BOX_CONNECT, IDC_BOX_NOTIFY, IDC_BOX_FREEZE})
        OnCommand(id, BN_CLICKED, plain);
    for (int id : {IDC_EDT_IDLE, IDC_EDT_FLOAT}) OnCommand(id, EN_CHANGE, plain);
    OnCommand(IDC_BOX_HANGUP_IDLE, BN_CLICKED, [this] {
        const bool on = Checked(IDC_BOX_HANGUP_IDLE);
        Enable(IDC_EDT_IDLE, on);
        Enable(IDC_UDN_IDLE, on);
        // "0" is the stored "off": ticked, the hang-up starts from a usable interval, as the hiding does.
        if (on && Text(IDC_EDT_IDLE) == "0") SetText(IDC_EDT_IDLE, "5");
        OptionChanged(host, IdleHangUpHint(on));
    });
    OnCommand(IDC_BOX_FADE, CBN_SELCHANGE, [this] { OptionChanged(host, FadeHint(Index(IDC_BOX_FADE))); });
    OnCommand(IDC_BOX_ONTOP, BN_CLICKED, [this] { OptionChanged(host, OnTopHint(Checked(IDC_BOX_ONTOP))); });
    OnCommand(IDC_BOX_UNITS, CBN_SELCHANGE, [this] { box_unitsChange(); });
    OnCommand(IDC_BOX_SPEED, CBN_SELCHANGE, [this] { box_unitsChange(); });
    OnCommand(IDC_IMG_LANGUAGE, STN_CLICKED, [this] { img_languageClick(); });
    OnCommand(IDC_BOX_DISCONNECT, BN_CLICKED, [this] { box_disconnectClick(); });
    OnCommand(IDC_EDT_HIDE, EN_CHANGE, [this] { edt_hideChange(); });
    OnCommand(IDC_BOX_PROTECTION, BN_CLICKED, [this] {
        const bool on = Checked(IDC_BOX_PROTECTION);
        Enable(IDC_BOX_INTERVAL, on);
        Enable(IDC_BOX_NOTIFY, on);
        OptionChanged(host, ProtectionHint(on));
    });
    OnCommand(IDC_BOX_INTERVAL, CBN_SELCHANGE, [this] { OptionChanged(host, IntervalHint(Index(IDC_BOX_INTERVAL))); });
    OnCommand(IDC_BOX_METHOD, CBN_SELCHANGE, [this] { OptionChanged(host, MethodHint(Index(IDC_BOX_METHOD))); });
    // The box and all four place radios share one handler, so picking another place reapplies
    // autostart at once.
    for (int id : {IDC_BOX_AUTOSTART, IDC_RAD_USER_REG, IDC_RAD_MACHINE_REG, IDC_RAD_USER_LNK, IDC_RAD_MACHINE_LNK})
        OnCommand(id, BN_CLICKED, [this] { box_autostartClick(); });
    OnCommand(IDC_BOX_REINIT, BN_CLICKED, [this] {
        const bool on = Checked(IDC_BOX_REINIT), onTop = Checked(IDC_BOX_ONTOP);
        // Reinit cannot stay ticked without on-top: the box unticks itself, and the hint is still
        // given from the attempted state.
        if (on && !onTop) SetChecked(IDC_BOX_REINIT, false);
        OptionChanged(host, ReinitHint(on, onTop));
    });
    OnCommand(IDC_EDT_X, EN_CHANGE, [this] { edt_xChange(); });
    OnCommand(IDC_EDT_Y, EN_CHANGE, [this] { edt_xChange(); });
}

bool PageOptions::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, INT_PTR& result) {
    // Owner-drawn items are painted here and reported as handled with TRUE; other messages go to
    // the base page.
    if (msg == WM_DRAWITEM) {
        DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
        result = TRUE;
        return true;
    }
    return SettingsPage::HandleMessage(msg, wp, lp, result);
}

void PageOptions::DrawItem(const DRAWITEMSTRUCT& item) {
    if (static_cast<int>(item.CtlID) == IDC_IMG_LANGUAGE) {
        // A nonzero tag means English; the tag is kept by img_languageClick and Fill.
        DrawFlag(item.hDC, item.rcItem, Tag(IDC_IMG_LANGUAGE) != 0, LayoutOf(item.hwndItem));
        return;
    }
    for (int i = 0; i < kLevelCount; ++i)
        if (static_cast<int>(item.CtlID) == kSwatches[i]) {
            // Each swatch is filled with its fixed colour and framed in grey.
            FillRect(item.hDC, item.rcItem, kSwatchColours[i]);
            FrameRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
        }
}

void PageOptions::ShowAutostart() {
    // The box is cleared first so it ends ticked only when a place is found.
    SetChecked(IDC_BOX_AUTOSTART, false);
    const AutostartPlace found = DetectedPlace(FindAutostart(links_));
    // The order of AutostartPlace: the user's Startup shortcut, the common one, the two Run values.
    static const int kRadioOfPlace[4] = {IDC_RAD_USER_LNK, IDC_RAD_MACHINE_LNK, IDC_RAD_USER_REG, IDC_RAD_MACHINE_REG};
    const int place = static_cast<int>(found);
    // A place of 0 means none found. Place 1 ticks IDC_RAD_USER_LNK, place 3 IDC_RAD_USER_REG. The
    // other radios are left as they are.
    if (place > 0) SetChecked(kRadioOfPlace[place - 1], true);
    SetChecked(IDC_BOX_AUTOSTART, place > 0);
}

void PageOptions::LockAutostart() {
    // Disables the autostart box and all four place radios.
    for (int id : {IDC_RAD_USER_LNK, IDC_RAD_USER_REG, IDC_BOX_AUTOSTART, IDC_RAD_MACHINE_LNK, IDC_RAD_MACHINE_REG})
        Enable(id, false);
}

void PageOptions::box_autostartClick() {
    // Nothing is applied while the host is loading.
    if (host.Loading()) return;
    const bool on = Checked(IDC_BOX_AUTOSTART);
    const StartupLinks links = links_;
    Enable(IDC_BOX_REINIT, on);
    Enable(IDC_RAD_USER_REG, on);
    Enable(IDC_RAD_MACHINE_REG, on);
    Enable(IDC_RAD_USER_LNK, on && !links.user.empty());      // no Startup folder: no shortcut there
    Enable(IDC_RAD_MACHINE_LNK, on && !links.common.empty());
    AutostartPlace chosen = AutostartPlace::None;
    // If several radios are checked, the last in kPlaceRadios order wins. If none is, the user Run
    // radio is ticked and used.
    for (int i = 0; i < 4; ++i)
        if (Checked(kPlaceRadios[i])) chosen = kPlaceOfRadio[i];
    if (chosen == AutostartPlace::None) {
        SetChecked(IDC_RAD_USER_REG, true);
        chosen = AutostartPlace::UserRun;
    }

    // The choice is applied right away, not on Apply.
    const AutostartResult result = applyAutostart(on, chosen, links);
    // A failed kind disables its two radios, so the user cannot pick a place that just failed.
    if (result.runFailed) {
        Enable(IDC_RAD_USER_REG, false);
        Enable(IDC_RAD_MACHINE_REG, false);
    }
    if (result.linkFailed) {
        Enable(IDC_RAD_USER_LNK, false);
        Enable(IDC_RAD_MACHINE_LNK, false);
    }
    bool anyEnabled = false;
    // When no place radio is left enabled (the box is off, or both kinds failed), the box is
    // unticked.
    for (int id : kPlaceRadios) anyEnabled = anyEnabled || Enabled(id);
    if (!anyEnabled) SetChecked(IDC_BOX_AUTOSTART, false);
    const OptionHint failure = AutostartFailedHint(result.runFailed, result.linkFailed);
    // A hint is shown only when AutostartFailedHint reports a kind above 0.
    if (failure.kind > 0) host.ShowHint(true, failure.kind, failure.text);
}

// Both position fields land here. The settings are marked changed before the loading check, but
// the main window gets the moved-position preview only outside loading.
void PageOptions::edt_xChange() {
    OptionChanged(host);
    if (host.Loading()) return;
    host.SendToMainWindow(cdMoveWindow, PositionPreviewText(Text(IDC_EDT_X), Text(IDC_EDT_Y)));
}

void PageOptions::box_disconnectClick() {
    const bool on = Checked(IDC_BOX_DISCONNECT);
    Enable(IDC_EDT_HIDE, on);
    Enable(IDC_UDN_HIDE, on);
    // Ticking with a stored "0" starts the delay at 5, while unticking writes "0", the stored
    // "off".
    if (on && Text(IDC_EDT_HIDE) == "0") SetText(IDC_EDT_HIDE, "5");
    if (!on) SetText(IDC_EDT_HIDE, "0");
    OptionChanged(host);
}

void PageOptions::edt_hideChange() {
    // The delay field is usable only while its text is not "0", so writing "0" on untick also
    // disables it.
    const bool hides = Text(IDC_EDT_HIDE) != "0";
    Enable(IDC_EDT_HIDE, hides);
    Enable(IDC_UDN_HIDE, hides);
}

void PageOptions::box_unitsChange() {
    // Decimals apply only to units other than index 0.
    const bool decimals = Index(IDC_BOX_UNITS) != 0;
    Enable(IDC_EDT_FLOAT, decimals);
    Enable(IDC_UDN_FLOAT, decimals);
    OptionChanged(host);
}

void PageOptions::img_languageClick() {
    // The tag flips between 0 and 1; english is true when it was 0. The flag is then invalidated
    // so DrawItem repaints it from the new tag.
    const bool english = Tag(IDC_IMG_LANGUAGE) == 0;
    SetTag(IDC_IMG_LANGUAGE, english ? 1 : 0);
    InvalidateRect(Item(IDC_IMG_LANGUAGE), nullptr, TRUE);
    OptionChanged(host, LanguageHint(english));
}

void PageOptions::edt_eChange() {
    OptionChanged(host);
    if (host.Loading()) return;  // no warning while the settings are read
    std::array<std::string, kLevelCount> texts;
    for (int i = 0; i < kLevelCount; ++i) texts[i] = Text(kLevelEdits[i]);
    // The order warning, kind 3, appears only when LevelsOutOfOrder finds the five texts out of
    // order.
    if (LevelsOutOfOrder(texts)) host.ShowHint(true, 3, kLevelOrderWarning);
}

void PageOptions::edt_aKeyDown(int editId, unsigned virtualKey) {
    // LevelTextAfterKey gives a new text for the keys it handles; an empty result leaves the
    // edit's text as it is.
    if (const auto text = LevelTextAfterKey(Text(editId), virtualKey)) SetText(editId, *text);
}

void PageOptions::Fill(const SettingsValues& v) {
    SetChecked(IDC_BOX_REINIT, v.box_reinit);
    SetText(IDC_EDT_X, v.edt_x);
    SetText(IDC_EDT_Y, v.edt_y);
    SetChecked(IDC_BOX_FREEZE, v.box_freeze);
    SetChecked(IDC_BOX_PROTECTION, v.box_protection);
    SetChecked(IDC_BOX_NOTIFY, v.box_notify);
    SetIndex(IDC_BOX_INTERVAL, v.box_interval);
    SetIndex(IDC_BOX_METHOD, v.box_method);
    SetIndex(IDC_BOX_FADE, v.box_fade);
    SetChecked(IDC_BOX_START, v.box_start);
    SetChecked(IDC_BOX_CONNECT, v.box_connect);
    SetChecked(IDC_BOX_DISCONNECT, v.box_disconnect);
    SetText(IDC_EDT_HIDE, v.edt_hide);
    SetIndex(IDC_BOX_UNITS, v.box_units);
    SetIndex(IDC_BOX_SPEED, v.box_speed);
    if (Tag(IDC_IMG_LANGUAGE) != v.img_language) {  // the flag is drawn from the tag
        SetTag(IDC_IMG_LANGUAGE, v.img_language);
        InvalidateRect(Item(IDC_IMG_LANGUAGE), nullptr, TRUE);
    }
    SetText(IDC_EDT_FLOAT, v.edt_float);
    // Exactly one radio is checked for a hint from 0 to 3. Any other value unchecks all four, and
    // Collect then reads back 0.
    for (int i = 0; i < 4; ++i) SetChecked(kHintRadios[i], v.hint == i);
    SetChecked(IDC_BOX_HANGUP_IDLE, v.box_hangup_idle);
    SetText(IDC_EDT_IDLE, v.edt_idle);
    for (int i = 4; i >= 0; --i) SetText(kLevelEdits[i], v.levels[i]);
    SetChecked(IDC_BOX_SHOWHIDE, v.box_showhide);
    SetChecked(IDC_BOX_ONTOP, v.box_ontop);
    // What the boxes' handlers would enable had the user ticked them. (Filling an edit with the text it
    // already holds sends no change notice, so the delay's own handler cannot be relied on here.)
    Enable(IDC_EDT_HIDE, v.box_disconnect);
    Enable(IDC_UDN_HIDE, v.box_disconnect);
    Enable(IDC_EDT_IDLE, v.box_hangup_idle);
    Enable(IDC_UDN_IDLE, v.box_hangup_idle);
    Enable(IDC_BOX_INTERVAL, v.box_protection);
    Enable(IDC_BOX_NOTIFY, v.box_protection);
    // Decimals are enabled only for units other than index 0, as box_unitsChange does.
    Enable(IDC_EDT_FLOAT, v.box_units != 0);
    Enable(IDC_UDN_FLOAT, v.box_units != 0);
}

void PageOptions::Collect(SettingsValues& v) const {
    v.box_reinit = Checked(IDC_BOX_REINIT);
    v.edt_x = Text(IDC_EDT_X);
    v.edt_y = Text(IDC_EDT_Y);
    v.box_freeze = Checked(IDC_BOX_FREEZE);
    v.box_protection = Checked(IDC_BOX_PROTECTION);
    v.box_notify = Checked(IDC_BOX_NOTIFY);
    v.box_interval = Index(IDC_BOX_INTERVAL);
    v.box_method = Index(IDC_BOX_METHOD);
    v.box_fade = Index(IDC_BOX_FADE);
    v.box_start = Checked(IDC_BOX_START);
    v.box_connect = Checked(IDC_BOX_CONNECT);
    v.box_disconnect = Checked(IDC_BOX_DISCONNECT);
    v.edt_hide = Text(IDC_EDT_HIDE);
    v.box_units = Index(IDC_BOX_UNITS);
    v.box_speed = Index(IDC_BOX_SPEED);
    v.img_language = Tag(IDC_IMG_LANGUAGE);
    v.edt_float = Text(IDC_EDT_FLOAT);
    // The highest checked radio wins, and with none checked the hint is 0.
    v.hint = Checked(IDC_RAD_MAX) ? 3 : Checked(IDC_RAD_MID) ? 2 : Checked(IDC_RAD_MIN) ? 1 : 0;
    v.box_hangup_idle = Checked(IDC_BOX_HANGUP_IDLE);
    v.edt_idle = Text(IDC_EDT_IDLE);
    // The five threshold texts are stored as typed; their order is only checked in edt_eChange.
    for (int i = 0; i < 5; ++i) v.levels[i] = Text(kLevelEdits[i]);
    v.box_showhide = Checked(IDC_BOX_SHOWHIDE);
    v.box_ontop = Checked(IDC_BOX_ONTOP);
}

}  // namespace quon::config
