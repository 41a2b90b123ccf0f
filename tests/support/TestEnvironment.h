#pragma once

#include <platform/system/Prompts.h>

#include <QTemporaryDir>

#include <deque>

/// Records the prompts and answers them from a script. A question that has no answer waiting fails the test.
class ScriptedPrompter : public Prompter {
public:
    void AnswerNext(QMessageBox::StandardButton answer) { m_answers.push_back(answer); }
    void ChooseNext(const QStringList& paths) { m_paths.push_back(paths); }

    /// The texts of the messages and questions since the last call.
    QStringList TakeMessages() { return std::exchange(messages, {}); }

    QStringList messages;
    int beeps = 0;
    QList<int> helpTopics;
    QList<QStringList> launches; ///< Each the program, then its arguments.
    QStringList openedFiles;
    bool launchSucceeds = true;
    std::optional<QColor> color;
    std::optional<QFont> font;
    QString printToFile; ///< The PDF file that printing goes to; empty cancels.

private:
    QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon, const QString& text,
                                        QMessageBox::StandardButtons buttons, const QString&) override;
    QStringList ChoosePaths(QWidget*, PathKind, const QString& title, const QString&, const QString&) override;
    std::optional<QColor> ChooseColor(QWidget*, const QColor&) override { return color; }
    std::optional<QFont> ChooseFont(QWidget*, const QFont&) override { return font; }
    bool SetUpPrinter(QWidget*, QPrinter& printer) override;
    void Beep() override { ++beeps; }
    void Help(int topic) override { helpTopics << topic; }
    bool Launch(const QString& program, const QStringList& arguments) override;
    bool OpenWithDesktop(const QString& path) override;

    std::deque<QMessageBox::StandardButton> m_answers;
    std::deque<QStringList> m_paths;
};

/// What main() sets up around every test: an empty data folder, a scratch folder, scripted prompts and the real time.
class TestEnvironment {
public:
    TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;
    ~TestEnvironment();

    QTemporaryDir folder;
    ScriptedPrompter prompter;
};

ScriptedPrompter& Prompted();

/// A path in the running test's scratch folder.
QString ScratchPath(const QString& name = {});

QByteArray ReadFile(const QString& path);

/// Creates the file's folder too.
void WriteFile(const QString& path, const QByteArray& content);

/// Let GoogleTest show Qt's strings.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
