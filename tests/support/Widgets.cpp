/*
 * Works widgets the way a user would and reads back what they show. Helpers look controls up by
 * object name or visible text and throw when there is none. Modal dialogs and menus block their
 * opener, so OnNextDialog() or OnNextMenu() must be called before the step that opens one.
 * WindowScript then polls from a timer, which also fires inside the window's own event loop, and
 * hands the window to the queued function.
 */
#include "support/Widgets.h"

#include "support/Waiting.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/system/HelpWindow.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <deque>

using namespace std::chrono_literals;

namespace {

// Being noreturn, it can end functions that must return a value or a reference.
[[noreturn]] void Fail(const char* what, const QString& name)
{
    throw std::runtime_error(what + name.toStdString());
}

template <typename T>
bool IsCalled(const T& control, const QString& nameOrText)
{
    // Drops mnemonic marks and whatever follows a tab, so "&Open\tCtrl+O" is found as "Open".
    return control.objectName() == nameOrText || control.text().remove('&').section('\t', 0, 0) == nameOrText;
}

QAction* FindEnabledAction(const QList<QAction*>& actions, const QString& nameOrText)
{
    for (QAction* action : actions) {
        if (!action->isEnabled())
            continue;
        // An action with a submenu is searched and never returned itself. The entries of a
        // disabled submenu are passed over with it.
        if (QMenu* menu = action->menu()) {
            if (QAction* found = FindEnabledAction(menu->actions(), nameOrText))
                return found;
        } else if (IsCalled(*action, nameOrText)) {
            return action;
        }
    }
    return nullptr;
}

/// Hands the modal dialogs and the menus, as they open, to the functions that wait for them.
class WindowScript {
public:
    using Use = std::function<void(QWidget&)>;

    static WindowScript& Instance()
    {
        static WindowScript script;
        return script;
    }

    void Expect(std::deque<Use>& queue, Use use)
    {
        // What a dialog's own user expects comes before what was queued behind that dialog.
        const auto queuedOutside = &queue == &dialogs ? m_dialogsQueuedOutside : 0;
        // Example: with A and B queued, serving A leaves one dialog queued outside. If A's
        // function expects C and then D, each goes in before the last entry, giving C, D, B. The
        // minimum keeps the position in range when nested dialogs have already used up the outer
        // entries.
        queue.insert(queue.end() - static_cast<qsizetype>(std::min(queuedOutside, queue.size())), std::move(use));
        LookSoon();
    }

    std::deque<Use> dialogs;
    std::deque<Use> menus;

private:
    void LookSoon()
    {
        // At most one timer is pending, however often this is called.
        if (std::exchange(m_looking, true))
            return;
        QTimer::singleShot(2ms, qApp, [this] {
            m_looking = false;
            Look();
        });
    }

    void Look()
    {
        if (dialogs.empty() && menus.empty())
            return;
        // Arms the next look before serving, because the function served may itself block in a
        // nested dialog that needs the timer to go on.
        LookSoon();
        // A popup can be open above a modal dialog, so menus are tried first.
        if (!Serve(menus, QApplication::activePopupWidget()))
            Serve(dialogs, QApplication::activeModalWidget());
    }

    bool Serve(std::deque<Use>& queue, const QPointer<QWidget>& window)
    {
        // A window already being worked stays active during nested looks and must not be given to
        // the next function in the queue.
        if (queue.empty() || !window || m_inUse.contains(window))
            return false;
        // Taken off the queue before the call, since the function may add entries or cause further
        // ones to be served.
        const Use use = std::move(queue.front());
        queue.pop_front();
        // While a menu is served this is 0, so dialogs expected there go to the end of the queue.
        const size_t outerQueued = std::exchange(m_dialogsQueuedOutside, &queue == &dialogs ? dialogs.size() : 0);
        m_inUse << window;
        try {
            use(*window);
        } catch (const std::exception& error) {
            // The exception must not pass through Qt's event loop, so it becomes a test failure
            // here.
            ADD_FAILURE() << error.what();
        }
        // Nested calls finish before the outer one, so the last entry is this window's.
        m_inUse.removeLast();
        m_dialogsQueuedOutside = outerQueued;
        // Closing a window left open lets its exec() return. The QPointer is null if the function
        // had it deleted.
        if (window && window->isVisible())
            window->close();
        return true;
    }

