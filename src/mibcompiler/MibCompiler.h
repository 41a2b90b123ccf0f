#pragma once

#include "mibcompiler/CompileLog.h"
#include "mibcompiler/CompileObserver.h"
#include "mibcompiler/ModuleLibrary.h"
#include "mibcompiler/TreeBuilder.h"
#include "mibcompiler/TypeCatalog.h"

#include <platform/system/TaskThreads.h>

#include <atomic>

struct CompilerSettings {
    /// Those that the user has set.
    static CompilerSettings Load();

    QString compiledDir; ///< Where "rfc1213.mib" is looked for.
    QString mimDir;
    bool breakOnError = false;
};

/// Turns MIB sources into a compiled MIB. Each source first becomes a module file; the tree is then assembled from the
/// selected modules and those that they import. An object serves for one run, on any one thread. The sources are read
/// on a few threads of its own, ahead of that thread, which takes what they give in the order of the sources, so that
/// the log, the questions and the result are those of a reading one after the other.
class CMibCompiler {
public:
    enum class Outcome {
        Clean,
        Remarks,        ///< The log has more to say than which files were read.
        Incomplete,     ///< Saved without the modules that failed.
        MissingImports, ///< The observer chose to add them first.
        NotSaved,
        Cancelled, ///< By the caller, or at the first error when the settings ask for that.
    };

    /// Any thread may set `cancel`. It and the observer stay the caller's.
    CMibCompiler(CompilerSettings settings, CompileObserver& observer, const std::atomic<bool>& cancel);

    /// The tree as WriteCompiledMib() takes it; null when the run was stopped or there is no source.
    std::unique_ptr<LTreeNode> Compile(const QStringList& paths);

    /// Compiles and saves. The file is written only for the first three outcomes.
    Outcome CompileToFile(const QStringList& paths, const QString& target);

    static bool WasSaved(Outcome outcome) { return outcome <= Outcome::Incomplete; }

    const QStringList& GetLogLines() const { return m_log.Lines(); }
    const QStringList& MissingImports() const { return m_MissingImports; }

private:
    struct Source {
        QString path;
        bool readable = false;
        MibModule header = {};
        QString definedBy = {}; ///< The path of an earlier source of the same module, which is the one used.
    };

    /// What reading a source gave, and what it threw after that.
    template <typename Result>
    struct Attempt {
        Result result;
        std::exception_ptr failure = nullptr;
    };

    /// The types that a source assigns, and the catalog layer with the SEQUENCE types that it added.
    struct CollectedTypes {
        Attempt<std::vector<TypeAssignment>> assignments;
        TypeCatalog sequences;
    };

    /// A whole source.
    struct ParsedSource {
        std::optional<MibModule> module;
        CompileLog log;
        int lines = 0;
    };

    /// A source read ahead, over a layer of the catalog.
    struct ParsedAhead {
        Attempt<ParsedSource> parsed;
        TypeCatalog types;
    };

    /// What a parse tells as it goes. The number of lines of the source is counted before the parse only for a
    /// progress that shows it; else it is 0.
    struct ParseProgress {
        std::function<bool(int line, int lines)> goesOn; ///< Whether to go on, given a line of the source.
        bool showsLines = false;
    };

    bool Stopped() const { return m_cancel || (m_bFailed && m_settings.breakOnError); }
    void ForEachSource(CompileStep step, const std::function<void(Source&, size_t index)>& process);
    bool Guarded(const std::function<bool()>& work);
    void ReadHeaders();
    static void ReadHeader(Source& source);
    void FindRepeatedModules();
    void RecursivelyAddImports();
    bool StopsForImports();
    void CollectTypes();
    static Attempt<std::vector<TypeAssignment>> CollectTypes(const Source& source, TypeCatalog& types);
    static bool HasTypesToCollect(const Source& source);
    void CompileSources();
    static Attempt<ParsedSource> ParseSource(const QString& path, TypeCatalog& types, const ParseProgress& progress);
    static bool IsToBeParsed(const Source& source);
    Attempt<ParsedSource> TakeParsedAhead(std::optional<ParsedAhead> ahead, const Source& source, TypeCatalog& added);
    ParseProgress ShownProgress();
    void CompileSource(const Source& source, const std::function<Attempt<ParsedSource>()>& parse);
    bool CheckSource(const Source& source);
    bool KeepsExistingModule(const Source& source);
    bool AddMibNodes(const Source& source, Attempt<ParsedSource> parsed);
    bool FinishWrites(); ///< False when some module file could not be written.
    QString StandardSourcePath() const;
    void ProvideStandardModule();
    bool CompileAndSave(const QStringList& paths, const QString& target);
    bool Save(std::unique_ptr<LTreeNode> root, const QString& target, const std::function<bool()>& written);
    std::unique_ptr<LTreeNode> AssembleWhileWriting(const QStringList& paths, CompileLog& treeLog);
    std::unique_ptr<LTreeNode> Reassemble(std::unique_ptr<LTreeNode> root);
    std::unique_ptr<LTreeNode> Assemble(CompileLog& log);

    /// Frees a large structure on a thread of its own while the compile goes on.
    template <typename Owner>
    void Dispose(Owner owner)
    {
        m_disposals.push_back(m_disposer.Add([owner = std::move(owner)]() mutable { owner.reset(); }));
    }
    void WaitForDisposals();

    const CompilerSettings m_settings;
    CompileObserver& m_observer;
    const std::atomic<bool>& m_cancel;
    CompileLog m_log;
    ModuleLibrary m_library;
    TypeCatalog m_types;
    CTextualConventionArray m_conventions; ///< Of the types, once the sources are read.
    std::vector<Source> m_sources;
    QSet<QString> m_CompiledModules; ///< The keys of the modules of the selected files.
    QStringList m_ImportedModules;   ///< Directly or not, the built-in ones included.
    QStringList m_MissingImports;
    int m_nSkipped = 0;
    bool m_bFailed = false;
    bool m_bYesToAll = false;
    bool m_stoppedForImports = false;
    std::vector<std::future<void>> m_disposals;
    TaskThreads m_disposer{1};
    TaskThreads m_readers; ///< Last, so that their reading ends before what it uses goes.
};
