/*
 * Checks how alarms reach people: by mail, by pager command and within the hours of a schedule,
 * along with how the mail settings are stored. For mail, the fixture plays the server on a local
 * port, notes each line it receives and counts finished messages, while failures reported by the
 * manager are collected beside them. Sending goes on in the event loop, so the tests queue their
 * messages, wait until the counts are reached and only then look at the lines.
 */
#include "support/TestEnvironment.h"
#include "support/Waiting.h"

#include <platform/app/AlarmSchedule.h>
#include <platform/app/SmtpManager.h>
#include <platform/app/ZuCWinApp.h>
#include <platform/registry/RegistryKey.h>

#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// A mail server that offers no encryption and knows no "nobody".
class Mail : public testing::Test {
protected:
    Mail()
    {
        // No port is named, so the system picks a free one; the account can take it from
        // serverPort() only after this call.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* client = server.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] {
                // One signal may bring several lines or only part of one, so just the complete
                // ones are taken; chopped(2) removes the line's CR and LF.
                while (client->canReadLine())
                    client->write(Answer(client->readLine().chopped(2)));
            });
            // In SMTP the server speaks first, so without this greeting the client would wait.
            client->write("220 ready\r\n");
        });
        account.senderAddress = "console@example.net";
        account.server = "127.0.0.1";
        account.port = QString::number(server.serverPort());
        manager.SetLocalEndEx(account);
        QObject::connect(&manager, &CSmtpManager::Failed, [this](const QString& text) { failures << text; });
    }

    // Answers commands until DATA, then stays silent until the line with a single dot, as SMTP
    // demands. The plain "250 ok" given to a greeting names no extensions, which is how encryption
    // is not on offer.
    QByteArray Answer(const QByteArray& line)
    {
        lines << line;
        if (line == "DATA") {
            inMessage = true;
            return "354 go on\r\n";
        }
        if (inMessage && line != ".")
            return {};
        // Adds one only for the dot that ends a message, because exchange returns the old state
        // and resets it; for other commands the old state is false and adds nothing.
        delivered += std::exchange(inMessage, false);
        return line.contains("nobody") ? "550 unknown\r\n" : "250 ok\r\n";
    }

    QStringList lines;
    QStringList failures;
    bool inMessage = false;
    int delivered = 0;
    QTcpServer server;
    MailSettings account;
    // Declared last and so destroyed first, while the server and the list that its Failed handler
    // writes to still exist.
    CSmtpManager manager;
};

} // namespace

TEST_F(Mail, ArrivesWholeAndTextFromADeviceAddsNoHeaderOrCommand)
{
    // The line with a lone dot would end the message early; it must be sent as "..", and "last"
    // must still arrive.
    manager.SendMessageEx("a@example.net; b@example.net", "Link down", "first\n.\nlast");
    manager.SendMessageEx("a@example.net", "x\r\nBcc: spy@example.net", "Grüße");
    ASSERT_TRUE(WaitUntil([&] { return delivered == 2; }));

    EXPECT_THAT(lines, testing::IsSupersetOf({"MAIL FROM:<console@example.net>", "RCPT TO:<b@example.net>",
                                              "Subject: Link down", "..", "last", "R3LDvMOfZQ0K"}));
    // No line may contain the word at all, so the line break in the subject must not have started
    // a header.
    EXPECT_THAT(lines.filter("Bcc"), ElementsAre());
    EXPECT_THAT(failures, ElementsAre());
}

TEST_F(Mail, EachFailureIsReportedAndDemandedEncryptionIsNeverDropped)
{
    // Four messages fail for four reasons: a recipient the server refuses, an address with a line
    // break in it, encryption the server does not offer, and an empty account.
    manager.SendMessageEx("nobody@example.net", "refused", {});
    manager.SendMessageEx("a@example.net>\r\nDATA", "malformed", {});
    account.security = MailSettings::Security::StartTls;
    manager.SetLocalEndEx(account);
    manager.SendMessageEx("a@example.net", "unencrypted", {});
    manager.SetLocalEndEx({});
    manager.SendMessageEx("a@example.net", "unconfigured", {});

    ASSERT_TRUE(WaitUntil([&] { return failures.size() == 4; }));
    // Had the address been sent as given, its second line would show up here as a command; had the
    // demand for encryption been dropped, that message would have reached DATA too.
    EXPECT_FALSE(lines.contains("DATA"));
    EXPECT_TRUE(failures[0].contains("nobody@example.net"));
}

