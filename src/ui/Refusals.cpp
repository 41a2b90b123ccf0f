#include "ui/Refusals.h"

#include <platform/system/Files.h>
#include <platform/system/Prompts.h>

#include <QPlainTextEdit>

bool RefuseInput(QWidget* field, const QString& message)
{
    field->setFocus();
    Prompts::Error(field->window(), message);
    return false;
}

bool CheckTextLength(QPlainTextEdit* field, int maxLength)
{
    return field->toPlainText().size() <= maxLength ||
           RefuseInput(field, QString("Please enter no more than %1 characters.").arg(maxLength));
}

void ReportLockedRequestFile(QWidget* parent)
{
    Prompts::Beep();
    Prompts::Information(parent, "This request file is locked for editing, and the modifications can not be saved.");
}

void ReportUnwritableFile(QWidget* parent, const QString& path)
{
    Prompts::Error(
        parent,
        Files::WithWriteError(
            QString("Can not open the file \n%1\nfor writing.\nMake sure the file is not write-protected.").arg(path),
            path));
}
