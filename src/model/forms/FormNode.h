#pragma once

#include "model/forms/CtrlRectTrackerList.h"
#include "model/forms/PollingSettings.h"

#include <functional>
#include <utility>

/// A form request: its title, polling settings and controls. Its MIB objects are the request's children.
class CFormNode : public CItemData, public CSerializable {
public:
    static const ArchiveClass Class;

    /// A record that does not load whole leaves the form as it was.
    [[nodiscard]] bool Load(zuStream& stream);
    void Save(zuStream& stream) const;

    const ArchiveClass& GetArchiveClass() const override { return Class; }

    /// Damaged controls or settings are reported through the damage report; the form keeps what was read before them.
    void Serialize(CArchive& archive) override;

    /// The fields of both stored forms, for a FieldExchange.
    template <typename Exchange, typename Form>
    static void ExchangeFields(Exchange& io, Form& form);

    using DamageReport = std::function<void(const QString& message)>;

    /// Sets how the user hears of a form that an archive held only in part. The layer that shows windows sets it
    /// once at start-up; until then nobody is told.
    static void SetDamageReport(DamageReport report);

    /// Follows the renaming of an expression, or of a folder of expressions.
    void RenameExpressions(const QString& oldName, const QString& newName);

    /// The objects of controls just laid out, which belong below the form's item but are not there yet.
    void AddPendingNodes(const CMibNodeList& nodes);
    CMibNodeList TakePendingNodes() { return std::exchange(m_pendingNodes, {}); }

    QString m_title;
    PollingSettings m_polling;
    CCtrlRectTrackerList m_controls;

private:
    template <typename Exchange, typename Form>
    static void ExchangeContent(Exchange& io, Form& form);
    template <typename Exchange, typename Polling>
    static void ExchangePolling(Exchange& io, Polling& polling);

    CMibNodeList m_pendingNodes;
};
