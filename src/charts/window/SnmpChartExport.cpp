#include <zusnmp/SnmpChart.h>

#include "charts/window/SnmpChartData.h"
#include "core/Paths.h"
#include "model/requests/ReplyTexts.h"

#include <platform/app/Settings.h>
#include <platform/system/DataFolder.h>
#include <platform/system/Files.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Printing.h>

#include <QFile>

#include <cerrno>

namespace {

constexpr TextSetting LastSavedTextFile{"MIB", "LastSavedTextFile", ""};

} // namespace

bool CSnmpChart::CheckForData()
{
    const bool hasData = ItemCount() > 0 && RowCount() > 0;
    if (!hasData)
        Prompts::Error(this, "No chart data to save!");
    return hasData;
}

bool CSnmpChart::WriteChartToFile(QIODevice& file)
{
    if (!CheckForData())
        return false;

    const auto write = [&file](const QByteArray& line) { return file.write(line) == line.size(); };
    errno = 0;
    bool written = write(m_Chart->ExportHeader());
    for (int row = 0; written && row < RowCount(); ++row)
        written = write(m_Chart->ExportRow(row));
    if (auto* buffered = qobject_cast<QFileDevice*>(&file))
        written = written && buffered->flush();

    if (!written) {
        const auto* onDisk = qobject_cast<QFileDevice*>(&file);
        if (onDisk)
            Files::NoteWriteError(onDisk->fileName(), errno);
        Prompts::Error(this, onDisk ? Files::WithWriteError("Failed to save the chart to a file.", onDisk->fileName())
                                    : "Failed to save the chart to a file.");
    }
    return written;
}

QString CSnmpChart::GetLogCommaInfo()
{
    const QString last = LastSavedTextFile.Get();
    const QString path = Prompts::SaveFile(this, "Save Chart in Comma Delimited File",
                                           last.isEmpty() ? CombinePath(DataFolder::Path(), "AgentData.txt") : last,
                                           "Text Files (*.txt);;All Files (*)");
    if (!path.isEmpty())
        LastSavedTextFile.Set(path);
    return path;
}

void CSnmpChart::OnSaveLogAsComma()
{
    if (!CheckForData())
        return;
    if (const QString path = GetLogCommaInfo(); !path.isEmpty())
        OnSaveLogAsComma(path);
}

void CSnmpChart::OnSaveLogAsComma(const QString& path)
{
    if (!CheckForData())
        return;
    QFile file(path);
    errno = 0;
    if (file.open(QIODevice::WriteOnly)) {
        WriteChartToFile(file);
        return;
    }
    Files::NoteWriteError(path, errno);
    Prompts::Error(this, Files::WithWriteError("Failed to save chart data to a file.", path));
}

void CSnmpChart::OnPrint()
{
    PrintWindow(this, QString("%1 [%2]").arg(m_Chart->Title(), LogTimeText()));
}
