#pragma once

#include <QWizard>

/// A wizard of CWzPropPage pages, whose Help button and F1 open the topic of the page that is shown.
class WzPropSheet : public QWizard {
public:
    explicit WzPropSheet(const QString& title, QWidget* parent = nullptr);

private:
    void ShowHelp() const;
    void FocusOnAPageWithoutFields();
};
