#pragma once

#include "charts/pages/WzPropPage.h"
#include "charts/wizard/InterfaceItems.h"

#include <memory>

class CWzChart0Page;

namespace Ui {
class WzChart1Page;
}

/// "Select Interfaces (Ports)". Its rows are numbered like the device page's InterfaceRows().
class CWzChart1Page : public CWzPropPage {
public:
    explicit CWzChart1Page(const CWzChart0Page& devicePage);
    ~CWzChart1Page() override;

    /// In ascending order.
    QList<int> SelectedRows() const;
    void SetSelected(int row, bool selected);
    ChartedInterface InterfaceAt(int row) const;

    void initializePage() override;
    void cleanupPage() override;
    bool validatePage() override;

private:
    std::unique_ptr<Ui::WzChart1Page> m_ui;
    const CWzChart0Page& m_devicePage;
    int m_shownWalk = 0;
};
