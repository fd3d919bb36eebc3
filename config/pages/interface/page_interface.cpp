/*
 * Settings page for the interface, covering three areas. The first is the seven tray-icon
 * previews, with loading, resetting and saving icon sets. The second is the choice between the
 * built-in theme and a theme file. The third is the window opacity, previewed live on the main
 * window. previews_ owns icons loaded from files and builtIn_ owns the four built-in pictures. The
 * icon group's tag records which of the two is in use: 0 for files, 1 for built-in. The load
 * buttons' hints hold each slot's file path. Fill sets the controls in a fixed order so that the
 * radio handlers list the right theme elements. Collect reads the same controls back.
 */
#include "config/pages/interface/page_interface.h"

#include <commctrl.h>

#include <algorithm>

#include "config/pages/common/option_change.h"
#include "config/pages/common/page_controls.h"
#include "config/pages/common/theme_links.h"
#include "config/pages/interface/file_choice.h"
#include "config/pages/interface/icon_pictures.h"
#include "config/pages/interface/theme_check.h"
#include "engine/copydata_commands.h"
#include "engine/program_files.h"
#include "controls/controls.h"
#include "controls/filename_edit.h"
#include "framework/program_folder.h"
#include "framework/text.h"

namespace quon::config {
namespace {

// Slot i of this array and of kLoadButtons refer to the same tray icon.
constexpr int kPreviewImages[7] = {IDC_IMG_O, IDC_IMG_0, IDC_IMG_1, IDC_IMG_2, IDC_IMG_3, IDC_IMG_4, IDC_IMG_5};
constexpr int kLoadButtons[7] = {IDC_BTN_LOAD_O, IDC_BTN_LOAD_0, IDC_BTN_LOAD_1, IDC_BTN_LOAD_2,
                                 IDC_BTN_LOAD_3, IDC_BTN_LOAD_4, IDC_BTN_LOAD_5};
constexpr const char* kAnimationFromZero =
    "АНИМИРОВАННЬIЙ  ИНДИКАТОР  (используя индикаторь| уровней с 0 по 5 (скорость анимации зависит от уровня))";
constexpr const char* kAnimationFromOne =
    "АНИМИРОВАННЬIЙ  ИНДИКАТОР  (используя индикаторь| уровней с 1 по 5 (скорость анимации зависит от уровня))";

}  // namespace

PageInterface::PageInterface(PageHost& owner) : SettingsPage(owner) {
    // The dialog's owner is asked of the host at each call, not fixed when the page is made.
    chooseFile = [this](const FileChoice& choice) { return ChooseFile(host.FileDialogOwner(), choice); };
}

PageInterface::~PageInterface() { ReleaseIcons(); }

void PageInterface::OnInitDialog() {
    LoadBuiltInIcons();
    ShowBuiltInIcons();
    ShowPanels(UnknownThemePanels());  // the settings keep no description of the theme: none until one is chosen
    // The built-in theme's variant and elements are fixed lists, made with the page; a theme file's
    // replace them when the settings name one.
    ListThemeVariants(kBuiltInThemeFile);
    ListThemeElements(kBuiltInThemeFile);
    // Opacity sent to the main window is 255 minus the position. Position 0 gives 255 (opaque),
    // and position 200 gives 55.
    SetRange(IDC_BAR_OPACITY, 0, 200);
    SendMessageW(Item(IDC_BAR_OPACITY), TBM_SETPAGESIZE, 0, 25);
    SendMessageW(Item(IDC_BAR_OPACITY), TBM_SETTICFREQ, 10, 0);
    SetChecked(IDC_RAD_CUSTOM, true);
    OnScroll(IDC_BAR_OPACITY, [this] { bar_opacityChange(); });
    OnCommand(IDC_RAD_DEFAULT, BN_CLICKED, [this] { RadioChanged(); });
    OnCommand(IDC_RAD_CUSTOM, BN_CLICKED, [this] { RadioChanged(); });
    OnNotify(IDC_EDT_SKIN, controls::FEN_AFTERDIALOG, [this](NMHDR& header) -> LRESULT {
        auto& notify = reinterpret_cast<controls::FileDialogNotify&>(header);
        edt_skinAfterDialog(notify.name, notify.action);
        return 0;
    });
    OnNotify(IDC_EDT_SKIN, controls::FEN_BEFOREDIALOG, [](NMHDR&) -> LRESULT { return 0; });
    OnCommand(IDC_BOX_VARIATIONS, CBN_SELCHANGE, [this] { OptionChanged(host); });
    for (int id : {IDC_PNL_MAIL, IDC_PNL_WEB, IDC_PNL_ICQ})
        OnCommand(id, STN_CLICKED, [this, id] { OpenLink(id); });
    // The slot is captured by value, so each of the seven buttons loads into its own slot.
    for (int slot = 0; slot < 7; ++slot) OnCommand(kLoadButtons[slot], BN_CLICKED, [this, slot] { btn_loadClick(slot); });
    OnCommand(IDC_BTN_RESET, BN_CLICKED, [this] { btn_resetClick(); });
    OnCommand(IDC_BOX_LOAD, BN_CLICKED, [this] { box_loadClick(); });
    OnCommand(IDC_BTN_SAVE, BN_CLICKED, [this] { btn_saveClick(); });
    OnCommand(IDC_BOX_ANIMATION, BN_CLICKED, [this] {
        Enable(IDC_BOX_RESET, Checked(IDC_BOX_ANIMATION));
        OptionChanged(host);
    });
    OnCommand(IDC_BOX_RESET, BN_CLICKED, [this] {
        const bool fullStop = Checked(IDC_BOX_RESET);
        SetText(IDC_BOX_ANIMATION, fullStop ? kAnimationFromOne : kAnimationFromZero);
        // Unticking the option shows a level-2 warning hint, and ticking it shows no hint.
        OptionChanged(host, fullStop ? OptionHint{}
                                     : OptionHint{2, "Нерекомендуется отключать эту опцию, так как возможно некорректное "
                                                     "отображение индикатора в некоторых случаях..."});
    });
    OnCommand(IDC_BOX_HOVER, BN_CLICKED, [this] { OptionChanged(host, HoverHint(Checked(IDC_BOX_HOVER))); });
    OnCommand(IDC_BOX_HANGUP, BN_CLICKED, [this] { OptionChanged(host, HangUpButtonHint(Checked(IDC_BOX_HANGUP))); });
    // The theme field: a file dialog that starts in SKINS, typing off, dropped files taken.
    ScaleFieldButton(Item(IDC_EDT_SKIN), 18);
    // The dialog settings and dropped files are set only when the field is a FilenameEdit.
    if (controls::FilenameEdit* skin = controls::FilenameEditOf(Item(IDC_EDT_SKIN))) {
        controls::FileDialogSettings& dialog = skin->Dialog();
        dialog.filter = "Темы интерфейса|*.qsf|Все файлы|*.*";
        dialog.defaultExt = "qsf";
        dialog.initialDir = SkinsFolder();
        dialog.title = "Выбор темы интерфейса...";
        dialog.options = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
        skin->SetAcceptFiles(true);
    }
}

// ---- the tray icons ----

void PageInterface::SetPreview(int slot, HICON icon) {
    // The image is sent to the control first, so the control never shows an icon that has already
    // been destroyed below.
    HWND image = Item(kPreviewImages[slot]);
    if (reinterpret_cast<HICON>(SendMessageW(image, STM_GETICON, 0, 0)) != icon)
        SendMessageW(image, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    // Only icons not found among builtIn_ are kept in previews_ and destroyed later. The built-in
    // pictures are shared and outlive the previews. For example, if a slot shows file icon A and
    // the page resets, A is destroyed and the slot's entry becomes null.
    const bool fromFile = std::find(builtIn_.begin(), builtIn_.end(), icon) == builtIn_.end();
    // Setting the same file icon again does not destroy it.
    if (previews_[slot] && previews_[slot] != icon) DestroyIcon(previews_[slot]);
    previews_[slot] = fromFile ? icon : nullptr;
}

void PageInterface::ReleaseIcons() {
    for (int slot = 0; slot < 7; ++slot)
        if (Handle()) SendMessageW(Item(kPreviewImages[slot]), STM_SETICON, 0, 0);
    for (HICON& icon : previews_) {
        if (icon) DestroyIcon(icon);
        icon = nullptr;
    }
    for (HICON& icon : builtIn_) {
        if (icon) DestroyIcon(icon);
        icon = nullptr;
    }
}

// The built-in pictures are loaded once, when the page is made, and shown from these copies whenever the
// previews return to them.
void PageInterface::LoadBuiltInIcons() {
    static const wchar_t* const kBuiltIn[4] = {L"CFG_ICO_OFFLINE", L"CFG_ICO_IDLE", L"CFG_ICO_ONLINE", L"CFG_ICO_MAXIMUM"};
    HINSTANCE module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(Handle(), GWLP_HINSTANCE));
    // Each picture is loaded at the system's small-icon size from the module that owns the page
    // window.
    for (int i = 0; i < 4; ++i)
        builtIn_[i] = static_cast<HICON>(LoadImageW(module, kBuiltIn[i], IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                    GetSystemMetrics(SM_CYSMICON), 0));
}

void PageInterface::ShowBuiltInIcons() {
    // Slots 2 to 5 all show builtIn_[2].
    static const int kCopyOf[7] = {0, 1, 2, 2, 2, 2, 3};  // offline, idle, levels 1 to 4 alike, maximum
    for (int slot = 0; slot < 7; ++slot) SetPreview(slot, builtIn_[kCopyOf[slot]]);
}

void PageInterface::btn_loadClick(int slot) {
    const auto file = chooseFile({false, "Иконки (пиктограммы)|*.ico|Все файлы|*.*", "", IconDialogTitle(slot)});
    if (!file) return;
    // The option counts as changed once a file is chosen, even if loading it fails below.
    OptionChanged(host);
    HICON icon = LoadIconFile(*file);
    if (!icon) {
        host.Box(kIconLoadFailedText, MB_ICONWARNING);
        return;
    }
    SetPreview(slot, icon);
    SetHint(kLoadButtons[slot], *file);
    // Tag 0 marks the previews as loaded from files. Collect saves it with the hints.
    SetTag(IDC_GRP_ICONS, 0);
}

void PageInterface::btn_resetClick() {
    // The previews return to the built-in pictures, while the hints take the default icon files'
    // paths in the program folder.
    SetTag(IDC_GRP_ICONS, 1);
    ShowBuiltInIcons();
    const IconPaths defaults = DefaultIconFiles(fw::ProgramFolder());
    for (int slot = 0; slot < kIconSlotCount; ++slot) SetHint(kLoadButtons[slot], defaults[slot]);
}

void PageInterface::box_loadClick() {
    const auto file = chooseFile({false, kIconSetFilter, "", "Выбор набора иконок для индикаторов..."});
    if (!file) return;
    IconSetLoad set = LoadIconSet(*file);
    // A refused set shows its message and changes nothing, not even the Apply state.
    if (set.refusal != IconSetRefusal::None) {
        host.Box(IconSetRefusalText(set.refusal), MB_ICONWARNING);
        return;
    }
    // If any icon of the set fails to load, all slots return to the defaults, as after Reset.
    if (set.iconsFailed) {
        host.Box(kIconSetLoadFailedText, MB_ICONWARNING);
        btn_resetClick();
    } else {
        for (int slot = 0; slot < kIconSlotCount; ++slot) {
            SetHint(kLoadButtons[slot], set.paths[slot]);
            // SetPreview keeps each icon taken from the set as that slot's file icon.
            SetPreview(slot, set.icons.Take(slot));
        }
        SetTag(IDC_GRP_ICONS, 0);
    }
    OptionChanged(host);
}

void PageInterface::btn_saveClick() {
    const auto file = chooseFile({true, kIconSetFilter, "qof", "Сохранение набора иконок для индикаторов..."});
    if (!file) return;
    IconPaths paths;
    // The saved set is made of the hints, which hold each slot's file path whether the previews
    // are built-in or loaded.
    for (int slot = 0; slot < kIconSlotCount; ++slot) paths[slot] = Hint(kLoadButtons[slot]);
    if (WriteIconSet(fw::IniFile(*file), paths)) host.ShowHint(true, 4, "Файл успешно сохранён.");
    else host.Box(kIconSetSaveFailedText, MB_ICONWARNING);
}

// ---- the theme ----

void PageInterface::ListThemeVariants(const std::string& file) {
    SetItems(IDC_BOX_VARIATIONS, ThemeVariants(file));
    SetIndex(IDC_BOX_VARIATIONS, 0);
}

void PageInterface::ListThemeElements(const std::string& file) {
    SetItems(IDC_LST_VISIBILITY, ThemeElements(file));
    // Fill compares this with the settings' theme to avoid listing the same elements twice.
    elementsListedFrom_ = file;
}

void PageInterface::ShowPanels(const ThemePanels& p) {
    SetText(IDC_NAME_SELECTED, p.selected);
    SetText(IDC_PNL_NAME, p.name);
    SetText(IDC_PNL_VERSION, p.version);
    SetText(IDC_PNL_AUTHOR, p.author);
    SetText(IDC_PNL_MAIL, p.mail);
    SetHint(IDC_PNL_MAIL, p.mailLink);
    SetText(IDC_PNL_WEB, p.web);
    SetHint(IDC_PNL_WEB, p.webLink);
    SetText(IDC_PNL_ICQ, p.icq);
    SetHint(IDC_PNL_ICQ, p.icqLink);
    SetText(IDC_TXT_PS, p.ps);
}

bool PageInterface::LoadSkinInfo(const std::string& file) {
    const fw::IniFile theme(UnquotedFileName(file));
    const ThemeHeader header = ReadThemeHeader(theme);
    // A refused header or a No to either question returns false before anything is shown. The
    // panels and both lists change only for an accepted theme.
    const ThemeRefusal refusal = RefusalOf(header);
    if (refusal != ThemeRefusal::None) {
        host.Box(RefusalText(refusal), MB_ICONWARNING);
        return false;
    }
    if (AsksAboutGeneration(header) && host.Box(kGenerationQuestion, MB_ICONQUESTION | MB_YESNO) != IDYES) return false;
    if (AsksAboutVersion(header) && host.Box(kVersionQuestion, MB_ICONQUESTION | MB_YESNO) != IDYES) return false;
    ShowPanels(DescribeTheme(theme));
    ListThemeVariants(file);
    ListThemeElements(file);
    return true;
}

// A radio button's handler runs only when its button becomes selected, not when it is clicked again.
void PageInterface::RadioChanged() {
    // For example, if the default button is checked while defaultSelected_ is already true,
    // nothing runs.
    const bool nowDefault = Checked(IDC_RAD_DEFAULT);
    if (nowDefault == defaultSelected_) return;
    defaultSelected_ = nowDefault;
    if (nowDefault) rad_defaultClick();
    else rad_customClick();
}

void PageInterface::rad_defaultClick() {
    host.EnableApply();
    // Apply is enabled even when the button turns out not to be checked.
    if (!Checked(IDC_RAD_DEFAULT)) return;
    SetText(IDC_EDT_SKIN, kBuiltInThemeFile);
    Enable(IDC_EDT_SKIN, false);
    // While the host is loading settings, only the elements are listed here. Fill sets the
    // variants itself afterwards.
    if (!host.Loading()) {
        ListThemeVariants(kBuiltInThemeFile);
        ShowPanels(BuiltInThemePanels());
        host.ShowHint(true, 4, "Будет использована тема интерфейса по умолчанию.");
    }
    ListThemeElements(kBuiltInThemeFile);
}

void PageInterface::rad_customClick() {
    host.EnableApply();
    if (!Checked(IDC_RAD_CUSTOM)) return;
    // While loading, the field keeps the name Fill put there.
    if (!host.Loading()) SetText(IDC_EDT_SKIN, fw::ProgramFolder() + kDefaultSkinFolder + kDefaultSkinDescription);
    ListThemeElements(Text(IDC_EDT_SKIN));
    Enable(IDC_EDT_SKIN, true);
    host.ShowHint(true, 4, "Будет использована тема интерфейса, выбранная пользователем.");
}

void PageInterface::edt_skinAfterDialog(const std::string& name, bool action) {
    if (!action) return;
    const bool accepted = LoadSkinInfo(name);
    // A rejected theme moves the choice to the default button. RadioChanged then runs the default
    // handler if the selection changed.
    SetChecked(IDC_RAD_CUSTOM, accepted);
    SetChecked(IDC_RAD_DEFAULT, !accepted);
    RadioChanged();
    host.EnableApply();
}

void PageInterface::OpenLink(int panelId) {
    const std::string link = Hint(panelId);
    std::optional<std::string> target;
    // The panel decides how its hint is converted. The ICQ panel gets a messenger target.
    if (panelId == IDC_PNL_MAIL) target = MailLinkTarget(link);
    else if (panelId == IDC_PNL_WEB) target = WebLinkTarget(link);
    else target = MessengerLinkTarget(link);
    if (target) host.OpenAddress(*target);
}

// ---- the window options ----

void PageInterface::bar_opacityChange() {
    // The flag is set even while loading, but no opacity is sent to the main window then.
    opacityPreviewed_ = true;
    if (host.Loading()) return;
    OptionChanged(host);
    host.SendToMainWindow(cdSetOpacity, std::to_string(255 - Position(IDC_BAR_OPACITY)));
}

// OpacitySaving clears the preview flag and OpacitySaved records the position.
// CancelOpacityPreview restores and resends that position only if the slider moved since then.
void PageInterface::OpacitySaving() { opacityPreviewed_ = false; }

void PageInterface::OpacitySaved() { savedOpacity_ = Position(IDC_BAR_OPACITY); }

void PageInterface::CancelOpacityPreview() {
    if (!opacityPreviewed_) return;
    SetPosition(IDC_BAR_OPACITY, savedOpacity_);
    bar_opacityChange();
}

std::vector<HWND> PageInterface::LinkWindows() const {
    return {Item(IDC_PNL_MAIL), Item(IDC_PNL_WEB), Item(IDC_PNL_ICQ)};
}

void PageInterface::Fill(const SettingsValues& v) {
    // The leading space is stripped again by Collect.
    SetText(IDC_NAME_USED, " " + v.skinName);
    SetPosition(IDC_BAR_OPACITY, v.bar_opacity);
    // The saved value is read back from the control, not taken from v.
    savedOpacity_ = Position(IDC_BAR_OPACITY);
    SetChecked(IDC_BOX_HOVER, v.box_hover);
    SetChecked(IDC_BOX_HANGUP, v.box_hangup);
    int iconsTag = v.grp_icons;
    // Icons from files are tried only when the tag says so. If they fail, the page falls back to
    // the built-in pictures with tag 1.
    if (iconsTag == 0) {
        IconPictures icons;
        if (LoadIconFiles(v.iconPaths, icons)) {
            for (int slot = 0; slot < kIconSlotCount; ++slot) SetPreview(slot, icons.Take(slot));
        } else {
            iconsTag = 1;
        }
    }
    if (iconsTag != 0) ShowBuiltInIcons();
    SetTag(IDC_GRP_ICONS, iconsTag);
    // The hints always take the settings' paths, even after falling back to the built-in pictures.
    for (int slot = 0; slot < 7; ++slot) SetHint(kLoadButtons[slot], v.iconPaths[slot]);
    SetChecked(IDC_BOX_ANIMATION, v.box_animation);
    SetChecked(IDC_BOX_RESET, v.box_reset);
    Enable(IDC_BOX_RESET, v.box_animation);
    SetText(IDC_BOX_ANIMATION, v.box_reset ? kAnimationFromOne : kAnimationFromZero);
    // The theme field first: the radio button's handler lists the elements of the theme the field shows.
    SetText(IDC_EDT_SKIN, v.edt_skin);
    SetChecked(IDC_RAD_DEFAULT, v.rad_default);
    SetChecked(IDC_RAD_CUSTOM, !v.rad_default);
    // This is set to the opposite of the filled choice, so RadioChanged sees a change and runs
    // that button's handler. For example, rad_default true leaves this false, and the checked
    // default button then runs rad_defaultClick.
    defaultSelected_ = !v.rad_default;
    // Cleared so the check below can tell whether the handler listed elements from the settings'
    // theme.
    elementsListedFrom_.reset();
    RadioChanged();  // the filled choice runs the handler of the button that became selected
    Enable(IDC_EDT_SKIN, !v.rad_default);
    // Set again because rad_defaultClick writes the built-in theme's name into the field.
    SetText(IDC_EDT_SKIN, v.edt_skin);
    ListThemeVariants(v.edt_skin);
    // For example, the default handler lists the built-in theme's elements. If the settings name
    // another file, they are listed again from that file.
    if (elementsListedFrom_ != v.edt_skin) ListThemeElements(v.edt_skin);
    // The variant index is set after the variants are listed, since listing them selects the first
    // one.
    SetIndex(IDC_BOX_VARIATIONS, v.box_variations);
}

void PageInterface::Collect(SettingsValues& v) const {
    const std::string selected = Text(IDC_NAME_SELECTED), used = Text(IDC_NAME_USED);
    // Removes the leading space that Fill added. An empty label stays empty.
    v.skinName = used.substr(used.empty() ? 0 : 1);
    // " -" stands for no selected theme and is saved as empty.
    v.skinNameSelected = selected == " -" ? std::string() : selected.substr(selected.empty() ? 0 : 1);
    v.bar_opacity = Position(IDC_BAR_OPACITY);
    v.box_hover = Checked(IDC_BOX_HOVER);
    v.box_hangup = Checked(IDC_BOX_HANGUP);
    v.grp_icons = Tag(IDC_GRP_ICONS);
    for (int slot = 0; slot < 7; ++slot) v.iconPaths[slot] = Hint(kLoadButtons[slot]);
    v.box_animation = Checked(IDC_BOX_ANIMATION);
    v.box_reset = Checked(IDC_BOX_RESET);
    v.rad_default = Checked(IDC_RAD_DEFAULT);
    v.edt_skin = Text(IDC_EDT_SKIN);
    v.box_variations = Index(IDC_BOX_VARIATIONS);
}

}  // namespace quon::config
