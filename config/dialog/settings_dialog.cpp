/*
 * Builds the settings dialog's frame around its seven pages and routes the frame's own messages.
 * The constructor installs default callbacks that tests can replace. Create makes the top-level
 * window and then one child window per page template, stacks the pages in the contents group and
 * runs FormCreate. OnInitDialog scales and centres the window, binds buttons and accelerators to
 * the handlers, and builds the accelerator table that ShowModal passes to RunModal. The kPages
 * table drives the section buttons, the header text and which page is visible in SelectPage.
 */
#include "config/dialog/settings_dialog.h"

#include <commctrl.h>
#include <shellapi.h>


#include "config/dialog/frame_ids.h"
#include "config/pages/common/page_controls.h"
#include "engine/settings_pages.h"
#include "framework/display_scale.h"
#include "framework/message_box.h"
#include "framework/program_folder.h"
#include "framework/text.h"

namespace quon::config {
namespace {

// One section of the dialog: its page number, the button that selects it, and the header text
// shown in IDC_TXT_NAME.
struct PageEntry {
    int page;
    int button;
    const char* header;
};

// Table order is the order in which SelectPage, OnInitDialog and btn_optionsClick walk the
// sections.
constexpr PageEntry kPages[] = {
    {pgOptions, IDC_BTN_OPTIONS, ">>> ОБЩИЕ  ПАРАМЕТРЬI  ПРОГРАММЬI"},
    {pgInterface, IDC_BTN_INTERFACE, ">>> НАСТРОЙКИ  ВНЕШНЕГО  ВИДА"},
    {pgEvents, IDC_BTN_EVENTS, ">>> НАСТРОЙКИ  ИНДИКАТОРОВ  СОСТОЯНИЯ"},
    {pgData, IDC_BTN_DATA, ">>> ДАННЬIЕ  и  СТАТИСТИКА"},
    {pgLog, IDC_BTN_LOG, ">>> ЖУРНАЛ  и  его  ведение"},
    {pgInfo, IDC_BTN_INFO, ">>> ИНФОРМАЦИЯ  и  ССЬIЛКИ"},
    {pgStatistics, IDC_BTN_STAT, ">>> ТАБЛИЦА  СТАТИСТИКИ"},
};

// Client size in 96-dpi pixels; layout_.Px scales it to the monitor's dpi.
constexpr SIZE kClientAt96{700, 450};

}  // namespace

// Linear search; any page number absent from kPages yields null, and SelectPage then leaves the
// header text as it was.
const char* PageHeader(int page) {
    for (const PageEntry& entry : kPages)
        if (entry.page == page) return entry.header;
    return nullptr;
}

// The hint colour starts as the button face colour. The callbacks capture this and call Handle()
// when invoked, so they act on whatever window exists at that moment.
Tfrm_quons::Tfrm_quons(HINSTANCE resources) : resources_(resources), hintColour_(GetSysColor(COLOR_BTNFACE)) {
    sendToMainWindow = [this](int code, const std::string& message) { SendCommandToMainWindow(Handle(), code, message); };
    showWarning = [](const std::string& text) { fw::ShowBox(text, MB_ICONWARNING); };
    openHelp = [this](const std::string& file, int context) {
        WinHelpA(Handle(), file.c_str(), HELP_CONTEXT, static_cast<ULONG_PTR>(context));
    };
    ask = [](const std::string& question) { return fw::ShowBox(question, MB_ICONQUESTION | MB_YESNO) == IDYES; };
    openAddress = [this](const std::string& address) {
        ShellExecuteA(Handle(), "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    };
    // args[0] is the program itself, so only a second entry counts. The result is empty when there
    // is none or when parsing fails; LocalFree releases the block CommandLineToArgvW allocated.
    firstArgument = [] {
        int count = 0;
        LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
        std::string first = args && count > 1 ? fw::Narrow(args[1]) : std::string();
        if (args) LocalFree(args);
        return first;
    };
    // The one link between two pages: the log viewer's balances follow the limits of the statistics page.
    tab_log.FollowLimits([this] { return tab_data.LimitSet(sfMonthLimit); },
                         [this] { return tab_data.LimitSet(sfUpLimit); });
}

// Pages are destroyed before the frame, so each page object drops its window before the children
// go with their parent. After that, the accelerators and the cursor are released.
Tfrm_quons::~Tfrm_quons() {
    // Child pages go with the dialog; their objects forget their windows first.
    for (int page : {pgOptions, pgInterface, pgEvents, pgData, pgLog, pgInfo, pgStatistics})
        if (SettingsPage* p = PageAt(page)) p->Destroy();
    Destroy();
    ReleaseResources();
}

// The first missing template returns false at once, skipping PlacePages and FormCreate; any
// windows already made remain until the destructor.
bool Tfrm_quons::Create() {
    if (!CreateTopLevel(resources_, IDD_QUONS)) return false;
    static const struct {
        int templateId;
        int page;
    } kTemplates[] = {{IDD_PAGE_OPTIONS, pgOptions}, {IDD_PAGE_INTERFACE, pgInterface}, {IDD_PAGE_EVENTS, pgEvents},
                      {IDD_PAGE_DATA, pgData},       {IDD_PAGE_LOG, pgLog},             {IDD_PAGE_INFO, pgInfo},
                      {IDD_PAGE_STATS, pgStatistics}};
    // PlacePages reads every page's handle, so it must run only after all seven children exist.
    for (const auto& t : kTemplates)
        if (!PageAt(t.page)->CreateChild(resources_, t.templateId, Handle())) return false;
    PlacePages();
    FormCreate();
    return true;
}

// Null for any number outside the seven pages.
SettingsPage* Tfrm_quons::PageAt(int page) {
    switch (page) {
        case pgOptions: return &tab_options;
        case pgInterface: return &tab_interface;
        case pgEvents: return &tab_events;
        case pgData: return &tab_data;
        case pgLog: return &tab_log;
        case pgInfo: return &tab_info;
        case pgStatistics: return &tab_stats;
        default: return nullptr;
    }
}

void Tfrm_quons::OnInitDialog() {
    // Everything in the dialog is laid out at 96 dpi and shown at the scale of its monitor: the client area
    // is 700 x 450 pixels at 96 dpi, whatever the dialog font makes of the template's units.
    layout_.Attach(Handle());
    layout_.AddTemplate(Handle(), resources_, IDD_QUONS);
    // The rectangle's right and bottom serve as width and height. Centring takes half the leftover
    // screen size: a frame 716 wide on a 1920-pixel screen lands at x = 602.
    const RECT frame = fw::WindowRectForClient({layout_.Px(kClientAt96.cx), layout_.Px(kClientAt96.cy)},
                                               static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_STYLE)),
                                               static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)), layout_.Dpi());
    SetWindowPos(Handle(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - frame.right) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - frame.bottom) / 2, frame.right, frame.bottom,
                 SWP_NOZORDER | SWP_NOACTIVATE);

    for (const PageEntry& entry : kPages) {
        // id is copied into each lambda, so all section buttons share btn_optionsClick with their
        // own id.
        const int id = entry.button;
        OnCommand(id, BN_CLICKED, [this, id] { btn_optionsClick(id); });
    }
    OnCommand(IDC_BTN_OK, BN_CLICKED, [this] { btn_okClick(); });
    OnCommand(IDC_BTN_APPLY, BN_CLICKED, [this] { btn_applyClick(); });
    OnCommand(IDC_BTN_CANCEL, BN_CLICKED, [this] { btn_cancelClick(); });
    OnCommand(IDCANCEL, BN_CLICKED, [this] { btn_cancelClick(); });  // Esc and the system's close
    OnCommand(IDOK, BN_CLICKED, [this] { btn_okClick(); });          // Enter on the default button
    // Code 1 is the notification an accelerator key reports in WM_COMMAND, so these ids respond
    // only to the key table below.
    OnCommand(IDC_SUB_ESC, 1, [this] { btn_cancelClick(); });
    OnCommand(IDC_SUB_CTRLS, 1, [this] { btn_applyClick(); });
    OnCommand(IDC_SUB_CTRLENTER, 1, [this] { btn_okClick(); });
    OnCommand(IDC_SUB_F1, 1, [this] { sub_f1Click(); });

    ACCEL keys[] = {{FVIRTKEY, VK_ESCAPE, IDC_SUB_ESC},
                    {FVIRTKEY | FCONTROL, 'S', IDC_SUB_CTRLS},
                    {FVIRTKEY | FCONTROL, VK_RETURN, IDC_SUB_CTRLENTER},
                    {FVIRTKEY, VK_F1, IDC_SUB_F1}};
    // Owned by the dialog and freed in ReleaseResources.
    accelerators_ = CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys)));
}

