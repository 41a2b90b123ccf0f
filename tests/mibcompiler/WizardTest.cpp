/*
 * Drives the compile wizard through its buttons and fields as a user would, then checks the run
 * log, the buttons left to press and the compiled MIB that results. The fixture starts a console,
 * opens the MIB editor and hands the wizard to a callback while the dialog is up. The tests
 * combine the fixture's steps: add sources, name the result, start the run and wait for the log.
 * File choices, launched programs and messages go through Prompted(), which must be given its
 * answers before the click that needs them.
 */
#include "Sources.h"

#include "core/NameRules.h"
#include "core/Paths.h"
#include "support/RunningConsole.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <platform/registry/RegistryKey.h>
#include <platform/system/Files.h>
#include <zusnmp/HelpTopics.h>
#include <zusnmp/MibTree.h>
#include <zusnmp/PadFrame.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QWizard>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class Wizard : public testing::Test {
protected:
    // Results are read right after Run in several tests, so each callback has to end the wizard
    // itself, with Finish or reject(), or leave it where it can be closed.
    void Run(const std::function<void(QWizard&)>& use)
    {
        Trigger(console.Window(), "MIB Editor");
        // The handler is set before Compile is triggered, because it is the trigger that brings up
        // the dialog. The cast to a reference throws if some other dialog comes first, so a wrong
        // dialog fails the test.
        OnNextDialog([&](QWidget& wizard) { use(dynamic_cast<QWizard&>(wizard)); });
        Trigger(*CPadFrame::OpenEditor(), "Compile");
    }

    static void Add(QWizard& wizard, const QStringList& sources)
    {
        Prompted().ChooseNext(sources);
        Click(wizard, "Add...");
    }

    // Goes from the page of sources over the page of the name to the run, and returns without
    // waiting for its end. It adds to the sources already listed, so after going back it can be
    // called again with just the ones that were lacking.
    static void Start(QWizard& wizard, const QStringList& sources, const QString& name = "Lab")
    {
        Add(wizard, sources);
        Click(wizard, "Next >");
        Type(wizard, "compiledMibName", name);
        Click(wizard, "Next >");
    }

    // Callers take the last line as the outcome, which relies on the log being shown only when the
    // run is over. Splitting an empty text still gives one empty line, so last() has an element to
    // return even then.
    static QStringList WaitForLog(QWizard& wizard)
    {
        auto& log = Find<QPlainTextEdit>(wizard, "log");
        EXPECT_TRUE(WaitUntil([&] { return log.isVisible(); }));
        return log.toPlainText().split('\n');
    }

    // A button counts only if it is both visible and enabled. The mnemonic mark is removed, so
    // "&Finish" is compared as "Finish", and the order is Back, Next, Finish whatever the layout.
    static QStringList Ways(QWizard& wizard)
    {
        QStringList ways;
        for (const auto which : {QWizard::BackButton, QWizard::NextButton, QWizard::FinishButton}) {
            if (const QAbstractButton* button = wizard.button(which); button->isVisible() && button->isEnabled())
                ways << button->text().remove('&');
        }
        return ways;
    }

    // The editor's tree and the folder of compiled files must agree; if they differ, the test
    // fails here, and the tree's answer is returned. Only the name "Lab" is looked up, so a run
    // named "Again" or "Needy" is not seen.
    static bool HasResult()
    {
        const bool listed = !CPadFrame::OpenEditor()->GetMibTree().findItems("Lab", Qt::MatchExactly).isEmpty();
        EXPECT_EQ(Files::Exists(CombinePath(GetCompiledDir(), "Lab.mic")), listed);
        return listed;
    }

    RunningConsole console;
    const QString base = WriteSource("BASE", "base OBJECT IDENTIFIER ::= { enterprises 9 }");
    // USER needs BASE for its only object, so compiling it alone raises the question about missing
    // imports.
    const QString user = WriteSource("USER", "IMPORTS base FROM BASE;\n" + Object("load", "Gauge", "base 1"));
};

} // namespace

