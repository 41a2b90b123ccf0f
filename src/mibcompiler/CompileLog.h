#pragma once

#include <QStringList>

class CompileLog {
public:
    void AddListLine(const QString& text) { m_lines << text; }
    void AddListLineError(const QString& text, int line) { m_lines << text + QString(" on line %1").arg(line); }

    void Append(const CompileLog& other) { m_lines << other.m_lines; }

    const QStringList& Lines() const { return m_lines; }

private:
    QStringList m_lines;
};
