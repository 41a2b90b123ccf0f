#include "core/OldAgentFiles.h"

#include "core/Paths.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/mibmodel/AgentPrefNode.h>
#include <platform/system/Files.h>
#include <platform/system/Prompts.h>
#include <zusnmp/Documents.h>

namespace {

/// Null when the stream holds something else.
template <typename T>
std::unique_ptr<T> ReadObject(const CompoundElement& stream)
{
    QByteArray bytes = stream.Data();
    try {
        return CArchive(bytes, CArchive::Load).ReadObject<T>();
    } catch (const CArchiveException&) {
        return nullptr;
    }
}

bool HasReadableVersion(const CompoundFile& file)
{
    const CompoundElement* stream = OpenTreeRootStream(file, AgentVersionStream);
    return !stream || ReadObject<CAgentPrefNode>(*stream);
}

CMyObjList<CAgentNode> ImportAgentFile(const CompoundFile& file)
{
    CMyObjList<CAgentNode> devices;
    for (const auto& element : file.Children()) {
        if (element->IsStorage() || element->Name() == AgentVersionStream)
            continue;
        if (auto device = ReadObject<CAgentNode>(*element))
            devices.push_back(std::move(device));
    }
    return devices;
}

} // namespace

CMyObjList<CAgentNode> ImportOldAgentFiles()
{
    for (const char* name : {"Agents.da2", "Agents.dat"}) {
        const QString path = Files::Resolve(CombinePath(ZuCWinApp::GetDefSnmpPath(), name));
        if (!Files::Exists(path))
            continue;
        const std::unique_ptr<CompoundFile> file = OpenDoc(path);
        if (file && HasReadableVersion(*file))
            return ImportAgentFile(*file);
        Prompts::Warning(nullptr, "Wrong format of agent file " + path);
        if (!file)
            break;
    }
    return {};
}
