#pragma once

#include <QComboBox>

/// A drop-down list of the sixteen standard colours.
class ColorList : public QComboBox {
public:
    explicit ColorList(QWidget* parent = nullptr);

    QColor Color() const { return currentData().value<QColor>(); }

    /// Any other colour is added to the list.
    void SetColor(const QColor& color);

private:
    void AddColor(const QColor& color, const QString& name);
};
