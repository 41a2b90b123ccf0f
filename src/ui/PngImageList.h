#pragma once

#include <QIcon>
#include <QList>

/// The images of a numbered strip, which res/strips/<id>.txt lists by their icon names. Empty for an unknown id.
QList<QIcon> LoadPngImageList(int id);
