#pragma once

#include <QDialog>

class QTextBrowser;

/// Shows the user guide. The guide names the topics of a section in a comment below its heading:
/// `<!-- topics: 1088 1090 -->`.
class HelpWindow : public QDialog {
public:
    /// Opens a window, or raises the one that the active window already has, at the topic's section.
    static HelpWindow& Open(int topic);

    /// The heading of the section on show; empty at the top of the guide.
    const QString& Section() const { return m_section; }

private:
    explicit HelpWindow(QWidget* parent);
    void ShowTopic(int topic);

    QTextBrowser* m_browser;
    QString m_guide;
    QString m_section;
};
