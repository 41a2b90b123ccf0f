#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CCtrlRectTracker;

/// The window of an edit, list, combo, button or dial on a running form. It owns that window, and so must be
/// destroyed before the window's parent.
class LiveControl {
public:
    /// Null for the kinds that are only drawn.
    static std::unique_ptr<LiveControl> Create(const CCtrlRectTracker& control, QWidget* parent);

    virtual ~LiveControl() = default;

    QWidget& Window() const { return *m_window; }

    virtual void ShowText(const QString& text) = 0;

    /// With three decimals, unless the kind knows better.
    virtual void ShowNumber(double value);

    /// What the user has typed or chosen; nothing for a kind that takes no input.
    virtual std::optional<QString> Input() const { return std::nullopt; }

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
