#pragma once

#include <zusnmp/HelpTopics.h>

#include <QWizardPage>

/// A page of the chart wizard or the chart item wizard.
class CWzPropPage : public QWizardPage {
public:
    explicit CWzPropPage(int helpTopic = ChartsHelpTopic) : m_helpTopic(helpTopic) {}

    int HelpTopic() const { return m_helpTopic; }

private:
    int m_helpTopic;
};
