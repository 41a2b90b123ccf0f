#include "editor/mib/RememberedItems.h"

#include "editor/mib/EditorItems.h"

#include <QCoreApplication>
#include <QMimeData>

#include <algorithm>

namespace {

constexpr auto DragMimeType = "application/x-zusnmp-remembered-items";

QByteArray ProcessId()
{
    return QByteArray::number(QCoreApplication::applicationPid());
}

} // namespace

void RememberedItems::Remember(CMibTree& tree, QList<Item*> items)
{
    m_tree = &tree;
    m_items = std::move(items);
}

void RememberedItems::Forget()
{
    m_tree = nullptr;
    m_items.clear();
}

void RememberedItems::ForgetIfWithin(const Item* leaving)
{
    if (std::ranges::any_of(m_items, [leaving](const Item* item) { return IsWithin(item, leaving); }))
        Forget();
}

std::unique_ptr<QMimeData> RememberedItems::CreateDragData()
{
    auto data = std::make_unique<QMimeData>();
    data->setData(DragMimeType, ProcessId());
    return data;
}

bool RememberedItems::AreCarriedBy(const QMimeData* data) const
{
    return data && data->data(DragMimeType) == ProcessId() && !m_items.isEmpty();
}
