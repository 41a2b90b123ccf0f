#include <platform/app/BaseChildFrame.h>
#include <platform/app/ZuCWinApp.h>

#include <QMdiArea>

namespace {

/// A new frame takes most of the area, a step below and to the right of those before it.
QRect NextFrameGeometry(const QMdiArea& area)
{
    constexpr int Step = 24;
    constexpr int Steps = 4;
    const int offset = Step * static_cast<int>(area.subWindowList().size() % Steps);
    return {QPoint(offset, offset), area.viewport()->size() - QSize(Step, Step) * (Steps - 1)};
}

} // namespace

void ZuCWinApp::Attach(const Host& host)
{
    const std::lock_guard lock(m_hostMutex);
    m_host = host;
    m_mainWindowEvents = host.mainWindow;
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