    QList<QPointer<QWidget>> m_inUse;
    size_t m_dialogsQueuedOutside = 0;
    bool m_looking = false;
};

} // namespace

void Click(const QWidget& parent, const QString& nameOrText)
{
    QList<QAbstractButton*> buttons = parent.findChildren<QAbstractButton*>();
    // Visible buttons come first, so one on a hidden page is clicked only when no visible button
    // matches.
    std::ranges::stable_partition(buttons, [&parent](const QWidget* button) { return button->isVisibleTo(&parent); });
    for (QAbstractButton* button : buttons) {
        if (button->isEnabled() && IsCalled(*button, nameOrText))
            return button->click();
    }
    Fail("no enabled button: ", nameOrText);
}

void Trigger(const QWidget& parent, const QString& nameOrText)
{
    QAction* action = FindEnabledAction(parent.actions() + parent.findChildren<QAction*>(), nameOrText);
    if (!action)
        Fail("no enabled action: ", nameOrText);
    action->trigger();
}

std::tuple<bool, bool, bool> StartAndStopLook(const QWidget& window)
{
    // Unlike Trigger(), this finds disabled actions too, as the state of Stop is part of the
    // answer.
    const auto command = [&](const QString& text) -> const QAction& {
        for (const QAction* action : window.findChildren<QAction*>()) {
            if (IsCalled(*action, text))
                return *action;
        }
        Fail("no command: ", text);
    };
    const QAction& stop = command("Stop");
    return {command("Start").isChecked(), stop.isChecked(), stop.isEnabled()};
}

void Type(const QWidget& parent, const QString& name, const QString& text)
{
    QWidget& field = Find<QWidget>(parent, name);
    // A spin box or an editable combo box holds its line edit as a child.
    auto* edit = field.inherits("QLineEdit") ? static_cast<QLineEdit*>(&field) : field.findChild<QLineEdit*>();
    if (!edit || !edit->isEnabled() || edit->isReadOnly())
        Fail("cannot type into: ", name);
    edit->selectAll();
    // The keys go to the field itself and not to the inner edit, so that a spin box or combo box
    // handles them as it does real typing.
    QTest::keyClick(&field, Qt::Key_Delete);
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, character, Qt::NoModifier);
}

QString LabelOf(const QWidget& parent, const QString& name)
{
    const auto& field = Find<QWidget>(parent, name);
    for (const QLabel* label : parent.findChildren<QLabel*>()) {
        if (label->buddy() == &field)
            return label->text();
    }
    throw std::runtime_error("no label names " + name.toStdString());
}

QList<QStringList> Rows(const QTreeWidget& list)
{
    QList<QStringList> rows(list.topLevelItemCount());
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < list.columnCount(); ++column)
            rows[row] << list.topLevelItem(row)->text(column);
    }
    return rows;
}

QList<QStringList> Rows(const QTreeView& list)
{
    const QAbstractItemModel& model = *list.model();
    QList<QStringList> rows(model.rowCount());
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column)
            rows[row] << model.index(row, column).data().toString();
    }
    return rows;
}

QTreeWidgetItem& ItemAt(QTreeWidget& tree, const QStringList& path)
{
    QTreeWidgetItem* item = tree.invisibleRootItem();
    for (const QString& text : path) {
        // Expanded before the search, so that children added in response to the expansion are
        // found. The last item of the path is not expanded.
        item->setExpanded(true);
        int index = 0;
        while (index < item->childCount() && item->child(index)->text(0) != text)
            ++index;
        // When no text matched, index equals childCount() and child() gives null.
        item = item->child(index);
        if (!item)
            Fail("no such item: ", text);
    }
    return *item;
}

