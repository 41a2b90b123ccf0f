/*
 * Tidies the name typed for a new file and refuses it when it is unusable or already taken.
 */
#include "mibcompiler/wizard/NewFileName.h"

#include "core/NameRules.h"
#include "core/Paths.h"
#include "ui/Refusals.h"

#include <platform/system/Files.h>

#include <QLineEdit>

bool CheckNameOfNewFile(QLineEdit& field, const QString& folder, const QString& extension, const QString& kind)
{
    QString name = field.text().trimmed();
    if (HasForbiddenNameCharacter(name))
        return RefuseInput(&field, ForbiddenNameCharactersMessage());
    if (name.endsWith(extension, Qt::CaseInsensitive))
        name.chop(extension.size());
    // Callers read the cleaned name back from the field: with the extension ".mir", " Router.MIR "
    // becomes "Router".
    field.setText(name);

    // Tested after the cut, since ".mir" alone leaves nothing.
    if (name.isEmpty())
        return RefuseInput(&field, "Please type in a name.");
    if (Files::Exists(CombinePath(folder, name + extension))) {
        return RefuseInput(
            &field, QString("A %1 with the same name already exists.\nPlease choose a different name.").arg(kind));
    }
    return true;
}
