/*
 * Drives the discovery dialogs as a user would: a test types into named fields, clicks a button
 * and reads the prompts that came up. PressOk ties the two outcomes of OK together, so a refusal
 * without a message, or an acceptance with one, fails the test. A handler for a nested dialog is
 * given to OnNextDialog before the click that opens that dialog. The settings tests go through a
 * whole profile, and look at the list on screen as well as at the records behind it.
 */
#include "core/AddressRules.h"
#include "core/DiscoverySettings.h"
#include "core/NameRules.h"
#include "support/TestEnvironment.h"
#include "support/Widgets.h"
#include "tools/discovery/DlgIpRange.h"
#include "tools/discovery/DlgSnmpCredential.h"
#include "tools/discovery/SnmpDevProfileDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// The message with which OK is refused; empty when it is accepted.
QString PressOk(QDialog& dialog)
{
    // A dialog that is used for several cases may still hold Accepted from an earlier one, so the
    // result is reset before the click.
    dialog.setResult(QDialog::Rejected);
    Click(dialog, "OK");
    // Joining shows a second message in the comparison instead of losing it; taking the messages
    // also empties the store for the next call.
    const QString message = Prompted().TakeMessages().join('|');
    EXPECT_EQ(dialog.result() == QDialog::Accepted, message.isEmpty());
    return message;
}

void SelectRow(const QWidget& dialog, const QString& name, int row)
{
    auto& list = Find<QTreeWidget>(dialog, name);
    list.setCurrentItem(list.topLevelItem(row));
}

} // namespace

TEST(IpRangeDialog, RefusesWhatIsNoRange)
{
    const QString port = PortRefusal();
    const struct {
        const char *name, *start, *end;
        QString message;
        const char* focus;
    } cases[]{
        {"a start of zero", "0.0.0.0", "127.0.0.9", "Enter a valid IP Address.", "startAddress"},
        {"an end with a port", "127.0.0.1", "127.0.0.9:24161", port, "endAddress"},
        {"an IPv6 start", "::1", "nonsense", "Enter a valid IP Address.", "startAddress"},
        {"an end out of range", "127.0.0.1", "127.0.0.256", "Enter a valid IP Address.", "endAddress"},
        {"a start after the end", "127.0.1.5", "127.0.0.250", "Enter a valid IP Range.", "startAddress"},
        {"a range over two subnets, within blanks", "127.0.0.250", " 127.0.1.5 ", "", "endAddress"},
        {"a range of one address", "127.0.0.7", "127.0.0.7", "", "endAddress"},
    };
    for (const auto& [name, start, end, message, focus] : cases) {
        SCOPED_TRACE(name);
        CDlgIpRange dialog(nullptr);
        Type(dialog, "startAddress", start);
        Type(dialog, "endAddress", end);
        // The focus begins on the end field, so a case that expects "startAddress" shows that the
        // refusal moved it, and an accepted case that nothing did.
        Find<QLineEdit>(dialog, "endAddress").setFocus();
        EXPECT_EQ(PressOk(dialog), message);
        EXPECT_EQ(dialog.focusWidget()->objectName(), focus);
    }
}

TEST(CredentialDialog, ChecksTheNameAndThenTheKeys)
{
    CDlgSnmpCredential dialog(nullptr, CDlgSnmpCredential::NewCredential(), {"Taken"});
    EXPECT_FALSE(Find<QCheckBox>(dialog, "autoDiscover").isChecked());
    EXPECT_EQ(LabelOf(dialog, "authPassword"), "Authentication password (key):");
    const struct {
        const char* about;
        QString name, message;
    } cases[]{
        {"only blanks", "  ", "Please enter the credential name."},
        {"a forbidden character", "a/b", NameRuleMessage()},
        {"a name too long", QString(31, 'n'), NameRuleMessage()},
        {"a name taken, with a blank", "Taken ", "A credential with this name already exists."},
        {"the longest name, within blanks", ' ' + QString(30, 'n') + ' ', ""},
    };
    // One dialog serves these cases in turn. Just the last is accepted, and its name is what
    // Credential() is asked for below: 30 letters, with the blanks around them removed before the
    // length is checked.
    for (const auto& [about, name, message] : cases) {
        SCOPED_TRACE(about);
        Type(dialog, "name", name);
        EXPECT_EQ(PressOk(dialog), message);
    }
    EXPECT_EQ(dialog.Credential().Name, QString(30, 'n'));

    const SnmpV3Settings shortKey{.authProtocol = AuthProtocol::Md5, .authPassword = "01 02", .localizeKeys = false};
    CDlgSnmpCredential keys(nullptr, {"Keys", SnmpVersion::V3, "", shortKey}, {});
    EXPECT_EQ(PressOk(keys), "Authentication Password must be at least 8 characters long.");
}

