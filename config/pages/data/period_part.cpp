/*
 * Builds the alternative accounting-period group: a check that enables the inner fields, the
 * expander, a reminder check, the next-period date, the days-left label and two day counts with
 * spin buttons. Fill loads the values with reading_ set, so the EN_CHANGE notifications it causes
 * are ignored. Later edits refresh the days-left label and enable Apply through the host. Fill
 * also keeps the stored and shown next-date texts. Collect and NextDateSaveable compare against
 * them to write the file's own text while the field is untouched, and the repaired text once it is
 * edited. Folding hides every child below the top row.
 */
#include "config/pages/data/period_part.h"

#include <commctrl.h>

#include "config/pages/data/days_left.h"
#include "config/pages/common/page_controls.h"
#include "controls/date_edit.h"
#include "engine/calendar_date.h"
#include "framework/ini_file.h"

namespace quon::config {
namespace {

CivilDate Today() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    // The local date, not UTC, is what the days-left count and the fallback date are based on.
    return {now.wYear, now.wMonth, now.wDay};
}

// Said when the next-period date names no day, on leaving the field and on a save; "%s" is the date.
constexpr const char* kNoSuchDayText =
    "внимание! даты «%s» не существует.\n\n"
    "введите начало следующего отчётного периода в виде дд.мм.гг\n"
    "(день, месяц и две последние цифры года).";

}  // namespace

bool PeriodPart::Create(HWND parent, int x, int y, int w, int h) {
    if (!CreatePart(L"QuonPeriodPart", parent, x, y, w, h))
        return false;
    HWND p = Handle();
    // The group's height of 95 is DataParts' unfolded height, so unfolding shows all of it.
    AddGroup(p, " н а с т р о й к и    а л ь т е р н а т и в н о г о    о т ч ё т н о г о    п е р и о д а ", 0, 0, w, 95);
    alt_ = AddCheck(p, "ИСПОЛЬЗОВАТЬ  АЛГОРИТМ  АЛЬТЕРНАТИВНОГО  ОТЧЕТНОГО  ПЕРИОДА", 10, 15, w - 130, 14, idAlt);
    UseSmallFont(alt_);  // the long caption fits beside the button
    expander_ = AddButton(p, "НАСТРОИТЬ", w - 112, 12, 104, 19, idExpander);
    // Stays disabled until the plug-ins option turns it on through EnableExpander.
    EnableWindow(expander_, FALSE);
    remind_ = AddCheck(p, "УВЕДОМЛЯТЬ  О  НАЧАЛЕ  НОВОГО  ОТЧЕТНОГО  ПЕРИОДА", 10, 38, 316, 14, idRemind);
    UseSmallFont(remind_);
    UseSmallFont(AddLabel(p, "НАЧАЛО  СЛЕДУЮЩЕГО  ОТЧЕТНОГО  ПЕРИОДА:", 10, 62, 236, 14));
    next_ = AddDateEdit(p, 250, 58, 76, 20, idNext);
    // Starts hidden; ShowDaysLeft shows it only when there is a label and the date field is
    // visible.
    left_ = AddLabel(p, "", 10, 80, 310, 14, -1, SS_RIGHT);
    UseFont(left_, PageBoldFontAt96());
    ShowWindow(left_, SW_HIDE);
    UseSmallFont(AddLabel(p, "ПРЕДУПРЕЖДАТЬ  ЗА:", 334, 39, 126, 14));
    // Read-only: the count changes only through its spin button.
    remindDays_ = AddEdit(p, "0", 462, 35, 36, 20, idRemindDays, ES_READONLY);
    // Created with zero size: with UDS_ALIGNRIGHT the spin places itself against its buddy once
    // UDM_SETBUDDY attaches it.
    remindSpin_ = AddControl(p, UPDOWN_CLASSW, "", UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS, 0, 0, 0, 0,
                             idRemindSpin);
    SendMessageW(remindSpin_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(remindDays_), 0);
    // The reminder runs from 0 to 20 days; the period (below) runs from 1 to 365 and starts at 30.
    SendMessageW(remindSpin_, UDM_SETRANGE32, 0, 20);
    AddLabel(p, "(сут.)", 512, 38, w - 516, 14);
    UseSmallFont(AddLabel(p, "ДЛИТЕЛЬНОСТЬ  ПЕРИОДА:", 334, 77, 126, 14));
    period_ = AddEdit(p, "30", 462, 73, 36, 20, idPeriod, ES_READONLY);
    periodSpin_ = AddControl(p, UPDOWN_CLASSW, "", UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS, 0, 0, 0, 0,
                             idPeriodSpin);
    SendMessageW(periodSpin_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(period_), 0);
    SendMessageW(periodSpin_, UDM_SETRANGE32, 1, 365);
    SendMessageW(periodSpin_, UDM_SETPOS32, 0, 30);
    AddLabel(p, "(сут.)", 512, 78, w - 516, 14);
    EnableInner(false);
    CheckNextDateOnExit();
    SetExpanded(false);
    return true;
}

