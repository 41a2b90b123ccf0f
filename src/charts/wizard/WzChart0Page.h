#pragma once

#include "charts/pages/WzPropPage.h"

#include <zusnmp/WalkSwitch.h>

#include <QTimer>

#include <memory>

class StockExpressions;

namespace Ui {
class WzChart0Page;
}

/// "Select SNMP Device": Next reads the interface table of a device, and the page moves on by itself when it has it.
class CWzChart0Page : public CWzPropPage {
public:
    explicit CWzChart0Page(const StockExpressions& stock);
    ~CWzChart0Page() override;

    /// Rises with each walk that succeeds.
    int WalkCount() const { return m_walkCount; }

    const QStringList& ColumnLabels() const { return m_engine.m_arrColumnLabels; }

    /// One row for each interface, once the page has been left with Next.
    QList<QStringList> InterfaceRows() const;

    bool isComplete() const override;
    bool validatePage() override;

private:
    void TakeExistingDevice();
    CWalkSwitchProfile EnteredDevice() const;
    bool HasInterfacesOf(const CWalkSwitchProfile& device) const;
    void StartWalk(const CWalkSwitchProfile& device);
    void OnTimer();
    void SetWalking(bool walking);
    void ShowFailure(const QString& status);

    std::unique_ptr<Ui::WzChart0Page> m_ui;
    CWalkSwitch m_engine;
    QTimer m_progressTimer; ///< Runs while the engine walks.
    int m_walkCount = 0;
};
