/*
 * Checks the small helpers for paths, names, dates, fonts and icons, and then the shared dialogs,
 * the help window and the property sheet. The helpers are called directly with texts chosen for
 * their edge cases. The windows are worked through their widgets, and a dialog often stays open
 * over several attempts, so later steps depend on the state that earlier ones left.
 */
#include "core/Dates.h"
#include "core/NameRules.h"
#include "core/Paths.h"
#include "core/StringLists.h"
#include "support/TestEnvironment.h"
#include "support/Widgets.h"
#include "ui/LogFont.h"
#include "ui/PngImageList.h"
#include "ui/dialogs/SaveMirAsDlg.h"
#include "ui/dialogs/YesNoDlg.h"

#include <platform/system/HelpWindow.h>
#include <platform/widgets/PropertySheet.h>

#include <QLineEdit>
#include <QTabBar>
#include <QTextBlock>
#include <QTextBrowser>

#include <algorithm>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

TEST(Paths, AreJoinedAndSplit)
{
    // Exactly one slash joins the parts and backslashes become slashes. An empty folder adds no
    // slash, which would make the path absolute.
    EXPECT_EQ(CombinePath("/logs", "\\a/b.CHT"), "/logs/a/b.CHT");
    EXPECT_EQ(CombinePath("", "x"), "x");
    EXPECT_EQ(GetFolderOfPath("/logs\\a/b"), "/logs/a");
    EXPECT_EQ(GetFolderOfPath("b"), "");

    const struct {
        const char* name;
        // In a relative text only a forward slash divides, so the backslash stays in the file
        // part. In an absolute one the file is the first part whose whole extension fits in either
        // case: x.mirror is passed over, Router.MIR is taken, and the later b.mir belongs to the
        // place.
        QString text, file, place;
    } cases[] = {
        {"a relative text, at its first slash", "Vendor\\Router/A/B", "Vendor\\Router", "A/B"},
        {"a relative text without a place", "Router", "Router", ""},
        {"an absolute text, after its first file", "/x.mirror/Router.MIR/A/b.mir", "/x.mirror/Router.MIR", "A/b.mir"},
        {"an absolute text without a place", "/x/rfc.mic", "/x/rfc.mic", ""},
    };
    for (const auto& [name, text, file, place] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(SplitFileAndPlace(text).file, file);
        EXPECT_EQ(SplitFileAndPlace(text).place, place);
    }
}

TEST(Names, FromOutsideAreMadeValidAndUnique)
{
    // The leading space goes, the slash and the line break become underscores, and the result is
    // cut to 30 characters: 8 of the start and 22 of the 40 letters.
    EXPECT_EQ(ToValidName(" ../core\n" + QString(40, 'x')), ".._core_" + QString(22, 'x'));
    // Case counts here, so chart3 does not block Chart3. Numbering starts at 2, as Chart1 is free
    // and still not chosen.
    EXPECT_EQ(MakeUniqueName({"Chart", "Chart2", "chart3"}, "Chart"), "Chart3");
}

TEST(Names, NumbersAddressesAndTextsSortInOneOrder)
{
    // With 25 digits this number fits no 64-bit integer, yet it must sort behind 100 as a number.
    const QString huge(25, '9');
    const QStringList names{"10",    "9",  "127.0.0.7", "127.0.0.71", "007", "7",     "alpha",
                            "Alpha", "#2", "3com",      "100",        huge,  "3 - x", "12 - ifInErrors"};
    const auto equivalent = [](const QString& a, const QString& b) {
        return !NameSortsBefore(a, b) && !NameSortsBefore(b, a);
    };
    // Sorting algorithms require that both "before" and "equivalent" carry over from a and b, and
    // b and c, to a and c. With 14 names, 2744 triples are tried, which catches a cycle among
    // numbers, addresses and texts that one sorted list could hide.
    for (const QString& a : names) {
        for (const QString& b : names) {
            for (const QString& c : names) {
                const QString triple = a + ", " + b + ", " + c;
                EXPECT_FALSE(NameSortsBefore(a, b) && NameSortsBefore(b, c) && !NameSortsBefore(a, c))
                    << qPrintable(triple);
                EXPECT_FALSE(equivalent(a, b) && equivalent(b, c) && !equivalent(a, c)) << qPrintable(triple);
            }
        }
    }
    // A MIB item sorts as its number, and names that are otherwise equal as texts, whichever came first.
    const QStringList order{"3 - x", "007", "7",         "9",          "10",   "12 - ifInErrors", "100",
                            huge,    "#2",  "127.0.0.7", "127.0.0.71", "3com", "Alpha",           "alpha"};
    // A stable sort leaves equivalent names in their incoming order. Getting the same result from
    // both directions therefore shows that no two of these names are equivalent, not even 007 and
    // 7.
    for (const bool reversed : {false, true}) {
        QStringList sorted = names;
        if (reversed)
            std::ranges::reverse(sorted);
        std::ranges::stable_sort(sorted, NameSortsBefore);
        EXPECT_EQ(sorted, order) << (reversed ? "reversed" : "as listed");
    }
}

