#pragma once

#include "FormNode.h"

#include <zusnmp/ZuRFormView.h>

#include <QPointer>

class CAgentNode;
class FormCanvas;
class FormRunner;
class LTreeNode;

/// A running form: in a tab of a device window, or in the SET dialog of a list or table. It needs its document
/// (SetDocument()) before it can send anything.
class CEditFormView : public ZuRFormView {
public:
    explicit CEditFormView(QWidget* parent = nullptr);
    ~CEditFormView() override;

    /// Shows the form of a request node, and starts it if asked to. All that it needs is copied, also the expressions
    /// from the node's tree. False when the node holds no form.
    bool InitiateRequest(CAgentNode& device, const LTreeNode& request, bool start);

    /// The view's own copy.
    const CFormNode& GetFormNode() const { return m_form; }

    /// For settings that were changed elsewhere. A form that is polling goes on with them.
    void SetPollingSettings(const PollingSettings& settings);

    /// Makes this the form of a SET dialog: `listView` is refreshed after each SET, and lends its document and menu.
    void SetHostedListView(ZuRFormView& listView, const QString& title);

    // These add a label and a value control for each object that has a value, and the "SET" button.

    void CreateSETControls(CAgentNode& device, const CMibNode& node, const QString& value);

    /// `instance` is that of the table row, with or without its leading dot.
    void CreateSETControls(CAgentNode& device, const QString& instance, const CMibNodeArray& columns,
                           const QStringList& values);
    void ClearAllControls();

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
    CFormNode m_form;
};
