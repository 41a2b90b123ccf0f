#pragma once

#include <QIcon>

/// The icon drawn in res/icons/<name>.svg.
QIcon LoadIcon(const QString& name);
