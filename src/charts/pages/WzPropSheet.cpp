#include "charts/pages/WzPropSheet.h"

#include "charts/pages/WzPropPage.h"

#include <platform/system/Prompts.h>

#include <QShortcut>

namespace {

/// So that the buttons stay under the mouse from page to page. It is not a minimum, which would keep the wizard from
/// growing for a page that a larger font makes taller.
constexpr QSize RoomForEveryPage(560, 480);

} // namespace

WzPropSheet::WzPropSheet(const QString& title, QWidget* parent) : QWizard(parent)
{
    setWindowTitle(title);
    resize(RoomForEveryPage);
    setWizardStyle(ClassicStyle);
    setOptions(HaveHelpButton | NoBackButtonOnStartPage);
    connect(this, &QWizard::helpRequested, this, &WzPropSheet::ShowHelp);
    new QShortcut(QKeySequence::HelpContents, this, this, [this] { ShowHelp(); });
}

void WzPropSheet::ShowHelp() const
{
    if (const auto* page = dynamic_cast<const CWzPropPage*>(currentPage()))
        Prompts::Help(page->HelpTopic());
}
