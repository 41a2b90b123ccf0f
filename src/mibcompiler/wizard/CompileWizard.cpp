/*
 * Builds the compile wizard from four pages that are all given the same CompileOrder, and ties the
 * compile run to page changes and to closing.
 */
#include "mibcompiler/wizard/CompileWizard.h"

#include "mibcompiler/wizard/CompileMibsPage.h"
#include "mibcompiler/wizard/CreateMirPage.h"
#include "mibcompiler/wizard/SelectMibsPage.h"
#include "mibcompiler/wizard/SelectMicPage.h"

#include <platform/system/Prompts.h>
#include <zusnmp/HelpTopics.h>

#include <QAbstractButton>

namespace {

constexpr QSize InitialSize(680, 520);

} // namespace

CompileWizard::CompileWizard(QWidget* parent, CompileOrder order)
    : QWizard(parent), m_order(std::move(order)), m_compilePage(new CCompileMibsPage(m_order))
{
    setWindowTitle("MIB Compiler");
    setWizardStyle(ClassicStyle);
    setOptions(NoBackButtonOnStartPage);
    addPage(new CSelectMibsPage(m_order));
    addPage(new CSelectMicPage(m_order));
    addPage(m_compilePage);
    addPage(new CCreateMirPage(m_order));
    resize(InitialSize);
    Prompts::SetHelpTopic(this, CompilingMibsHelpTopic);
    connect(this, &QWizard::currentIdChanged, this, &CompileWizard::OnPageChanged);
}

void CompileWizard::reject()
{
    // Cancelled first, so that the run has ended and any file it saved is removed before the
    // wizard closes.
    m_compilePage->CancelRun();
    QWizard::reject();
}

/// Only now has the wizard set its buttons for the page, so that they can be overruled.
void CompileWizard::OnPageChanged()
{
    // Each arrival at the compile page starts a new run, also after going back to add modules. On
    // the last page Back is disabled, so that a finished compile is not repeated from there.
    if (currentPage() == m_compilePage)
        m_compilePage->StartRun();
    else if (currentId() == pageIds().constLast())
        button(BackButton)->setEnabled(false);
}