TEST_F(Wizard, ChecksEachPageAndMakesBothFiles)
{
    Run([&](QWizard& wizard) {
        // No source is listed yet, so this click is refused and gives the first of the messages
        // expected at the end.
        Click(wizard, "Next >");
        // USER is given before BASE, and BASE twice, yet the log must show each compiled once and
        // BASE first.
        Add(wizard, {user, base});
        Add(wizard, {base});
        Screenshot(wizard, "compile-1");
        Click(wizard, "Next >");
        // The first three names are refused, each with its own message, and keep the wizard on
        // this page. "Lab.MIC" is accepted and its extension dropped, since the result is later
        // found as "Lab".
        for (const char* name : {"A:B", "", "RFC1213", "Lab.MIC"}) {
            Type(wizard, "compiledMibName", name);
            Screenshot(wizard, "compile-2");
            Click(wizard, "Next >");
        }
        Screenshot(wizard, "compile-3");
        EXPECT_THAT(WaitForLog(wizard), ElementsAre("Compiling " + base + " ....", "Compiling " + user + " ....",
                                                    "Compilation finished successfully."));
        // After a successful run there is no way back, only on to the page of the device type.
        EXPECT_THAT(Ways(wizard), ElementsAre("Next >"));
        Screenshot(wizard, "compile-4");
        Click(wizard, "Next >");
        EXPECT_THAT(Ways(wizard), ElementsAre("Finish"));
        Screenshot(wizard, "compile-5");
        // The first name is refused as taken and leaves the page open; the second is accepted as
        // "Lab" and ends the wizard.
        for (const char* name : {"rfc1213", "Lab.mir"}) {
            Type(wizard, "deviceTypeName", name);
            Click(wizard, "Finish");
        }
    });

    const QString taken = " with the same name already exists.\nPlease choose a different name.";
    // Exactly one message for each refused step, in the order of the pages; an accepted step must
    // add none.
    EXPECT_THAT(Prompted().TakeMessages(),
                ElementsAre("Select the MIB files to compile", ForbiddenNameCharactersMessage(),
                            "Please type in a name.", "A compiled MIB file" + taken, "A device type" + taken));
    EXPECT_TRUE(HasResult());
    // The device type made on the last page must bring its requests into the console, and ItemAt
    // throws if a step of the path is not there.
    EXPECT_NO_THROW(ItemAt(CPadFrame::OpenEditor()->GetRequestsTree(), {"Lab", "Lists", "System"}));
}

TEST_F(Wizard, GoesBackForMissingImports)
{
    Run([&](QWizard& wizard) {
        // The question comes up during the run, so its answer is set before Start.
        OnNextDialog([](QWidget& question) { Click(question, "Yes"); });
        Start(wizard, {user});
        EXPECT_EQ(WaitForLog(wizard).last(), "Compilation failed.");
        EXPECT_THAT(Ways(wizard), ElementsAre("< Back"));
        // Ties the user guide to the behaviour checked above: changing the wording or the outcome
        // alone breaks the test. Line breaks in the guide do not matter, as simplified() turns
        // them into single spaces.
        EXPECT_THAT(GuideSectionText(CompilingMibsHelpTopic).simplified().toStdString(),
                    testing::HasSubstr("Yes stops the run, which ends with \"Compilation failed.\" and the missing "
                                       "modules in the log: press Back"));
        EXPECT_FALSE(HasResult());

        // Two steps back lead from the log over the name to the sources, where USER is still
        // listed, so adding BASE completes the pair.
        Click(wizard, "< Back");
        Click(wizard, "< Back");
        Start(wizard, {base});
        EXPECT_EQ(WaitForLog(wizard).last(), "Compilation finished successfully.");
    });
    EXPECT_TRUE(HasResult());

    // BASE now belongs to the compiled MIB "Lab", so compiling it under another name brings up a
    // question of its own.
    Run([&](QWizard& wizard) {
        OnNextDialog([](QWidget& question) {
            const auto& text = Find<QLabel>(question, "text");
            EXPECT_GE(text.height(), text.heightForWidth(text.width())) << "every line of the question shows";
            Screenshot(question, "replace-module");
            Click(question, "Yes");
        });
        Start(wizard, {base}, "Again");
        // value() gives an empty string for a log that is too short, so the comparison fails
        // instead of reading past the end.
        EXPECT_EQ(WaitForLog(wizard).value(1), " - Skipping compilation of the existing MIB module \"BASE\".");
    });

    // Told to go on without them, a run that then fails still lets the user add them.
    const QString needy = WriteSource("NEEDY", "IMPORTS far FROM FAR;\n" + Object("near", "Gauge", "far 1"));
    // The IMPORTS clause has no closing semicolon, so the run fails even when the missing modules
    // are ignored.
    const QString faulty = WriteSource("FAULTY", "IMPORTS x FROM NEEDY");
    Run([&](QWizard& wizard) {
        OnNextDialog([](QWidget& question) { Click(question, "No"); });
        Start(wizard, {needy, faulty}, "Needy");
        EXPECT_EQ(WaitForLog(wizard).last(), "Compilation failed.");
        EXPECT_THAT(Ways(wizard), ElementsAre("< Back"));
        Screenshot(wizard, "compile-missing-imports");
        Click(wizard, "< Back");
        EXPECT_TRUE(Find<QLineEdit>(wizard, "compiledMibName").isVisible());
        wizard.reject();
    });
}

