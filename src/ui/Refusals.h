#pragma once

#include <QString>

class QPlainTextEdit;
class QWidget;

/// Reports why the input of a field is not accepted, and leaves the user in that field. Always false.
bool RefuseInput(QWidget* field, const QString& message);

/// Refuses the text of a multi-line field, which has no limit of its own, when it is too long.
bool CheckTextLength(QPlainTextEdit* field, int maxLength);

/// Tells the user that a locked device type takes no change.
void ReportLockedRequestFile(QWidget* parent);

void ReportUnwritableFile(QWidget* parent, const QString& path);
