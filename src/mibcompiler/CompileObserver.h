#pragma once

#include <QString>

enum class CompileStep { Precompiling = 2, Compiling = 3, Sorting = 4, Initializing = 6, Saving = 7 };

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

    virtual bool AskToStopForImports(const QString& /*question*/) { return false; }
    virtual Existing AskAboutExistingModule(const QString& /*question*/) { return Existing::Recompile; }
};
