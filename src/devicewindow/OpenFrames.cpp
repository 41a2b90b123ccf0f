/*
 * Finds the open device windows by the request file of their device type, either to tell whether a
 * file is in use or to have those windows load their requests again. Both functions select windows
 * through FramesWithDeviceType and compare names without regard to case.
 */
#include "devicewindow/OpenFrames.h"

#include "model/mibfiles/RequestFiles.h"

#include <zusnmp/AgentFrame.h>
#include <zusnmp/AgentNode.h>

namespace {

bool SameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// The open windows whose device has a type for which `matches` holds.
template <typename Predicate>
QList<CAgentFrame*> FramesWithDeviceType(Predicate matches)
{
    QList<CAgentFrame*> frames;
    for (CAgentFrame* frame : GetAgentFrames()) {
        // Windows without a device are left out, so callers may use GetAgent() on the result
        // unchecked.
        if (const CAgentNode* device = frame->GetDocument().GetAgent(); device && matches(device->m_deviceType))
            frames << frame;
    }
    return frames;
}

} // namespace

bool IsMirOpenInAgentFrame(const QString& path)
{
    const QString name = RequestFileBaseName(path);
    return !FramesWithDeviceType([&](const QString& type) {
                return SameText(RequestFileBaseName(type), name);
            }).isEmpty();
}

void RefreshAgentFramesUsingMir(const QString& savedPath, const QString& newText, const QWidget* skip)
{
    const QString saved = GetFullRequestFilePath(savedPath);
    const auto usesSaved = [&](const QString& type) { return SameText(GetFullRequestFilePath(type), saved); };
    // True when the text still names the file that was saved; each window then reloads with its
    // own type text unchanged.
    const bool sameFile = usesSaved(newText);
    const QString newFile = SplitFileAndPlace(newText).file;
    for (CAgentFrame* frame : FramesWithDeviceType(usesSaved)) {
        if (frame == skip)
            continue;
        const QString own = frame->GetDocument().GetAgent()->m_deviceType;
        // With another file, only the file part changes: a device on file A with place P gets file
        // B followed by P.
        frame->RefreshRequests(sameFile ? own : newFile + SplitRequestPath(own).place);
    }
}
