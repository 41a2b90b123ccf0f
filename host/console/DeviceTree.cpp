/*
 * Shows the module's device items and turns clicks, expansion, menus and tool tips into calls to
 * the module. Activate is the common entry: it opens a device, folds a folder or runs a request,
 * depending on where the item stands. Whether a device is open is judged by its agent frame, not
 * by the tree, and Open brings the item's expansion into line with it. The delegate chooses icons
 * by the image number that each item carries, so the numbers here must agree with the base number
 * given to the module in ListDevices.
 */
#include "console/DeviceTree.h"

#include <platform/mibmodel/ItemKind.h>
#include <platform/system/Prompts.h>
#include <platform/widgets/Icons.h>
#include <zusnmp/AgentFrame.h>
#include <zusnmp/AgentItems.h>
#include <zusnmp/AgentNode.h>
#include <zusnmp/DeviceTree.h>

#include <QContextMenuEvent>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QToolTip>

namespace {

constexpr int RootImage = 0;
constexpr int FirstAgentImage = 1;
constexpr int DeviceImage = FirstAgentImage + AgentImageOffset;

// The images of the module start behind the root's, so a kind whose value is 2 has image 3.
constexpr int ImageOf(ItemKind kind)
{
    return FirstAgentImage + static_cast<int>(kind);
}

/// Draws an item's image, and an open device in bold. An item without an image of its own is a folder.
class ImageDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const int image = index.data(AgentTreeImageRole).toInt();
        // The base class sets this flag only for items that supply a decoration themselves;
        // without it the icon would not be drawn.
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = m_images.value(image, option->state & QStyle::State_Open ? m_openFolder : m_folder);
        // A device has child rows only while it is open, so the row count tells the two states
        // apart.
        option->font.setBold(image == DeviceImage && index.model()->rowCount(index) > 0);
        // The base class measured the font before it became bold; stale metrics would make the
        // text's width too small.
        option->fontMetrics = QFontMetrics(option->font);
    }

private:
    const QIcon m_folder = LoadIcon("folder");
    const QIcon m_openFolder = LoadIcon("folder-open");
    const QHash<int, QIcon> m_images{
        {RootImage, LoadIcon("discovery")},
        {DeviceImage, LoadIcon("device")},
        {ImageOf(ItemKind::List), LoadIcon("list")},
        {ImageOf(ItemKind::Table), LoadIcon("table")},
        {ImageOf(ItemKind::Chart), LoadIcon("chart")},
        {ImageOf(ItemKind::Form), LoadIcon("form")},
        {ImageOf(ItemKind::Trap), LoadIcon("trap")},
        {ImageOf(ItemKind::Expression), LoadIcon("expression")},
    };
};

// Returns the item itself if it is a device, and null for the root or a null item.
QTreeWidgetItem* DeviceAbove(QTreeWidgetItem* item)
{
    while (item && !GetAgentOfItem(item))
        item = item->parent();
    return item;
}

/// A comment may come from the device, so it must not be taken for markup.
QString TipOf(const CAgentNode& device)
{
    const CSnmpAgentDescription about = *GetSnmpAgentDescription(device.m_id);
    // Trimming drops the line break that an empty comment would leave at the end.
    return Qt::convertFromPlainText(QString(about.address + '\n' + about.comment).trimmed(), Qt::WhiteSpaceNormal);
}

} // namespace

DeviceTree::DeviceTree(QWidget* parent) : QTreeWidget(parent), m_root(new QTreeWidgetItem(this, {"SNMP"}))
{
    setObjectName("deviceTree");
    setHeaderHidden(true);
    setUniformRowHeights(true);
    // A double click already reaches Activate, which folds and unfolds; the built-in expansion
    // would undo that at once.
    setExpandsOnDoubleClick(false);
    setItemDelegate(new ImageDelegate(this));
    m_root->setData(0, AgentTreeImageRole, RootImage);
    m_root->setExpanded(true);

    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { Activate(*item); });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        // Unfolding a closed device opens it. The check for a frame also ends the recursion, since
        // Open expands the item itself and so comes through here again.
        if (const CAgentNode* device = GetAgentOfItem(item); device && !GetSnmpAgentFrame(device->m_id))
            Open(*item);
    });
}

// The module keeps the root of the devices' items until then.
DeviceTree::~DeviceTree()
{
    OnTreeAgent_SetSnmpRoot(nullptr);
}

void DeviceTree::ListDevices()
{
    // The module needs the base number before it makes the items whose images are counted from it.
    OnTreeAgent_SetFirstAgentTreeImage(FirstAgentImage);
    AddAgents(*this, *m_root);
    for (const CAgentFrame* frame : GetAgentFrames())
        frame->GetDocument().GetTreeItem()->setExpanded(true);
}

QTreeWidgetItem* DeviceTree::CurrentDevice() const
{
    return DeviceAbove(currentItem());
}

void DeviceTree::Activate(QTreeWidgetItem& item)
{
    // Devices are tested first, because an open one has children too and would otherwise be folded
    // like a folder.
    if (GetAgentOfItem(&item))
        Open(item);
    else if (item.childCount() > 0)
        item.setExpanded(!item.isExpanded());
    else if (const QTreeWidgetItem* device = DeviceAbove(&item))
        OnTreeAgent_OpenItem(*device, item);
}

void DeviceTree::Open(QTreeWidgetItem& device)
{
    OnTreeAgent_OpenAgent(*this, device, false);
    // Success is read from the frame: if none exists after the call, the item is folded again, so
    // that a failed opening does not look open.
    CAgentFrame* frame = GetSnmpAgentFrame(GetAgentOfItem(&device)->m_id);
    if (frame)
        frame->ActivateFrame();
    device.setExpanded(frame != nullptr);
}

void DeviceTree::Delete(QTreeWidgetItem& device)
{
    if (ConfirmDelete(device))
        OnTreeAgent_Delete(device);
}

bool DeviceTree::ConfirmDelete(const QTreeWidgetItem& device)
{
    return Prompts::Confirm(this, "Delete the device \"" + device.text(0) + "\"?\nIts logs are kept.");
}

void DeviceTree::contextMenuEvent(QContextMenuEvent* event)
{
    // A menu called up by the keyboard belongs to the current item, wherever the mouse may be.
    QTreeWidgetItem* item = event->reason() == QContextMenuEvent::Mouse ? itemAt(event->pos()) : currentItem();
    if (!item)
        item = m_root;
    OnTreeAgent_RClick(*this, *item, event->globalPos(), [&] { return ConfirmDelete(*item); });
}

bool DeviceTree::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTreeWidget::viewportEvent(event);
    const auto& help = static_cast<const QHelpEvent&>(*event);
    const CAgentNode* device = GetAgentOfItem(itemAt(help.pos()));
    // An empty text hides a tip that is still showing from another item.
    QToolTip::showText(help.globalPos(), device ? TipOf(*device) : QString(), this);
    return true;
}
