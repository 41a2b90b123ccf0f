/*
 * Keeps a tree of selected compiled MIBs and a map of their traps in memory, loaded on a
 * background thread or behind a flash screen. Both ways build a PreloadMicJob, whose lifetime is
 * counted in `loads`, and run it under the exclusive lock, so that loads take turns. Readers go
 * through TryToRead() and get no lock while a load is counted. Shutdown raises `stop`, joins the
 * thread and then empties tree and map.
 */
#include <zusnmp/Preload.h>

#include "core/Paths.h"
#include "mibcompiler/preload/PreloadedMibs.h"
#include "ui/FlashScreenDlg.h"

#include <platform/registry/RegistryKey.h>
#include <platform/system/Files.h>

#include <QFileInfo>

#include <mutex>

namespace {

RegistryKey PreloadKey()
{
    return RegistryKey::Tarvenor("View").SubKey("PreloadMic");
}

std::jthread& BackgroundLoad()
{
    static std::jthread thread;
    return thread;
}

/// Counts as a load from when it is made, so that no look-up slips in before its thread has started.
class PreloadMicJob {
public:
    explicit PreloadMicJob(LTreeNode& root) : m_root(root) { ++m_mibs.loads; }
    PreloadMicJob(const PreloadMicJob&) = delete;
    PreloadMicJob& operator=(const PreloadMicJob&) = delete;
    ~PreloadMicJob() { --m_mibs.loads; }

    void Run()
    {
        const std::unique_lock lock(m_mibs.mutex);
        // Only a reload of the shared tree starts the traps afresh; a load into another tree adds
        // its traps to those already there.
        if (&m_root == &m_mibs.root)
            m_mibs.PrecompiledTrapMap.clear();
        PreLoadMicFiles(m_root, m_folder, m_names, &m_mibs.PrecompiledTrapMap);
    }

private:
    PreloadedMibs& m_mibs = PreloadedMibs::Get();
    LTreeNode& m_root;
    const QString m_folder = GetCompiledDir();
    const QStringList m_names = RegGetPreloadMics();
};

} // namespace

PreloadedMibs& PreloadedMibs::Get()
{
    static PreloadedMibs mibs;
    return mibs;
}

const LTreeNode* PreloadedMibs::FindChild(const LTreeNode& parent, quint32 subId)
{
    for (const auto& child : parent.m_children) {
        if (child->m_kind == ItemKind::Folder && ObjectOf(*child).m_subId == subId)
            return child.get();
    }
    return nullptr;
}

std::shared_lock<std::shared_mutex> PreloadedMibs::TryToRead()
{
    if (loads > 0)
        return {};
    return {mutex, std::try_to_lock};
}

QStringList RegGetPreloadMics()
{
    return PreloadKey().ValueNames();
}

bool RegSavePreloadMics(const QStringList& names)
{
    const RegistryKey key = PreloadKey();
    Registry::Batch batch;
    // The MIBs are stored as value names, which RegGetPreloadMics() reads back, so a deselected
    // one would stay listed if its value were not deleted.
    for (const QString& name : key.ValueNames())
        key.DeleteValue(name);
    for (const QString& name : names)
        key.SetString(name, {});
    return batch.Commit();
}

QStringList GetCompiledMibNames()
{
    QStringList names;
    for (const QString& file : Files::ListFiles(GetCompiledDir(), "*.mic"))
        names << QFileInfo(file).completeBaseName();
    return names;
}

std::jthread PreLoadMicFilesB(LTreeNode& root)
{
    // The job passes to a temporary that dies as soon as Run() returns, which lowers `loads` at
    // once.
    return std::jthread(
        [job = std::make_unique<PreloadMicJob>(root)]() mutable { std::exchange(job, nullptr)->Run(); });
}

void PreLoadMicFilesF(LTreeNode& root)
{
    PreloadMicJob job(root);
    CFlashScreenDlg::Run(nullptr, CFlashScreenDlg::PreloadingText, [&] {
        job.Run();
        return true;
    });
}

void InitPreloadMic()
{
    std::jthread thread = PreLoadMicFilesB(PreloadedMibs::Get().root);
    // If an earlier background load still runs, this assignment joins its thread, so the caller
    // waits for it here.
    BackgroundLoad() = std::move(thread);
}

void DoPreloadMic()
{
    PreLoadMicFilesF(PreloadedMibs::Get().root);
}

void ShutdownPreloadMic()
{
    PreloadedMibs& mibs = PreloadedMibs::Get();
    // Raised before the join, so that the loader leaves its loops early; assigning an empty
    // jthread then waits for it.
    mibs.stop = true;
    BackgroundLoad() = {};

    const std::unique_lock lock(mibs.mutex);
    mibs.PrecompiledTrapMap.clear();
    DestroyMicNodes(mibs.root);
    // Lowered again, or a later load would end before its first file.
    mibs.stop = false;
}

bool IsPreLoadingMicFiles()
{
    return PreloadedMibs::Get().loads > 0;
}
