#include "model/forms/FormNode.h"

#include "core/Paths.h"

#include <platform/archive/FieldExchange.h>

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

/// The two forms differ in where the polling settings stand, and only an archive of the first schema lacks them.
template <typename Exchange, typename Form>
void CFormNode::ExchangeFields(Exchange& io, Form& form)
{
    io(form.m_title);
    if constexpr (Exchange::InArchive && Exchange::Reading) {
        try {
            ExchangeContent(io, form);
        } catch (const CArchiveException&) {
            if (const DamageReport& report = Damages())
                report("Failed to read in a form from the archive");
        }
    } else {
        ExchangeContent(io, form);
    }
}

template <typename Exchange, typename Form>
void CFormNode::ExchangeContent(Exchange& io, Form& form)
{
    auto count = static_cast<quint16>(form.m_controls.size());
    io(count);
    if constexpr (!Exchange::InArchive)
        ExchangePolling(io, form.m_polling);
    if constexpr (Exchange::Reading) {
        for (; count > 0 && io.Good(); --count) {
            CCtrlRectTracker control;
            io.Nested(control);
            form.m_controls.Add(std::move(control));
        }
    } else {
        for (const auto& control : form.m_controls)
            io.Nested(std::as_const(*control));
    }
    if (Exchange::InArchive && io.Version() >= SchemaWithPolling)
        ExchangePolling(io, form.m_polling);
}

template <typename Exchange, typename Polling>
void CFormNode::ExchangePolling(Exchange& io, Polling& polling)
{
    io.template As<qint32>(polling.frequency, polling.polls, polling.mode);
}

bool CFormNode::Load(zuStream& stream)
{
    if (stream.Read<quint16>() != FormMagic)
        return false;
    const std::optional<int> version = ReadKnownVersion(stream, FormVersion);
    if (!version)
        return false;
    CFormNode loaded;
    ReadFields(stream, loaded, *version);
    if (stream.Good())
        *this = std::move(loaded);
    return stream.Good();
}

void CFormNode::Save(zuStream& stream) const
{
    stream << FormMagic << FormVersion;
    WriteFields(stream, *this, FormVersion);
}

void CFormNode::Serialize(CArchive& archive)
{
    ExchangeInArchive(archive, *this, archive.GetObjectSchema(SchemaWithPolling));
}

void CFormNode::SetDamageReport(DamageReport report)
{
    Damages() = std::move(report);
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
