#pragma once

#include "support/EditorGestures.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <zusnmp/MibTree.h>
#include <zusnmp/PadFrame.h>
#include <zusnmp/PadView.h>

#include <gtest/gtest.h>

/// An open editor on the compiled MIBs "Sample" and "Other" and the empty device types "Router" and "Switch".
class EditorTest : public testing::Test {
protected:
    using Item = QTreeWidgetItem;

    void SetUp() override;
    void TearDown() override;

    /// Closes the editor, which must have nothing to ask, and opens a new one.
    void Reopen();

    static QString Path(const QString& name);

    Item& Mib(const QString& label, const QString& file = "Sample") const;

    /// "Router/Lists/Status"
    Item& Request(const QString& path) const;

    /// Chooses "New List" or the like on a folder, and types the name.
    Item& Create(const QString& folder, const QString& entry, const QString& name) const;

    static bool Drag(const QList<Item*>& items, Item& target);
    void Save(const QString& deviceType) const { ChooseOn(Request(deviceType), "Save file"); }
    bool IsModified(const QString& deviceType) const;

    CPadFrame* m_frame = nullptr;
};
