#pragma once

#include "charts/pages/WzPropPage.h"

#include <memory>

class CChItPr;
class CMibTree;
class QTreeWidgetItem;

/// "Expression": chooses one of the device type's expressions, or a stock one, which it copies into the device type.
///
/// `requestItem` is the chart or form request in `tree`. Next writes the choice into the caller's variables, which
/// must outlive the page.
class CChItem3Page : public CWzPropPage {
public:
    CChItem3Page(CMibTree& tree, QTreeWidgetItem* requestItem, QString& path, QStringList& assignments);
    CChItem3Page(CMibTree& tree, QTreeWidgetItem* requestItem, CChItPr& item);
    ~CChItem3Page() override;

    void initializePage() override;
    bool validatePage() override;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};
