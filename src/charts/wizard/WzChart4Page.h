/*
 * Hands the user's choice of item labels to the code that makes the items, without keeping a copy
 * of it.
 */
#pragma once

#include "charts/pages/WzPropPage.h"
#include "charts/wizard/InterfaceItems.h"

#include <memory>

namespace Ui {
class WzChart4Page;
}

/// "Configure Chart Item Labels".
class CWzChart4Page : public CWzPropPage {
public:
    CWzChart4Page();
    ~CWzChart4Page() override;

    ItemLabelRule LabelRule() const;
    QString Description() const;

private:
    std::unique_ptr<Ui::WzChart4Page> m_ui;
};
