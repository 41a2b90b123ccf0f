#include <platform/app/ZuCWinApp.h>
#include <platform/system/DataFolder.h>
#include <platform/system/Notices.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>

namespace {

QString MimeType(ZuCWinApp::ClipboardFormat format)
{
    return "application/x-tarvenor-" + QString::number(static_cast<int>(format));
}

} // namespace

ZuCWinApp& ZuCWinApp::Get()
{
    static ZuCWinApp application;
    return application;
}

bool ZuCWinApp::PostToMainWindow(const std::function<QEvent*()>& make)
{
    const std::lock_guard lock(m_hostMutex);
    if (!m_mainWindowEvents)
        return false;
    QCoreApplication::postEvent(m_mainWindowEvents, make());
    return true;
}

bool ZuCWinApp::AreInfoTipsOn() const
{
    InfoTipQueryEvent query(true);
    if (m_mainWindowEvents)
        QCoreApplication::sendEvent(m_mainWindowEvents, &query);
    return query.payload;
}

QString ZuCWinApp::GetDefSnmpPath()
{
    return DataFolder::SnmpPath();
}

QString ZuCWinApp::GetBitmapPath()
{
    return GetDefSnmpPath() + "/__Bitmaps";
}

bool ZuCWinApp::PageMessage(const QString& text)
{
    const QStringList command = QProcess::splitCommand(Settings::PagerCommand.Get());
    if (!command.isEmpty() && Prompts::Launch(command.first(), command.mid(1) << text))
        return true;
    const QString reason =
        command.isEmpty() ? "no pager command is configured" : '"' + command.first() + "\" could not be started";
    PostToMainWindow([&] { return new PagerFailureEvent("A page was not sent: " + reason + '.'); });
    return false;
}

QMimeData* ZuCWinApp::BuildClipboardData(const QByteArray& data, ClipboardFormat format)
{
    auto* source = new QMimeData;
    source->setData(MimeType(format), data);
    return source;
}

bool ZuCWinApp::IsClipboardDataAvailable(ClipboardFormat format)
{
    const QMimeData* source = QGuiApplication::clipboard()->mimeData();
    return source && source->hasFormat(MimeType(format));
}

QByteArray ZuCWinApp::ClipboardPaste(ClipboardFormat format)
{
    const QMimeData* source = QGuiApplication::clipboard()->mimeData();
    return source ? source->data(MimeType(format)) : QByteArray();
}

void ZuCWinApp::EmptyClipboardFormat(ClipboardFormat format)
{
    if (IsClipboardDataAvailable(format))
        QGuiApplication::clipboard()->clear();
}
