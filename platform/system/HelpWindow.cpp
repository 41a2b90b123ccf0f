/*
 * Shows the Markdown user guide in one reusable dialog and scrolls it to the section for a help
 * topic number. The topic numbers stand in HTML comments that are removed from the displayed text,
 * so the raw guide is kept as well. A topic is first looked up there to get its heading, and that
 * heading is then searched for in the displayed document.
 */
#include <platform/system/HelpWindow.h>

#include <platform/system/DataFolder.h>

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

constexpr QSize InitialSize(720, 640);

QString ReadGuide()
{
    QFile file(DataFolder::SharedPath() + "/doc/user-guide.md");
    if (!file.open(QIODevice::ReadOnly))
        return QString("The user guide is not installed: `%1` could not be read.").arg(file.fileName());
    return QString::fromUtf8(file.readAll());
}

QString HeadingOfTopic(const QString& guide, int topic)
{
    // For topic 7, "## Printing" followed by "<!-- topics: 3 7 -->" yields "Printing"; the word
    // boundaries keep 7 from matching 17 or 70. Without a match the result is empty.
    const QRegularExpression section(QString(R"(^#+ (.+)\n+<!-- topics:[ \d]*\b%1\b)").arg(topic),
                                     QRegularExpression::MultilineOption);
    return section.match(guide).captured(1);
}

QTextBlock FindHeading(const QTextDocument& document, const QString& heading)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 && block.text() == heading)
            return block;
    }
    // An unknown heading leads to the start of the guide.
    return document.begin();
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), m_browser(new QTextBrowser), m_guide(ReadGuide())
{
    setWindowTitle("User Guide");
    setAttribute(Qt::WA_DeleteOnClose);
    resize(InitialSize);
    (new QVBoxLayout(this))->addWidget(m_browser);
    // The dot does not match a line break, so only comments that fit on one line are removed.
    m_browser->setMarkdown(QString(m_guide).remove(QRegularExpression("<!--.*-->")));
}

HelpWindow& HelpWindow::Open(int topic)
{
    // As a child of the active window it stays usable while that window is a modal dialog.
    static QPointer<HelpWindow> window;
    QWidget* active = QApplication::activeWindow();
    // The help window is kept when it is itself the active one. Deleting it clears the QPointer,
    // so that the next test builds a new one.
    if (window && window != active && window->parentWidget() != active)
        delete window;
    if (!window)
        window = new HelpWindow(active);
    window->show();
    window->raise();
    window->ShowTopic(topic);
    return *window;
}

void HelpWindow::ShowTopic(int topic)
{
    m_section = HeadingOfTopic(m_guide, topic);
    // Scrolling up from the end brings the heading to the top of the view.
    m_browser->moveCursor(QTextCursor::End);
    m_browser->setTextCursor(QTextCursor(FindHeading(*m_browser->document(), m_section)));
}
