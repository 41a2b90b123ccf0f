#pragma once

#include "charts/pages/WzPropPage.h"

#include <memory>

class CWzChart0Page;
class CWzChart1Page;
class CWzChart2Page;

namespace Ui {
class WzChart3Page;
}

/// "Finish": deselects and lists the chosen interfaces for which the expression cannot be computed. Finish selects
/// again those that the user has unchecked.
class CWzChart3Page : public CWzPropPage {
public:
    CWzChart3Page(const CWzChart0Page& devicePage, CWzChart1Page& interfacesPage, const CWzChart2Page& expressionPage);
    ~CWzChart3Page() override;

    void initializePage() override;
    void cleanupPage() override;
    bool validatePage() override;

private:
    void Drop(int row);

    std::unique_ptr<Ui::WzChart3Page> m_ui;
    const CWzChart0Page& m_devicePage;
    CWzChart1Page& m_interfacesPage;
    const CWzChart2Page& m_expressionPage;
};
