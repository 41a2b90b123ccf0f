#include "ui/PngImageList.h"

#include <platform/widgets/Icons.h>

#include <QFile>

QList<QIcon> LoadPngImageList(int id)
{
    QList<QIcon> images;
    QFile strip(QString(":/strips/%1.txt").arg(id));
    if (strip.open(QIODevice::ReadOnly)) {
        while (!strip.atEnd())
            images << LoadIcon(QString::fromLatin1(strip.readLine().trimmed()));
    }
    return images;
}
