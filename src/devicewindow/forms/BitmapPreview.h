#pragma once

#include <QLabel>

class CRangeList;
class QListWidget;

/// Shows a file of the console's bitmap folder, or nothing when it does not load.
class BitmapPreview : public QLabel {
public:
    explicit BitmapPreview(QWidget* parent = nullptr);

    void ShowBitmap(const QString& fileName);

    /// From now on shows the bitmap of the list's current line.
    void Follow(QListWidget& list);

    // These make lines that Follow() knows the bitmap of.

    static void AddLine(QListWidget& list, const QString& text, const QString& fileName);
    static void ListRanges(QListWidget& list, const CRangeList& ranges);
};
