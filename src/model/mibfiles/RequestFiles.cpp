#include "model/mibfiles/RequestFiles.h"

#include "core/AgentStore.h"

#include <platform/mibmodel/PrefNode.h>
#include <platform/system/Files.h>
#include <zusnmp/AgentFrame.h>
#include <zusnmp/MibFiles.h>

#include <QDir>

namespace {

const QString Extension = QStringLiteral(".MIR");

bool SameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString WithoutExtension(const QString& file)
{
    return file.endsWith(Extension, Qt::CaseInsensitive) ? file.chopped(Extension.size()) : file;
}

/// The open windows whose device has a type for which `matches` holds.
template <typename Predicate>
QList<CAgentFrame*> FramesWithDeviceType(Predicate matches)
{
    QList<CAgentFrame*> frames;
    for (CAgentFrame* frame : GetAgentFrames()) {
        if (const CAgentNode* device = frame->GetDocument().GetAgent(); device && matches(device->m_deviceType))
            frames << frame;
    }
    return frames;
}

} // namespace

QString GetFullRequestFilePath(const QString& text, bool keepSubPath)
{
    const auto [file, subPath] = SplitFileAndPlace(text);
    QString path = Files::ToNative(file);
    if (!QDir::isAbsolutePath(path))
        path = CombinePath(GetRequestsDir(), path);
    if (!path.endsWith(Extension, Qt::CaseInsensitive))
        path += Extension;
    return keepSubPath && !subPath.isEmpty() ? path + u'/' + subPath : path;
}

FileAndPlace SplitRequestPath(const QString& text)
{
    const auto [file, subPath] = SplitFileAndPlace(text);
    return {WithoutExtension(file), subPath.isEmpty() ? subPath : u'/' + subPath};
}

QString RequestFileBaseName(const QString& text)
{
    return Files::ToNative(SplitRequestPath(text).file).section(u'/', -1);
}

bool IsRequestFileLocked(const QString& text)
{
    const zuStoragePtr file = OpenMir(GetFullRequestFilePath(text));
    CPrefNode settings;
    return file && settings.LoadFileProperties(*file) && settings.m_locked;
}

bool IsMirUsedByAgent(const QString& text)
{
    return std::ranges::any_of(AgentMap, [&](const auto& entry) { return SameText(entry.second->m_deviceType, text); });
}

void RenameMirInAgents(const QString& oldText, const QString& newText)
{
    // A copy, since a caller may well pass a device's own text.
    const QString renamed = oldText; // NOLINT(performance-unnecessary-copy-initialization)
    for (const auto& [id, device] : AgentMap) {
        if (SameText(device->m_deviceType, renamed)) {
            device->m_deviceType = newText;
            SaveAgentNode(*device);
        }
    }
}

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
    const bool sameFile = usesSaved(newText);
    const QString newFile = SplitFileAndPlace(newText).file;
    for (CAgentFrame* frame : FramesWithDeviceType(usesSaved)) {
        if (frame == skip)
            continue;
        const QString own = frame->GetDocument().GetAgent()->m_deviceType;
        frame->RefreshRequests(sameFile ? own : newFile + SplitRequestPath(own).place);
    }
}
