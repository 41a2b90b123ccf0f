#include "devicewindow/forms/FormBitmaps.h"

#include "core/Paths.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/system/Files.h>

#include <QBitmap>
#include <QDateTime>
#include <QFileInfo>
#include <QPixmapCache>

QPixmap LoadFormBitmap(const QString& name, BitmapBackground background)
{
    if (!std::ranges::all_of(Files::ToNative(name).split('/'), Files::IsPlainName))
        return {};
    const QFileInfo file(Files::Resolve(CombinePath(ZuCWinApp::GetBitmapPath(), name)));
    if (!file.isFile())
        return {};

    const QString key = QString("form-bitmap %1 %2 %3")
                            .arg(static_cast<int>(background))
                            .arg(file.lastModified().toMSecsSinceEpoch())
                            .arg(file.filePath());
    QPixmap bitmap;
    if (!QPixmapCache::find(key, &bitmap)) {
        const QImage image(file.filePath(), "BMP");
        bitmap = QPixmap::fromImage(image);
        if (!image.isNull() && background == BitmapBackground::Transparent)
            bitmap.setMask(bitmap.createMaskFromColor(image.pixelColor(0, 0)));
        QPixmapCache::insert(key, bitmap);
    }
    return bitmap;
}
