#include "model/forms/FormNode.h"

#include "core/Paths.h"

namespace {

constexpr quint16 FormMagic = 0xFC0B;
constexpr quint16 FormVersion = 1;
constexpr int SchemaWithPolling = 1;

CFormNode::DamageReport& Damages()
{
    static CFormNode::DamageReport report;
    return report;
}

} // namespace

const ArchiveClass CFormNode::Class = ArchiveClass::Of<CFormNode>("CFormNode", SchemaWithPolling);

bool CFormNode::Load(zuStream& stream)
{
    if (stream.Read<quint16>() != FormMagic)
        return false;
    stream.Read<quint16>(); // the version

    CFormNode loaded;
    stream >> loaded.m_title;
    auto count = stream.Read<quint16>();
    stream >> loaded.m_polling.frequency >> loaded.m_polling.polls;
    loaded.m_polling.mode = static_cast<PollingMode>(stream.Read<qint32>());
    for (; count > 0; --count) {
        if (!loaded.m_controls.Add({}).Load(stream))
            return false;
    }
    if (stream.Good())
        *this = std::move(loaded);
    return stream.Good();
}

void CFormNode::Save(zuStream& stream) const
{
    stream << FormMagic << FormVersion << m_title << static_cast<quint16>(m_controls.size());
    stream << m_polling.frequency << m_polling.polls << static_cast<qint32>(m_polling.mode);
    for (const auto& control : m_controls)
        control->Save(stream);
}

void CFormNode::Serialize(CArchive& archive)
{
    archive.Exchange(m_title);
    try {
        SerializeContent(archive);
    } catch (const CArchiveException&) {
        if (archive.IsStoring())
            throw;
        if (const DamageReport& report = Damages())
            report("Failed to read in a form from the archive");
    }
}

void CFormNode::SetDamageReport(DamageReport report)
{
    Damages() = std::move(report);
}

void CFormNode::SerializeContent(CArchive& archive)
{
    if (archive.IsStoring()) {
        archive << static_cast<quint16>(m_controls.size());
        for (const auto& control : m_controls)
            control->Serialize(archive);
    } else {
        for (auto count = archive.Read<quint16>(); count > 0; --count) {
            CCtrlRectTracker control;
            control.Serialize(archive);
            m_controls.Add(std::move(control));
        }
    }
    if (archive.GetObjectSchema(SchemaWithPolling) >= SchemaWithPolling)
        archive.ExchangeAs<qint32>(m_polling.frequency, m_polling.polls, m_polling.mode);
}

void CFormNode::AddPendingNodes(const CMibNodeList& nodes)
{
    m_pendingNodes.insert(m_pendingNodes.end(), nodes.begin(), nodes.end());
}

void CFormNode::RenameExpressions(const QString& oldName, const QString& newName)
{
    for (const auto& control : m_controls) {
        if (control->m_isExpression)
            control->m_valueName = FollowRename(control->m_valueName, oldName, newName);
    }
}
