#pragma once

#include <QString>

#include <optional>

/// The window that shows a control of a running form. The control's record gives it the values that arrive and asks
/// it what the user entered; the running form makes the window and sets it.
class ControlWindow {
public:
    virtual ~ControlWindow() = default;

    virtual void ShowText(const QString& text) = 0;

    virtual void ShowNumber(double value) = 0;

    /// What the user has typed or chosen; nothing for a kind that takes no input.
    virtual std::optional<QString> Input() const = 0;
};
