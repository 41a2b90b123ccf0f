/*
 * Prepares a form designer for tests: it loads a stock MIB tree, finds a form request in it and
 * opens an editing frame on an empty form. Tests reach the placed controls through Controls, Top
 * and Control, send keys with Press, and read in saves how often the document asked to be saved.
 * The members depend on each other, so their order of declaration is the order of setup.
 */
#pragma once

#include "editor/mib/RememberedItems.h"
#include "model/forms/FormNode.h"
#include "support/FormGestures.h"
#include "support/StockData.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"

#include <platform/app/Settings.h>
#include <zusnmp/MibTree.h>

#include <QTest>

#include <gtest/gtest.h>

/// An empty designer on the stock "Interface" form request, which lends its objects and expressions. Snapping is off.
class DesignerTest : public testing::Test {
protected:
    DesignerTest()
    {
        QObject::connect(&frame.Document(), &CEditFormDoc::SaveRequested, &frame, [this] { ++saves; });
        frame.show();
    }

    // Static, because it runs in a member initializer while the frame does not exist yet. The
    // requests must be loaded before the path lookup can find one.
    static QTreeWidgetItem* LoadForm(CMibTree& tree)
    {
        tree.SetSide(TreeSide::DeviceTypes);
        QTreeWidgetItem* root = tree.LoadMirFile(nullptr, InstallStockFile("RFC1213.MIR"));
        tree.LoadAllRequests(root);
        return CMibTree::GetRequestByPath(root, "Forms/Interface");
    }

    CCtrlRectTrackerList& Controls() { return frame.Document().Controls(); }
    // The last control in the list; at least one must exist.
    CCtrlRectTracker& Top() { return *Controls().back(); }

    // Returns the first match in list order, and throws so that a missing control fails the test
    // instead of yielding a null reference.
    CCtrlRectTracker& Control(ControlKind kind)
    {
        for (const auto& control : Controls()) {
            if (control->m_kind == kind)
                return *control;
        }
        throw std::runtime_error("no control of that kind");
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&Surface(frame), key, modifiers); }

    // Exists for its initializer, which switches snapping off before the frame below is built.
    const bool snapIsOff = Settings::SnapToGrid.Set(false);
    CMibTree tree;
    QTreeWidgetItem* item = LoadForm(tree);
    RememberedItems remembered;
    CEditFormFrame frame{"Interface", CFormNode(), tree, item, remembered};
    int saves = 0;
};
