#include "devicewindow/requests/ListPoller.h"

void ListPoller::ConstructListRequests(CMibNodeArray objects, std::vector<CMibNodeArray> groups)
{
    Cancel();
    std::erase_if(objects,
                  [](const CMibNode& object) { return object.m_type == MibType::TableEntry || object.IsVarIndex(); });
    m_objects = std::move(objects);
    m_groups = std::move(groups);
    BuildLists();
}

void ListPoller::BuildLists()
{
    m_builtFor = MaxObjects();
    m_lists.clear();
    m_lists.push_back(std::make_unique<CSnmpList>(m_kind));

    const auto add = [this](const CMibNodeArray& objects) {
        for (const CMibNode& object : objects)
            ListWithRoom(m_lists, m_kind, m_builtFor).AddNode(object);
    };
    add(m_objects);
    for (const CMibNodeArray& group : m_groups) {
        ListWithRoom(m_lists, m_kind, m_builtFor, int(group.size()) + 1);
        add(group);
    }
    for (const auto& list : m_lists)
        list->Prepare();
    emit ListsBuilt();
}

void ListPoller::Rewind()
{
    m_index = -1;
    if (m_builtFor != MaxObjects())
        BuildLists();
}

SnmpVarBindList ListPoller::BuildNextRequest()
{
    SnmpVarBindList bindings;
    while (bindings.empty() && ++m_index < std::ssize(m_lists))
        bindings = m_lists[m_index]->BuildBindings();
    return bindings;
}
