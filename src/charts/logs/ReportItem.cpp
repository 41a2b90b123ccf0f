/*
 * Stores a report item as its text, four integers and two doubles; this order is the archive
 * layout.
 */
#include <zusnmp/ReportItem.h>

const ArchiveClass CReportItem::Class = ArchiveClass::Of<CReportItem>("CReportItem", 0);

void CReportItem::Serialize(CArchive& archive)
{
    archive.Exchange(m_text);
    for (qint32& integer : m_integers)
        archive.Exchange(integer);
    for (double& value : m_values)
        archive.Exchange(value);
}