// Each page fills the contents group, above it: its content is laid out at 96 dpi for the place the group
// gives it there, and grows with it.
void Tfrm_quons::PlacePages() {
    RECT area = layout_.At96(Item(IDC_GRP_CONTENTS));
    // Coordinates are at 96 dpi. A group of 0,0,400,300 gives 6,12,394,294 once the extra 6 for
    // the frame line is added.
    InflateRect(&area, -6, -6);
    area.top += 6;  // below the group's frame line
    for (int page : {pgOptions, pgInterface, pgEvents, pgData, pgLog, pgInfo, pgStatistics}) {
        HWND window = PageAt(page)->Handle();
        // Only the z-order changes, putting each page above the contents group.
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        layout_.Place(window, area);
    }
}

void Tfrm_quons::FormCreate() {
    Dialog::SetTag(IDC_BTN_OPTIONS, 0);
    layout_.SetFont(Item(IDC_HINT_TEXT), PageFontAt96());  // "MS Sans Serif", 11 pixels at 96 dpi
    SelectPage(pgOptions);
    UseHandOverLinks();

    // The Startup folders for the autostart shortcuts.
    tab_options.SetLinks(ReadStartupLinks());
}

void Tfrm_quons::UseHandOverLinks() {
    linkCursor_.Load(resources_);
    // Only these three pages register link windows for the hand cursor.
    const SettingsPage* const withLinks[] = {&tab_interface, &tab_info, &tab_data};
    for (const SettingsPage* page : withLinks)
        for (HWND link : page->LinkWindows()) linkCursor_.Add(link);
}

