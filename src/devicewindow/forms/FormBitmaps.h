#pragma once

#include <QPixmap>

enum class BitmapBackground { Opaque, Transparent };

/// A picture from the console's bitmap folder; null when it does not load, or when the name leads out of the folder.
/// The background is whatever has the colour of the upper-left pixel.
QPixmap LoadFormBitmap(const QString& name, BitmapBackground background);
