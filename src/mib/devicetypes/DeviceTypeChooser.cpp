#include "mib/devicetypes/DeviceTypeChooser.h"

#include "core/Paths.h"

#include <platform/mibmodel/LTreeNode.h>
#include <platform/mibmodel/PrefNode.h>
#include <platform/system/Files.h>
#include <zusnmp/MibFiles.h>
#include <zusnmp/RootNode2Page.h>

#include <QFileInfo>

namespace {

void AddDeviceTypes(LTreeNode& top)
{
    const QString folder = GetRequestsDir();
    for (const QString& fileName : Files::ListFiles(folder, "*.MIR")) {
        const zuStoragePtr file = OpenMir(CombinePath(folder, fileName));
        if (!file)
            continue;
        std::unique_ptr<LTreeNode> subtypes = GetSettingsAndSubtypes(*file).subtypes;
        LTreeNode& type = subtypes ? top.AddChild(std::move(subtypes)) : top.AddChild(ItemKind::SubtypeTop);
        type.m_name = QFileInfo(fileName).completeBaseName();
    }
}

} // namespace

std::optional<QString> AskForDeviceType(QWidget* parent, const QString& current)
{
    LTreeNode types;
    AddDeviceTypes(types);
    PropertySheet sheet("Choose Device Type", parent);
    auto* page = new CRootNode2Page(types, CRootNode2Page::Mode::Choose, current);
    page->setWindowTitle("Device types");
    sheet.AdoptPage(page);
    return sheet.exec() == QDialog::Accepted ? std::optional(page->ChosenPath()) : std::nullopt;
}
