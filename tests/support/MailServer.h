#pragma once

#include "support/ChildProcess.h"
#include "support/Waiting.h"

#include <platform/app/MailSettings.h>

/// A real SMTP server (aiosmtpd) on a free loopback port, for as long as this lives.
class MailServer {
public:
    MailServer() : m_process("/usr/bin/python3", {"-c", Script}, ForwardedErrors())
    {
        if (!WaitUntil([this] { return !Lines().isEmpty(); }))
            throw std::runtime_error("the mail server did not start");
        m_port = Lines().first();
    }

    ~MailServer()
    {
        m_process.CloseInput();
        m_process.Finish(EndMs);
    }

    MailSettings Account() const
    {
        MailSettings account;
        account.senderAddress = "console@example.org";
        account.server = "127.0.0.1";
        account.port = m_port;
        return account;
    }

    /// The subject and the text of each message so far.
    QStringList Messages()
    {
        QStringList messages;
        for (const QByteArray& line : Lines().sliced(1))
            messages << line;
        return messages;
    }

private:
    static constexpr int EndMs = 30'000;

    static ChildProcess::Options ForwardedErrors()
    {
        ChildProcess::Options options;
        options.errors = ChildProcess::ErrorOutput::Inherited;
        return options;
    }

    /// The port, then a line for each message.
    QList<QByteArray> Lines()
    {
        QList<QByteArray> lines = m_process.Output().split('\n');
        lines.removeLast(); // not ended yet
        return lines;
    }

    /// It ends with its standard input.
    static constexpr auto Script = R"(
import asyncio, email, email.policy, sys
from aiosmtpd.smtp import SMTP

class Printer:
    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        print(repr(str(message["Subject"])), repr(message.get_content()), flush=True)
        return "250 OK"

async def main():
    loop = asyncio.get_running_loop()
    server = await loop.create_server(lambda: SMTP(Printer(), hostname="localhost"), "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)

asyncio.run(main())
)";

    ChildProcess m_process;
    QString m_port;
};
