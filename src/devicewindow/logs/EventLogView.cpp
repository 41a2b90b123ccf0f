#include <zusnmp/EventLogView.h>

#include "core/Paths.h"
#include "devicewindow/ViewList.h"
#include "devicewindow/logs/EventLogFile.h"
#include "model/requests/ReplyTexts.h"
#include "ui/PngImageList.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/registry/RegistryKey.h>
#include <platform/system/DataFolder.h>
#include <platform/system/Files.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Printing.h>
#include <platform/widgets/ReportList.h>
#include <zusnmp/PadDoc.h>
#include <zusnmp/TrapEntryDlg.h>

#include <QFileInfo>

namespace {

constexpr int EventLogImages = 7155;
constexpr int EventLogWidth = 600;

/// A line of an event log, which its row carries. The row owns the trap.
struct LogLine {
    LogImage image = LogImage::Information;
    QString text;
    std::shared_ptr<const CTrapEntry> trap;
};

/// In column 0 of every row that is a line of the log.
constexpr int LogLineRole = Qt::UserRole;

QTreeWidgetItem* LogRow(const LogLine& line, const QList<QIcon>& images)
{
    auto* row = new QTreeWidgetItem(QStringList{line.text});
    row->setIcon(0, images.value(int(line.image)));
    row->setData(0, LogLineRole, QVariant::fromValue(line));
    return row;
}

/// The columns of the console's log, in the order of `CEventLogView::Column`. The line of a trap is wider than the
/// OIDs of its bindings below it.
QList<ReportList::Column> ConsoleLogColumns()
{
    return {{"Global Event Log", 760}, {"Name", 0}, {"Type", 90}, {"Access", 0}, {"Value", 350}};
}

} // namespace

CEventLogView::CEventLogView(Scope scope, CPadDoc* document, QWidget* parent)
    : ZuRFormView(parent), m_scope(scope), m_list(AddViewList(*this, "eventLog")),
      m_images(LoadPngImageList(EventLogImages))
{
    SetDocument(document);

    // A line shows at once, and the lines of a storm of traps, which come in slices between which the event loop
    // runs, are shown a slice at a time.
    m_list->SetRowLimit(MaxEventLogLines);
    m_list->SetWaitingInterval({});
    connect(m_list, &QTreeWidget::itemActivated, this, [](const QTreeWidgetItem* row) {
        if (const CTrapEntry* trap = GetTrapEntry(*row))
            CTrapEntryDlg(*trap, ZuCWinApp::Get().MainWindow()).exec();
    });
    if (m_scope == Scope::Console) {
        m_list->SetColumns(ConsoleLogColumns());
        m_list->setColumnHidden(int(Column::Name), true);
        m_list->setColumnHidden(int(Column::Access), true);
        AddMessage(LogImage::Information, "SNMP Console started.");
    } else {
        m_list->SetColumns({{"Event Log", EventLogWidth}});
        m_logFile = std::make_unique<EventLogFile>(*GetDocument());
    }
}

CEventLogView::~CEventLogView()
{
    WriteLogMessages();
}

void CEventLogView::AddMessage(LogImage image, const QString& text)
{
    AddMessage(image, text, nullptr);
}

void CEventLogView::AddMessage(LogImage image, const QString& text, std::unique_ptr<CTrapEntry> trap)
{
    AppendLogRow(LogRow({image, text, std::move(trap)}, m_images));
    if (m_logFile)
        m_logFile->AddLine(text);
}

void CEventLogView::AppendLogRow(QTreeWidgetItem* row)
{
    m_list->AppendRowSoon(row);
}

const CTrapEntry* CEventLogView::GetTrapEntry(const QTreeWidgetItem& row)
{
    // The row keeps its own copy of the line, and with it the trap.
    return row.data(0, LogLineRole).value<LogLine>().trap.get();
}

bool CEventLogView::WriteLogMessages()
{
    return m_logFile && m_logFile->WriteLogMessages();
}

void CEventLogView::ClearList()
{
    WriteLogMessages();
    m_list->ClearRows();
}

QString CEventLogView::GetCaption() const
{
    if (m_scope == Scope::Console)
        return QString("Global SNMP Event Log [%1]").arg(LogTimeText());
    return QString("%1/SNMP Event Log [%2]").arg(GetDocument()->GetAgentPath(), LogTimeText());
}

CommandState CEventLogView::GetRequestCommandState(ViewCommand command) const
{
    return {.enabled =
                command == ViewCommand::Clear || command == ViewCommand::SaveToDisk || command == ViewCommand::Print};
}

void CEventLogView::RunRequestCommand(ViewCommand command)
{
    if (command == ViewCommand::Clear)
        ClearList();
    else if (command == ViewCommand::SaveToDisk)
        OnSaverequest();
    else if (command == ViewCommand::Print)
        CListCtrlPrint(this, *m_list).DoPrint(GetCaption());
}

/// A log's context menu holds only what its tab adds.
void CEventLogView::FillMenu(QMenu&) {}

void CEventLogView::OnSaverequest()
{
    const RegistryKey profile = RegistryKey::Tarvenor("MIB");
    const QString start = profile.GetString("LastSavedTextFile", CombinePath(DataFolder::Path(), "AgentData.txt"));
    QString path = Prompts::SaveFile(this, "Save Log to a File", start, "Text Files(*.txt);;All Files (*)");
    if (path.isEmpty())
        return;

    // The user has not been asked about replacing a file of the longer name.
    if (QFileInfo(path).suffix().isEmpty() && !Files::Exists(path + ".txt"))
        path += ".txt";
    profile.SetString("LastSavedTextFile", path);
    m_list->ShowWaitingRows();
    if (!Files::WriteWhole(path, ListToText(*m_list).toUtf8()))
        Prompts::Error(this, Files::WithWriteError("Failed to save request/log to a file.", path));
}
