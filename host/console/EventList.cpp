/*
 * Shows the rows of its EventModel and hands the console's own messages to it. New rows reach the
 * view in batches and change the range of the scroll bar, which is where the list decides whether
 * to scroll along.
 */
#include "console/EventList.h"

#include <platform/widgets/Icons.h>
#include <platform/widgets/ReportList.h>
#include <zusnmp/TrapEntryDlg.h>

#include <QAction>
#include <QScrollBar>

EventList::EventList(QWidget* parent) : QTreeView(parent), m_model(new EventModel(this))
{
    setObjectName("eventList");
    setModel(m_model);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setSelectionMode(ExtendedSelection);
    setColumnWidth(EventModel::TimeColumn, fontMetrics().horizontalAdvance("MMM 00-MMM-0000 00:00:00"));
    setColumnWidth(EventModel::DeviceColumn, fontMetrics().averageCharWidth() * 24);

    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(LoadIcon("copy"), "&Copy", QKeySequence::Copy, this, [this] {
        // The widget context limits the shortcut to this list while it has the focus, so copying
        // in other widgets is not intercepted.
        CopyListToClipboard(*this);
    })->setShortcutContext(Qt::WidgetShortcut);
    addAction(LoadIcon("clear"), "C&lear", m_model, &EventModel::Clear);

    connect(this, &QTreeView::activated, this, [this](const QModelIndex& index) {
        // Only events with a trap entry open a dialog; for others the pointer is null.
        if (const CTrapEntry* trap = m_model->RecordAt(index.row()).object.get())
            CTrapEntryDlg(*trap, window()).exec();
    });

    QScrollBar* bar = verticalScrollBar();
    // When the range grows from 100 to 120, the value stays at 100 and this signal is not sent. A
    // list that stood at 100 therefore still follows and jumps to 120, while one scrolled back to
    // 60 stays there.
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) { m_following = value == bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar] {
        if (m_following)
            bar->setValue(bar->maximum());
    });
}

void EventList::AddError(const QString& text)
{
    m_model->Add(std::make_unique<EventRecord>(EventCode::Error, text, "Console"));
}

void EventList::AddNote(const QString& text)
{
    m_model->Add(std::make_unique<EventRecord>(EventCode::Recovered, text, "Console"));
}
