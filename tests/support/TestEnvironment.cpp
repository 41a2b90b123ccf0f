/*
 * Isolates a test from the user's data and answers its prompts from queues. The constructor
 * publishes the object through g_current and points the program at a new temporary folder.
 * Prompted() and ScratchPath() go through g_current, so they may be called only while a
 * TestEnvironment lives. The file helpers report failures to GoogleTest instead of throwing.
 */
#include "support/TestEnvironment.h"

#include <platform/registry/RegistryKey.h>
#include <platform/system/Clock.h>

#include <QPrinter>

#include <gtest/gtest.h>

namespace {

TestEnvironment* g_current = nullptr;

template <typename T>
T TakeFirst(std::deque<T>& queue)
{
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

QMessageBox::StandardButton ScriptedPrompter::Message(QWidget*, QMessageBox::Icon, const QString& text,
                                                      QMessageBox::StandardButtons buttons, const QString&)
{
    messages << text;
    // A message with nothing but OK takes no answer from the script, so queued answers stay for
    // real questions.
    if (buttons == QMessageBox::Ok)
        return QMessageBox::Ok;
    if (!m_answers.empty())
        return TakeFirst(m_answers);
    ADD_FAILURE() << "unexpected question: " << text.toStdString();
    // ADD_FAILURE() lets the test run on, so the question still needs an answer, and a declining
    // one is given.
    return buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Cancel;
}

QStringList ScriptedPrompter::ChoosePaths(QWidget*, PathKind, const QString& title, const QString&, const QString&)
{
    if (!m_paths.empty())
        return TakeFirst(m_paths);
    ADD_FAILURE() << "unexpected file dialog: " << title.toStdString();
    return {};
}

bool ScriptedPrompter::SetUpPrinter(QWidget*, QPrinter& printer)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printToFile);
    return !printToFile.isEmpty();
}

bool ScriptedPrompter::Launch(const QString& program, const QStringList& arguments)
{
    launches << QStringList{program} + arguments;
    return launchSucceeds;
}

bool ScriptedPrompter::OpenWithDesktop(const QString& path)
{
    openedFiles << path;
    return true;
}

TestEnvironment::TestEnvironment()
{
    g_current = this;
    qputenv("TARVENOR_HOME", folder.filePath("home").toLocal8Bit());
    QDir(folder.path()).mkdir("scratch");
    Registry::Close();
    Prompts::SetPrompter(&prompter);
}

TestEnvironment::~TestEnvironment()
{
    // The members are destroyed after this body, so the prompter must be withdrawn here or Prompts
    // would keep a dangling pointer.
    Prompts::SetPrompter(nullptr);
    Registry::Close();
    Clock::Reset();
    g_current = nullptr;
}

ScriptedPrompter& Prompted()
{
    return g_current->prompter;
}

QString ScratchPath(const QString& name)
{
    return g_current->folder.filePath(name.isEmpty() ? "scratch" : "scratch/" + name);
}

QByteArray ReadFile(const QString& path)
{
    // EXPECT and not ASSERT, which needs a void function; after a failure the caller goes on with
    // empty bytes.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "cannot read " << path.toStdString();
    return file.isOpen() ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // ASSERT leaves only this function, so the caller goes on even when nothing was written.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << "cannot write " << path.toStdString();
    ASSERT_EQ(file.write(content), content.size());
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}
