#include "mibcompiler/ModuleLibrary.h"

#include "core/Paths.h"
#include "mibcompiler/ModuleFile.h"

#include <platform/system/Files.h>

#include <algorithm>

namespace {

/// Each builds its file in memory. Two keep up with the compile thread nearly as well as three; more would only hold
/// more memory and cost processor time.
constexpr int WriterThreads = 2;
constexpr size_t MaxWaitingWrites = 4 * WriterThreads;
const QString Extension = ".MIM";

void PutTextsAside(MibModule& module, const std::shared_ptr<CMibTextStore>& store)
{
    for (CTextualConvention& convention : module.conventions)
        convention.m_description.PutAside(store);
    for (ObjectDefinition& object : module.objects)
        object.description.PutAside(store);
    for (TrapDefinition& trap : module.traps)
        trap.description.PutAside(store);
}

} // namespace

ModuleLibrary::ModuleLibrary(const QString& folder) : m_folder(Files::Resolve(folder)), m_writers(WriterThreads)
{
    Files::CreateFolderPath(m_folder);
    m_texts = CMibTextStore::Create(m_folder);
    Files::RemoveStaleNewFiles(m_folder);
    for (const QString& fileName : Files::ListFiles(m_folder, '*' + Extension))
        m_fileNames.insert(ModuleKey(fileName.chopped(Extension.size())), fileName);
}

ModuleLibrary::Module ModuleLibrary::Find(const QString& name)
{
    const QString key = ModuleKey(name);
    if (!m_modules.contains(key) && m_fileNames.contains(key)) {
        std::optional<MibModule> module = LoadMimModule(CombinePath(m_folder, m_fileNames.value(key)));
        if (module && ModuleKey(module->name) != key)
            module->name = name;
        if (module)
            PutTextsAside(*module, m_texts);
        m_modules.insert(key, module ? std::make_shared<const MibModule>(std::move(*module)) : nullptr);
    }
    return m_modules.value(key);
}

void ModuleLibrary::Store(MibModule module)
{
    const QString key = ModuleKey(module.name);
    // Each write that waits holds the texts of its module, so only a few may wait.
    while (!m_writes.empty() &&
           (m_writes.front().failure.wait_for(std::chrono::seconds(0)) == std::future_status::ready ||
            m_writes.size() >= MaxWaitingWrites || std::ranges::count(m_writes, key, &Write::key) > 0))
        FinishOldestWrite();

    if (!m_fileNames.contains(key))
        m_fileNames.insert(key, module.name + Extension);
    const QString path = CombinePath(m_folder, m_fileNames.value(key));
    // A module stays until the tree is built; what its lists grew by in advance would stay with it.
    module.objects.shrink_to_fit();
    module.traps.shrink_to_fit();
    // The file is written from the module itself, whose texts are put aside once it is written. Until then the
    // module is only read, here and by the writer.
    auto stored = std::make_shared<MibModule>(std::move(module));
    m_modules.insert(key, stored);
    // The write lets go of the module once it is written, however long its result then waits to be taken.
    m_writes.push_back({key, path, stored, m_writers.Add([path, written = Module(stored)]() mutable {
                            return CreateMimModule(path, *std::exchange(written, nullptr))
                                       ? std::nullopt
                                       : std::optional(Files::WriteError(path));
                        })});
}

std::vector<ModuleLibrary::FailedWrite> ModuleLibrary::FinishWrites()
{
    while (!m_writes.empty())
        FinishOldestWrite();
    return std::exchange(m_failed, {});
}

void ModuleLibrary::ForgetModules()
{
    m_modules.clear();
}

void ModuleLibrary::FinishOldestWrite()
{
    Write write = std::move(m_writes.front());
    m_writes.pop_front();
    if (std::optional<QString> reason = write.failure.get()) {
        m_modules.remove(write.key);
        m_failed.push_back({write.path, std::move(*reason)});
    } else if (const std::shared_ptr<MibModule> module = write.module.lock()) {
        PutTextsAside(*module, m_texts);
    }
}
