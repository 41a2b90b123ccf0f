#include "core/NameRules.h"
#include "ui/AgentTreeItems.h"
#include "ui/PngImageList.h"

#include <platform/mibmodel/LTreeNode.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Icons.h>
#include <zusnmp/AgentItems.h>
#include <zusnmp/RootNode2Page.h>

#include <QBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {

constexpr int TreeStrip = 7170;
constexpr int DeviceStrip = 7941;

QModelIndex FindSibling(const QModelIndex& index, const QString& name)
{
    const QModelIndex first = index.siblingAtRow(0);
    return index.model()->match(first, Qt::DisplayRole, name, 1, Qt::MatchExactly).value(0);
}

/// Why a subtype cannot get that name; empty when it can.
QString CheckSubtypeName(const QModelIndex& subtype, const QString& name)
{
    if (HasForbiddenNameCharacter(name))
        return NameRuleMessage();
    if (FindSibling(subtype, name).isValid())
        return "An item with the name \"" + name + "\"\nalready exists. Please choose a different name.";
    return {};
}

class SubtypeNameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QString name = static_cast<QLineEdit*>(editor)->text().left(MaxNameLength);
        if (name.isEmpty() || name == index.data().toString())
            return;
        const QString refusal = CheckSubtypeName(index, name);
        if (refusal.isEmpty()) {
            model->setData(index, name);
            return;
        }
        // Queued: the message box takes the focus, which would end the edit a second time.
        QWidget* view = editor->parentWidget();
        QMetaObject::invokeMethod(
            view, [view, refusal] { Prompts::Error(view, refusal); }, Qt::QueuedConnection);
    }
};

QTreeWidgetItem* FindChild(const QTreeWidgetItem& parent, const QString& name)
{
    for (int index = 0; index < parent.childCount(); ++index) {
        if (parent.child(index)->text(0) == name)
            return parent.child(index);
    }
    return nullptr;
}

void ReadBranch(const QTreeWidgetItem& item, LTreeNode& node)
{
    for (int index = 0; index < item.childCount(); ++index)
        ReadBranch(*item.child(index), node.AddChild(ItemKind::Folder, item.child(index)->text(0)));
}

} // namespace

void AddAgentBitmaps(QList<QIcon>& images, int strip)
{
    for (const QIcon& image : LoadPngImageList(strip))
        images << image << image << image;
}

CRootNode2Page::CRootNode2Page(LTreeNode& subtypes, Mode mode, const QString& chosenPath)
    : m_subtypes(subtypes), m_mode(mode), m_chosenPath(chosenPath), m_tree(new QTreeWidget),
      m_images(LoadPngImageList(TreeStrip))
{
    setWindowTitle("Device Subtypes");
    AddAgentBitmaps(m_images, DeviceStrip);
    m_tree->setObjectName("subtypes");
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setMinimumSize(320, 240);
    (new QVBoxLayout(this))->addWidget(m_tree);

    if (mode == Mode::Choose) {
        for (const auto& type : subtypes.m_children)
            AddBranch(*m_tree->invisibleRootItem(), *type);
    } else {
        AddBranch(*m_tree->invisibleRootItem(), subtypes)->setExpanded(true);
    }
    if (mode == Mode::Edit)
        AddEditingCommands();
    SelectPath(chosenPath);
}

QTreeWidgetItem* CRootNode2Page::AddItem(QTreeWidgetItem& parent, const QString& name)
{
    const bool isTop = &parent == m_tree->invisibleRootItem();
    auto* item = new QTreeWidgetItem(QStringList(name));
    item->setIcon(0, m_images.value(static_cast<int>(isTop ? ItemKind::Device : ItemKind::Folder)));
    item->setFlags(item->flags().setFlag(Qt::ItemIsEditable, !isTop));
    parent.insertChild(GetABCPosition(parent, name, false), item);
    return item;
}

QTreeWidgetItem* CRootNode2Page::AddBranch(QTreeWidgetItem& parent, const LTreeNode& node)
{
    QTreeWidgetItem* item = AddItem(parent, node.m_name);
    for (const auto& child : node.m_children)
        AddBranch(*item, *child);
    return item;
}

void CRootNode2Page::SelectPath(const QString& path)
{
    QTreeWidgetItem* item = m_tree->invisibleRootItem();
    for (const QString& name : path.split('/')) {
        item = FindChild(*item, name);
        if (!item)
            return;
        m_tree->setCurrentItem(item);
    }
}

void CRootNode2Page::AddEditingCommands()
{
    m_tree->setItemDelegate(new SubtypeNameDelegate(this));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QWidget::customContextMenuRequested, this, &CRootNode2Page::ShowMenu);

    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_tree->addAction("Add peer", Qt::Key_Insert, this, [this] {
        const QTreeWidgetItem* subtype = SelectedSubtype();
        AddSubtype(subtype ? subtype->parent() : nullptr);
    });
}

QTreeWidgetItem* CRootNode2Page::SelectedSubtype() const
{
    QTreeWidgetItem* item = m_tree->currentItem();
    return item && item->parent() ? item : nullptr;
}

void CRootNode2Page::ShowMenu(const QPoint& position)
{
    m_tree->setCurrentItem(m_tree->itemAt(position));
    QTreeWidgetItem* subtype = SelectedSubtype();
    QMenu menu(this);
    const QAction* add = menu.addAction(LoadIcon("add"), "&Add subtype");
    const QAction* remove = subtype ? menu.addAction(LoadIcon("delete"), "&Delete subtype") : nullptr;
    if (subtype)
        menu.addAction("&Rename subtype");

    const QAction* chosen = menu.exec(m_tree->viewport()->mapToGlobal(position));
    if (!chosen)
        return;
    if (chosen == add)
        AddSubtype(subtype);
    else if (chosen == remove)
        delete subtype;
    else
        m_tree->editItem(subtype);
}

void CRootNode2Page::AddSubtype(QTreeWidgetItem* parent)
{
    if (!parent)
        parent = m_tree->topLevelItem(0);
    QTreeWidgetItem* item = AddItem(*parent, GetUniqueName(*parent, "New subtype"));
    m_tree->setCurrentItem(item);
    m_tree->editItem(item);
}

bool CRootNode2Page::OnApply()
{
    if (m_mode == Mode::Choose) {
        QStringList names;
        for (const QTreeWidgetItem* item = m_tree->currentItem(); item; item = item->parent())
            names.prepend(item->text(0));
        m_chosenPath = names.join('/');
    } else if (m_mode == Mode::Edit) {
        m_subtypes.m_children.clear();
        ReadBranch(*m_tree->topLevelItem(0), m_subtypes);
    }
    return true;
}