void PeriodPart::CheckNextDateOnExit() {
    if (controls::DateEdit* date = controls::DateEditOf(next_)) {
        date->SetCheckOnExit(true);
        date->SetInvalidDateText(kNoSuchDayText);
    }
}

void PeriodPart::EnableInner(bool on) {
    for (HWND c : {remind_, next_, remindDays_, remindSpin_, period_, periodSpin_}) fw::Enable(c, on);
}

void PeriodPart::SetExpanded(bool expanded) {
    const fw::ScaledLayout& layout = LayoutOf(Handle());
    for (HWND c = GetWindow(Handle(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        // A 96-dpi top of 33 or more picks every control below the top row (the check at 15, the
        // expander at 12), so the group box and top row stay. left_ is skipped because
        // UpdateDaysLeft decides whether it shows.
        if (layout.At96(c).top >= 33 && c != left_) ShowWindow(c, expanded ? SW_SHOW : SW_HIDE);
    }
    if (!expanded) ShowWindow(left_, SW_HIDE);
    else UpdateDaysLeft();
    SetText(expander_, expanded ? "СВЕРНУТЬ" : "НАСТРОИТЬ");
}

void PeriodPart::Fill(const SettingsValues& v) {
    reading_ = true;
    SetChecked(alt_, v.box_alt);
    SetChecked(remind_, v.box_remind);
    // Unparsable counts fall back to 0 reminder days and a 30-day period.
    fw::SetPosition(remindSpin_, static_cast<int>(fw::ParseInteger(v.edt_remind).value_or(0)));
    fw::SetPosition(periodSpin_, static_cast<int>(fw::ParseInteger(v.edt_period).value_or(30)));
    SetText(remindDays_, v.edt_remind);
    SetText(period_, v.edt_period);
    // An empty stored date shows today's date, but storedNext_ stays empty, so an untouched save
    // writes it back empty.
    const std::string next = v.edt_next.empty() ? FormatDateText(Today()) : v.edt_next;
    SetText(next_, next);
    storedNext_ = v.edt_next;
    // The shown text is read back from the field, since that is what TextOf returns later while
    // the user has not edited it.
    shownNext_ = TextOf(next_);
    EnableInner(v.box_alt);
    reading_ = false;
    ShowDaysLeft(next, v.edt_period, v.edt_remind);  // what the fields were just given, not read back
}

void PeriodPart::Collect(SettingsValues& v) const {
    v.box_alt = Checked(alt_);
    v.box_remind = Checked(remind_);
    v.edt_remind = TextOf(remindDays_);
    v.edt_period = TextOf(period_);
    // A save refuses an edited date that names no day before it collects; were one here, the file keeps its own.
    v.edt_next = NextDateToSave(storedNext_, shownNext_, TextOf(next_), Today()).value_or(storedNext_);
}

bool PeriodPart::NextDateSaveable() const {
    return NextDateToSave(storedNext_, shownNext_, TextOf(next_), Today()).has_value();
}

void PeriodPart::RefuseNextDate() {
    // The box names the date as it stands in the field, in place of "%s".
    host_.Box(controls::InvalidDateMessage(TextOf(next_), kNoSuchDayText), MB_ICONWARNING);
    SetFocus(next_);
    // Selecting all the text lets the next keystrokes replace it.
    SendMessageW(next_, EM_SETSEL, 0, -1);
}

void PeriodPart::UpdateDaysLeft() { ShowDaysLeft(TextOf(next_), TextOf(period_), TextOf(remindDays_)); }

void PeriodPart::ShowDaysLeft(const std::string& next, const std::string& period, const std::string& remind) {
    const std::optional<DaysLeftLabel> label = DaysLeft(next, period, remind, Today());
    if (!label) {
        fw::Show(left_, false);
        return;
    }
    alarm_ = label->alarm;
    SetText(left_, label->text);
    // Bold in alarm; WM_CTLCOLORSTATIC below also makes that text red.
    UseFont(left_, alarm_ ? PageBoldFontAt96() : PageFontAt96());
    // While the group is folded the date field is hidden, so the label stays hidden too.
    if (IsWindowVisible(next_)) fw::Show(left_, true);
}

void PeriodPart::OnCommand(int id, int code) {
    switch (id) {
        case idAlt:
            EnableInner(Checked(alt_));
            UpdateDaysLeft();
            host_.EnableApply();
            if (Checked(alt_))
                host_.ShowHint(true, 4, "Позволяет очищать статистику не раз в месяц, а через определённое количество дней...");
            else
                host_.ShowHint(true, 0, "");
            return;
        case idExpander:
            if (onExpanderClick) onExpanderClick();
            return;
        case idRemind:
            host_.EnableApply();
            host_.ShowHint(false, 0, "");
            return;
        case idNext:
            // Notifications from Fill are skipped through reading_.
            if (code == EN_CHANGE && !reading_) {
                UpdateDaysLeft();
                host_.EnableApply();  // a new date is a change to save
            } else if (code == EN_KILLFOCUS) {
                // Only what the user changed is repaired: an untouched field keeps what the file holds.
                const std::string text = TextOf(next_);
                const std::string repaired = RepairedNextDate(text, Today());
                // Only an edited field is rewritten, e.g. " 1. 3.25" becomes "01.03.25"; text that
                // already reads as it should is not set again.
                if (text != shownNext_ && repaired != text) SetText(next_, repaired);
            }
            return;
        case idRemindDays:
            if (code == EN_CHANGE && !reading_) {
                UpdateDaysLeft();
                host_.EnableApply();
                host_.ShowHint(false, 0, "");
            }
            return;
        case idPeriod:
            if (code == EN_CHANGE && !reading_) {
                UpdateDaysLeft();
                host_.EnableApply();
                host_.ShowHint(false, 0, "");
            }
            return;
        default: return;
    }
}

LRESULT PeriodPart::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_COMMAND: OnCommand(LOWORD(wp), HIWORD(wp)); return 0;
        // Returning 1 tells Windows the background is already erased.
        case WM_ERASEBKGND: EraseWithFace(Handle(), reinterpret_cast<HDC>(wp)); return 1;
        case WM_CTLCOLORSTATIC:
            if (reinterpret_cast<HWND>(lp) == left_) {
                HDC dc = reinterpret_cast<HDC>(wp);
                SetBkMode(dc, TRANSPARENT);
                SetTextColor(dc, alarm_ ? RGB(255, 0, 0) : GetSysColor(COLOR_BTNTEXT));
                // The text is drawn transparently over the button-face brush; that system brush is
                // owned by Windows and is never deleted.
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
            }
            return DefaultMessage(msg, wp, lp);
        default: return DefaultMessage(msg, wp, lp);
    }
}

}  // namespace quon::config