TEST(Dates, NameLogsAndTimesOfDay)
{
    EXPECT_EQ(FormatMonthName("2009-03"), "Mar-2009");
    EXPECT_EQ(FormatDayName("2009-03-07"), "07-Mar-2009");
    // A text without a day comes back unchanged, whereas one with the impossible month 13 gives no
    // result.
    EXPECT_EQ(FormatDayName("2009-03"), "2009-03");
    EXPECT_FALSE(FormatDayName("2009-13-07"));
    // This is midnight in local time, so the expected seconds hold in the time zone of the
    // machine. One second earlier is the last second of the day before.
    const auto midnight = static_cast<quint32>(QDate(2026, 1, 5).startOfDay().toSecsSinceEpoch());
    EXPECT_EQ(GetSecondsOfDay(midnight), 0);
    EXPECT_EQ(GetSecondsOfDay(midnight - 1), SecondsPerDay - 1);
}

TEST(LogFont, HasItsTextForm)
{
    const QString text = "13,0,0,0,200,0,0,0,0,0,0,0,34,MS Shell Dlg";
    EXPECT_EQ(LogFontToString(CreateDefaultDialogFont()), text);
    EXPECT_EQ(StringToLogFont(text), CreateDefaultDialogFont());
    // Thirteen numbers without the font name are refused, and so is a first field that is not a
    // number.
    EXPECT_FALSE(StringToLogFont(text.section(',', 0, 12)));
    EXPECT_FALSE(StringToLogFont("x" + text));
}

TEST(ImageStrips, NameOnlyIconsThatExist)
{
    const QFileInfoList strips = QDir(":/strips").entryInfoList();
    // Without this check an empty folder would let the loop pass with nothing examined.
    ASSERT_FALSE(strips.isEmpty());
    for (const QFileInfo& strip : strips) {
        const QList<QIcon> images = LoadPngImageList(strip.baseName().toInt());
        for (int index = 0; index < images.size(); ++index)
            EXPECT_FALSE(images[index].pixmap(16).isNull()) << strip.baseName().toStdString() << ", image " << index;
    }
}

TEST(SharedDialogs, ANewDeviceTypeNameIsChecked)
{
    WriteFile(GetRequestsDir() + "/Taken.MIR", "");
    CSaveMirAsDlg dialog("Standard", {});
    dialog.show();
    // One name holds a slash, one is nothing but the extension, and one matches Taken.MIR apart
    // from case. Each refusal shows one message and leaves the dialog open for the next try.
    for (const char* refused : {"Router/2", ".mir", "taken"}) {
        Type(dialog, "newName", refused);
        Click(dialog, "OK");
        EXPECT_EQ(Prompted().TakeMessages().size(), 1) << refused;
    }
    Type(dialog, "newName", "Router.mir");
    Screenshot(dialog, "save-device-type-as");
    Click(dialog, "OK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.NewName(), "Router");
}

TEST(SharedDialogs, NoDoesNotSilenceAQuestion)
{
    CYesNoDlg dialog("Title", "Question?");
    Click(dialog, "doNotShowAgain");
    Click(dialog, "No");
    // The box is still ticked, but the tick counts only together with Yes, as the second click
    // shows.
    EXPECT_FALSE(dialog.DoNotShowAgain());
    Click(dialog, "Yes");
    EXPECT_TRUE(dialog.DoNotShowAgain());
}

TEST(UserGuide, OpensAtTheSectionOfATopic)
{
    EXPECT_EQ(HelpWindow::Open(1184).Section(), "New objects and traps");
    // A topic without a section still opens the window, with an empty section name.
    EXPECT_EQ(HelpWindow::Open(118).Section(), "");
    HelpWindow& window = HelpWindow::Open(1056);
    Screenshot(window, "user-guide");
    EXPECT_EQ(Find<QTextBrowser>(window).textCursor().block().text(), "MIB walker");
    window.close();
}

TEST(PropertySheet, KeepsTheUserOnARefusingPage)
{
    struct Page : PropertyPage {
        bool OnKillActive() override { return valid; }
        // The count is above zero after each call, so the page always agrees while it records how
        // often it was asked.
        bool OnApply() override { return ++applied; }
        bool valid = true;
        int applied = 0;
    };
    PropertySheet sheet("Sheet");
    const std::array pages{sheet.AddPage<Page>(), sheet.AddPage<Page>(), sheet.AddPage<Page>()};
    sheet.show();
    pages[0]->valid = false;
    sheet.SetActivePage(pages[1]);
    // Neither the change of page nor OK may get past the first page while it refuses. The counts
    // at the end also show that this OK applied nothing.
    Click(sheet, "OK");
    EXPECT_TRUE(pages[0]->isVisible());

    pages[0]->valid = true;
    sheet.SetActivePage(pages[1]);
    Click(sheet, "OK");
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    // The third page was never shown, so it is not applied. The extra parentheses keep the macro
    // from splitting the braced list at its commas.
    EXPECT_THAT((std::array{pages[0]->applied, pages[1]->applied, pages[2]->applied}), ElementsAre(1, 1, 0));
}

TEST(PropertySheet, TabGoesThroughThePageBeforeTheButtons)
{
    struct Page : PropertyPage {
        explicit Page(const char* name) { (new QLineEdit(this))->setObjectName(name); }
    };
    PropertySheet sheet("Sheet");
    sheet.AddPage<Page>("first");
    sheet.AddPage<Page>("second");
    sheet.show();
    // The field of the second page is absent, since that page is hidden and cannot take the focus.
    EXPECT_THAT(TabStops(Find<QTabBar>(sheet)), ElementsAre("first", "OK", "Cancel"));
}

} // namespace
