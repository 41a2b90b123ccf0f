#pragma once

#include <QString>

#include <functional>

/// Runs the conversion of an old compound file on a worker and gives its result, showing the user meanwhile that
/// the file at `path` is being converted.
using ConversionWait = std::function<bool(const QString& path, const std::function<bool()>& convert)>;

/// The layer that shows windows sets it once at start-up; until then, and where it cannot show one, a conversion
/// runs unseen.
void SetConversionWait(ConversionWait wait);