QString GuideSectionText(int topic)
{
    HelpWindow& guide = HelpWindow::Open(topic);
    const QTextDocument& document = *Find<QTextBrowser>(guide).document();
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Blocks are skipped until the heading equal to Section(), then collected up to the next
        // heading of whatever level. Without such a heading the text is empty.
        const bool isHeading = block.blockFormat().headingLevel() > 0;
        if (isHeading && !lines.isEmpty())
            break;
        if (!lines.isEmpty() || (isHeading && block.text() == guide.Section()))
            lines << block.text();
    }
    guide.close();
    return lines.join('\n');
}

void DoubleClickLastRow(QTreeView& list, const QString& containing)
{
    DeliverEvents();
    const QModelIndexList matches =
        list.model()->match(list.model()->index(0, 0), Qt::DisplayRole, containing, -1, Qt::MatchContains);
    ASSERT_FALSE(matches.isEmpty()) << "no row contains " << containing.toStdString();
    const QModelIndex row = matches.last();
    // visualRect() gives viewport coordinates, so the row must be scrolled into view for the
    // clicks to land on it.
    list.scrollTo(row);
    const QPoint position = list.visualRect(row).topLeft() + QPoint(5, 5);
    // The view treats a double-click as a plain press unless the same cell was pressed before it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, position);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, position);
}

void OnNextDialog(std::function<void(QWidget&)> use)
{
    WindowScript::Instance().Expect(WindowScript::Instance().dialogs, std::move(use));
}

void OnNextMenu(std::function<void(QMenu&)> use)
{
    // A popup that is no QMenu makes the cast throw, which Serve() reports as a failure.
    WindowScript::Instance().Expect(WindowScript::Instance().menus,
                                    [use = std::move(use)](QWidget& menu) { use(dynamic_cast<QMenu&>(menu)); });
}

void ChooseFromNextMenu(const QString& nameOrText)
{
    OnNextMenu([nameOrText](QMenu& menu) {
        QAction* action = FindEnabledAction(menu.actions(), nameOrText);
        if (!action)
            Fail("no enabled menu entry: ", nameOrText);
        // Through the keyboard, so that exec() returns the action.
        if (!menu.actions().contains(action))
            menu.addAction(action);
        // Only an action of this very menu can be made active, hence the adding of one found in a
        // submenu.
        menu.setActiveAction(action);
        QTest::keyClick(&menu, Qt::Key_Return);
    });
}

QStringList TabStops(QWidget& start)
{
    QStringList stops;
    // The focus chain is a ring, so the walk ends on returning to `start`, which is not listed.
    for (QWidget* next = start.nextInFocusChain(); next != &start; next = next->nextInFocusChain()) {
        // Tab passes over a widget that hands its focus on, as it does.
        if (!(next->focusPolicy() & Qt::TabFocus) || next->focusProxy() || !next->isVisibleTo(start.window()) ||
            !next->isEnabled())
            continue;
        const auto* button = qobject_cast<const QAbstractButton*>(next);
        stops << (button && next->objectName().isEmpty() ? button->text().remove('&') : next->objectName());
    }
    return stops;
}

void Screenshot(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("ZUSNMP_SCREENSHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        widget.grab().save(folder + '/' + name + ".png");
}

void CheckNoWindowIsExpected()
{
    // The exchange empties the queue, so a leftover expectation fails this test and does not reach
    // the next.
    EXPECT_TRUE(std::exchange(WindowScript::Instance().dialogs, {}).empty()) << "an expected dialog never opened";
    EXPECT_TRUE(std::exchange(WindowScript::Instance().menus, {}).empty()) << "an expected menu never opened";
}

MainWindowStandIn::MainWindowStandIn()
{
    ZuCWinApp::Get().Attach({.mainWindow = this});
}

MainWindowStandIn::~MainWindowStandIn()
{
    ZuCWinApp::Get().Detach();
}
