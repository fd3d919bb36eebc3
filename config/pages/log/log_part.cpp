/*
 * Builds the log page's part: three option boxes, a playback strip with its progress bar, speed
 * list and start button, and an owner-drawn event-log viewer with four type filters and two
 * clearing buttons. Fill and Collect copy only the three option boxes to and from SettingsValues.
 * The viewer's text lives in model_. LoadViewer reads the event log, builds model_ from the
 * filters and the two limit callbacks, and ShowModel hands the list box just a line count, so
 * DrawLine fetches each line from model_ as it paints. Playback reads the activity log into
 * playback_, and the tick_ timer calls PlayTick, which advances strip_ and repaints until the log
 * ends or StopPlayback runs.
 */
#include "config/pages/log/log_part.h"

#include <commctrl.h>

#include <cstring>

#include "config/pages/log/log_files.h"
#include "config/pages/common/page_controls.h"
#include "engine/event_log_format.h"
#include "framework/context_menu_point.h"
#include "framework/program_folder.h"
#include "framework/text.h"

namespace quon::config {
namespace {

// Sizes in 96-dpi units, scaled through layout.Px when used. The strip is kStripLength pictures of
// 15 by 31, and each viewer line is 14 high, set both in the scale hook and in WM_MEASUREITEM.
constexpr int kPictureWidth = 15, kPictureHeight = 31, kLineHeight = 14;  // at 96 dpi
// Used both to fill unselected lines and as the list box's background brush, so the empty area
// below the last line matches the lines.
constexpr COLORREF kViewerBack = 0xFFFAF0;

// One level picture at (x, y) of the layout's 96-dpi strip: five segments from the bottom, as many lit as
// the level.
void DrawLevel(HDC dc, const fw::ScaledLayout& layout, POINT origin, int x, int level) {
    // Colours of segments 0 to 4, bottom to top; a segment below `level` takes its own colour, the
    // rest are dark grey.
    static const COLORREF kLit[5] = {RGB(0, 160, 0), RGB(0, 220, 0), RGB(220, 220, 0), RGB(255, 140, 0), RGB(255, 0, 0)};
    // Converts a rectangle from the 96-dpi strip into pixels and moves it by origin, the top-left
    // corner of the control being drawn.
    auto fill = [&](RECT at96, HBRUSH brush) {
        RECT r = layout.Px(at96);
        OffsetRect(&r, origin.x, origin.y);
        FillRect(dc, &r, brush);
    };
    // The whole picture is painted black first; the segments are drawn over it with 2-pixel side
    // margins.
    fill({x, 0, x + kPictureWidth, kPictureHeight}, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    for (int s = 0; s < 5; ++s) {
        // Level 3 lights segments 0, 1 and 2. A level of 0 or below lights none, and 5 or above
        // lights all five.
        SetDCBrushColor(dc, s < level ? kLit[s] : RGB(48, 48, 48));
        // Segment s spans 96-dpi rows from 28-5(s+1)-s down to 28-6s: s = 0 covers 23 to 28 and s
        // = 1 covers 17 to 22, so segments are 5 high with a 1-row gap.
        fill({x + 2, kPictureHeight - 3 - (s + 1) * 5 - s, x + kPictureWidth - 2, kPictureHeight - 3 - s * 6},
             static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
}

// Plain concatenation of the program folder and the file name; no separator is added here.
std::string LogPath(const char* name) { return fw::ProgramFolder() + name; }

}  // namespace

// Timer id 1 with a starting interval of 100. It is only enabled by StartPlayback, and the speed
// list changes its interval through idInterval.
LogPart::LogPart(PageHost& host) : host_(host) {
    tick_ = std::make_unique<fw::Timer>(*this, 1, 100);
    tick_->onTimer = [this] { PlayTick(); };
}

bool LogPart::Create(HWND parent, int x, int y, int w, int h) {
    // If the part's window cannot be created, no controls are added and the caller gets false.
    if (!CreatePart(L"QuonLogsPage", parent, x, y, w, h)) return false;
    HWND p = Handle();
    AddGroup(p, " о п ц и и ", 0, 0, 200, 96);
    logData_ = AddCheck(p, "ВЕСТИ  ЖУРНАЛ  СОБЬIТИЙ", 10, 20, 180, 16, idLogData);
    logTraffic_ = AddCheck(p, "ВЕСТИ  ЖУРНАЛ  СКОРОСТИ", 10, 44, 180, 16, idLogTraffic);
    logClear_ = AddCheck(p, "ОЧИЩАТЬ  РАЗ  В  МЕСЯЦ", 10, 68, 180, 16, idLogClear);

    AddGroup(p, " ж у р н а л   с к о р о с т и ", 206, 0, w - 206, 96);
    // The owner-drawn label is exactly kStripLength pictures wide, so DrawStrip fills it edge to
    // edge. The progress bar below uses the same width.
    stripView_ = AddLabel(p, "", 216, 16, kPictureWidth * static_cast<int>(kStripLength), kPictureHeight, idStrip,
                          SS_OWNERDRAW);
    bar_ = AddControl(p, PROGRESS_CLASSW, "", PBS_SMOOTH, 216, 52, kPictureWidth * static_cast<int>(kStripLength), 12,
                      idBar);
    // Seven speed factors; their index is what PlaybackInterval turns into a timer interval on
    // CBN_SELCHANGE.
    interval_ = AddDropList(p, 216, 68, 70, 160, idInterval, {"x1", "x2", "x5", "x10", "x20", "x50", "x100"});
    Select(interval_, 3);
    speed_ = AddButton(p, "ЗАПУСК", 292, 68, 100, 22, idSpeed);

    // Height of the event-log group: the part's height less the top group (100) and the actions
    // group with its gap (50). For example, h = 400 gives vh = 250 and a viewer 204 high.
    const int vh = h - 100 - 50;
    AddGroup(p, " ж у р н а л    с о б ы т и й ", 0, 100, w, vh);
    // LBS_NODATA with LBS_OWNERDRAWFIXED keeps only a count in the list box; LB_SETCOUNT in
    // ShowModel sizes it and DrawLine supplies the text.
    viewer_ = AddControl(p, WC_LISTBOXW, "",
                         LBS_OWNERDRAWFIXED | LBS_NODATA | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY | WS_VSCROLL | WS_HSCROLL,
                         10, 116, w - 20, vh - 46, idViewer, WS_EX_CLIENTEDGE);
    // Runs on every scale change so line height and horizontal scroll width (900 at 96 dpi) follow
    // the layout.
    LayoutOf(viewer_).OnScale(viewer_, [viewer = viewer_](const fw::ScaledLayout& layout) {
        SendMessageW(viewer, LB_SETITEMHEIGHT, 0, layout.Px(kLineHeight));
        SendMessageW(viewer, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(layout.Px(900)), 0);
    });
    // Placeholder text until the first load. loaded_ is still false, so filter clicks do not read
    // the log yet.
    ShowLines({{"Нажмите кнопку «показать» для загрузки данных из журнала событий...", kViewerGrey}, {"", kViewerGrey}});
    const char* filters[4] = {"СОСТОЯНИЕ", "СТАТИСТИКА", "ПРОГРАММА", "ВАЖНАЯ  ИНФОРМАЦИЯ"};
    const int fx[4] = {8, 96, 190, 280}, fw[4] = {86, 92, 88, 154};
    for (int i = 0; i < 4; ++i) {
        // The filter boxes take ids idVisA + i; OnCommand and ClickFilter both count on these four
        // ids being consecutive. All start checked.
        vis_[i] = AddCheck(p, filters[i], fx[i], 100 + vh - 26, fw[i], 16, idVisA + i);
        SetChecked(vis_[i], true);
    }
    show_ = AddButton(p, "ПОКАЗАТЬ", w - 110, 100 + vh - 29, 100, 22, idShow);

    AddGroup(p, " д е й с т в и я ", 0, h - 46, w, 46);
    // Two equal buttons of (w - 30) / 2 with 10-pixel margins and gap.
    AddButton(p, "ОЧИСТИТЬ  ЖУРНАЛ  СОБЬIТИЙ", 10, h - 30, (w - 30) / 2, 22, idClearData);
    AddButton(p, "ОЧИСТИТЬ  ЖУРНАЛ  СКОРОСТИ", 20 + (w - 30) / 2, h - 30, (w - 30) / 2, 22, idClearSpeed);
    return true;
}

void LogPart::Fill(const SettingsValues& v) {
    SetChecked(logData_, v.box_log_data);
    SetChecked(logClear_, v.box_log_clear);
    SetChecked(logTraffic_, v.box_log_traffic);
}

void LogPart::Collect(SettingsValues& v) const {
    v.box_log_data = Checked(logData_);
    v.box_log_clear = Checked(logClear_);
    v.box_log_traffic = Checked(logTraffic_);
}

// The list box holds no lines, only their number: each is made from the log when it is drawn.
void LogPart::ShowModel() {
    // Redrawing is switched off while the content is reset and the count set, then invalidated by
    // hand, because turning WM_SETREDRAW back on does not repaint by itself.
    SendMessageW(viewer_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(viewer_, LB_RESETCONTENT, 0, 0);
    SendMessageW(viewer_, LB_SETCOUNT, model_.Count(), 0);
    SendMessageW(viewer_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(viewer_, nullptr, TRUE);
}

void LogPart::ShowLines(const std::vector<ViewerLine>& lines) {
    model_.Show(lines);
    ShowModel();
}

void LogPart::LoadViewer() {
    // Set before the read, so even after a failed read, later filter changes retry loading.
    loaded_ = true;
    // The button is disabled and repainted at once, so it shows as disabled during the synchronous
    // read.
    EnableWindow(show_, FALSE);
    UpdateWindow(show_);
    std::optional<LogLines> lines = ReadEventLogLines(LogPath(kEventLogFile));
    // On a failed read model_ and the viewer keep what they showed; only a warning appears.
    if (!lines) {
        host_.Box("невозможно прочитать журнал событий", MB_ICONWARNING);
        EnableWindow(show_, TRUE);
        return;
    }
    const ViewerFilter filter{Checked(vis_[0]), Checked(vis_[1]), Checked(vis_[2]), Checked(vis_[3])};
    // The read lines are moved into model_. Both limit callbacks are called here, so they must be
    // set beforehand; PageLog::FollowLimits does this.
    model_.Build(std::move(*lines), filter, receivedLimitSet(), sentLimitSet());
    ShowModel();
    EnableWindow(show_, TRUE);
}

void LogPart::ClickFilter(int box) {
    // Toggles the box and then runs the same path as a real click, including the warning when no
    // type is left and the reload once loaded.
    SetChecked(vis_[box], !Checked(vis_[box]));
    OnCommand(idVisA + box, BN_CLICKED);
}

void LogPart::ClearEventLog() {
    // Nothing happens unless the user answers Yes.
    if (host_.Box("очистить журнал событий сейчас?", MB_ICONQUESTION | MB_YESNO) != IDYES) return;
    // If deletion fails, the viewer keeps its current lines.
    if (!DeleteLogFile(LogPath(kEventLogFile))) {
        host_.Box("невозможно удалить журнал событий:\nфайл занят другой программой или защищён от удаления", MB_ICONWARNING);
        return;
    }
    SYSTEMTIME now;
    GetLocalTime(&now);
    // The viewer is replaced by one grey line stamped with the local time. loaded_ is left as it
    // was, so a later filter change reloads from the new log.
    ShowLines({{LogClearedLine(now), kViewerGrey}});
}

void LogPart::ClearActivityLog() {
    if (host_.Box("очистить журнал скорости сейчас?", MB_ICONQUESTION | MB_YESNO) != IDYES) return;
    // Only the file is removed; a strip being played and its bar are left untouched.
    if (!DeleteLogFile(LogPath(kActivityLogFile)))
        host_.Box("невозможно удалить журнал скорости:\nфайл занят другой программой или защищён от удаления", MB_ICONWARNING);
}

void LogPart::StartPlayback() {
    const std::optional<std::string> text = ReadActivityLog(LogPath(kActivityLogFile));
    // With no readable activity log, nothing starts and no message is shown.
    if (!text) return;
    playback_.Start(*text);
    // The bar runs from 0 to the playback's length, matching Position() values set in PlayTick.
    SendMessageW(bar_, PBM_SETRANGE32, 0, static_cast<LPARAM>(playback_.Length()));
    SendMessageW(bar_, PBM_SETPOS, 0, 0);
    tick_->SetEnabled(true);
    // The start button stays disabled until the playback ends in PlayTick or StopPlayback runs, so
    // Start cannot be pressed again mid-play.
    EnableWindow(speed_, FALSE);
}

void LogPart::PlayTick() {
    // Tick writes the next levels into strip_ and returns false at the end. The timer then stops
    // and the button comes back, while the bar keeps its last position, unlike StopPlayback, which
    // resets it to 0.
    if (!playback_.Tick(strip_)) {
        tick_->SetEnabled(false);
        EnableWindow(speed_, TRUE);
        return;
    }
    // FALSE because DrawStrip repaints every picture, so no erase is needed.
    InvalidateRect(stripView_, nullptr, FALSE);
    SendMessageW(bar_, PBM_SETPOS, static_cast<WPARAM>(playback_.Position()), 0);
}

// Called when the part is hidden, as well as from PageLog when its page is hidden.
void LogPart::StopPlayback() {
    playback_.Stop();
    tick_->SetEnabled(false);
    EnableWindow(speed_, TRUE);
    SendMessageW(bar_, PBM_SETPOS, 0, 0);
}

void LogPart::CopyLine() {
    // LB_GETCURSEL gives LB_ERR when no line is selected; only then is the warning shown.
    const LRESULT at = SendMessageW(viewer_, LB_GETCURSEL, 0, 0);
    if (at == LB_ERR) {
        host_.Box("ничего не выделено", MB_ICONWARNING);
        return;
    }
    const std::wstring text = fw::Widen(model_.Line(static_cast<size_t>(at)).text);
    // If the clipboard cannot be opened, nothing is copied and no message is shown.
    if (!OpenClipboard(Handle())) return;
    EmptyClipboard();
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);  // with the terminator
    if (HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(mem), text.c_str(), bytes);
        GlobalUnlock(mem);
        // Once SetClipboardData succeeds the clipboard owns the memory. Only on failure is it
        // freed here.
        if (!SetClipboardData(CF_UNICODETEXT, mem)) GlobalFree(mem);
    }
    CloseClipboard();
}

// id is the control or menu command id and code its notification, split from WPARAM in
// HandleMessage.
void LogPart::OnCommand(int id, int code) {
    switch (id) {
        case idLogData:
            host_.EnableApply();
            host_.ShowHint(false, 0, "");
            return;
        case idLogTraffic:
            host_.EnableApply();
            // Turning the activity log on shows a kind-2 warning hint, and turning it off clears
            // the hint.
            if (Checked(logTraffic_))
                host_.ShowHint(true, 2, "Нерекомендуется использовать эту опцию, так как со временем нагрузки на процессор и жёсткий диск возрастут...");
            else
                host_.ShowHint(true, 0, "");
            return;
        case idLogClear:
            host_.EnableApply();
            // The warning here is for switching monthly clearing off; switching it on clears the
            // hint.
            if (!Checked(logClear_))
                host_.ShowHint(true, 2, "Крайне нерекомендуется отключать эту опцию, так как это может вызвать некорректную сортировку событий при чтении журнала...");
            else
                host_.ShowHint(true, 0, "");
            return;
        case idInterval:
            // Only a changed selection retimes the playback. A running playback picks the new
            // interval up at once.
            if (code == CBN_SELCHANGE) tick_->SetInterval(PlaybackInterval(Selection(interval_)));
            return;
        case idSpeed: StartPlayback(); return;
        case idShow:
        // The Show button and the viewer's context-menu item both load the viewer.
        case idMenuLoad: LoadViewer(); return;
        case idMenuCopy: CopyLine(); return;
        case idVisA: case idVisB: case idVisC: case idVisD: {
            const ViewerFilter filter{Checked(vis_[0]), Checked(vis_[1]), Checked(vis_[2]), Checked(vis_[3])};
            // At least one type must stay checked. If the last one was just unchecked, it stays
            // unchecked, a warning is shown and the viewer is not rebuilt.
            if (!filter.Any()) {
                host_.Box("не выделен ни один тип отображаемой информации", MB_ICONWARNING);
                return;
            }
            // Before the first load a filter change only records the choice; after it, the log is
            // read again with the new filter.
            if (loaded_) LoadViewer();
            return;
        }
        case idClearData: ClearEventLog(); return;
        case idClearSpeed: ClearActivityLog(); return;
        default: return;
    }
}

void LogPart::DrawStrip(const DRAWITEMSTRUCT& d) const {
    // The newest picture is the rightmost.
    const fw::ScaledLayout& layout = LayoutOf(d.hwndItem);
    // strip_[i] is drawn at slot kStripLength - 1 - i, so strip_[0] lands at the right edge; with
    // 10 pictures it sits at x = 9 × 15 = 135.
    for (size_t i = 0; i < kStripLength; ++i)
        DrawLevel(d.hDC, layout, {d.rcItem.left, d.rcItem.top}, static_cast<int>(kStripLength - 1 - i) * kPictureWidth,
                  strip_[i]);
}

void LogPart::DrawLine(const DRAWITEMSTRUCT& d) const {
    // An item id of -1 comes for an empty list box; there is no line to draw.
    if (d.itemID == static_cast<UINT>(-1)) return;
    const bool selected = d.itemState & ODS_SELECTED;
    SetDCBrushColor(d.hDC, selected ? GetSysColor(COLOR_HIGHLIGHT) : kViewerBack);
    FillRect(d.hDC, &d.rcItem, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    const ViewerLine line = model_.Line(d.itemID);
    // The focused line is written in white; other lines use the colour stored with them in model_.
    SetTextColor(d.hDC, d.itemState & ODS_FOCUS ? RGB(255, 255, 255) : static_cast<COLORREF>(line.colour));
    SetBkMode(d.hDC, TRANSPARENT);
    const std::wstring text = fw::Widen(line.text);
    // The page font is selected for the text and the previous font put back afterwards.
    HGDIOBJ old = SelectObject(d.hDC, PageFontFor(d.hwndItem));
    TextOutW(d.hDC, d.rcItem.left + LayoutOf(d.hwndItem).Px(2), d.rcItem.top, text.c_str(), static_cast<int>(text.size()));
    SelectObject(d.hDC, old);
}

LRESULT LogPart::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        // Splits WPARAM into the control id (low word) and the notification code (high word).
        case WM_COMMAND: OnCommand(LOWORD(wp), HIWORD(wp)); return 0;
        case WM_MEASUREITEM:
            // Item height for the owner-drawn viewer, 14 at 96 dpi scaled by the part's own
            // layout.
            reinterpret_cast<MEASUREITEMSTRUCT*>(lp)->itemHeight = static_cast<UINT>(LayoutOf(Handle()).Px(kLineHeight));
            return TRUE;
        case WM_DRAWITEM: {
            const auto& d = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
            // Both owner-drawn controls are told apart by control id.
            if (d.CtlID == idStrip) DrawStrip(d);
            if (d.CtlID == idViewer) DrawLine(d);
            return TRUE;
        }
        case WM_CONTEXTMENU:
            if (reinterpret_cast<HWND>(wp) == viewer_) {
                HMENU menu = CreatePopupMenu();
                AppendMenuW(menu, MF_STRING, idMenuLoad, fw::Widen("Показать данные журнала событий").c_str());
                AppendMenuW(menu, MF_STRING, idMenuCopy, fw::Widen("Копировать строку в буфер обмена").c_str());
                const POINT at = fw::ContextMenuPoint(viewer_, lp);  // from the keyboard: under the selected line
                // Without TPM_RETURNCMD the chosen item comes back as WM_COMMAND to this part, so
                // OnCommand handles idMenuLoad and idMenuCopy.
                TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, Handle(), nullptr);
                // TrackPopupMenu returns only after the menu closes, so the menu can be destroyed
                // right away.
                DestroyMenu(menu);
                return 0;
            }
            return DefaultMessage(msg, wp, lp);
        case WM_CTLCOLORLISTBOX:
            if (reinterpret_cast<HWND>(lp) == viewer_) {
                // The DC brush is set to kViewerBack and returned, so the list's background
                // matches unselected lines.
                SetDCBrushColor(reinterpret_cast<HDC>(wp), kViewerBack);
                return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
            }
            return DefaultMessage(msg, wp, lp);
        case WM_SHOWWINDOW:
            // Hiding the part stops any playback; showing it starts nothing.
            if (!wp) StopPlayback();
            return DefaultMessage(msg, wp, lp);
        // Returning 1 tells Windows the background is already erased.
        case WM_ERASEBKGND: EraseWithFace(Handle(), reinterpret_cast<HDC>(wp)); return 1;
        default: return DefaultMessage(msg, wp, lp);
    }
}

}  // namespace quon::config
