#pragma once

#include <zusnmp/LogImage.h>
#include <zusnmp/ZuRFormView.h>

#include <QIcon>

#include <memory>

class CTrapEntry;
class CTrapNode;
class EventLogFile;
class QTreeWidgetItem;
class ReportList;
struct SNMP_PACKET;

/// An event log: a device's, in a tab of its window and in a file for each day, or the console's SNMP log, which
/// also hands received traps to the windows of their devices.
class ZUSNMP_EXPORT CEventLogView : public ZuRFormView {
public:
    enum class Scope { Device, Console };

    /// The columns of the console's log: its lines, and below a v2 trap the OID, the type and the value of each
    /// binding. The name and the access of a binding are never known there, and their columns stay hidden.
    enum class Column { Line, Name, Type, Access, Value };

    /// Only the console's log has no document.
    explicit CEventLogView(Scope scope, CPadDoc* document = nullptr, QWidget* parent = nullptr);
    ~CEventLogView() override;

    ReportList& GetListCtrl() const { return *m_list; }

    /// Appends a line, whose row then owns the trap. A log keeps its last 401 lines.
    void AddMessage(LogImage image, const QString& text);
    void AddMessage(LogImage image, const QString& text, std::unique_ptr<CTrapEntry> trap);

    /// Null for a row that has none.
    static const CTrapEntry* GetTrapEntry(const QTreeWidgetItem& row);

    /// Appends a device's new lines to the day's file. False when they could not be written, and for the
    /// console's log.
    bool WriteLogMessages();
    void ClearList();

    /// Hands a received trap to the windows of the device that sent it, logs it, and posts it to the console.
    /// That event carries the trap only when no window has posted one that does.
    void ShowTrapResults(const SNMP_PACKET& trap);

    /// Lists the trap's bindings below a row "V2-Trap": the OID, the type and the value of each.
    void ShowV2Trap(const SNMP_PACKET& trap);

    /// Completes the trap from the device window's definitions and logs it. Gives the definition, or null.
    CTrapNode* AddTrapMessage(CTrapEntry& trap, const QString& source);

    /// A log is shown as a list, and has nothing to run, stop or start again.
    RequestKind GetKind() const override { return RequestKind::List; }
    bool IsRunning() const override { return false; }
    void StopRequest() override {}
    void RestartRequest() override {}
    QString GetCaption() const override;

protected:
    CommandState GetRequestCommandState(ViewCommand command) const override;
    void RunRequestCommand(ViewCommand command) override;
    void FillMenu(QMenu& menu) override;

private:
    void AppendLogRow(QTreeWidgetItem* row);
    void OnSaverequest();

    const Scope m_scope;
    ReportList* m_list;
    QList<QIcon> m_images;
    std::unique_ptr<EventLogFile> m_logFile; ///< Only a device's log has one.
};
