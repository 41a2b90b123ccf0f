#pragma once

#include "charts/pages/WzPropPage.h"

#include <memory>

class CAlarmResponse;
class CChItPr;

namespace Ui {
class ChItem5Page;
}

/// "Triggers": a chart item's thresholds and their responses.
class CChItem5Page : public CWzPropPage {
public:
    explicit CChItem5Page(CChItPr& item);
    ~CChItem5Page() override;

    void initializePage() override;
    bool validatePage() override;

protected:
    const Ui::ChItem5Page& Form() const { return *m_ui; }

private:
    void EditResponse(CAlarmResponse& response, CAlarmResponse& other);

    std::unique_ptr<Ui::ChItem5Page> m_ui;
    CChItPr& m_item;
};

/// `other` takes the trap settings of `edited` if those are meant for all alarms; else its own no longer are.
void ShareTrapSettings(const CAlarmResponse& edited, CAlarmResponse& other);
