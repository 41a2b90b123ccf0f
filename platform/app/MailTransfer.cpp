#include "MailTransfer.h"

#include <platform/system/Clock.h>

#include <QBuffer>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace {

constexpr long ConnectSeconds = 20;
constexpr long TransferSeconds = 60;
constexpr int LongestPlainLine = 900;

bool IsAddress(const QString& text)
{
    return QRegularExpression(R"(\A[!#-'*+\--9=?-Z^-~]+\z)").match(text).hasMatch();
}

bool IsPlainLine(const QString& text)
{
    return text.size() <= LongestPlainLine &&
           std::ranges::all_of(text, [](QChar c) { return c == '\t' || (c >= ' ' && c <= '~'); });
}

/// RFC 2047. A line break from a device thus never starts a header of its own.
QByteArray EncodedWords(const QString& text)
{
    constexpr int CharactersPerWord = 10;
    const std::u32string characters = text.toStdU32String();
    QByteArrayList words;
    for (size_t at = 0; at < characters.size(); at += CharactersPerWord) {
        const QString piece = QString::fromStdU32String(characters.substr(at, CharactersPerWord));
        words << "=?UTF-8?B?" + piece.toUtf8().toBase64() + "?=";
    }
    return words.join("\r\n ");
}

/// The last header, the empty line and the text.
QByteArray EncodedBody(const QString& body)
{
    constexpr int Base64Line = 76;
    const QStringList lines = body.split(QRegularExpression("\r\n|\r|\n"));
    const QByteArray text = lines.join("\r\n").toUtf8() + "\r\n";
    if (std::ranges::all_of(lines, IsPlainLine))
        return "Content-Transfer-Encoding: 7bit\r\n\r\n" + text;

    const QByteArray encoded = text.toBase64();
    QByteArray result = "Content-Transfer-Encoding: base64\r\n\r\n";
    for (qsizetype at = 0; at < encoded.size(); at += Base64Line)
        result += encoded.mid(at, Base64Line) + "\r\n";
    return result;
}

QByteArray Compose(const MailSettings& account, const QStringList& recipients, const QString& subject,
                   const QString& body)
{
    const QByteArrayList headers{
        "Date: " + Clock::Now().toString(Qt::RFC2822Date).toLatin1(),
        "From: " + EncodedWords(account.senderName) + " <" + account.senderAddress.toLatin1() + '>',
        "To: " + recipients.join(",\r\n ").toLatin1(),
        "Subject: " + (IsPlainLine(subject) ? subject.toLatin1() : EncodedWords(subject)),
        "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::Id128) + '@' +
            account.senderAddress.section('@', -1).toLatin1() + '>',
        "MIME-Version: 1.0",
        "Content-Type: text/plain; charset=UTF-8",
    };
    return headers.join("\r\n") + "\r\n" + EncodedBody(body);
}

QByteArray ServerUrl(const MailSettings& account)
{
    QUrl url;
    url.setScheme(account.security == MailSettings::Security::Tls ? "smtps" : "smtp");
    url.setHost(account.server);
    url.setPort(account.port.toInt());
    return url.toEncoded();
}

size_t ReadMessage(char* buffer, size_t size, size_t count, void* message)
{
    return static_cast<size_t>(
        static_cast<QBuffer*>(message)->read(buffer, static_cast<qint64>(size) * static_cast<qint64>(count)));
}

int AbortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::stop_token*>(stop)->stop_requested();
}

void UseAccount(CURL* curl, const MailSettings& account)
{
    curl_easy_setopt(curl, CURLOPT_URL, ServerUrl(account).constData());
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, account.senderAddress.toLatin1().constData());
    if (account.security == MailSettings::Security::StartTls)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (account.authenticate) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, account.userName.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, account.password.toUtf8().constData());
    }
}

} // namespace

QString TransferMail(const MailSettings& account, const QString& recipients, const QString& subject,
                     const QString& body, const std::stop_token& stop)
{
    if (!account.IsComplete())
        return "the e-mail settings are incomplete";
    const QStringList addresses = recipients.split(QRegularExpression("[,; ]"), Qt::SkipEmptyParts);
    if (addresses.isEmpty() || !std::ranges::all_of(addresses, IsAddress) || !IsAddress(account.senderAddress))
        return "an address is not valid";

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> envelope(nullptr, curl_slist_free_all);
    for (const QString& address : addresses)
        envelope.reset(curl_slist_append(envelope.release(), address.toLatin1().constData()));

    QBuffer message;
    message.setData(Compose(account, addresses, subject, body));
    message.open(QIODevice::ReadOnly);

    char error[CURL_ERROR_SIZE] = {};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    UseAccount(curl, account);
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, envelope.get());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadMessage);
    curl_easy_setopt(curl, CURLOPT_READDATA, &message);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenStopped);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
    // Said within the transfer, the final QUIT can be aborted too; in the clean-up it would wait for two minutes.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, TransferSeconds);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);

    const CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_OK)
        return {};
    return QString::fromUtf8(*error ? error : curl_easy_strerror(result));
}
