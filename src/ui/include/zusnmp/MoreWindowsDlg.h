#pragma once

#include <zusnmp/Export.h>

#include <QDialog>
#include <QPointer>

#include <map>

class QTreeWidget;

/// Lets the user choose one of the console's windows.
class ZUSNMP_EXPORT CMoreWindowsDlg : public QDialog {
public:
    /// A window's id gives its image. One with any other id is not listed.
    enum WindowId : quint16 { MibEditor = 1, EventLog = 2, FirstDevice = 1000, FirstTool = 2000, IdsPerKind = 1000 };

    explicit CMoreWindowsDlg(const std::map<quint16, QWidget*>& windows, QWidget* parent = nullptr);

    /// Null when no row is current, or its window has closed meanwhile.
    QWidget* Chosen() const;

    void accept() override;

private:
    QTreeWidget* m_list;
    QList<QPointer<QWidget>> m_windows; ///< By row.
};
