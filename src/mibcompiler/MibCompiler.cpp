#include "mibcompiler/MibCompiler.h"

#include "core/Paths.h"
#include "mibcompiler/BuiltIns.h"
#include "mibcompiler/ModuleParser.h"
#include "mibcompiler/WorkAhead.h"
#include "model/mibfiles/CompiledMibFile.h"

#include <platform/registry/RegistryKey.h>
#include <platform/system/DataFolder.h>
#include <platform/system/Files.h>

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr qint64 MaxSourceSize = qint64{128} << 20;

/// Reading a source keeps a processor busy. Two keep the compile thread fed nearly as well as three, whose reading ends
/// little sooner: busy processors slow one another down, so each more thread costs processor time.
constexpr unsigned MaxReaderThreads = 2;

/// Part of every compilation, so that objects can hang from MIB-II without importing it.
const QString StandardModule = "RFC1213-MIB";

std::optional<QByteArray> ReadSource(const QString& path)
{
    std::optional<QByteArray> text = Files::ReadWhole(path, MaxSourceSize);
    // Where lines end in a carriage return alone, the first comment would never end.
    if (text && !text->contains('\n'))
        text->replace('\r', '\n');
    return text;
}

std::string_view ViewOf(const QByteArray& text)
{
    return {text.constData(), static_cast<size_t>(text.size())};
}

int ReaderThreads()
{
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, MaxReaderThreads));
}

