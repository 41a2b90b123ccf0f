#pragma once

#include <platform/widgets/PropertySheet.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/DeviceTree.h>

namespace Ui {
class Agent1Page;
}

/// The page "General" of a device.
class CAgent1Page : public PropertyPage {
public:
    /// Applying the page writes into `settings`. No sibling of `item` may have the device's name.
    CAgent1Page(AgentSettings& settings, const AgentSheetOptions& options, const QTreeWidgetItem& item);
    ~CAgent1Page() override;

    bool OnKillActive() override;
    bool OnApply() override;

private:
    QString Name() const;
    QString Address() const;
    QString DeviceType() const;
    bool CheckName();
    bool ConfirmClosing();
    bool Refuse(QWidget& field, const QString& message);
    void ChooseDeviceType();

    std::unique_ptr<Ui::Agent1Page> m_ui;
    AgentSettings& m_settings;
    const QTreeWidgetItem& m_item;
    bool m_mustAskBeforeClosing;
};
