#pragma once

#include "editor/forms/EditFormFrame.h"
#include "editor/forms/FormDesigner.h"
#include "support/Widgets.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QWizard>

// What a user does in the forms designer.

inline FormDesigner& Surface(const CEditFormFrame& frame)
{
    return Find<FormDesigner>(frame);
}

inline void SendMouse(QWidget& widget, QEvent::Type type, const QPoint& point, Qt::KeyboardModifiers modifiers = {})
{
    QMouseEvent event(type, point, widget.mapToGlobal(point), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(&widget, &event);
}

inline void DragOn(const CEditFormFrame& frame, const QPoint& from, const QPoint& to, Qt::KeyboardModifiers keys = {})
{
    SendMouse(Surface(frame), QEvent::MouseButtonPress, from, keys);
    SendMouse(Surface(frame), QEvent::MouseMove, to, keys);
    SendMouse(Surface(frame), QEvent::MouseButtonRelease, to, keys);
}

inline void ClickOn(const CEditFormFrame& frame, const QPoint& point, Qt::KeyboardModifiers keys = {})
{
    DragOn(frame, point, point, keys);
}

/// Chooses a tool of the palette and clicks so that the new control begins at `topLeft`.
inline void Place(const CEditFormFrame& frame, const QString& tool, const QPoint& topLeft)
{
    Trigger(frame, tool);
    ClickOn(frame, topLeft + QPoint(16, 10));
}

/// Double-clicks a control and has `use` work its properties, which are then confirmed unless it has closed them.
inline void EditProperties(const CEditFormFrame& frame, const QPoint& point, const std::function<void(QWidget&)>& use)
{
    OnNextDialog([&](QWidget& sheet) {
        use(sheet);
        if (sheet.isVisible())
            Click(sheet, "OK");
    });
    ClickOn(frame, point);
    SendMouse(Surface(frame), QEvent::MouseButtonDblClick, point);
}

/// Works the "Displayed Value" wizard of a control's page; `index` is for the expression's first index variable.
inline void SetExpression(QWidget& sheet, const QString& name, const QString& index = {})
{
    OnNextDialog([&](QWidget& wizard) {
        auto& tree = Find<QTreeWidget>(*dynamic_cast<QWizard&>(wizard).currentPage());
        tree.setCurrentItem(&ItemAt(tree, {"This Device Type Expressions", name}));
        Click(wizard, "Next >");
        if (!index.isEmpty())
            Type(wizard, "value", index);
        Click(wizard, "Finish");
    });
    Click(sheet, "Set Expression...");
}

/// Gives an enumerated bitmap's page a picture for each value; the first pair is for its default entry.
inline void SetPictures(QWidget& sheet, const QList<std::pair<QString, QString>>& pictures)
{
    OnNextDialog([&](QWidget& dialog) {
        for (const auto& [value, file] : pictures) {
            if (!value.isEmpty()) {
                Click(dialog, "Add new");
                Type(dialog, "value", value);
            }
            Type(dialog, "bitmap", file);
        }
        Screenshot(dialog, "form-ranges");
        Click(dialog, "OK");
    });
    Click(sheet, "Edit Values/Ranges...");
}
