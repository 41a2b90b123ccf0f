#include <platform/app/ZuCWinApp.h>
#include <platform/system/DataFolder.h>
#include <platform/system/Prompts.h>

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMimeData>
#include <QProcess>

namespace {

QString MimeType(ZuCWinApp::ClipboardFormat format)
{
    return "application/x-tarvenor-" + QString::number(static_cast<int>(format));
}

/// A new frame takes most of the area, a step below and to the right of those before it.
QRect NextFrameGeometry(const QMdiArea& area)
{
    constexpr int Step = 24;
    constexpr int Steps = 4;
    const int offset = Step * static_cast<int>(area.subWindowList().size() % Steps);
    return {QPoint(offset, offset), area.viewport()->size() - QSize(Step, Step) * (Steps - 1)};
}

} // namespace

ZuCWinApp& ZuCWinApp::Get()
{
    static ZuCWinApp application;
    return application;
}

void ZuCWinApp::Attach(const Host& host)
{
    const std::lock_guard lock(m_hostMutex);
    m_host = host;
}

bool ZuCWinApp::PostToMainWindow(const std::function<QEvent*()>& make)
{
    const std::lock_guard lock(m_hostMutex);
    if (!m_host.mainWindow)
        return false;
    QCoreApplication::postEvent(m_host.mainWindow, make());
    return true;
}

bool ZuCWinApp::AreInfoTipsOn() const
{
    InfoTipQueryEvent query(true);
    if (m_host.mainWindow)
        QCoreApplication::sendEvent(m_host.mainWindow, &query);
    return query.payload;
}

void ZuCWinApp::AddFrame(CBaseChildFrame* frame) const
{
    if (!m_host.mdiArea || frame->mdiArea())
        return;
    if (!frame->testAttribute(Qt::WA_Resized))
        frame->setGeometry(NextFrameGeometry(*m_host.mdiArea));
    m_host.mdiArea->addSubWindow(frame);
}

void ZuCWinApp::ShowFrame(CBaseChildFrame* frame) const
{
    AddFrame(frame);
    frame->ActivateFrame();
}

CBaseChildFrame* ZuCWinApp::ActiveFrame() const
{
    return m_host.mdiArea ? dynamic_cast<CBaseChildFrame*>(m_host.mdiArea->currentSubWindow()) : nullptr;
}

QList<CBaseChildFrame*> ZuCWinApp::AgentFrames() const
{
    QList<CBaseChildFrame*> frames;
    for (CBaseChildFrame* frame : m_agentFrames) {
        if (frame)
            frames << frame;
    }
    return frames;
}

void ZuCWinApp::AddAgentFrame(CBaseChildFrame* frame)
{
    m_agentFrames << frame;
}

void ZuCWinApp::RemoveAgentFrame(const CBaseChildFrame* frame)
{
    m_agentFrames.removeIf([frame](const auto& listed) { return !listed || listed.data() == frame; });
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
    const QMimeData* source = QApplication::clipboard()->mimeData();
    return source && source->hasFormat(MimeType(format));
}

QByteArray ZuCWinApp::ClipboardPaste(ClipboardFormat format)
{
    const QMimeData* source = QApplication::clipboard()->mimeData();
    return source ? source->data(MimeType(format)) : QByteArray();
}

void ZuCWinApp::EmptyClipboardFormat(ClipboardFormat format)
{
    if (IsClipboardDataAvailable(format))
        QApplication::clipboard()->clear();
}
