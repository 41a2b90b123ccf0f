#pragma once

#include "model/mibfiles/DeviceTypeFile.h"
#include "model/mibfiles/RequestFiles.h"
#include "support/RequestObjects.h"
#include "support/RunningConsole.h"
#include "support/ScriptedAgent.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <platform/app/Settings.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/widgets/ReportList.h>
#include <zusnmp/ListRequestView.h>
#include <zusnmp/MibTree.h>
#include <zusnmp/PadFrame.h>

#include <gtest/gtest.h>

/// A console with the device "Lab", behind which stands a scripted agent. Its type, "Rig", has the requests that the
/// test adds to the folders before it opens the device.
class ScriptedDeviceTest : public testing::Test {
protected:
    ScriptedDeviceTest() { Settings::SnmpRetries.Set(0); }

    CAgentFrame& Open(const QString& name = "Lab")
    {
        if (!std::exchange(m_typeWritten, true) && !WriteDeviceType(type, GetFullRequestFilePath("Rig")))
            throw std::runtime_error("the device type was not written");
        return console.OpenDevice(name);
    }

    CListRequestView& RunRequest(const QString& path, const QString& name = "Lab")
    {
        Open(name);
        return dynamic_cast<CListRequestView&>(console.RunRequest(name, path));
    }

    /// The rows of a list or table, once it has been read.
    static QList<QStringList> Result(const CListRequestView& view)
    {
        EXPECT_TRUE(WaitUntil([&] { return !view.IsRunning(); }));
        return Rows(view.GetListCtrl());
    }

    qsizetype CountEvents(const QString& part) { return console.Events().filter(part).size(); }

    /// The root of "Rig" in the MIB editor, which has read all of it.
    QTreeWidgetItem* LoadTypeInEditor()
    {
        Open();
        CMibTree& tree = CPadFrame::ShowEditor().GetRequestsTree();
        const QString path = GetFullRequestFilePath("Rig");
        QTreeWidgetItem* root = tree.FindRequestFileRoot(path);
        if (!root)
            root = tree.LoadMirFile(nullptr, path);
        return root && tree.LoadAllRequests(root) ? root : nullptr;
    }

    ScriptedAgent agent;
    RunningConsole console{agent.Port()};
    CAgentNode& device = console.AddDevice("Lab", "Rig");

    LTreeNode type{ItemKind::DeviceType, "Rig", std::make_shared<CRootNode>()};
    LTreeNode& lists = type.AddChild(ItemKind::ListsFolder, "Lists");
    LTreeNode& tables = type.AddChild(ItemKind::TablesFolder, "Tables");
    LTreeNode& charts = type.AddChild(ItemKind::ChartsFolder, "Charts");
    LTreeNode& traps = type.AddChild(ItemKind::TrapsFolder, "Traps");
    LTreeNode& expressions = type.AddChild(ItemKind::ExpressionsFolder, "Expressions");

private:
    bool m_typeWritten = false;
};
