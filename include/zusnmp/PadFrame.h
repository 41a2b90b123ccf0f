#pragma once

#include <platform/app/BaseChildFrame.h>
#include <zusnmp/Export.h>

class CMibTree;
class CPadView;
class QTreeWidgetItem;

/// The window of the MIB editor: the compiled MIBs on the left, the device types on the right.
class ZUSNMP_EXPORT CPadFrame : public CBaseChildFrame {
public:
    explicit CPadFrame(QWidget* parent = nullptr);
    ~CPadFrame() override;

    /// The console's open editor, or null.
    static CPadFrame* OpenEditor();

    CPadView& MibView() const { return *m_mibView; }
    CPadView& RequestsView() const { return *m_requestsView; }
    CMibTree& GetMibTree() const;
    CMibTree& GetRequestsTree() const;

    /// Asks about unsaved changes. False when the user wants to go on editing.
    bool CanCloseRidIvedor();

    /// Selects a request of the device type at `fileName`, or the device type itself when the "/"-separated
    /// path is empty or leads nowhere. Null, after a message, when the editor does not list that file.
    QTreeWidgetItem* SelectRequestTree(const QString& fileName, const QString& requestPath);

private:
    CPadView* m_mibView;
    CPadView* m_requestsView;
};
