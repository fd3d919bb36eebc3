// Help from the dialog: F1 opens the topic of the page shown, and the pages open theirs (two labels of
// the information page); without the help file the user is offered its download.
#include <windows.h>

#include <shellapi.h>

#include "config/dialog/settings_dialog.h"
#include "engine/product.h"
#include "engine/program_files.h"
#include "engine/settings_pages.h"
#include "framework/program_folder.h"
#include "framework/text.h"

namespace quon::config {

// The pages' topics follow one another from that of the general options; the statistics table has its own.
int HelpContextForPage(int page) {
    constexpr int kOptionsTopic = 7, kStatisticsTopic = 14;
    return page == pgStatistics ? kStatisticsTopic : kOptionsTopic + (page - pgOptions);
}

void Tfrm_quons::ShowHelp(int context) {
    const std::string path = fw::ProgramFolder() + kHelpFile;
    if (GetFileAttributesW(fw::Widen(path).c_str()) != INVALID_FILE_ATTRIBUTES) {
        openHelp(path, context);
        return;
    }
    if (ask("файл справки «HELP.hlp» не найден в каталоге программы.\n"
            "желаете ли Вы скачать его с сайта программы сейчас?"))
        openAddress(kHelpFileDownloadUrl);
}

void Tfrm_quons::sub_f1Click() { ShowHelp(HelpContextForPage(pageIndex_)); }

}  // namespace quon::config
