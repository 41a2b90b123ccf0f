#pragma once

#include "devicewindow/requests/RequestPane.h"

#include <memory>

class CEditFormView;
class CListRequestView;
class QTreeWidgetItem;
class ReportList;
class RequestPoller;
struct SnmpFailure;

/// What lists and tables have in common: one cycle for each start, shown as rows, and a SET on the selected row.
class RowsPane : public RequestPane {
public:
    ~RowsPane() override;

    QString Title() const override { return m_name; }
    bool IsRunning() const override;
    void Start() override;
    void Stop() override;
    void Restart() override;
    const CMibNode* FindNodeByOid(const QString& oid) const override;
    CommandState GetCommandState(ViewCommand command) const override;
    void RunCommand(ViewCommand command) override;
    void FillMenu(QMenu& menu) override;

protected:
    RowsPane(CListRequestView& view, QString name, std::unique_ptr<RequestPoller> poller);

    /// Appends a row of the text and the time of day.
    void ShowStatus(const QString& text);

    /// Appends a row of the text alone, and shows it.
    void ShowError(const QString& text);

    virtual bool AllowSnmpSet(const QTreeWidgetItem& row) const = 0;
    virtual void CreateSETControls(CEditFormView& form, const QTreeWidgetItem& row) const = 0;

    CListRequestView& m_view;
    ReportList& m_list;
    const std::unique_ptr<RequestPoller> m_poller;

private:
    void ShowStartMessage();
    void OnMsgTimeout(const SnmpFailure& failure);
    void OnDblclkList();
    void OnSnmpSet();

    const QString m_name;
};
