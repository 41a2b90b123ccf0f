#include "StockDeviceType.h"

#include "StockForm.h"
#include "core/NameRules.h"
#include "model/expressions/Expression.h"
#include "model/mibfiles/DeviceTypeFile.h"

#include <platform/mibmodel/ExprNode.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/mibmodel/TrapNode.h>
#include <zusnmp/ChartProperties.h>

#include <QRegularExpression>

namespace {

constexpr int SamplesPerPage = 60;
constexpr int LineWidth = 2;

void AddObject(LTreeNode& request, CMibNode object)
{
    request.AddChild(ItemKind::MibObject, {}, std::make_shared<CMibNode>(std::move(object)));
}

void AddObjects(LTreeNode& request, const Outline& source, const ObjectCatalog& catalog)
{
    for (const QString& label : source.Words("objects"))
        AddObject(request, catalog.Get(label, source));
}

void AddExpression(LTreeNode& folder, const Outline& source, const ObjectCatalog& catalog)
{
    const auto expression = std::make_shared<CExprNode>();
    expression->m_expression = source.Get("formula");
    LTreeNode& request = folder.AddChild(ItemKind::Expression, source.value, expression);

    ExpressionVariables variables;
    for (const QString& word : expression->m_expression.split(QRegularExpression(R"([^\w\[\]]+)"))) {
        if (catalog.Has(word) && !variables.contains(word)) {
            variables.insert(word, static_cast<int>(variables.size()));
            AddObject(request, catalog.GetPolled(word, source));
        }
    }
    const ValidatedExpression validated = ValidateExpression(expression->m_expression, variables);
    if (!validated)
        throw source.Error(validated.error);
    expression->m_postfix = validated.postfix;
}

void AddChart(LTreeNode& folder, const Outline& source, const ObjectCatalog& catalog)
{
    const auto chart = std::make_shared<CChartProperties>();
    chart->m_strTitle = source.value;
    chart->m_nChartType = ChartType::Lines2D;
    chart->m_nLineWidth2D = LineWidth;
    chart->m_bShowAll = true;
    chart->m_nSamplesPerPage = SamplesPerPage;
    LTreeNode& request = folder.AddChild(ItemKind::Chart, source.value, chart);

    for (const Outline& line : source.children) {
        CChItPr& item = *chart->m_Items.emplace_back(std::make_unique<CChItPr>());
        item.m_strLabel = line.value;
        item.m_nColor = line.Get("colour").toInt();
        item.m_nHatch = CChItPr::SolidFill;
        if (const QString label = line.Get("object", {}); !label.isEmpty()) {
            const CMibNode object = catalog.GetPolled(label, line);
            item.m_strSource = object.GetFullLabel();
            item.m_strDescription = object.m_description.ToString();
            AddObject(request, object);
        } else {
            item.m_nKind = ChartItemKind::Expression;
            item.m_strSource = line.Get("expression");
            item.m_strDescription = line.Get("description");
            item.m_IndexValues = line.Words("index");
        }
    }
}

void AddTrap(LTreeNode& folder, const Outline& source, const ObjectCatalog& catalog)
{
    const auto trap = std::make_shared<CTrapNode>();
    trap->m_name = source.value;
    trap->m_specific = source.Get("number").toUInt();
    trap->m_enterpriseName = source.Get("enterprise").section(u' ', 0, 0);
    trap->m_enterpriseOid = source.Get("enterprise").section(u' ', 1);
    trap->m_description = source.Get("description");
    for (const QString& label : source.Words("objects"))
        trap->m_variables.emplace_back(label).m_oid = catalog.Get(label, source).m_oid;
    folder.AddChild(ItemKind::Trap, trap->Format(), trap);
}

void AddRequests(LTreeNode& folder, const Outline& source, const ObjectCatalog& catalog)
{
    for (const Outline& line : source.children) {
        if (line.value.isEmpty() || line.value != ToValidName(line.value))
            throw line.Error("not a valid name");

        if (line.key == "folder")
            AddRequests(folder.AddChild(ItemKind::Folder, line.value), line, catalog);
        else if (line.key == "list")
            AddObjects(folder.AddChild(ItemKind::List, line.value), line, catalog);
        else if (line.key == "table")
            AddObjects(folder.AddChild(ItemKind::Table, line.value), line, catalog);
        else if (line.key == "expression")
            AddExpression(folder, line, catalog);
        else if (line.key == "chart")
            AddChart(folder, line, catalog);
        else if (line.key == "form")
            AddForm(folder, line, catalog);
        else if (line.key == "trap")
            AddTrap(folder, line, catalog);
        else
            throw line.Error("unknown kind of request " + line.key);
    }
}

} // namespace

std::unique_ptr<LTreeNode> BuildDeviceType(const Outline& source, const ObjectCatalog& catalog)
{
    const auto data = std::make_shared<CRootNode>();
    data->m_author = source.Get("author");
    data->m_description = source.Get("description");

    auto root = std::make_unique<LTreeNode>(ItemKind::DeviceType, QString(), data);
    for (const Outline& line : source.children) {
        if (line.key == "requests")
            AddRequests(root->AddChild(ParseRequestStorageName(line.value, true)->kind, line.value), line, catalog);
    }
    return root;
}
