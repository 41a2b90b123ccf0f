#pragma once

#include "charts/pages/WzPropPage.h"

#include <memory>

class CChItPr;
class CMibTree;
class QTreeWidgetItem;

namespace Ui {
class ChItem4Page;
}

/// "Expression Indexes": gives each index variable of the expression chosen on CChItem3Page a value.
///
/// Next or Finish writes them into the caller's assignments, which, like the path, must outlive the page.
class CChItem4Page : public CWzPropPage {
public:
    CChItem4Page(CMibTree& tree, QTreeWidgetItem* requestItem, const QString& path, QStringList& assignments);
    CChItem4Page(CMibTree& tree, QTreeWidgetItem* requestItem, CChItPr& item);
    ~CChItem4Page() override;

    void initializePage() override;
    void cleanupPage() override;
    bool validatePage() override;

private:
    void ShowValueOf(const QTreeWidgetItem* row);
    void StoreAssignments();

    std::unique_ptr<Ui::ChItem4Page> m_ui;
    CMibTree& m_tree;
    QTreeWidgetItem* m_hRequestItem;
    const QString& m_path;
    QStringList& m_assignments;
    const CChItPr* m_pItem = nullptr;
};
