#include "tools/profiles/ProfileFile.h"

#include "core/Paths.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/registry/PasswordProtection.h>
#include <platform/system/Files.h>
#include <zusnmp/Documents.h>

#include <algorithm>

namespace {

const QString LastProfileStream = QStringLiteral("__LAST_PROFILE__");

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void ReadIfSound(const CompoundElement& stream, const std::function<void(CArchive&)>& read)
{
    QByteArray bytes = stream.Data();
    try {
        CArchive archive(bytes, CArchive::Load);
        read(archive);
    } catch (const CArchiveException&) {
        // One damaged record must not hide the others.
    }
}

} // namespace

ProfileFile::ProfileFile(const QString& fileName)
    : m_path(Files::Resolve(CombinePath(ZuCWinApp::GetDefSnmpPath(), fileName)))
{}

bool ProfileFile::IsDamaged() const
{
    return Files::Exists(m_path) && !OpenDoc(m_path);
}

bool ProfileFile::AllowName(const QString& name, const QString& oldName) const
{
    if (name.isEmpty() || SameName(name, LastProfileStream) || !CreateDoc(m_path)->CreateStream(name))
        return false;
    const auto file = OpenDoc(m_path);
    return !file || SameName(name, oldName) || !(file->OpenStream(name) || file->OpenStorage(name));
}

bool ProfileFile::SaveProfileToFile(const CSerializable& profile, const QString& name, const QString& oldName) const
{
    return AllowName(name, oldName) && Change([&](CompoundFile& file) {
               file.DestroyElement(oldName);
               CArchive(file.CreateStream(name)->Data(), CArchive::Store).WriteObject(&profile);
               return true;
           });
}

bool ProfileFile::DeleteProfileFromFile(const QString& name) const
{
    return Change([&](CompoundFile& file) { return file.DestroyElement(name); });
}

QString ProfileFile::LastProfile() const
{
    QString name;
    const auto file = OpenDoc(m_path);
    if (const CompoundElement* stream = file ? file->OpenStream(LastProfileStream) : nullptr)
        ReadIfSound(*stream, [&](CArchive& archive) { archive >> name; });
    return name;
}

bool ProfileFile::RecordLastProfile(const QString& name) const
{
    return Change([&](CompoundFile& file) {
        CArchive archive(file.CreateStream(LastProfileStream)->Data(), CArchive::Store);
        archive << name;
        return true;
    });
}

void ProfileFile::ForEachProfile(const std::function<void(const QString&, CArchive&)>& read) const
{
    const auto file = OpenDoc(m_path);
    if (!file)
        return;
    std::vector<const CompoundElement*> streams;
    for (const auto& element : file->Children()) {
        if (!element->IsStorage() && !SameName(element->Name(), LastProfileStream))
            streams.push_back(element.get());
    }
    std::ranges::sort(streams, {}, [](const CompoundElement* stream) { return stream->Name().toCaseFolded(); });
    for (const CompoundElement* stream : streams)
        ReadIfSound(*stream, [&](CArchive& archive) { read(stream->Name(), archive); });
}

bool ProfileFile::Change(const std::function<bool(CompoundFile&)>& change) const
{
    const auto file = Files::Exists(m_path) ? OpenDoc(m_path) : CreateDoc(m_path);
    try {
        return file && change(*file) && file->Commit();
    } catch (const std::runtime_error&) { // From the archive, or for a secret that cannot be protected.
        return false;
    }
}

void SerializeProtected(CArchive& archive, QString& secret)
{
    if (archive.IsStoring())
        archive << ProtectPassword(secret);
    else
        secret = UnprotectPassword(archive.Read<QString>());
}

void SerializeProfileSecurity(CArchive& archive, int schema, SnmpV3Settings& v3)
{
    if (schema < 1)
        return;
    quint32 securityModel = SnmpV3Settings::UserBasedSecurityModel;
    archive.Exchange(securityModel, v3.userName);
    archive.ExchangeAs<quint32>(v3.authProtocol);
    SerializeProtected(archive, v3.authPassword);
    archive.ExchangeAs<quint32>(v3.privProtocol);
    SerializeProtected(archive, v3.privPassword);
    if (schema >= 2)
        archive.ExchangeAs<quint32>(v3.autoDiscoverEngineId);
    archive.Exchange(v3.contextEngineId);
    archive.ExchangeAs<quint32>(v3.localizeKeys, v3.hexEngineId, v3.timeWindow);
}
