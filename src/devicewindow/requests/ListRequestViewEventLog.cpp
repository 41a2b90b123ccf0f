#include <zusnmp/ListRequestView.h>

#include "core/Paths.h"
#include "devicewindow/requests/EventLogFile.h"
#include "devicewindow/requests/ListPane.h"
#include "ui/PngImageList.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/registry/RegistryKey.h>
#include <platform/system/DataFolder.h>
#include <platform/system/Files.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/ReportList.h>
#include <zusnmp/TrapEntryDlg.h>

#include <QFileInfo>

namespace {

constexpr int EventLogImages = 7155;
constexpr int EventLogWidth = 600;
constexpr int GlobalEventLogWidth = 760; ///< The line of a trap, before the columns of its bindings.
constexpr int TypeWidth = 90;
constexpr int ValueWidth = 350;

/// A line of an event log, which its row carries. The row owns the trap.
struct LogLine {
    LogImage image = LogImage::Information;
    QString text;
    std::shared_ptr<const CTrapEntry> trap;
};

QTreeWidgetItem* LogRow(const LogLine& line, const QList<QIcon>& images)
{
    auto* row = new QTreeWidgetItem(QStringList{line.text});
    row->setIcon(0, images.value(int(line.image)));
    row->setData(0, LogLineRole, QVariant::fromValue(line));
    return row;
}

} // namespace

void CListRequestView::InitEventLog()
{
    m_images = LoadPngImageList(EventLogImages);
    // A line shows at once, and the lines of a storm of traps, which come in slices between which the event loop
    // runs, are shown a slice at a time.
    m_list->SetRowLimit(MaxEventLogLines);
    m_list->SetWaitingInterval({});
    connect(m_list, &QTreeWidget::itemActivated, this, [](const QTreeWidgetItem* row) {
        if (const CTrapEntry* trap = GetTrapEntry(*row))
            CTrapEntryDlg(*trap, ZuCWinApp::Get().MainWindow()).exec();
    });
    if (m_role == Role::GlobalEventLog) {
        // Below its lines, the rows of the bindings of v2 traps, whose names and access are never known there.
        m_list->SetColumns(BindingColumns("Global Event Log", {GlobalEventLogWidth, 0, TypeWidth, 0, ValueWidth}));
        m_list->setColumnHidden(int(BindingColumn::Name), true);
        m_list->setColumnHidden(int(BindingColumn::Access), true);
        AddMessage(LogImage::Information, "SNMP Console started.");
    } else {
        m_list->SetColumns({{"Event Log", EventLogWidth}});
        m_logFile = std::make_unique<EventLogFile>(*GetDocument());
    }
}

void CListRequestView::AddMessage(LogImage image, const QString& text)
{
    AddMessage(image, text, nullptr);
}

void CListRequestView::AddMessage(LogImage image, const QString& text, std::unique_ptr<CTrapEntry> trap)
{
    AppendLogRow(LogRow({image, text, std::move(trap)}, m_images));
    if (m_logFile)
        m_logFile->AddLine(text);
}

void CListRequestView::AppendLogRow(QTreeWidgetItem* row)
{
    m_list->AppendRowSoon(row);
}

const CTrapEntry* CListRequestView::GetTrapEntry(const QTreeWidgetItem& row)
{
    // The row keeps its own copy of the line, and with it the trap.
    return row.data(0, LogLineRole).value<LogLine>().trap.get();
}

bool CListRequestView::WriteLogMessages()
{
    return m_logFile && m_logFile->WriteLogMessages();
}

void CListRequestView::ClearList()
{
    WriteLogMessages();
    m_list->ClearRows();
}

void CListRequestView::OnSaverequest()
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
