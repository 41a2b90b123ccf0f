#pragma once

#include "model/forms/ControlWindow.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CCtrlRectTracker;

/// The window of an edit, list, combo, button or dial on a running form. It owns that window, and so must be
/// destroyed before the window's parent.
class LiveControl : public ControlWindow {
public:
    /// Null for the kinds that are only drawn.
    static std::unique_ptr<LiveControl> Create(const CCtrlRectTracker& control, QWidget* parent);

    QWidget& Window() const { return *m_window; }

    /// With three decimals, unless the kind knows better.
    void ShowNumber(double value) override;

    std::optional<QString> Input() const override { return std::nullopt; }

    /// Keeps the user from changing it while a request is out.
    virtual void SetFrozen(bool frozen) { m_window->setEnabled(!frozen); }

    /// A button was clicked, or the user chose another line.
    std::function<void()> activated = [] {};

protected:
    template <typename Widget, typename... Arguments>
    Widget& MakeWindow(Arguments&&... arguments)
    {
        m_window = std::make_unique<Widget>(std::forward<Arguments>(arguments)...);
        return static_cast<Widget&>(*m_window);
    }

private:
    std::unique_ptr<QWidget> m_window;
};
