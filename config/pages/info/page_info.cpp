/*
 * Shows the main program's version label and wires this page's labels to actions: two labels open
 * help topics, and each link label keeps its address as its hint and opens it when clicked. Mail
 * labels get a mail target and the others a web target. A click does nothing when the hint gives
 * no target. LinkWindows hands the host the page's link labels as one list.
 */
#include "config/pages/info/page_info.h"

#include "config/pages/common/theme_links.h"
#include "config/settings/conversions.h"

namespace quon::config {
namespace {

// The help topics of the two help labels: the contents and the topic on the warning beside them.
constexpr int kHelpContents = 9999;
constexpr int kHelpOnWarning = 19;

}  // namespace

void PageInfo::ShowVersion(int version) { SetText(IDC_TXT_VERSION_RIGHT, VersionLabel(version)); }

std::vector<HWND> PageInfo::LinkWindows() const {
    std::vector<HWND> links;
    for (int id : {IDC_URL_MAIL, IDC_URL_WEB, IDC_URL_MIRROR, IDC_URL_OFFICIAL, IDC_URL_SKINS, IDC_URL_PLUGINS,
                   IDC_URL_UPDATE, IDC_URL_HELP, IDC_WARNING_3})
        links.push_back(Item(id));
    return links;
}

void PageInfo::OnInitDialog() {
    OnCommand(IDC_URL_HELP, STN_CLICKED, [this] { host.ShowHelp(kHelpContents); });
    OnCommand(IDC_WARNING_3, STN_CLICKED, [this] { host.ShowHelp(kHelpOnWarning); });
    // The link labels: each opens the address in its Hint, mail labels as mail.
    const std::string site = kMakerWeb;
    const struct {
        int id;
        std::string address;
        bool mail;
    } links[] = {{IDC_URL_MAIL, std::string(kMakerMail) + kMailSubject, true},
                 {IDC_URL_EMAIL, std::string(kMakerMail) + kMailSubject, true},
                 {IDC_URL_WEB, site, false},
                 {IDC_URL_MIRROR, kMakerMirror, false},
                 {IDC_URL_OFFICIAL, site, false},
                 {IDC_URL_SKINS, site + "skins.html", false},
                 {IDC_URL_UPDATE, site + "update", false},
                 {IDC_URL_PLUGINS, site + "plugins.html", false},
                 {IDC_URL_WANTED, site + "wanted.html", false}};
    for (const auto& link : links) {
        SetHint(link.id, link.address);
        // The id and the mail flag are copied into locals so that the lambda captures them by
        // value; the links array lives only until OnInitDialog returns.
        const int id = link.id;
        const bool mail = link.mail;
        OnCommand(id, STN_CLICKED, [this, id, mail] {
            // The address is read from the hint at click time, not captured here, so a later
            // SetHint changes where the label leads. When the conversion gives no target, nothing
            // is opened.
            const auto target = mail ? MailLinkTarget(Hint(id)) : WebLinkTarget(Hint(id));
            if (target) host.OpenAddress(*target);
        });
    }
}

}  // namespace quon::config
