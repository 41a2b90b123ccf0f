#pragma once

#include <QAction>
#include <QWidget>

#include <functional>
#include <stdexcept>
#include <tuple>

class QMenu;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

/// The descendant of that type and object name (any name when empty), or null. It needs no Q_OBJECT.
template <typename T>
T* FindOptional(const QObject& parent, const QString& name = {})
{
    for (QObject* child : parent.findChildren<QObject*>(name)) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    }
    return nullptr;
}

/// The same, but its absence ends the test.
template <typename T>
T& Find(const QObject& parent, const QString& name = {})
{
    if (T* found = FindOptional<T>(parent, name))
        return *found;
    throw std::runtime_error("no such child: " + name.toStdString());
}

/// Clicks the enabled button with that object name or text ("OK", "Next >"; without '&').
void Click(const QWidget& parent, const QString& nameOrText);

/// Triggers the enabled action with that object name or text, of the widget, its descendants or its submenus.
void Trigger(const QWidget& parent, const QString& nameOrText);

/// How the window's "Start" and "Stop" commands look: whether Start is pressed, whether Stop is, and whether Stop is
/// offered. Their absence ends the test.
std::tuple<bool, bool, bool> StartAndStopLook(const QWidget& window);

/// Replaces the text of a line edit, spin box or editable combo box by typing.
void Type(const QWidget& parent, const QString& name, const QString& text);

/// The text of the label that names the field with that object name. Its absence ends the test.
QString LabelOf(const QWidget& parent, const QString& name);

/// The cells of the top-level rows.
QList<QStringList> Rows(const QTreeWidget& list);
QList<QStringList> Rows(const QTreeView& list);

/// The item reached through these texts, expanding on the way. Its absence ends the test.
QTreeWidgetItem& ItemAt(QTreeWidget& tree, const QStringList& path);

/// Double-clicks the last row whose first column contains that text (any row when empty), after the events that
/// were posted so far. The absence of such a row fails the test.
void DoubleClickLastRow(QTreeView& list, const QString& containing = {});

/// Has `use` work the next modal dialog that opens, as its user would. Calls queue up, and may nest. A
/// dialog that `use` leaves open is cancelled; the test fails if none opens.
void OnNextDialog(std::function<void(QWidget&)> use);

/// The same for the next popup menu.
void OnNextMenu(std::function<void(QMenu&)> use);

/// Chooses an entry of the next popup menu.
void ChooseFromNextMenu(const QString& nameOrText);

/// The widgets that Tab reaches in turn after `start`, until it comes back: by object name, or by text for a button.
QStringList TabStops(QWidget& start);

/// The text of the user guide's section of that topic, as its window shows it, from its heading to the next one.
QString GuideSectionText(int topic);

/// Saves a picture of the widget as $ZUSNMP_SCREENSHOTS/<name>.png when that variable is set.
void Screenshot(QWidget& widget, const QString& name);

/// For main(): fails the test if a dialog or menu is still expected.
void CheckNoWindowIsExpected();

/// Stands where the console's main window would, receiving what the module posts to it, for as long as it lives.
class MainWindowStandIn : public QWidget {
public:
    MainWindowStandIn();
    ~MainWindowStandIn() override;
};
