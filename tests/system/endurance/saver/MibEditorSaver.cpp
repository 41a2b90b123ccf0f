// A console whose MIB editor saves over and over, until it is killed.

#include "EditorSaves.h"

#include "core/Paths.h"
#include "support/EditorGestures.h"
#include "support/RunningConsole.h"
#include "support/TestEnvironment.h"
#include "support/Widgets.h"

#include <platform/registry/RegistryKey.h>
#include <zusnmp/MibTree.h>
#include <zusnmp/PadFrame.h>

#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The body of a program that saves in the MIB editor without end: it adds a numbered list to the
// device type and saves that, then toggles the lock of the compiled MIB and saves it under a
// second name. A restarted run takes the highest number left in the file plus one, or 1 when there
// is none, so the numbers stay free of gaps.
int NextGeneration(QTreeWidgetItem& lists)
{
    int last = 0;
    for (const QString& text : ChildTexts(lists)) {
        if (text.startsWith(EditorSaves::ListPrefix))
            last = std::max(last, text.mid(EditorSaves::ListPrefix.size()).toInt());
    }
    return last + 1;
}

} // namespace

TEST(MibEditor, SavesUntilItIsKilled)
{
    const QByteArray home = qgetenv(EditorSaves::HomeVariable);
    ASSERT_FALSE(home.isEmpty()) << "KilledConsole.WhileTheMibEditorSaves runs this program";
    // Set before the registry is closed, so that it opens again in this folder.
    qputenv("TARVENOR_HOME", home);
    Registry::Close();

    RunningConsole console;
    Trigger(console.Window(), "MIB Editor");
    CPadFrame& editor = *CPadFrame::OpenEditor();
    QTreeWidgetItem& deviceType = ItemAt(editor.GetRequestsTree(), {EditorSaves::RootText(EditorSaves::DeviceType)});
    QTreeWidgetItem& lists =
        ItemAt(editor.GetRequestsTree(), {EditorSaves::RootText(EditorSaves::DeviceType), "Lists"});
    QTreeWidgetItem& compiledMib = ItemAt(editor.GetMibTree(), {EditorSaves::RootText(EditorSaves::CompiledMib)});
    for (int generation = NextGeneration(lists);; ++generation) {
        ChooseOn(lists, "New List");
        TypeLabel(lists, EditorSaves::ListPrefix + QString::number(generation));
        ChooseOn(deviceType, "Save file");

        Select({&compiledMib});
        Trigger(editor, CMibTree::IsLocked(&compiledMib) ? "Unlock File" : "Lock File");
        // Queued before the command, which asks for the file name while it runs.
        Prompted().ChooseNext({CombinePath(GetCompiledDir(), EditorSaves::Copy)});
        Trigger(editor, "Save Compiled MIB As...");
        // A message, such as one about a failed save, ends the program with a failure.
        const QStringList messages = Prompted().TakeMessages();
        ASSERT_TRUE(messages.isEmpty()) << qPrintable(messages.join('\n'));
    }
}
