#include "editor/mib/ChartEditing.h"

#include "charts/pages/ChartPropertiesEditing.h"
#include "editor/mib/EditorItems.h"
#include "editor/mib/RequestClipboard.h"

#include <functional>

namespace {

using Item = QTreeWidgetItem;

/// A chart request as it was before a sheet was opened on it.
class ChartSnapshot {
public:
    ChartSnapshot(CMibTree& tree, Item* request, const CChartProperties& chart)
        : m_tree(tree), m_request(request), m_chart(chart)
    {
        for (Item* child : tree.Children(request)) {
            if (const auto* object = CMibTree::Data<CMibNode>(child))
                m_objects.emplace_back(child, *object);
        }
    }

    /// Makes a new request of what the sheet has left in this one, which goes back to what it was.
    void SplitOff(CChartProperties& edited) const
    {
        edited.m_bSaveAsNew = false;
        RequestClipboard copy;
        m_request->setText(0, edited.m_strTitle);
        copy.Copy(m_tree, {m_request});

        edited = m_chart;
        m_request->setText(0, m_chart.m_strTitle);
        m_request->setExpanded(false);
        for (const auto& [item, object] : m_objects) {
            *CMibTree::Data<CMibNode>(item) = object;
            item->setText(0, object.Format());
        }

        Item* added = copy.Paste(m_tree, m_request->parent());
        added->setExpanded(true);
        m_tree.setCurrentItem(added);
    }

private:
    CMibTree& m_tree;
    Item* m_request;
    CChartProperties m_chart;
    std::vector<std::pair<Item*, CMibNode>> m_objects;
};

/// `runSheet` says whether the chart has changed. The result says whether this request has.
bool Edit(CMibTree& tree, Item* request, const std::function<bool(CChartProperties&)>& runSheet)
{
    auto* chart = CMibTree::Data<CChartProperties>(request);
    if (!chart)
        return false;
    chart->m_strTitle = request->text(0);
    const ChartSnapshot before(tree, request, *chart);
    if (!runSheet(*chart) && chart->m_strTitle == request->text(0))
        return false;

    CMibTree::SetModified(request);
    if (chart->m_bSaveAsNew) {
        before.SplitOff(*chart);
        return false;
    }
    SetRequestName(request, chart->m_strTitle.trimmed());
    return true;
}

} // namespace

void EditChartRequest(CMibTree& tree, Item* request)
{
    Edit(tree, request,
         [&](CChartProperties& chart) { return DoChartPropertiesDialog(chart, &tree, true, &tree, request); });
}

bool AddObjectToChart(CMibTree& tree, Item* object)
{
    return Edit(tree, object->parent(), [&](CChartProperties& chart) { return AddChartItem(chart, tree, object); });
}