TEST_F(Wizard, ListsManyMissingModulesWithTheAnswersInSight)
{
    QStringList missing;
    QString imports;
    for (int number = 1; number <= 49; ++number) {
        // Import number 7, for example, becomes "x7 FROM MAKER-PRODUCT-7-MIB"; the same names, in
        // the same order, are expected in the question's list.
        missing << QString("MAKER-PRODUCT-%1-MIB").arg(number);
        imports += QString("x%1 FROM %2\n").arg(number).arg(missing.last());
    }
    // A convention of a type of a missing module keeps its module, and what uses it is placed.
    const QString needy = WriteSource("NEEDY", "IMPORTS " + imports + ";\n" + Object("near", "Gauge", "x1 1") +
                                                   "Far ::= TEXTUAL-CONVENTION STATUS current DESCRIPTION \"d\" "
                                                   "SYNTAX x2 (SIZE(0..8))\n" +
                                                   Object("far", "Far", "x1 2"));
    Run([&](QWizard& wizard) {
        OnNextDialog([&](QWidget& question) {
            // The frame is measured with its title bar, so the whole window has to fit between the
            // desktop's panels.
            EXPECT_LE(question.frameGeometry().height(), question.screen()->availableGeometry().height());
            for (const auto answer : {QDialogButtonBox::Yes, QDialogButtonBox::No}) {
                const QPushButton& button = *Find<QDialogButtonBox>(question, "buttons").button(answer);
                EXPECT_TRUE(button.isVisible()) << qPrintable(button.text());
                // The button's corner is translated into the question's coordinates, because it
                // lies inside nested widgets; the button must then be wholly within the window,
                // not cut off at its edge.
                EXPECT_TRUE(question.rect().contains(QRect(button.mapTo(&question, QPoint()), button.size())))
                    << qPrintable(button.text());
            }
            EXPECT_EQ(Find<QLabel>(question, "heading").text(),
                      "The following 'import' MIB modules are not found in the list of compiled MIB modules:");
            EXPECT_EQ(Find<QLabel>(question, "choices").text(),
                      "Select \"Yes\" if you want to add the missing MIB modules to the compilation list and try "
                      "again.\nSelect \"No\" if you want to ignore the missing MIB modules and go ahead with the "
                      "compilation.");
            const auto& list = Find<QListWidget>(question, "modules");
            QStringList listed;
            for (int row = 0; row < list.count(); ++row)
                listed << list.item(row)->text();
            EXPECT_EQ(listed, missing);
            EXPECT_GT(list.verticalScrollBar()->maximum(), 0) << "the list scrolls";
            Screenshot(question, "missing-imports");
            Click(question, "No");
        });
        Start(wizard, {needy});
        EXPECT_EQ(WaitForLog(wizard).last(),
                  "Finished! There may have been MIB compilation problems. Please examine carefully the compilation "
                  "log above.");
        EXPECT_THAT(Ways(wizard), ElementsAre("Next >"));
        // The compiled file exists as soon as the run ends, so leaving the wizard afterwards only
        // skips the device type.
        EXPECT_TRUE(HasResult());
        wizard.reject();
    });
}

