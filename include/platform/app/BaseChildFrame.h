#pragma once

#include <QMdiSubWindow>

class QBoxLayout;
class QMenu;
class QToolBar;

/// A window in the console's MDI area: an optional toolbar above one view. ZuCWinApp::ShowFrame() shows it.
///
/// Closing asks CanClose(), calls OnClose() and deletes the frame later. At shut-down the console asks every
/// frame's CanClose() and then deletes them all without OnClose().
class CBaseChildFrame : public QMdiSubWindow {
public:
    CBaseChildFrame();

    void SetIcon(const QIcon& icon) { setWindowIcon(icon); }

    /// Fills the frame below the toolbar. The frame owns it.
    void SetView(QWidget* view);

    /// Made on first use; its buttons show icon and text.
    QToolBar* ToolBar();

    /// Adds a toolbar button that drops a menu down, and returns that menu.
    QMenu* AddToolBarMenu(const QIcon& icon, const QString& text);

    /// Adds a menu that stands in the console's menu bar while this frame is the active one. The console has
    /// File, Tools, Window and Help of its own.
    QMenu* AddMenu(const QString& title);
    const QList<QMenu*>& Menus() const { return m_menus; }

    /// Shows the frame, restored if it was minimised, in front of the others.
    void ActivateFrame();

    /// False keeps the frame, and the console, open. It may ask the user.
    virtual bool CanClose() { return true; }

protected:
    /// The frame is being closed for good, by the user or by close().
    virtual void OnClose() {}

    void closeEvent(QCloseEvent* event) override;

private:
    QBoxLayout* m_layout;
    QToolBar* m_toolBar = nullptr;
    QList<QMenu*> m_menus;
};
