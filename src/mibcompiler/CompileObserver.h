#pragma once

#include <QStringList>

enum class CompileStep { Precompiling = 2, Compiling = 3, Sorting = 4, Initializing = 6, Saving = 7 };

/// Modules that the sources import, which are neither compiled nor among the sources, and the words of the question
/// about them.
struct MissingImportsQuestion {
    static constexpr auto Heading =
        "The following 'import' MIB modules are not found in the list of compiled MIB modules:";
    static constexpr auto Choices =
        "Select \"Yes\" if you want to add the missing MIB modules to the compilation list and try again.\n"
        "Select \"No\" if you want to ignore the missing MIB modules and go ahead with the compilation.";

    /// The heading, then a line for each module.
    QString Listed() const { return Heading + ("\n  " + modules.join("\n  ")); }

    /// The whole question in one text.
    QString Question() const { return Listed() + '\n' + Choices; }

    QStringList modules;
};

/// Follows a compilation and answers its questions, on the compiler's thread. As it stands it suits a run that nobody
/// attends: it shows nothing, goes on without missing imports and compiles every module anew.
class CompileObserver {
public:
    enum class Existing { Recompile, Keep, KeepAll };

    virtual ~CompileObserver() = default;

    virtual void OnStep(CompileStep) {}
    virtual void OnFileProgress(const QString& /*text*/, int /*percent*/) {}

    /// Lines of the current file, then definitions put into the tree. Called very often.
    virtual void OnDetailProgress(int /*done*/, int /*total*/) {}
    virtual void OnSaveProgress(int /*percent*/) {}

    virtual bool AskToStopForImports(const MissingImportsQuestion& /*missing*/) { return false; }
    virtual Existing AskAboutExistingModule(const QString& /*question*/) { return Existing::Recompile; }
};
