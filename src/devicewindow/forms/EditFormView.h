#pragma once

#include "model/forms/FormNode.h"

#include <zusnmp/ZuRFormView.h>

class CListRequestView;
class FormCanvas;
class FormRunner;
class LTreeNode;
struct SnmpFailure;

/// A running form: in a tab of a device window, or in the SET dialog of a list or table. It needs its document
/// (SetDocument()) before it can send anything.
class CEditFormView : public ZuRFormView {
public:
    explicit CEditFormView(QWidget* parent = nullptr);
    ~CEditFormView() override;

    /// Shows the form of a request node, and starts it if asked to. All that it needs is copied, also the expressions
    /// from the node's tree. False when the node holds no form.
    bool InitiateRequest(const LTreeNode& request, bool start);

    /// The view's own copy.
    const CFormNode& GetFormNode() const { return m_form; }

    /// For settings that were changed elsewhere. A form that is polling goes on with them.
    void SetPollingSettings(const PollingSettings& settings);

    /// Makes this the form of a SET dialog: `listView` is refreshed after each SET, and lends its document.
    void SetHostedListView(CListRequestView& listView);

    // These replace the controls by a label and a value control for each object that has a value, and the "SET" button.

    void CreateSETControls(const CMibNode& node, const QString& value);

    /// `instance` is that of the table row, with or without its leading dot.
    void CreateSETControls(const QString& instance, const CMibNodeArray& columns, const QStringList& values);

    /// The first control from `position` on whose object's OID, followed by `suffix`, is `oid`; null when there is
    /// none. `position` is left behind it.
    const CCtrlRectTracker* FindTrackerByOid(const QString& oid, size_t& position, const QString& suffix = {}) const;

    /// The room that the controls need.
    QSize GetTrackerBounds() const;

    bool IsSetInProgress() const;

    RequestKind GetKind() const override { return RequestKind::Form; }
    bool IsRunning() const override;
    void StopRequest() override;
    void RestartRequest() override;
    QString GetCaption() const override;

protected:
    CommandState GetRequestCommandState(ViewCommand command) const override;
    void RunRequestCommand(ViewCommand command) override;
    void FillMenu(QMenu& menu) override;

private:
    void AdoptRunner(std::unique_ptr<FormRunner> runner);
    void ReportSetTimeout(const SnmpFailure& failure);
    void ClearAllControls();
    void ShowSetControls(const CMibNodeArray& objects, const QStringList& values);
    void OnEditFormControl(const CCtrlRectTracker& button);
    void DoSnmpSet(const CCtrlRectTracker& button);
    void OnFormProperties();

    CFormNode m_form; ///< As it is stored; the canvas has the controls that take values.
    FormCanvas* m_canvas;
    std::unique_ptr<FormRunner> m_runner;
    bool m_hosted = false;
};
