#pragma once

#include <QString>

#include <optional>

class QWidget;

/// Offers the device types and their subtypes. The result is "type/subtype/...", empty when there was none to
/// choose, and nothing when the user cancels.
std::optional<QString> AskForDeviceType(QWidget* parent, const QString& current);
