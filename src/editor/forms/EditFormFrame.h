#pragma once

#include "editor/forms/EditFormDoc.h"

#include <platform/app/BaseChildFrame.h>

#include <functional>

class FormCanvas;
class FormDesigner;
class QActionGroup;
class QStackedWidget;
class RememberedItems;
struct FlagSetting;

/// The window of the forms designer, with the controls palette and the layout toolbar.
///
/// Whoever opens it connects Document()'s SaveRequested(), shows it with ZuCWinApp::ShowFrame(), and closes or
/// deletes it before the form's item goes.
class CEditFormFrame : public CBaseChildFrame {
public:
    /// See CEditFormDoc. The title of a locked form gets " (locked for editing)" here. The designer pastes and takes
    /// drops of the MIB editor's remembered items.
    CEditFormFrame(const QString& title, const CFormNode& form, CMibTree& tree, QTreeWidgetItem* item,
                   const RememberedItems& remembered);
    ~CEditFormFrame() override;

    CEditFormDoc& Document() { return m_document; }

    /// Chooses the kind of control that the next click places; None for selecting.
    void CheckControl(ControlKind kind);

    /// Asks whether to save.
    bool CanClose() override;

private:
    using Rule = std::function<bool()>;

    void AddPalette(QToolBar& bar);
    void AddEditCommands(QToolBar& bar);
    void AddLayoutCommands(QToolBar& bar);

    /// A command that is enabled while the rule holds and the form is not being tested.
    QAction* AddCommand(QToolBar& bar, const QString& icon, const QString& text, const std::function<void()>& run,
                        Rule rule);
    void AddGridSetting(QToolBar& bar, const QString& icon, const QString& text, const FlagSetting& setting);
    void SetTestMode(bool on);
    void UpdateCommands();

    CEditFormDoc m_document;
    FormDesigner* m_designer;
    FormCanvas* m_testForm;
    QStackedWidget* m_views;
    QActionGroup* m_palette;
    QAction* m_test = nullptr;
    QAction* m_save = nullptr;
    std::vector<std::pair<QAction*, Rule>> m_rules;
};
