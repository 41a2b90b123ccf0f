/*
 * Hosts an edit form in a dialog: the form is tied to the view first, then filled by the caller's
 * function, and the window is sized to the result.
 */
#include "devicewindow/requests/SnmpSetDlg.h"

#include "devicewindow/forms/EditFormView.h"

#include <platform/system/Prompts.h>
#include <zusnmp/HelpTopics.h>
#include <zusnmp/ListRequestView.h>

#include <QBoxLayout>
#include <QScreen>

CSnmpSetDlg::CSnmpSetDlg(CListRequestView& view, const std::function<void(CEditFormView&)>& createControls)
    : QDialog(&view), m_form(new CEditFormView)
{
    constexpr double LargestShareOfScreen = 0.8;

    setWindowTitle("SNMP Set");
    Prompts::SetHelpTopic(this, RequestsHelpTopic);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_form);

    m_form->SetHostedListView(view);
    createControls(*m_form);
    // Has to come after createControls(), whose controls determine the bounds. On a screen of 1000
    // by 800 the dialog opens at no more than 800 by 640.
    resize(m_form->GetTrackerBounds().boundedTo(screen()->size() * LargestShareOfScreen));
}

void CSnmpSetDlg::reject()
{
    // Escape and the window's close button end up here too, so neither closes the form during a
    // SET.
    if (m_form->IsSetInProgress())
        Prompts::Error(this, "Please wait,\nSNMP SET is in progress...");
    else
        QDialog::reject();
}
