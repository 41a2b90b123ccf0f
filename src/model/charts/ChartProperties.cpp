#include <zusnmp/ChartProperties.h>

#include "core/Paths.h"

#include <algorithm>

CChartProperties::CChartProperties(const CChartProperties& other)
    : CItemData(other), ChartSettings(other), m_bSaveAsNew(other.m_bSaveAsNew), m_strTitle(other.m_strTitle)
{
    SetColorList(other.m_Items);
}

CChartProperties& CChartProperties::operator=(const CChartProperties& other)
{
    if (this == &other)
        return *this;
    ChartSettings::operator=(other);
    m_strTitle = other.m_strTitle;
    SetColorList(other.m_Items);
    return *this;
}

bool CChartProperties::operator==(const CChartProperties& other) const
{
    return ChartSettings::operator==(other) && !ItemsChanged(other);
}

bool CChartProperties::ItemsChanged(const CChartProperties& other) const
{
    return !std::ranges::equal(m_Items, other.m_Items, [](const auto& a, const auto& b) { return *a == *b; });
}

bool CChartProperties::ItemValuesDifferent(const ChartItems& items) const
{
    return !std::ranges::equal(m_Items, items,
                               [](const auto& a, const auto& b) { return !CChItPr::ItemValuesDifferent(*a, *b); });
}

CChItPr* CChartProperties::GetItemProperties(int index) const
{
    return index >= 0 && index < ItemCount() ? m_Items[index].get() : nullptr;
}

void CChartProperties::SetColorList(const ChartItems& items)
{
    ChartItems copies;
    for (const auto& item : items)
        copies.push_back(std::make_unique<CChItPr>(*item));
    m_Items = std::move(copies);
}

void CChartProperties::RenameExpressions(const QString& oldName, const QString& newName)
{
    for (const auto& item : m_Items) {
        if (item->IsExpression())
            item->m_strSource = FollowRename(item->m_strSource, oldName, newName);
    }
}

int CChartProperties::DeleteItems(ChartItemKind kind, const QString& source)
{
    // The text is copied, since it may belong to one of the items.
    return static_cast<int>(std::erase_if(
        m_Items, [kind, source](const auto& item) { return item->m_nKind == kind && item->m_strSource == source; }));
}

void CChartProperties::ResetAlarmCounters()
{
    for (const auto& item : m_Items)
        item->ResetAlarmCounters();
}
