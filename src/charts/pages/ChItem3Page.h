#pragma once

#include "charts/pages/ExpressionImport.h"
#include "charts/pages/StockExpressions.h"
#include "charts/pages/WzPropPage.h"

#include <memory>

class CChItPr;

namespace Ui {
class ChItem3Page;
}

/// "Expression": chooses one of the device type's expressions, or a stock one, which it copies into the device type.
/// Cancelling the wizard takes such a copy back.
///
/// `requestItem` is the chart or form request in `tree`. Next writes the choice into the caller's variables, which
/// must outlive the page.
class CChItem3Page : public CWzPropPage {
public:
    CChItem3Page(CMibTree& tree, QTreeWidgetItem* requestItem, QString& path, QStringList& assignments);

    /// What the finished wizard has copied is left to `sheetImport` to keep or undo.
    CChItem3Page(CMibTree& tree, QTreeWidgetItem* requestItem, CChItPr& item, ExpressionImport& sheetImport);
    ~CChItem3Page() override;

    void initializePage() override;
    bool validatePage() override;

private:
    void FillTree();
    void ShowSelection();
    void OnWizardChangedPage();
    void OnWizardFinished(int result);

    std::unique_ptr<Ui::ChItem3Page> m_ui;
    CMibTree& m_tree;
    QTreeWidgetItem* m_hRequestItem;
    QString& m_path;
    QStringList& m_assignments;
    CChItPr* m_pItem = nullptr;
    StockExpressions m_stock;
    ExpressionImport m_import;
    ExpressionImport* m_sheetImport = nullptr;
};
