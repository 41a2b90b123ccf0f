#pragma once

#include "charts/pages/WzPropPage.h"

#include <memory>

class CMibNode;

namespace Ui {
class ChItem6Page;
}

/// "Attached MIB Object": shows a chart item's object. Next writes its row ID and whether its value is absolute.
class CChItem6Page : public CWzPropPage {
public:
    explicit CChItem6Page(CMibNode& object);
    ~CChItem6Page() override;

    bool validatePage() override;

private:
    void ShowIdentity();

    std::unique_ptr<Ui::ChItem6Page> m_ui;
    CMibNode& m_object;
};
