#pragma once

#include "editor/mib/RememberedItems.h"
#include "support/EditorGestures.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <zusnmp/MibTree.h>
#include <zusnmp/PadFrame.h>

#include <QMimeData>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

// How a user gets from a MIB source to a device type, in the MIB editor that is open.

inline CPadFrame& Editor()
{
    return *CPadFrame::OpenEditor();
}

/// "Lab/Lists/Place"
inline QTreeWidgetItem& RequestItem(const QString& path)
{
    return ItemAt(Editor().GetRequestsTree(), path.split('/'));
}

enum class DefaultRequests { None, Added };

/// Runs the wizard, which leaves a compiled MIB and a device type of that name.
inline void CompileInWizard(const QString& name, const QByteArray& source, DefaultRequests requests)
{
    WriteFile(ScratchPath(name + ".mib"), source);
    Prompted().ChooseNext({ScratchPath(name + ".mib")});
    OnNextDialog([&](QWidget& wizard) {
        Click(wizard, "Add...");
        Click(wizard, "Next >");
        Type(wizard, "compiledMibName", name);
        Click(wizard, "Next >");
        ASSERT_TRUE(WaitUntil([&] { return Find<QPlainTextEdit>(wizard, "log").isVisible(); }));
        Click(wizard, "Next >");
        if (requests == DefaultRequests::None)
            Click(wizard, "addDefaultRequests");
        Click(wizard, "Finish");
    });
    Trigger(Editor(), "Compile");
}

/// Drags objects or traps onto an item, from the compiled MIB that has the name of the item's device type.
inline void DragObjectsTo(const QString& path, const QStringList& labels)
{
    QList<QTreeWidgetItem*> objects;
    for (const QString& label : labels)
        objects << &ObjectAt(ItemAt(Editor().GetMibTree(), {path.section('/', 0, 0)}), label);
    BeginDrag(objects);
    EXPECT_TRUE(DropOn(RequestItem(path), *RememberedItems::CreateDragData()));
}

/// Through the Tools menu, whose entry is named after the selected folder.
inline void NewRequest(const QString& folder, const QString& entry, const QString& name)
{
    Select({&RequestItem(folder)});
    Trigger(Editor(), entry);
    TypeLabel(RequestItem(folder), name);
}

inline void SaveDeviceType(const QString& name)
{
    Select({&RequestItem(name)});
    Trigger(Editor(), "Save Device Type");
}
