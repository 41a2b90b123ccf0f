#pragma once

#include <platform/widgets/PropertySheet.h>

class AlarmActionsEditor;
class CAlarmResponse;

/// "Set Triggers": what is done when a trap arrives.
class CTrapTriggerPage : public PropertyPage {
public:
    CTrapTriggerPage(const CAlarmResponse& response, bool readOnly);

    /// The page's own copy.
    const CAlarmResponse& Response() const;

    bool OnKillActive() override;

private:
    AlarmActionsEditor* m_actions;
};