TEST(MailSettings, SecurityFollowsThePortUntilSavedAndThePasswordIsProtected)
{
    const RegistryKey general = RegistryKey::Tarvenor("General");
    general.SetString("MailPort", "465");
    EXPECT_EQ(MailSettings::Load().security, MailSettings::Security::Tls);
    general.SetString("MailPort", "587");
    MailSettings settings = MailSettings::Load();
    EXPECT_EQ(settings.security, MailSettings::Security::StartTls);

    settings.security = MailSettings::Security::Tls;
    settings.password = "open sesame";
    ASSERT_TRUE(settings.Save());
    // The port is still 587, which on its own would give StartTls, so the saved choice must win
    // over the port.
    EXPECT_EQ(MailSettings::Load().security, MailSettings::Security::Tls);
    EXPECT_EQ(MailSettings::Load().password, "open sesame");
    EXPECT_FALSE(general.GetString("MailSenderPwd").contains("sesame"));
}

TEST(Pager, TheTextIsOneArgument)
{
    EXPECT_FALSE(ZuCWinApp::Get().PageMessage("no command yet"));
    // The quotes hold "night shift" together as one argument. The message is added after the
    // split, so its blank and shell characters stay in a single last argument.
    Settings::PagerCommand.Set("page --to \"night shift\"");
    EXPECT_TRUE(ZuCWinApp::Get().PageMessage("down; $(reboot)"));
    EXPECT_THAT(Prompted().launches, ElementsAre(QStringList{"page", "--to", "night shift", "down; $(reboot)"}));
}

TEST(AlarmSchedule, AWeeklyPeriodMayLastIntoTheNextDay)
{
    AlarmSchedule schedule{.mode = AlarmSchedule::Mode::Weekly};
    // Days count from Monday as 0, so this is Tuesday, from minute 480 to minute 1020 of the day.
    schedule.days[1] = {1, 8 * 60, 17 * 60};
    // The end, minute 360, lies before the start, minute 1320, so the period runs over midnight.
    // Sunday is the last index, so its morning part has to be found from Monday, index 0.
    schedule.days[6] = {1, 22 * 60, 6 * 60};
    const auto allows = [&](int day, int hour, int minute) {
        return schedule.AllowsAlarms(QDateTime(QDate(2024, 1, day), QTime(hour, minute)));
    };

    // The first is a Monday.
    const struct {
        const char* name;
        int day, hour, minute;
        bool expected;
    } cases[] = {
        {"a minute before Tuesday's period", 2, 7, 59, false},
        {"the start of Tuesday's period", 2, 8, 0, true},
        {"the last minute of Tuesday's period", 2, 17, 0, true},
        {"a minute after Tuesday's period", 2, 17, 1, false},
        {"Wednesday, which has no period", 3, 9, 0, false},
        {"Sunday morning, before its period", 7, 5, 0, false},
        {"the start of Sunday's period", 7, 22, 0, true},
        {"Monday morning, the last minute of Sunday's period", 8, 6, 0, true},
        {"Monday morning, after Sunday's period", 8, 6, 1, false},
    };
    for (const auto& [name, day, hour, minute, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(allows(day, hour, minute), expected) << day << ' ' << hour << ':' << minute;
    }

    // Tuesday at nine lies within a period and Wednesday has none, so each answer below comes from
    // the mode and not from the days.
    schedule.mode = AlarmSchedule::Mode::Never;
    EXPECT_FALSE(allows(2, 9, 0));
    schedule.mode = {};
    EXPECT_TRUE(allows(3, 9, 0));
}
