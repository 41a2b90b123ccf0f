// What a new user finds to start from in the MIB editor.

#include "support/DeviceTypeGestures.h"
#include "support/RunningConsole.h"

#include <QTabWidget>

namespace {

// The page has to be made current first, because the tree is looked up in currentWidget(). It
// stays current after the call, and later steps rely on that.
QStringList ModelsOnPage(QTabWidget& tabs, int page)
{
    tabs.setCurrentIndex(page);
    QStringList names;
    for (const QStringList& row : Rows(Find<QTreeWidget>(*tabs.currentWidget())))
        names << row.value(0);
    return names;
}

TEST(ModelFiles, TheStockFilesCanBeAddedAtTheFirstStart)
{
    RunningConsole console;
    Trigger(console.Window(), "MIB Editor");
    Select({&RequestItem("RFC1213")});
    OnNextDialog([](QWidget& sheet) {
        auto& tabs = Find<QTabWidget>(sheet);
        EXPECT_EQ(ModelsOnPage(tabs, 0), QStringList{"rfc1213"});
        EXPECT_EQ(ModelsOnPage(tabs, 1), (QStringList{"RFC1213", "Standard (RFC1213)"}));
        // The second ModelsOnPage call left page 1 in front, so this is the tree that lists the
        // stock files, and "addAs" below is typed on the same page.
        auto& models = Find<QTreeWidget>(*tabs.currentWidget());
        models.setCurrentItem(&ItemAt(models, {"Standard (RFC1213)"}));
        Type(*tabs.currentWidget(), "addAs", "Mine");
        Screenshot(sheet, "add-model-first-start");
        Click(*tabs.currentWidget(), "Add");
        Click(sheet, "Close");
    });
    Trigger(Editor(), "Add Model MIB/Request Files...");
    EXPECT_TRUE(Prompted().TakeMessages().isEmpty());
    EXPECT_FALSE(CMibTree::IsLocked(&RequestItem("Mine")));
    // The type must arrive with its content and not just its name: six children under the new
    // root.
    EXPECT_EQ(ChildTexts(RequestItem("Mine")).size(), 6);
}

} // namespace
