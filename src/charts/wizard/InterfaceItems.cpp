#include "charts/wizard/InterfaceItems.h"

#include "charts/window/ChartPalette.h"
#include "charts/wizard/InterfaceRows.h"

namespace {

constexpr int HatchCount = 7;
constexpr int Black = 0;
constexpr int White = 15;

QString LabelOf(const ChartedInterface& interface, int position, const ItemLabelRule& rule)
{
    if (rule.suffix == ItemLabelRule::Suffix::Number)
        return rule.prefix + QString::number(rule.firstNumber + position);
    return rule.prefix + (rule.suffix == ItemLabelRule::Suffix::Index ? interface.index : interface.description);
}

/// The first round through the colours is solid, and each further one has the next hatch. When the hatches start
/// over, they get the next colour.
void SetFill(CChItPr& item, int position)
{
    const int hatchStep = position / ProposedColorCount - 1;
    item.m_nColor = ProposedItemColor(position);
    item.m_nHatch = hatchStep < 0 ? CChItPr::SolidFill : hatchStep % HatchCount;
    item.m_nPatternColor = hatchStep < 0 ? Black : (hatchStep / HatchCount + 1) % ProposedColorCount;
    if (item.m_nPatternColor == item.m_nColor)
        item.m_nPatternColor = item.m_nColor == Black ? White : Black;
}

} // namespace

ChartItems MakeInterfaceItems(const QList<ChartedInterface>& interfaces, const CChItPr& shared,
                              const ItemLabelRule& labels)
{
    ChartItems items;
    for (int position = 0; position < interfaces.size(); ++position) {
        CChItPr& item = *items.emplace_back(std::make_unique<CChItPr>(shared));
        item.m_nKind = ChartItemKind::Expression;
        item.m_strLabel = LabelOf(interfaces[position], position, labels);
        item.m_IndexValues = {InterfaceIndexVariable + '=' + interfaces[position].index};
        SetFill(item, position);
    }
    return items;
}