void Tfrm_quons::SelectPage(int page) {
    // Every button's font is reset on each call, so exactly the chosen section is bold.
    LOGFONTW font = layout_.TemplateFontAt96(Handle());
    for (const PageEntry& entry : kPages) {
        font.lfWeight = entry.page == page ? FW_BOLD : FW_NORMAL;
        layout_.SetFont(Item(entry.button), font);
    }
    if (const char* header = PageHeader(page)) SetText(IDC_TXT_NAME, header);
    // A number between the pages (6) is taken and shows none of them, as the caller may ask for it.
    if (page >= pgOptions && page <= pgStatistics) {
        pageIndex_ = page;
        for (const PageEntry& entry : kPages)
            ShowWindow(PageAt(entry.page)->Handle(), entry.page == page ? SW_SHOW : SW_HIDE);
    }
    // The module's version shows from the information page on, except on the statistics table.
    Show(IDC_TXT_MODULE, page >= pgInfo && page != pgStatistics);
}

void Tfrm_quons::btn_optionsClick(int buttonId) {
    // An id not in kPages selects nothing.
    for (const PageEntry& entry : kPages)
        if (entry.button == buttonId) SelectPage(entry.page);
}

void Tfrm_quons::EnableOkApply(bool on) {
    Enable(IDC_BTN_OK, on);
    Enable(IDC_BTN_APPLY, on);
}

int Tfrm_quons::Box(const std::string& text, unsigned flags) {
    // Without MB_YESNO, every other flag is ignored: the text goes to the warning callback and the
    // result is always IDOK.
    if (flags & MB_YESNO) return ask(text) ? IDYES : IDNO;
    showWarning(text);
    return IDOK;
}

// Both methods use the same tag, so a lock set here is what StatisticsLock and SaveSettings read.
int Tfrm_quons::StatisticsLock() const { return tab_data.Tag(IDC_GRP_DATA); }
void Tfrm_quons::SetStatisticsLock(int lock) { tab_data.SetTag(IDC_GRP_DATA, lock); }

void Tfrm_quons::ShowModal() {
    // Settings are read into the controls before the modal loop starts.
    FormShow();
    RunModal(accelerators_);
}

void Tfrm_quons::ReleaseResources() {
    // The comma operator nulls the handle as well, so a second call does nothing.
    if (accelerators_) DestroyAcceleratorTable(accelerators_), accelerators_ = nullptr;
    linkCursor_.Release();
}

bool Tfrm_quons::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, INT_PTR& result) {
    switch (msg) {
        case WM_TIMER:
            if (wp == kBlinkTimer) tmr_psTimer();
            else if (wp == kHideTimer) tmr_hideTimer();
            // Any timer id is reported as handled, including ids other than the two known ones.
            return true;
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
            if (item->CtlID != IDC_HINT_TYPE) return false;
            DrawHintType(*item);
            result = TRUE;
            return true;
        }
        case WM_SETCURSOR:  // a child's cursor question reaches the frame first
            // When the window under the cursor is not a registered link, the message falls through
            // to default handling.
            if (!linkCursor_.SetFor(reinterpret_cast<HWND>(wp), LOWORD(lp))) return false;
            // A dialog procedure answers through DWLP_MSGRESULT, so the frame's TRUE has to be
            // stored there.
            SetWindowLongPtrW(Handle(), DWLP_MSGRESULT, TRUE);
            result = TRUE;
            return true;
        case WM_CLOSE:
            // Closing from the system menu behaves exactly like Cancel.
            btn_cancelClick();
            return true;
        case WM_DPICHANGED: {  // moved to a monitor of another scale: that scale, in the place Windows suggests
            const RECT& suggested = *reinterpret_cast<const RECT*>(lp);
            // The low word carries the new horizontal dpi.
            layout_.Rescale(LOWORD(wp));
            SetWindowPos(Handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                         suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
            return true;
        }
        case WM_DESTROY:
            KillTimer(Handle(), kBlinkTimer);
            KillTimer(Handle(), kHideTimer);
            // Returning false lets the remaining destroy handling continue once the timers are
            // stopped.
            return false;
    }
    return false;
}

}  // namespace quon::config