TEST_F(Wizard, ListsTheSourcesInTheOrderOfNamesThatDecidesWhichSourceOfAModuleIsUsed)
{
    // These two are written by hand, because WriteSource names the module after its file and here
    // two files must define the same module.
    const QString lower = ScratchPath("twin.mib");
    const QString upper = ScratchPath("TWIN2.mib");
    WriteFile(lower, ("TWIN DEFINITIONS ::= BEGIN\n" + Object("lower", "Gauge", "enterprises 1") + "END\n").toUtf8());
    WriteFile(upper, ("TWIN DEFINITIONS ::= BEGIN\n" + Object("upper", "Gauge", "enterprises 2") + "END\n").toUtf8());
    Run([&](QWizard& wizard) {
        Add(wizard, {upper, base, lower});
        const auto& files = Find<QTreeWidget>(wizard, "files");
        QStringList rows;
        for (int row = 0; row < files.topLevelItemCount(); ++row)
            rows << files.topLevelItem(row)->text(0);
        // The order ignores letter case: "twin.mib" comes before "TWIN2.mib" because the full stop
        // sorts before "2". Ordered by character codes, the capital T would put TWIN2 first and
        // the other source would be used.
        EXPECT_THAT(rows, ElementsAre("BASE.mib", "twin.mib", "TWIN2.mib"));

        Click(wizard, "Next >");
        Type(wizard, "compiledMibName", "Lab");
        Click(wizard, "Next >");
        EXPECT_EQ(WaitForLog(wizard).value(3),
                  " - The MIB module \"TWIN\" is defined by " + lower + "; " + upper + " is not used.");
        wizard.reject();
    });
}

TEST_F(Wizard, OpensTheSourceThatFailed)
{
    // The blank, the quote and the shell characters would break a name pasted into a command line,
    // so the file must be passed on exactly as it is.
    const QString faulty = ScratchPath("z; $(faulty) \".mib");
    WriteFile(faulty, "FAULTY DEFINITIONS ::= BEGIN x MACRO");
    Run([&](QWizard& wizard) {
        Start(wizard, {faulty, base});
        EXPECT_EQ(WaitForLog(wizard).last(), "Compilation failed.");
        // Nothing was missing that the user could add, so this failure offers no way back, unlike
        // one with missing imports.
        EXPECT_THAT(Ways(wizard), ElementsAre("Finish"));

        // With no editor set, the source goes to the desktop's own opener; once EditMibsWith is
        // set, that program is launched instead.
        Click(wizard, "Edit Source...");
        RegistryKey::Tarvenor("MIB").SetString("EditMibsWith", "my editor");
        Prompted().launchSucceeds = false;
        // The source to edit follows the cursor in the log. At the start stands the line of BASE,
        // which compiles first, so this time BASE is opened rather than the faulty source.
        Find<QPlainTextEdit>(wizard, "log").moveCursor(QTextCursor::Start);
        Click(wizard, "Edit Source...");
        Click(wizard, "Finish");
    });
    EXPECT_THAT(Prompted().openedFiles, ElementsAre(faulty));
    // The program's name contains a blank and must still arrive as one argument.
    EXPECT_THAT(Prompted().launches, ElementsAre(QStringList{"my editor", base}));
    EXPECT_THAT(Prompted().TakeMessages(), ElementsAre("Could not edit " + base + " with my editor"));
}

// Both sources compile without trouble in other tests, so only the cancelling can account for the
// lack of a result.
TEST_F(Wizard, CancelLeavesNoCompiledMib)
{
    Run([&](QWizard& wizard) {
        Start(wizard, {base, user});
        // No event has been delivered yet, so for the wizard the run is still under way.
        wizard.reject();
    });
    EXPECT_FALSE(HasResult());
}
