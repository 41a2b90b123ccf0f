#pragma once

#include <zusnmp/EventRecord.h>
#include <zusnmp/LogImage.h>

class CAgentFrame;
class CAgentNode;
class CChartProperties;
class CFormNode;
class CEventLogView;
class LTreeNode;
class QTreeWidget;
class QTreeWidgetItem;
class ZuRFormView;

/// The document of a device window: which device it is about, where that is reached, and the opening of its
/// requests. Sending and reporting also work without a window.
class ZUSNMP_EXPORT CPadDoc {
public:
    /// `tree` and `item` are the device's place in the console's tree.
    explicit CPadDoc(CAgentNode& agent, QTreeWidget* tree = nullptr, QTreeWidgetItem* item = nullptr);

    /// Null, and NoAgentId, once the window has closed. Replies are dropped from then on.
    CAgentNode* GetAgent() const { return m_agent; }
    AgentId GetAgentId() const;

    /// The device's name, which is also that of its folder of logs.
    QString GetAgentPath() const;

    /// The folder that holds the device's event and trending logs, or one below it. It need not exist.
    QString GetLogFolder(const QString& subPath = {}) const;

    /// Dotted. Empty while the device's host name is not resolved.
    const QString& GetAddress() const { return m_address; }
    void SetAddress(const QString& address) { m_address = address; }

    /// Why the device has no address, once its host name could not be resolved: what the console was told.
    const QString& GetAddressFailure() const { return m_addressFailure; }
    void SetAddressFailure(const QString& failure) { m_addressFailure = failure; }

    QTreeWidget* GetTree() const { return m_tree; }
    QTreeWidgetItem* GetTreeItem() const { return m_item; }

    /// Both are null without a window.
    CAgentFrame* GetFrame() const { return m_frame; }
    CEventLogView* GetEventLog() const;

    /// The device type's file, a '/' and the request path: what CRqLoader takes. Empty without a device.
    QString GetFullRequestPath(const QString& requestPath) const;

    /// The request with that path, or null. The node lasts only until the device's requests are reloaded.
    LTreeNode* FindRequest(const QString& requestPath) const;

    /// Posts an event of this device to the console.
    void PostEvent(EventCode code, const QString& text) const;

    /// Adds the text, behind the time, to the device's event log.
    void AddLogLine(LogImage image, const QString& text) const;

    /// Selects the request's tab, opening it if there is none. `recording` is for charts. The request's objects must
    /// be loaded. False for a node that cannot be shown in a tab.
    bool InitiateRequest(const QString& title, LTreeNode& request, bool recording = false, bool start = true);

    /// The same for a request's item below the device's, whose text becomes the title.
    bool InitiateRequest(const QTreeWidgetItem& item, bool recording = false);

    /// Null when the request has no tab.
    ZuRFormView* FindTab(const QString& requestPath) const;

    /// Takes a chart or form that was edited in the console's tree: saves a chart, and updates the request's tab.
    void UpdateRequest(LTreeNode& request);

    /// These take the settings that were changed in another device's window.
    void UpdateOpenForm(const QString& requestPath, const CFormNode& form) const;
    void UpdateOpenChart(const QString& requestPath, const CChartProperties& chart) const;

    /// Whether the text is a host name rather than a dotted address.
    static bool IsIpDomainName(const QString& text);

private:
    friend class CAgentFrame;

    CAgentNode* m_agent;
    QTreeWidget* m_tree;
    QTreeWidgetItem* m_item;
    CAgentFrame* m_frame = nullptr;
    QString m_address;
    QString m_addressFailure;
};
