#pragma once

#include <platform/widgets/PropertySheet.h>

class QLineEdit;
struct AgentSettings;

/// The page "Notification" of a device.
class CAgent2Page : public PropertyPage {
public:
    /// Applying the page writes into `settings`.
    explicit CAgent2Page(AgentSettings& settings);

    bool OnKillActive() override;
    bool OnApply() override;

private:
    AgentSettings& m_settings;
    QLineEdit* m_emailAddress;
};
