// The sheets "Device Type Properties" and "Compiled MIB Properties".

#include "mib/devicetypes/RootNode1Page.h"

#include <platform/mibmodel/PrefNode.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/system/Files.h>
#include <platform/system/Prompts.h>
#include <zusnmp/MibFiles.h>
#include <zusnmp/RootNode2Page.h>

#include <QFileInfo>

namespace {

void CopyChildren(const LTreeNode& from, LTreeNode& to)
{
    for (const auto& child : from.m_children)
        CopyChildren(*child, to.AddChild(child->m_kind, child->m_name));
}

/// The page edits a copy, so that the root stays as it is when the file cannot be written.
std::shared_ptr<LTreeNode> CopySubtypes(const CRootNode& root)
{
    auto copy = std::make_shared<LTreeNode>(ItemKind::SubtypeTop, QFileInfo(root.m_path).completeBaseName());
    if (root.m_subtypes)
        CopyChildren(*root.m_subtypes, *copy);
    return copy;
}

/// Only a device type has subtypes.
bool WriteSettings(const QString& path, const CPrefNode& settings, const LTreeNode* subtypes)
{
    const zuStoragePtr file = subtypes ? OpenMir(path, StorageMode::ReadWrite) : OpenMic(path, StorageMode::ReadWrite);
    return file && SaveSettingsAndSubtypes(*file, settings, subtypes) && file->Commit();
}

} // namespace

bool DoPropertiesDialog_RootNode(QWidget* parent, CRootNode& root, bool isDeviceType)
{
    const QFileInfo file(Files::Resolve(root.m_path));
    const bool locked = root.m_locked || (file.exists() && !file.isWritable());
    const std::shared_ptr<LTreeNode> subtypes = isDeviceType ? CopySubtypes(root) : nullptr;

    PropertySheet sheet(isDeviceType ? "Device Type Properties" : "Compiled MIB Properties", parent);
    const auto* general = sheet.AddPage<CRootNode1Page>(root, locked);
    if (subtypes)
        sheet.AddPage<CRootNode2Page>(*subtypes, locked ? CRootNode2Page::Mode::Locked : CRootNode2Page::Mode::Edit);
    if (sheet.exec() != QDialog::Accepted || locked)
        return false;

    CPrefNode settings;
    settings.m_author = general->Author();
    settings.m_description = general->Description();
    if (!WriteSettings(root.m_path, settings, subtypes.get())) {
        Prompts::Error(parent,
                       Files::WithWriteError(QString("The properties could not be written to \"%1\".").arg(root.m_path),
                                             root.m_path));
        return false;
    }
    root.m_author = settings.m_author;
    root.m_description = settings.m_description;
    root.m_subtypes = subtypes;
    return true;
}
