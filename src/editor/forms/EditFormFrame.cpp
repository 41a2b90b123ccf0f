/*
 * Builds the designer window: two toolbars and a stack that shows either the designer or a test
 * form. AddCommand() stores each of its actions with a rule in m_rules, and UpdateCommands()
 * evaluates the rules again when the document, the selection, the clipboard, the test mode or the
 * active window changes. The document is the shared state: the designer edits it, the test form
 * receives its controls when a test begins, and CanClose() lets it ask about saving.
 */
#include "editor/forms/EditFormFrame.h"

#include "devicewindow/forms/FormCanvas.h"
#include "editor/forms/FormDesigner.h"

#include <platform/app/Settings.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Icons.h>
#include <zusnmp/HelpTopics.h>

#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QStackedWidget>
#include <QToolBar>

namespace {

struct Tool {
    const char* icon;
    const char* text;
};

/// In the order of ControlKind.
constexpr Tool Palette[] = {
    {"form-select", "Select"},   {"form-text", "Text"},
    {"form-edit", "Edit Field"}, {"form-list", "Listbox"},
    {"form-combo", "Combo Box"}, {"form-group", "Group Box"},
    {"form-picture", "Picture"}, {"form-button", "Button"},
    {"form-drawing", "Drawing"}, {"form-enum-bitmap", "Enumerated Bitmap"},
    {"form-dial", "Dial"},
};

constexpr QSize InitialSize(720, 520);

} // namespace

// Members are built in the order of their declaration, so m_document exists before the designer
// that works on it.
CEditFormFrame::CEditFormFrame(const QString& title, const CFormNode& form, CMibTree& tree, QTreeWidgetItem* item,
                               const RememberedItems& remembered)
    : m_document(title, form, tree, item), m_designer(new FormDesigner(m_document, remembered)),
      m_testForm(new FormCanvas), m_views(new QStackedWidget), m_palette(new QActionGroup(this))
{
    setWindowTitle(m_document.IsLocked() ? title + " (locked for editing)" : title);
    SetIcon(LoadIcon("form"));
    Prompts::SetHelpTopic(this, FormsHelpTopic);

    QToolBar& controlsBar = *ToolBar();
    controlsBar.setToolButtonStyle(Qt::ToolButtonIconOnly);
    AddPalette(controlsBar);
    AddEditCommands(controlsBar);

    auto* layoutBar = new QToolBar;
    layoutBar->setOrientation(Qt::Vertical);
    layoutBar->setIconSize(controlsBar.iconSize());
    AddLayoutCommands(*layoutBar);

    // The designer is page 0 and the test form page 1; SetTestMode() switches by these numbers.
    m_views->addWidget(MakeFormScrollArea(m_designer));
    m_views->addWidget(MakeFormScrollArea(m_testForm));
    auto* view = new QWidget;
    auto* layout = new QHBoxLayout(view);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(layoutBar);
    layout->addWidget(m_views);
    // Focus given to the view goes on to the designer, where the command shortcuts and the editing
    // keys work.
    view->setFocusProxy(m_designer);
    SetView(view);
    resize(InitialSize);

    // The designer forgets the kind once it has placed a control; this makes the palette show
    // Select again. The connections follow the filling of the toolbars because UpdateCommands()
    // needs m_test and m_save.
    connect(m_designer, &FormDesigner::ControlPlaced, this, [this] { CheckControl(ControlKind::None); });
    connect(m_designer, &FormDesigner::SelectionChanged, this, &CEditFormFrame::UpdateCommands);
    connect(&m_document, &CEditFormDoc::Changed, this, &CEditFormFrame::UpdateCommands);
    // The clipboard, the remembered MIB objects and the grid settings change in other windows.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, m_designer, [this] { UpdateCommands(); });
    connect(this, &QMdiSubWindow::aboutToActivate, this, &CEditFormFrame::UpdateCommands);
    CheckControl(ControlKind::None);
    UpdateCommands();
}

// The clipboard connection has the designer as its context, so deleting the designer here ends
// that connection too, before m_rules goes.
CEditFormFrame::~CEditFormFrame()
{
    // It works on the document, which goes before the frame's children do.
    delete m_designer;
}

void CEditFormFrame::CheckControl(ControlKind kind)
{
    // The kind serves as the index, so the palette must be filled by now. setChecked() does not
    // emit triggered(), so the action does not call back into this method.
    m_palette->actions().at(static_cast<int>(kind))->setChecked(true);
    m_designer->SetKindToPlace(kind);
}

bool CEditFormFrame::CanClose()
{
    return m_document.SaveModified(this);
}

void CEditFormFrame::AddPalette(QToolBar& bar)
{
    for (const Tool& tool : Palette) {
        // The position in the array is the kind: "Edit Field", the third entry, gets 2. The loop
        // has to take entries by reference, or the address would not lie in the array.
        const auto kind = static_cast<ControlKind>(&tool - Palette);
        QAction* action = AddCommand(bar, tool.icon, tool.text, [this, kind] { CheckControl(kind); }, {});
        action->setCheckable(true);
        // An action group is exclusive by default, so checking one tool unchecks the one before.
        m_palette->addAction(action);
    }
    bar.addSeparator();
}

