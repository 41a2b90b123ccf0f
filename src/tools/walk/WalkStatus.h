#pragma once

#include <QString>

#include <functional>

/// What the walk window shows beside its status text.
enum class WalkStatusImage { None, Working, Failure, Success };

/// Shows a status in the walk window.
using ShowWalkStatus = std::function<void(const QString& text, WalkStatusImage image)>;
