#include "mib/dialogs/TrapTriggerPage.h"
#include "support/MailServer.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <platform/app/SmtpManager.h>
#include <platform/app/ZuCWinApp.h>
#include <platform/mibmodel/AlarmResponse.h>
#include <platform/registry/RegistryKey.h>

#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

enum Row { Email, Pager, Sound, Command };

/// The page as the trap's property sheet shows it.
struct TriggerPage {
    TriggerPage(const CAlarmResponse& response, bool readOnly) : page(response, readOnly) { page.show(); }

    QListWidget& Actions() const { return Find<QListWidget>(page, "actions"); }
    QListWidget& Sounds() const { return Find<QListWidget>(page, "sounds"); }
    QPlainTextEdit& Text() const { return Find<QPlainTextEdit>(page, "text"); }

    void ClickCheckBox(Row row) const
    {
        QListWidget& actions = Actions();
        const QRect place = actions.visualItemRect(actions.item(row));
        QTest::mouseClick(actions.viewport(), Qt::LeftButton, {},
                          {place.left() + place.height() / 2, place.center().y()});
    }

    void PressSpace(Row row) const
    {
        Actions().setCurrentRow(row);
        QTest::keyClick(&Actions(), Qt::Key_Space);
    }

    QList<Qt::CheckState> CheckMarks() const
    {
        QList<Qt::CheckState> marks;
        for (int row = 0; row < Actions().count(); ++row)
            marks << Actions().item(row)->checkState();
        return marks;
    }

    CTrapTriggerPage page;
};

TEST(TrapTriggerPage, ReadOnlyKeepsEveryCheckMarkAndText)
{
    CAlarmResponse response;
    response.m_bSendEmail = true;
    response.m_strEmailText = "Fan failed";
    const TriggerPage shown(response, true);
    const QList<Qt::CheckState> before = shown.CheckMarks();
    ASSERT_EQ(before, (QList{Qt::Checked, Qt::Unchecked, Qt::Unchecked, Qt::Unchecked}));

    shown.ClickCheckBox(Email);
    shown.ClickCheckBox(Pager);
    shown.PressSpace(Email);
    shown.PressSpace(Command);
    shown.Actions().setCurrentRow(Email);
    EXPECT_EQ(shown.CheckMarks(), before);
    EXPECT_EQ(shown.page.Response(), response);
    EXPECT_EQ(shown.Text().toPlainText(), "Fan failed");
    EXPECT_FALSE(shown.Text().isEnabled());

    // Or the gestures above prove nothing.
    const TriggerPage editable(response, false);
    editable.ClickCheckBox(Pager);
    editable.PressSpace(Command);
    EXPECT_EQ(editable.CheckMarks(), (QList{Qt::Checked, Qt::Checked, Qt::Unchecked, Qt::Checked}));
}

TEST(TrapTriggerPage, SoundFortyEightIsTheSystemExclamationAndTheBeepIsStoredAsMinusOne)
{
    CAlarmResponse response;
    response.m_bPlaySound = true;
    response.m_strSound = "48";
    TriggerPage shown(response, false);

    shown.Actions().setCurrentRow(Sound);
    ASSERT_TRUE(shown.Sounds().currentItem());
    EXPECT_EQ(shown.Sounds().currentItem()->text(), "system exclamation");
    EXPECT_TRUE(shown.Sounds().isVisible());
    EXPECT_FALSE(shown.Text().isVisible());
    Screenshot(shown.page, "trap-triggers-sound");

    QListWidget& sounds = shown.Sounds();
    QTest::mouseClick(sounds.viewport(), Qt::LeftButton, {}, sounds.visualItemRect(sounds.item(0)).center());
    ASSERT_EQ(sounds.currentItem()->text(), "standard beep");
    shown.Actions().setCurrentRow(Email);
    EXPECT_TRUE(shown.Text().isVisible());
    EXPECT_EQ(shown.page.Response().m_strSound, "-1");
    EXPECT_TRUE(shown.page.Response().m_bPlaySound);
}

/// Leaving the page with the e-mail action checked hands the console's mail account to its mail sender, which sends
/// the next message with it.
class TrapTriggerMail : public testing::Test {
protected:
    TrapTriggerMail()
    {
        ZuCWinApp::Get().Attach({.smtpManager = &sender});
        QObject::connect(&sender, &CSmtpManager::Failed, [this](const QString& text) { failures << text; });
        response.m_bSendEmail = true;
    }

    ~TrapTriggerMail() override { ZuCWinApp::Get().Detach(); }

    bool Leave() const
    {
        TriggerPage shown(response, false);
        return shown.page.OnKillActive();
    }

    /// Whether a message sent now arrives.
    bool Arrives(MailServer& server)
    {
        const qsizetype delivered = server.Messages().size();
        const qsizetype failed = failures.size();
        sender.SendMessageEx("noc@example.org", "Trap", "Fan failed");
        EXPECT_TRUE(WaitUntil([&] { return server.Messages().size() > delivered || failures.size() > failed; }));
        return server.Messages().size() > delivered;
    }

    QStringList failures;
    CSmtpManager sender;
    CAlarmResponse response;
    const RegistryKey general = RegistryKey::Tarvenor("General");
};

TEST_F(TrapTriggerMail, WarnsOfAnAccountWithoutServerAndStillLeaves)
{
    general.SetString("MailSender", "console@example.org");
    EXPECT_TRUE(Leave());
    ASSERT_EQ(Prompted().messages.size(), 1);
    EXPECT_TRUE(Prompted().TakeMessages().front().startsWith(
        "To be able to send e-mail notifications, you must first configure E-mail Settings. To do that,\n"));

    response.m_bSendEmail = false;
    EXPECT_TRUE(Leave());
    EXPECT_TRUE(Prompted().messages.isEmpty());
}

TEST_F(TrapTriggerMail, TakesTheSecurityThatWasChosenAndElseTheOneOfThePort)
{
    MailServer server; // It offers no encryption.
    ASSERT_TRUE(server.Account().Save());
    ASSERT_TRUE(general.SetInt("MailServerSSL", int(MailSettings::Security::StartTls)));
    EXPECT_TRUE(Leave());
    EXPECT_FALSE(Arrives(server)) << "the encryption that was chosen is demanded";

    ASSERT_TRUE(general.DeleteValue("SmtpPortType"));
    EXPECT_TRUE(Leave());
    EXPECT_TRUE(Arrives(server)) << "a port other than 465 and 587 needs none";
    EXPECT_TRUE(Prompted().messages.isEmpty());
}

} // namespace
