#include "charts/pages/WzPropSheet.h"

#include "charts/pages/WzPropPage.h"

#include <platform/system/Prompts.h>

#include <QAbstractButton>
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
    connect(this, &QWizard::currentIdChanged, this, &WzPropSheet::FocusOnAPageWithoutFields);
    new QShortcut(QKeySequence::HelpContents, this, this, [this] { ShowHelp(); });
}

/// A page that shows no field leaves the focus on a hidden one, from which Tab leads to "< Back" and makes it the
/// default. The button that goes on takes it instead.
void WzPropSheet::FocusOnAPageWithoutFields()
{
    if (const QWidget* focus = focusWidget(); focus && focus->isVisible())
        return;
    if (QAbstractButton* next = button(currentPage() && currentPage()->isFinalPage() ? FinishButton : NextButton))
        next->setFocus();
}

void WzPropSheet::ShowHelp() const
{
    if (const auto* page = dynamic_cast<const CWzPropPage*>(currentPage()))
        Prompts::Help(page->HelpTopic());
}