/// What the work threw, if anything.
std::exception_ptr Caught(const std::function<void()>& work)
{
    try {
        work();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

} // namespace

CompilerSettings CompilerSettings::Load()
{
    const RegistryKey section = RegistryKey::Tarvenor("MIB");
    return {GetCompiledDir(), section.GetString("MIMS", CombinePath(DataFolder::SnmpPath(), "MIMS")),
            section.GetInt("CompileMibBreakOnErr") != 0};
}

CMibCompiler::CMibCompiler(CompilerSettings settings, CompileObserver& observer, const std::atomic<bool>& cancel)
    : m_settings(std::move(settings)), m_observer(observer), m_cancel(cancel), m_library(m_settings.mimDir),
      m_readers(ReaderThreads())
{}

CMibCompiler::Outcome CMibCompiler::CompileToFile(const QStringList& paths, const QString& target)
{
    const bool saved = Guarded([&] { return CompileAndSave(paths, target); });
    WaitForDisposals();

    if (!saved && m_stoppedForImports)
        return Outcome::MissingImports;
    if (!saved)
        return Stopped() ? Outcome::Cancelled : Outcome::NotSaved;
    if (m_bFailed)
        return Outcome::Incomplete;
    return m_log.Lines().size() > paths.size() + m_nSkipped ? Outcome::Remarks : Outcome::Clean;
}

std::unique_ptr<LTreeNode> CMibCompiler::Compile(const QStringList& paths)
{
    CompileLog treeLog;
    std::unique_ptr<LTreeNode> root = AssembleWhileWriting(paths, treeLog);
    if (FinishWrites())
        m_log.Append(treeLog);
    else
        root = Reassemble(std::move(root));
    return Stopped() ? nullptr : std::move(root);
}

/// The compiled MIB is written while the last module files still are, and committed only once they all are.
bool CMibCompiler::CompileAndSave(const QStringList& paths, const QString& target)
{
    CompileLog treeLog;
    std::unique_ptr<LTreeNode> root = AssembleWhileWriting(paths, treeLog);
    bool attempted = root != nullptr;
    std::optional<bool> modulesWritten;
    bool saved = attempted && Save(std::move(root), target, [&] {
                     modulesWritten = FinishWrites();
                     return *modulesWritten && !Stopped();
                 });
    if (!modulesWritten)
        modulesWritten = FinishWrites();
    if (*modulesWritten) {
        m_log.Append(treeLog);
    } else {
        // The first tree went as it was written.
        std::unique_ptr<LTreeNode> rebuilt = Reassemble(nullptr);
        attempted = rebuilt != nullptr;
        saved = attempted && Save(std::move(rebuilt), target, [this] { return !Stopped(); });
    }
    if (attempted && !saved && !m_cancel) {
        m_log.AddListLine(Files::WithWriteError(QString("Could not create file: %1").arg(target), target,
                                                Files::ReasonLayout::SameLine));
    }
    return saved;
}

/// Once the whole tree is written, `written` tells whether to commit it; the tree goes as it is written.
bool CMibCompiler::Save(std::unique_ptr<LTreeNode> root, const QString& target, const std::function<bool()>& written)
{
    root->m_name = QFileInfo(target).completeBaseName();
    m_observer.OnStep(CompileStep::Saving);
    return WriteCompiledMib(std::move(root), target,
                            {&m_cancel, [this](int percent) { m_observer.OnSaveProgress(percent); }, written});
}

void CMibCompiler::ForEachSource(CompileStep step, const std::function<void(Source&, size_t index)>& process)
{
    if (!Stopped())
        m_observer.OnStep(step);
    const int count = static_cast<int>(m_sources.size());
    for (int index = 0; index < count && !Stopped(); ++index) {
        Source& source = m_sources[index];
        const QString text = QString("%1 of %2 (%3)").arg(index + 1).arg(count).arg(QFileInfo(source.path).fileName());
        m_observer.OnFileProgress(text, count > 1 ? index * 100 / (count - 1) : 0);
        m_bFailed |= !Guarded([&] {
            process(source, index);
            return true;
        });
    }
}

/// What one source throws ends neither the program nor the other sources.
bool CMibCompiler::Guarded(const std::function<bool()>& work)
{
    try {
        return work();
    } catch (const std::bad_alloc&) {
        m_log.AddListLine("ERR0010: Not enough Windows memory to allocate one more buffer");
    } catch (const std::exception&) {
        m_log.AddListLine("Unexpected compilation error. Make sure the file(s) you are attempting to compile are valid "
                          "MIB source files.");
    }
    return false;
}

void CMibCompiler::ReadHeaders()
{
    // Even while the compile is being cancelled: a header that was not read would be taken for an unreadable file.
    WorkAhead<Attempt<Source>> headers(m_readers, m_sources.size(),
                                       [this](size_t index, const std::atomic<bool>& abandoned) {
                                           Attempt<Source> header{{m_sources[index].path}};
                                           if (!abandoned)
                                               header.failure = Caught([&] { ReadHeader(header.result); });
                                           return header;
                                       });
    ForEachSource(CompileStep::Precompiling, [&](Source& source, size_t index) {
        Attempt<Source> header = headers.Take(index);
        source = std::move(header.result);
        if (header.failure)
            std::rethrow_exception(header.failure);
        if (m_settings.breakOnError && !CheckSource(source))
            m_bFailed = true;
    });
}

void CMibCompiler::ReadHeader(Source& source)
{
    const std::optional<QByteArray> text = ReadSource(source.path);
    source.readable = text.has_value();
    if (!text)
        return;
    CompileLog unheard;
    // The header looks no type up, so an empty catalog serves, without the built-in conventions of a full one.
    TypeCatalog unused(nullptr);
    source.header = ModuleParser(ViewOf(*text), unused, unheard).ParseHeader();
}

/// Of the sources that define one module, the first is used.
void CMibCompiler::FindRepeatedModules()
{
    QHash<QString, QString> firstSources;
    for (Source& source : m_sources) {
        if (source.header.name.isEmpty())
            continue;
        const QString key = ModuleKey(source.header.name);
        if (const auto first = firstSources.constFind(key); first != firstSources.cend())
            source.definedBy = *first;
        else
            firstSources.insert(key, source.path);
    }
}

/// Follows the imports of the selected files, and then those of the module files that they lead to.
void CMibCompiler::RecursivelyAddImports()
{
    QStringList pending;
    for (const Source& source : m_sources) {
        m_CompiledModules.insert(ModuleKey(source.header.name));
        pending << source.header.imports;
    }

    m_ImportedModules.clear();
    m_MissingImports.clear();
    QSet<QString> seen;
    for (qsizetype next = 0; next < pending.size() && !m_cancel; ++next) {
        const QString name = pending[next];
        const QString key = ModuleKey(name);
        if (seen.contains(key) || m_CompiledModules.contains(key))
            continue;
        seen.insert(key);
        m_ImportedModules << name;
        if (IsDefaultModule(name))
            continue;
        if (const ModuleLibrary::Module module = m_library.Find(name))
            pending << module->imports;
        else if (key != ModuleKey(StandardModule) || !Files::Exists(StandardSourcePath()))
            m_MissingImports << name;
    }
}

bool CMibCompiler::StopsForImports()
{
    if (m_MissingImports.isEmpty())
        return false;

    const MissingImportsQuestion missing{m_MissingImports};
    m_stoppedForImports = m_observer.AskToStopForImports(missing);
    if (m_stoppedForImports)
        m_log.AddListLine(missing.Listed() +
                          "\nPlease add the missing MIB modules to the compilation list and try again.");
    return m_stoppedForImports;
}

/// Makes all types known before any is used, whatever the order of the files.
void CMibCompiler::CollectTypes()
{
    for (const QString& name : m_ImportedModules) {
        if (const ModuleLibrary::Module module = IsDefaultModule(name) ? nullptr : m_library.Find(name)) {
            for (const CTextualConvention& convention : module->conventions)
                m_types.AddConvention(name, convention);
        }
    }

    // What the sources add, in their order.
    TypeCatalog added(&m_types);
    std::vector<TypeAssignment> assignments;
    {
        WorkAhead<std::optional<CollectedTypes>> ahead(
            m_readers, m_sources.size(),
            [this](size_t index, const std::atomic<bool>& abandoned) -> std::optional<CollectedTypes> {
                const Source& source = m_sources[index];
                if (abandoned || m_cancel || !HasTypesToCollect(source))
                    return std::nullopt;
                CollectedTypes collected{{}, TypeCatalog(&m_types)};
                collected.assignments = CollectTypes(source, collected.sequences);
                return collected;
            });
        ForEachSource(CompileStep::Precompiling, [&](const Source& source, size_t index) {
            std::optional<CollectedTypes> collected = HasTypesToCollect(source) ? ahead.Take(index) : std::nullopt;
            if (!collected)
                return;
            // Read again, after the sources before it, when what they added might have changed the reading.
            if (collected->sequences.LookedUpAnyOf(added))
                collected->assignments = CollectTypes(source, added);
            else
                added.Absorb(collected->sequences);
            if (collected->assignments.failure)
                std::rethrow_exception(collected->assignments.failure);
            std::ranges::move(collected->assignments.result, std::back_inserter(assignments));
        });
    }
    m_types.Absorb(added);
    m_types.ResolveAll(std::move(assignments));
}

bool CMibCompiler::HasTypesToCollect(const Source& source)
{
    return !source.header.name.isEmpty() && !IsDefaultModule(source.header.name) && source.definedBy.isEmpty();
}

CMibCompiler::Attempt<std::vector<TypeAssignment>> CMibCompiler::CollectTypes(const Source& source, TypeCatalog& types)
{
    Attempt<std::vector<TypeAssignment>> collected;
    collected.failure = Caught([&] {
        const QByteArray text = ReadSource(source.path).value_or(QByteArray());
        CompileLog unheard;
        collected.result = ModuleParser(ViewOf(text), types, unheard).CollectTypes();
    });
    return collected;
}

/// Each source is parsed over a layer of the catalog, ahead of its turn, and parsed again in its turn only when the
/// sources before it added a type that it looked for.
void CMibCompiler::CompileSources()
{
    TypeCatalog added(&m_types);
    {
        WorkAhead<std::optional<ParsedAhead>> ahead(
            m_readers, m_sources.size(),
            [this](size_t index, const std::atomic<bool>& abandoned) -> std::optional<ParsedAhead> {
                const Source& source = m_sources[index];
                if (abandoned || m_cancel || !IsToBeParsed(source))
                    return std::nullopt;
                ParsedAhead parsed{{}, TypeCatalog(&m_types)};
                parsed.parsed =
                    ParseSource(source.path, parsed.types, {[&](int, int) { return !abandoned && !m_cancel; }});
                return parsed;
            });
        ForEachSource(CompileStep::Compiling, [&](const Source& source, size_t index) {
            CompileSource(source, [&] { return TakeParsedAhead(ahead.Take(index), source, added); });
        });
    }
    m_types.Absorb(added);
}

CMibCompiler::Attempt<CMibCompiler::ParsedSource> CMibCompiler::ParseSource(const QString& path, TypeCatalog& types,
                                                                            const ParseProgress& progress)
{
    Attempt<ParsedSource> parsed;
    parsed.failure = Caught([&] {
        const QByteArray text = ReadSource(path).value_or(QByteArray());
        const int lines = progress.showsLines ? static_cast<int>(text.count('\n')) + !text.endsWith('\n') : 0;
        ModuleParser parser(ViewOf(text), types, parsed.result.log, path);
        parsed.result.module = parser.Parse([&](int line) { return progress.goesOn(line, lines); });
        // What the parser counted on its way, which read the whole text if it gave a module.
        parsed.result.lines = parser.Lines();
    });
    return parsed;
}

bool CMibCompiler::IsToBeParsed(const Source& source)
{
    return source.readable && Files::IsPlainName(source.header.name) && !IsDefaultModule(source.header.name) &&
           source.definedBy.isEmpty();
}

CMibCompiler::Attempt<CMibCompiler::ParsedSource>
CMibCompiler::TakeParsedAhead(std::optional<ParsedAhead> ahead, const Source& source, TypeCatalog& added)
{
    // Not parsed, for the compile was cancelled first.
    if (!ahead)
        return {};
    if (ahead->types.LookedUpAnyOf(added))
        return ParseSource(source.path, added, ShownProgress());
    added.Absorb(ahead->types);
    return std::move(ahead->parsed);
}

CMibCompiler::ParseProgress CMibCompiler::ShownProgress()
{
    return {[this](int line, int lines) {
                m_observer.OnDetailProgress(line, lines);
                return !m_cancel;
            },
            true};
}

void CMibCompiler::CompileSource(const Source& source, const std::function<Attempt<ParsedSource>()>& parse)
{
    m_log.AddListLine(QString("Compiling %1 ....").arg(source.path));
    m_observer.OnDetailProgress(0, 0);
    if (!CheckSource(source)) {
        m_bFailed = true;
    } else if (!source.definedBy.isEmpty()) {
        m_log.AddListLine(QString(" - The MIB module \"%1\" is defined by %2; %3 is not used.")
                              .arg(source.header.name, source.definedBy, source.path));
    } else if (IsDefaultModule(source.header.name) || KeepsExistingModule(source)) {
        m_log.AddListLine(
            QString(" - Skipping compilation of the existing MIB module \"%1\".").arg(source.header.name));
        ++m_nSkipped;
    } else {
        m_bFailed |= !AddMibNodes(source, parse());
    }
    if (m_settings.breakOnError)
        FinishWrites();
}

bool CMibCompiler::CheckSource(const Source& source)
{
    // The module's name becomes that of a file.
    const bool hasName = Files::IsPlainName(source.header.name);
    if (!source.readable)
        m_log.AddListLine(QString("Could not open file: %1").arg(source.path));
    else if (!hasName)
        m_log.AddListLine(QString("Invalid MIB file format: %1").arg(source.path));
    return hasName;
}

bool CMibCompiler::KeepsExistingModule(const Source& source)
{
    if (!m_library.Find(source.header.name))
        return false;
    if (m_bYesToAll)
        return true;

    const CompileObserver::Existing answer = m_observer.AskAboutExistingModule(
        QString(
            "The MIB module \"%1\" from the file\n\"%2\"\nis already among the precompiled MIB modules. Do you want "
            "to use the existing precompiled module?\n\nChoose \"No\" if you want to recompile this module.")
            .arg(source.header.name, source.path));
    m_bYesToAll = answer == CompileObserver::Existing::KeepAll;
    return answer != CompileObserver::Existing::Recompile;
}

/// Turns a parsed source into its module file.
bool CMibCompiler::AddMibNodes(const Source& source, Attempt<ParsedSource> parsed)
{
    m_log.Append(parsed.result.log);
    if (parsed.failure)
        std::rethrow_exception(parsed.failure);
    std::optional<MibModule>& module = parsed.result.module;
    const int lines = parsed.result.lines;
    if (!module)
        return false;
    // The file has changed since its name was checked.
    if (module->name != source.header.name)
        return CheckSource({source.path, true});

    m_observer.OnDetailProgress(lines, lines);
    if (module->objects.empty() && module->traps.empty())
        m_log.AddListLine(QString("WARNING: No MIB objects defined in %1").arg(source.path));
    m_library.Store(std::move(*module));
    return true;
}

bool CMibCompiler::FinishWrites()
{
    const std::vector<ModuleLibrary::FailedWrite> failed = m_library.FinishWrites();
    for (const auto& [path, reason] : failed) {
        m_log.AddListLine(
            Files::WithReason(QString("Could not create file: %1").arg(path), reason, Files::ReasonLayout::SameLine));
        m_bFailed = true;
    }
    return failed.empty();
}

QString CMibCompiler::StandardSourcePath() const
{
    return CombinePath(m_settings.compiledDir, "rfc1213.mib");
}

void CMibCompiler::ProvideStandardModule()
{
    if (m_library.Find(StandardModule))
        return;
    Source source{StandardSourcePath()};
    ReadHeader(source);
    m_bFailed |= !CheckSource(source) || !AddMibNodes(source, ParseSource(source.path, m_types, ShownProgress()));
}

/// The tree, put together while the module files are still being written, with what the builder has to say.
std::unique_ptr<LTreeNode> CMibCompiler::AssembleWhileWriting(const QStringList& paths, CompileLog& treeLog)
{
    if (paths.isEmpty())
        return nullptr;
    m_observer.OnStep(CompileStep::Initializing);
    for (const QString& path : paths)
        m_sources.push_back({path});

    ReadHeaders();
    FindRepeatedModules();
    RecursivelyAddImports();
    if (Stopped() || StopsForImports())
        return nullptr;

    CollectTypes();
    CompileSources();
    if (!Stopped()) {
        m_observer.OnStep(CompileStep::Sorting);
        ProvideStandardModule();
    }
    // Nothing is parsed after this, and of the types only the conventions go into the tree.
    m_conventions = m_types.Conventions();
    m_types = {};
    return Stopped() ? nullptr : Assemble(treeLog);
}

/// A module whose file could not be written is no longer known, so the tree is built again without it.
std::unique_ptr<LTreeNode> CMibCompiler::Reassemble(std::unique_ptr<LTreeNode> root)
{
    root.reset();
    return Stopped() ? nullptr : Assemble(m_log);
}

std::unique_ptr<LTreeNode> CMibCompiler::Assemble(CompileLog& log)
{
    // A module that was kept may import other modules than its source does.
    for (Source& source : m_sources) {
        if (const ModuleLibrary::Module module = m_library.Find(source.header.name))
            source.header.imports = module->imports;
    }
    RecursivelyAddImports();

    QStringList names = QStringList(StandardModule) + m_ImportedModules;
    for (const Source& source : m_sources)
        names << source.header.name;

    std::vector<TreeBuilder::Input> inputs;
    QSet<const MibModule*> seen;
    for (const QString& name : names) {
        const ModuleLibrary::Module module = IsDefaultModule(name) ? nullptr : m_library.Find(name);
        if (module && !seen.contains(module.get())) {
            seen.insert(module.get());
            inputs.push_back({module.get(), m_CompiledModules.contains(ModuleKey(name)), module});
        } else if (!module && !IsDefaultModule(name) && m_settings.breakOnError) {
            log.AddListLine(QString("The MIB module \"%1\" is not among the compiled MIB modules.").arg(name));
            m_bFailed = true;
        }
    }
    inputs.push_back({&BuiltInModule(), false});
    // The builder lets each module go once the tree has what it needs of it; Find() reads them again.
    m_library.ForgetModules();

    const auto data = std::make_shared<CRootNode>();
    data->m_conventions = m_conventions;
    data->m_modules = m_ImportedModules;
    auto root = std::make_unique<LTreeNode>(ItemKind::CompiledMib, QString(), data);
    auto builder = std::make_unique<TreeBuilder>(std::move(inputs), log);
    builder->Populate(*root, [this](int done, int total) {
        m_observer.OnDetailProgress(done, total);
        return !Stopped();
    });
    Dispose(std::move(builder));
    return Stopped() ? nullptr : std::move(root);
}

void CMibCompiler::WaitForDisposals()
{
    for (const std::future<void>& disposal : std::exchange(m_disposals, {}))
        disposal.wait();
}
