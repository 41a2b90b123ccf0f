/*
 * Imports the devices of an older installation from the first agent file that exists, opens and
 * has an acceptable version. Files are tried in a fixed order, and one that is refused is reported
 * to the user.
 */
#include "core/OldAgentFiles.h"

#include "core/AgentFiles.h"
#include "core/Paths.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/mibmodel/AgentPrefNode.h>
#include <platform/system/Files.h>
#include <platform/system/Notices.h>
#include <zusnmp/Documents.h>

namespace {

bool HasReadableVersion(const CompoundFile& file)
{
    // A file without a version stream is accepted; only a stream that is there but cannot be read
    // rules the file out.
    const CompoundElement* stream = OpenTreeRootStream(file, AgentVersionStream);
    return !stream || ReadArchivedObject<CAgentPrefNode>(*stream);
}

CMyObjList<CAgentNode> ImportAgentFile(const CompoundFile& file)
{
    CMyObjList<CAgentNode> devices;
    for (const auto& element : file.Children()) {
        if (element->IsStorage() || element->Name() == AgentVersionStream)
            continue;
        // An element that does not load as a device is skipped, and the rest are still imported.
        if (auto device = ReadArchivedObject<CAgentNode>(*element))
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
        // A file that does not open at all ends the search, whereas one refused for its version
        // lets the next name be tried.
        if (!file)
            break;
    }
    return {};
}
