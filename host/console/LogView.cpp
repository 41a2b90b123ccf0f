#include "console/LogView.h"

#include "console/LogLoader.h"

#include <platform/system/Files.h>
#include <platform/widgets/Printing.h>
#include <platform/widgets/ReportList.h>
#include <zusnmp/ButtonStripeLgnd.h>
#include <zusnmp/ChartPanel.h>
#include <zusnmp/SnmpChart.h>

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>

namespace {

constexpr qint64 MostEventBytes = 1024 * 1024;
constexpr qsizetype MostEventLines = 10'000;
constexpr int TextMargin = 6;

QLabel* NewLabel(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMargin(TextMargin);
    return label;
}

} // namespace

LogView::LogView()
    : m_warning(NewLabel("logWarning")), m_pages(new QStackedWidget), m_hint(NewLabel("logHint")),
      m_panel(new ChartPanel), m_events(new ReportList), m_progress(new QProgressBar)
{
    m_warning->setAutoFillBackground(true);
    m_warning->setBackgroundRole(QPalette::ToolTipBase);
    m_warning->setForegroundRole(QPalette::ToolTipText);
    m_hint->setAlignment(Qt::AlignCenter);
    m_events->setObjectName("loggedEvents");
    m_events->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(&m_panel->Legend(), &CButtonStripeLgnd::Clicked, m_panel, &ChartPanel::ShowItemSource);

    m_pages->addWidget(m_hint);
    m_pages->addWidget(m_panel);
    m_pages->addWidget(m_events);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_warning);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_progress);
    ShowHint({});
}

LogView::~LogView() = default;

void LogView::Reset(const QString& title)
{
    m_loader.reset();
    m_loading = false;
    m_title = title;
    m_warning->hide();
    m_panel->Chart().Clear();
    m_events->clear();
}

void LogView::ShowPage(QWidget* page)
{
    m_pages->setCurrentWidget(page);
    m_progress->setVisible(m_loading);
    emit StateChanged();
}

void LogView::Warn(const QString& text)
{
    m_warning->setText(text);
    m_warning->show();
}

void LogView::ShowHint(const QString& text)
{
    Reset({});
    m_hint->setText(text);
    ShowPage(m_hint);
}

void LogView::ShowChart(const QString& title, const QStringList& dataFiles)
{
    Reset(title);
    m_loader = std::make_unique<LogLoader>(dataFiles);
    m_loading = true;
    connect(m_loader.get(), &LogLoader::Progress, m_progress, &QProgressBar::setValue);
    connect(m_loader.get(), &LogLoader::Finished, this, &LogView::OnLoaded);
    m_progress->setValue(0);
    m_hint->setText("Loading " + title + "...");
    ShowPage(m_hint);
}

void LogView::OnLoaded(bool aborted)
{
    m_loading = false;
    if (const QStringList& damaged = m_loader->DamagedFiles(); !damaged.isEmpty()) {
        QStringList names;
        for (const QString& path : damaged)
            names << QFileInfo(path).fileName();
        Warn("Damaged, or no log of this chart's items: " + names.join(", "));
    }

    CSnmpLogFile& log = m_loader->Log();
    if (log.Polls().isEmpty()) {
        m_hint->setText(aborted ? "Loading was stopped." : "There are no polls to show.");
        ShowPage(m_hint);
        return;
    }
    CSnmpChart& chart = m_panel->Chart();
    chart.InitChart(log.m_ChartProps);
    chart.LoadLog(log);
    chart.SetTitle(m_title);
    chart.SetStatusText(QString("(%1 polls%2)").arg(chart.RowCount()).arg(aborted ? ", loading was stopped" : ""));
    m_panel->UpdateScrollBar();
    ShowPage(m_panel);
}

void LogView::ShowEvents(const QString& title, const QString& path)
{
    Reset(title);
    QFile file(Files::Resolve(path));
    const qint64 start = std::max<qint64>(0, file.size() - MostEventBytes);
    const bool opened = file.open(QIODevice::ReadOnly | QIODevice::Text) && file.seek(start);
    const QByteArray text = opened ? file.read(MostEventBytes) : QByteArray();
    QStringList lines = QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts);

    if (!opened || file.error() != QFile::NoError) {
        Warn(QString("The event log \"%1\" could not be read: %2").arg(path, file.errorString()));
    } else if (start > 0 || lines.size() > MostEventLines) {
        // The first line that was read may be the rest of one.
        lines = lines.mid(std::max<qsizetype>(1, lines.size() - MostEventLines));
        Warn(QString("These are the last %1 events. All are in \"%2\".").arg(lines.size()).arg(path));
    }

    QList<QTreeWidgetItem*> rows;
    for (const QString& line : lines)
        rows << new QTreeWidgetItem({line});
    m_events->setHeaderLabel(title);
    m_events->addTopLevelItems(rows);
    ShowPage(m_events);
}

bool LogView::HasChart() const
{
    return m_pages->currentWidget() == m_panel;
}

bool LogView::HasEvents() const
{
    return m_events->topLevelItemCount() > 0;
}

void LogView::Stop()
{
    if (m_loading)
        m_loader->Abort();
}

void LogView::Export()
{
    m_panel->Chart().OnSaveLogAsComma();
}

void LogView::Print()
{
    if (HasChart())
        PrintWindow(m_panel, m_title);
    else
        CListCtrlPrint(this, *m_events).DoPrint(m_title);
}
