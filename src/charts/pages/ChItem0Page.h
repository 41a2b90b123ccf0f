#pragma once

#include "charts/pages/WzPropPage.h"

#include <memory>

class CChItPr;

namespace Ui {
class ChItem0Page;
}

/// "General": a chart item's label, description and fill.
class CChItem0Page : public CWzPropPage {
public:
    /// `labels` are taken; an item that is not new may keep its own.
    CChItem0Page(CChItPr& item, QStringList labels, bool isNew);
    ~CChItem0Page() override;

    bool validatePage() override;

private:
    void StoreFill();

    std::unique_ptr<Ui::ChItem0Page> m_ui;
    CChItPr& m_item;
    QStringList m_takenLabels;
};
