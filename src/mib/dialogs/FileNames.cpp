#include "mib/dialogs/FileNames.h"

#include "core/NameRules.h"
#include "mib/tree/MibTreePaths.h"

#include <platform/system/Files.h>
#include <platform/system/Prompts.h>
#include <zusnmp/MibTree.h>

#include <algorithm>

namespace {

void ExpandFromTop(QTreeWidgetItem* item)
{
    if (item->parent())
        ExpandFromTop(item->parent());
    item->setExpanded(true);
}

} // namespace

QString WithExtension(const QString& name, const QString& extension)
{
    const bool hasIt = name.size() > extension.size() && name.endsWith(extension, Qt::CaseInsensitive);
    return hasIt ? name : name + extension;
}

QTreeWidgetItem* TargetFolderItem(QTreeWidgetItem* item)
{
    if (!item)
        return nullptr;
    if (const QTreeWidgetItem* root = MibTreePaths::GetParentRootItem(item))
        return root->parent();
    return CMibTree::IsKind(item, ItemKind::OpenFolder) ? item : item->parent();
}

void OpenFolderItem(QTreeWidgetItem* folder)
{
    ExpandFromTop(folder);
    folder->treeWidget()->setCurrentItem(folder);
}

bool CheckItemName(QWidget* parent, const QString& name)
{
    if (!HasForbiddenNameCharacter(name) && name.size() <= MaxNameLength)
        return true;
    Prompts::Error(parent, NameRuleMessage());
    return false;
}

bool CheckNewFileName(QWidget* parent, const QString& name, const QString& path, const CMibTree& tree,
                      const QTreeWidgetItem* folder)
{
    if (!CheckItemName(parent, name))
        return false;
    const auto hasName = [&](const QTreeWidgetItem* item) {
        return item->text(0).compare(name, Qt::CaseInsensitive) == 0;
    };
    if (std::ranges::none_of(tree.Children(folder), hasName) && !Files::Exists(path))
        return true;
    Prompts::Error(parent, QString("The name %1 is already used. Please choose another name.").arg(name));
    return false;
}
