/*
 * Prepares the files and gestures that the editor tests share. SetUp writes two small compiled
 * MIBs and two empty device types into the requests folder and only then opens the editor, so its
 * panes list them. Tests find items by label or path through the current m_frame, so an item
 * reference taken before Reopen must be looked up again afterwards. New requests and drags go
 * through the menu, the label editor and the drop data instead of changing nodes directly.
 */
#include "EditorTest.h"

#include "core/Paths.h"
#include "editor/mib/RememberedItems.h"
#include "model/mibfiles/CompiledMibFile.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/mibmodel/TrapNode.h>
#include <platform/system/Files.h>

#include <QMimeData>

namespace {

// Returns the new child, so nested calls build a chain: Add(Add(root, "iso", 1), "org", 3) gives
// the node 1.3.
LTreeNode& Add(LTreeNode& parent, const QString& label, quint32 subId, MibType type = MibType::ObjectIdentifier)
{
    return parent.AddChild(ItemKind::Folder, {}, std::make_shared<CMibNode>(label, subId, type, MibAccess::ReadOnly));
}

void AddTrap(LTreeNode& parent, const QString& name, quint32 specific)
{
    auto trap = std::make_shared<CTrapNode>();
    trap->m_name = name;
    trap->m_specific = specific;
    trap->m_enterpriseOid = "1.3.4";
    parent.AddChild(ItemKind::Trap, {}, std::move(trap));
}

bool WriteSampleMib(const QString& path)
{
    LTreeNode root(ItemKind::CompiledMib, "Sample");
    LTreeNode& top = Add(Add(root, "iso", 1), "org", 3);
    LTreeNode& system = Add(top, "system", 1);
    Add(system, "sysDescr", 1, MibType::OctetString);
    Add(system, "sysUpTime", 3, MibType::TimeTicks);
    Add(system, "sysServices", 10, MibType::Integer);
    LTreeNode& interfaces = Add(Add(top, "ifTable", 2, MibType::Table), "ifEntry", 1, MibType::TableEntry);
    Add(interfaces, "ifDescr", 2, MibType::OctetString);
    Add(interfaces, "ifInOctets", 10, MibType::Counter);
    Add(Add(Add(top, "atTable", 3, MibType::Table), "atEntry", 1, MibType::TableEntry), "atIndex", 1, MibType::Integer);
    LTreeNode& events = Add(top, "events", 4);
    AddTrap(events, "linkDown", 2);
    AddTrap(events, "linkUp", 3);
    return WriteCompiledMib(root, path);
}

// Shares the numbers 1.3 and 1.3.1 with the other sample but labels 1.3 "organisation", so a merge
// shows whether nodes are matched by number or by label.
bool WriteOtherMib(const QString& path)
{
    LTreeNode root(ItemKind::CompiledMib, "Other");
    LTreeNode& top = Add(Add(root, "iso", 1), "organisation", 3);
    Add(Add(top, "system", 1), "sysName", 5, MibType::OctetString);
    Add(top, "private", 9, MibType::Integer);
    return WriteCompiledMib(root, path);
}

} // namespace

void EditorTest::SetUp()
{
    ASSERT_TRUE(Files::CreateFolderPath(Path("Model Device Types")));
    ASSERT_TRUE(WriteSampleMib(Path("Sample.mic")));
    ASSERT_TRUE(WriteOtherMib(Path("Other.mic")));
    ASSERT_TRUE(CMibTree::CreateEmptyRequestFile(Path("Router.mir")));
    ASSERT_TRUE(CMibTree::CreateEmptyRequestFile(Path("Switch.mir")));
    m_frame = &CPadFrame::ShowEditor();
}

void EditorTest::TearDown()
{
    // An assertion that fails in SetUp can leave m_frame null, so the open editor is asked for
    // instead. Deleting a null pointer does nothing.
    delete CPadFrame::OpenEditor();
}

void EditorTest::Reopen()
{
    ASSERT_TRUE(m_frame->close());
    DeliverEvents();
    m_frame = &CPadFrame::ShowEditor();
}

QString EditorTest::Path(const QString& name)
{
    return CombinePath(GetRequestsDir(), name);
}

QTreeWidgetItem& EditorTest::Mib(const QString& label, const QString& file) const
{
    return ObjectAt(ItemAt(m_frame->GetMibTree(), {file}), label);
}

QTreeWidgetItem& EditorTest::Request(const QString& path) const
{
    return ItemAt(m_frame->GetRequestsTree(), path.split('/'));
}

QTreeWidgetItem& EditorTest::Create(const QString& folder, const QString& entry, const QString& name) const
{
    ChooseOn(Request(folder), entry);
    // The item passed here only leads to the tree whose label editor is open; the name goes to the
    // new entry, not to the folder.
    TypeLabel(Request(folder), name);
    return Request(folder + '/' + name);
}

bool EditorTest::Drag(const QList<Item*>& items, Item& target)
{
    BeginDrag(items);
    return DropOn(target, *RememberedItems::CreateDragData());
}

bool EditorTest::IsModified(const QString& deviceType) const
{
    return CMibTree::Data<CRootNode>(&Request(deviceType))->m_modified;
}
