/*
 * Loads and saves the report settings with one sequence of calls for both directions, so the order
 * of the fields is the stored format. The schema decides which of the later fields take part.
 */
#include <zusnmp/ReportProperties.h>

const ArchiveClass CReportProperties::Class = ArchiveClass::Of<CReportProperties>("CReportProperties", 3);

namespace {

void SerializeItems(CArchive& archive, CReportItemArray& items)
{
    if (archive.IsLoading()) {
        for (auto count = archive.Read<quint16>(); count > 0; --count)
            items.push_back(archive.ReadObject<CReportItem>());
        return;
    }
    // The count is stored in 16 bits, so 65535 items are the limit; one more would wrap to 0.
    if (items.size() > std::numeric_limits<quint16>::max())
        throw CArchiveException(CArchiveException::Cause::WriteFailed);
    archive << static_cast<quint16>(items.size());
    for (const auto& item : items)
        archive.WriteObject(item.get());
}

} // namespace

void CReportProperties::Serialize(CArchive& archive)
{
    // Schemas 1 and 2 each added a word, and schema 3 the last double word.
    const int schema = archive.GetObjectSchema(Class.schema);
    if (schema > 2)
        archive.Exchange(m_doubleWords[2]);
    archive.Exchange(m_words[0]);
    // Schema 1 has only m_words[1], and m_words[2] keeps its value. A loaded 0 becomes 60.
    for (int word = 1; word <= std::min(schema, 2); ++word) {
        archive.Exchange(m_words[word]);
        if (archive.IsLoading() && m_words[word] == 0)
            m_words[word] = DefaultLaterWord;
    }
    archive.Exchange(m_doubleWords[0], m_doubleWords[1]);
    for (quint16& setting : m_settings)
        archive.Exchange(setting);
    SerializeItems(archive, m_items);
}
