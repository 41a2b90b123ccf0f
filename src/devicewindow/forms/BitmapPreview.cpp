/*
 * Shows the bitmap that belongs to the current line of a list. Lines carry their file name as item
 * data, written by AddLine() and read back by the handler that Follow() connects, so both must use
 * the same role.
 */
#include "devicewindow/forms/BitmapPreview.h"

#include "devicewindow/forms/FormBitmaps.h"
#include "model/forms/RangeList.h"

#include <QListWidget>

namespace {

constexpr int FileNameRole = Qt::UserRole;
constexpr int Side = 88;

} // namespace

BitmapPreview::BitmapPreview(QWidget* parent) : QLabel(parent)
{
    setFrameShape(StyledPanel);
    setAlignment(Qt::AlignCenter);
    setFixedSize(Side, Side);
}

void BitmapPreview::ShowBitmap(const QString& fileName)
{
    setPixmap(LoadFormBitmap(fileName, BitmapBackground::Transparent));
}

void BitmapPreview::Follow(QListWidget& list)
{
    connect(&list, &QListWidget::currentItemChanged, this, [this](const QListWidgetItem* line) {
        // There is no current line once the list is empty; the empty name then stands for no
        // bitmap.
        ShowBitmap(line ? line->data(FileNameRole).toString() : QString());
    });
}

void BitmapPreview::AddLine(QListWidget& list, const QString& text, const QString& fileName)
{
    (new QListWidgetItem(text, &list))->setData(FileNameRole, fileName);
}

void BitmapPreview::ListRanges(QListWidget& list, const CRangeList& ranges)
{
    list.clear();
    for (const CRange& range : ranges)
        AddLine(list, range.Format(), range.m_bitmapFile);
    // Clearing left no current line, so this counts as a change and a following preview shows the
    // first bitmap.
    list.setCurrentRow(0);
}