TEST(SettingsDialog, EditsTheRecordOfTheSelectedRow)
{
    // A version value that the list does not show. Its record still has to be in the profile at
    // the end, unchanged.
    const CSnmpCredentialElement unknown{"Unknown", SnmpVersion(7)};
    CSnmpDevProfileDlg dialog(nullptr, {{{0x7F000001, 0x7F000002}, {0x7F000001, 0x7F000009}},
                                        {unknown, {"Old"}, {"Kept", SnmpVersion::V2c}}});
    EXPECT_FALSE(Find<QPushButton>(dialog, "editCredential").isEnabled());

    // Rows and records are numbered differently here: with the unknown version left out, row 1 is
    // "Kept", the third record. Using the row as an index into the records would change "Old".
    SelectRow(dialog, "credentials", 1);
    OnNextDialog([](QWidget& credential) {
        Type(credential, "community", "changed");
        Click(credential, "OK");
    });
    Click(dialog, "editCredential");
    SelectRow(dialog, "credentials", 0);
    // The click answered No must delete nothing; the one answered Yes removes "Old" alone.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        Prompted().AnswerNext(answer);
        Click(dialog, "deleteCredential");
    }
    EXPECT_THAT(Rows(Find<QTreeWidget>(dialog, "credentials")), ElementsAre(QStringList{"Kept", "SNMPv2"}));
    EXPECT_FALSE(Find<QPushButton>(dialog, "deleteCredential").isEnabled());
    EXPECT_THAT(dialog.Profile().credentials,
                ElementsAre(unknown, CSnmpCredentialElement{"Kept", SnmpVersion::V2c, "changed"}));

    SelectRow(dialog, "ranges", 0);
    OnNextDialog([](QWidget& range) {
        Type(range, "endAddress", "127.0.0.9");
        Click(range, "OK");
    });
    Click(dialog, "editRange");
    EXPECT_THAT(dialog.Profile().ranges, ElementsAre(CIpRange{0x7F000001, 0x7F000009}));
}

TEST(SettingsDialog, StoresNothingUntilItIsComplete)
{
    CSnmpDevProfileDlg dialog(nullptr, {.ranges = {{0x7F000001, 0x7F000002}}});
    Type(dialog, "timeout", "7");
    EXPECT_EQ(PressOk(dialog), "Please enter at least one credential.");

    SelectRow(dialog, "ranges", 0);
    Prompted().AnswerNext(QMessageBox::Yes);
    Click(dialog, "deleteRange");
    EXPECT_THAT(Prompted().TakeMessages(), ElementsAre("Are you sure you want delete this ip range?"));
    // The ranges are checked before the credentials, which are missing as well. The device type
    // comes before both, as the refusal further down shows.
    EXPECT_EQ(PressOk(dialog), "Please enter at least one IP Range.");

    OnNextDialog([](QWidget& emptyChooser) { Click(emptyChooser, "OK"); });
    Click(dialog, "chooseDeviceType");
    EXPECT_EQ(PressOk(dialog), "Please enter the default device type.");
    // The 7 typed at the start was not stored by the three refused clicks on OK.
    EXPECT_EQ(DiscoverySettings::Timeout.Get(), 5);
}