void CEditFormFrame::AddEditCommands(QToolBar& bar)
{
    FormDesigner* designer = m_designer;
    // The commands and rules keep these raw pointers. The editor is part of the designer, so both
    // are good for as long as the designer lives.
    FormEditor* editor = &designer->Editor();
    AddCommand(bar, "form-paste-mib", "&Paste MIB Object", std::bind_front(&FormDesigner::OnPastemib, designer),
               std::bind_front(&FormDesigner::CanPasteMib, designer));
    AddCommand(bar, "form-clear-mib", "Clear MIB Object", std::bind_front(&FormDesigner::OnClearmib, designer),
               std::bind_front(&FormDesigner::CanClearMib, designer));
    bar.addSeparator();
    // Current() returns a pointer, which the rule turns into a bool: Copy is enabled while there
    // is a current control.
    AddCommand(bar, "copy", "Copy", std::bind_front(&FormEditor::OnEditCopy, editor),
               std::bind_front(&FormEditor::Current, editor))
        ->setShortcuts(QKeySequence::Copy);
    AddCommand(bar, "paste", "Paste", std::bind_front(&FormEditor::OnEditPaste, editor), FormEditor::CanPaste)
        ->setShortcuts(QKeySequence::Paste);
    bar.addSeparator();

    // Made without AddCommand(), which would disable it during a test and leave no way back. Its
    // checked state arrives as the argument of SetTestMode().
    m_test = bar.addAction(LoadIcon("start"), "&Test Form", this, &CEditFormFrame::SetTestMode);
    m_test->setCheckable(true);
    bar.addSeparator();
    m_save = bar.addAction(LoadIcon("save"), "Save Form", &m_document, &CEditFormDoc::SaveNoAsk);
}

void CEditFormFrame::AddLayoutCommands(QToolBar& bar)
{
    FormEditor* editor = &m_designer->Editor();
    AddCommand(bar, "undo", "Undo", std::bind_front(&FormEditor::OnUndoForm, editor),
               std::bind_front(&CEditFormDoc::CanUndo, &m_document))
        ->setShortcuts(QKeySequence::Undo);
    AddCommand(bar, "redo", "Redo", std::bind_front(&FormEditor::OnRedoForm, editor),
               std::bind_front(&CEditFormDoc::CanRedo, &m_document))
        ->setShortcuts(QKeySequence::Redo);
    bar.addSeparator();
    AddGridSetting(bar, "form-grid", "Show Grid", Settings::DrawGrid);
    AddGridSetting(bar, "form-snap", "Snap to Grid", Settings::SnapToGrid);
    bar.addSeparator();

    const auto addAlign = [&](const QString& icon, const QString& text, Qt::Edge edge) {
        AddCommand(bar, icon, text, std::bind_front(&FormEditor::Align, editor, edge), {});
    };
    addAlign("align-left", "Align Left", Qt::LeftEdge);
    addAlign("align-right", "Align Right", Qt::RightEdge);
    addAlign("align-top", "Align Top", Qt::TopEdge);
    addAlign("align-bottom", "Align Bottom", Qt::BottomEdge);
    bar.addSeparator();

    const auto addSize = [&](const QString& icon, const QString& text, Qt::Orientations directions) {
        AddCommand(bar, icon, text, std::bind_front(&FormEditor::SizeSame, editor, directions), {});
    };
    addSize("same-size", "Same Size", Qt::Horizontal | Qt::Vertical);
    addSize("same-width", "Same Width", Qt::Horizontal);
    addSize("same-height", "Same Height", Qt::Vertical);
}

QAction* CEditFormFrame::AddCommand(QToolBar& bar, const QString& icon, const QString& text,
                                    const std::function<void()>& run, Rule rule)
{
    QAction* action = bar.addAction(LoadIcon(icon), text, m_designer, run);
    // The action belongs to the toolbar and to the designer, and its shortcut works only while one
    // of them has the focus, so Ctrl+C in another field is not taken.
    action->setShortcutContext(Qt::WidgetShortcut);
    m_designer->addAction(action);
    m_rules.emplace_back(action, std::move(rule));
    return action;
}

void CEditFormFrame::AddGridSetting(QToolBar& bar, const QString& icon, const QString& text, const FlagSetting& setting)
{
    // The setting is held by reference and must outlive this window. Only a click writes it.
    QAction* action = bar.addAction(LoadIcon(icon), text, this, [this, &setting](bool on) {
        setting.Set(on);
        m_designer->update();
    });
    action->setCheckable(true);
    // Runs on each activation to pick up a change made elsewhere. setChecked() does not emit
    // triggered(), so showing the setting does not write it back.
    const auto showSetting = [action, &setting] { action->setChecked(setting.Get()); };
    connect(this, &QMdiSubWindow::aboutToActivate, action, showSetting);
    showSetting();
}

void CEditFormFrame::SetTestMode(bool on)
{
    // Done in both directions: a new test starts without old controls, and an ended one leaves
    // none behind.
    m_testForm->DestroyControls();
    if (on) {
        m_testForm->Controls() = m_document.Controls();
        m_testForm->CreateControls();
    }
    m_views->setCurrentIndex(on ? 1 : 0);
    // Returns the keyboard to the designer, without which its shortcuts would stay dead.
    if (!on)
        m_designer->setFocus();
    UpdateCommands();
}

void CEditFormFrame::UpdateCommands()
{
    // An empty rule counts as fulfilled. With an empty undo history, for example, Undo is disabled
    // while the align commands stay enabled; during a test all of them are off.
    for (const auto& [action, rule] : m_rules)
        action->setEnabled(!m_test->isChecked() && (!rule || rule()));
    // Saving does not depend on the test mode, so a modified form can be saved during a test.
    m_save->setEnabled(m_document.IsModified() && !m_document.IsLocked());
}
