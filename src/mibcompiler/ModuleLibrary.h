#pragma once

#include "mibcompiler/MibModule.h"

#include <platform/mibmodel/MibTextStore.h>
#include <platform/system/TaskThreads.h>

#include <QHash>

#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <vector>

/// The folder of module files, as one compilation sees it. Each is read at most once.
class ModuleLibrary {
public:
    using Module = std::shared_ptr<const MibModule>;

    /// Creates the folder if need be.
    explicit ModuleLibrary(const QString& folder);

    /// Null when no module file of that name opens.
    Module Find(const QString& name);

    /// Starts to write the file of a module, whose name is a plain file name, while the next source is parsed.
    void Store(MibModule module);

    struct FailedWrite {
        QString path;
        QString reason; ///< In the system's words, as Files::WriteError() gives it; may be empty.
    };

    /// Waits for the writes and gives those that failed. Find() no longer knows these modules.
    std::vector<FailedWrite> FinishWrites();

    /// Frees the modules that were read or stored, once the caller is done with them; Find() reads them again. Writes
    /// under way keep what they write.
    void ForgetModules();

private:
    struct Write {
        QString key;
        QString path;
        /// What was written, while the library still holds it; its texts are put aside once the file is written.
        std::weak_ptr<MibModule> module;
        /// Why the write failed, asked on the thread that wrote; nothing once it succeeded.
        std::future<std::optional<QString>> failure;
    };

    void FinishOldestWrite();

    QString m_folder;
    QHash<QString, QString> m_fileNames; ///< By module key.
    QHash<QString, Module> m_modules;    ///< By module key; null for a file that does not open.
    std::deque<Write> m_writes;
    std::vector<FailedWrite> m_failed;
    /// Where the descriptions of the modules wait until their files and the tree are written; null when the folder
    /// takes no such file, and the modules then hold them.
    std::shared_ptr<CMibTextStore> m_texts;
    TaskThreads m_writers; ///< Last, so that its writes end before what they report to goes.
};
