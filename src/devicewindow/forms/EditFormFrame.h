#pragma once

#include "EditFormDoc.h"

#include <platform/app/BaseChildFrame.h>

class FormDesigner;
class QActionGroup;

/// The window of the forms designer, with the controls palette and the layout toolbar.
///
/// Whoever opens it connects Document()'s SaveRequested(), shows it with ZuCWinApp::ShowFrame(), and closes or
/// deletes it before the form's item goes.
class CEditFormFrame : public CBaseChildFrame {
public:
    /// See CEditFormDoc. The title of a locked form gets " (locked for editing)" here.
    CEditFormFrame(const QString& title, const CFormNode& form, CMibTree& tree, QTreeWidgetItem* item);
    ~CEditFormFrame() override;

    CEditFormDoc& Document() { return m_document; }

    /// Chooses the kind of control that the next click places; None for selecting.
    void CheckControl(ControlKind kind);

    /// Asks whether to save.
    bool CanClose() override;

private:
    void AddPalette();
    void AddEditCommands();
    QToolBar* CreateLayoutToolBar();

    CEditFormDoc m_document;
    FormDesigner* m_designer;
    QActionGroup* m_palette;
};
