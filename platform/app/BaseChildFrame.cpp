#include <platform/app/BaseChildFrame.h>

#include <QBoxLayout>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

CBaseChildFrame::CBaseChildFrame() : m_layout(new QVBoxLayout)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_layout->setContentsMargins({});
    m_layout->setSpacing(0);
    auto* client = new QWidget;
    client->setLayout(m_layout);
    setWidget(client);
}

void CBaseChildFrame::SetView(QWidget* view)
{
    m_layout->addWidget(view, 1);
    widget()->setFocusProxy(view);
}

QToolBar* CBaseChildFrame::ToolBar()
{
    if (!m_toolBar) {
        m_toolBar = new QToolBar;
        m_toolBar->setObjectName("frameToolBar");
        m_toolBar->setIconSize({16, 16});
        m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_layout->insertWidget(0, m_toolBar);
    }
    return m_toolBar;
}

QMenu* CBaseChildFrame::AddToolBarMenu(const QIcon& icon, const QString& text)
{
    auto* menu = new QMenu(text, ToolBar());
    menu->setIcon(icon);
    m_toolBar->addAction(menu->menuAction());
    static_cast<QToolButton*>(m_toolBar->widgetForAction(menu->menuAction()))->setPopupMode(QToolButton::InstantPopup);
    return menu;
}

QMenu* CBaseChildFrame::AddMenu(const QString& title)
{
    return m_menus.emplace_back(new QMenu(title, this));
}

void CBaseChildFrame::ActivateFrame()
{
    if (isMinimized())
        showNormal();
    else
        show();
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
}

void CBaseChildFrame::closeEvent(QCloseEvent* event)
{
    if (!CanClose()) {
        event->ignore();
        return;
    }
    OnClose();
    QMdiSubWindow::closeEvent(event);
}
