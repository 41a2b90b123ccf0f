#pragma once

#include "charts/pages/WzPropPage.h"

#include <QStringList>

#include <memory>

namespace Ui {
class WzChart5Page;
}

/// "Create New Chart": names the chart, and ends the wizard for a user who will add the items himself.
class CWzChart5Page : public CWzPropPage {
public:
    /// `takenNames` are those of the folder that the chart goes into.
    CWzChart5Page(const QString& proposedName, QStringList takenNames);
    ~CWzChart5Page() override;

    QString ChartName() const;
    bool WantsHelp() const;

    int nextId() const override;
    bool validatePage() override;

private:
    std::unique_ptr<Ui::WzChart5Page> m_ui;
    QStringList m_takenNames;
};
