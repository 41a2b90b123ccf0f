#pragma once

#include <QWizardPage>

/// A page of the chart wizard or the chart item wizard.
class CWzPropPage : public QWizardPage {
public:
    static constexpr int ChartHelpTopic = 1012;

    explicit CWzPropPage(int helpTopic = ChartHelpTopic) : m_helpTopic(helpTopic) {}

    int HelpTopic() const { return m_helpTopic; }

private:
    int m_helpTopic;
};
