#include "charts/wizard/InterfaceRows.h"

#include "model/expressions/Expression.h"
#include "tools/switchwalk/TableTextWalk.h"

#include <platform/mibmodel/IfTypes.h>

#include <algorithm>
#include <vector>

namespace {

/// As in res/stock/chartwizard.devicetype.
enum Column { Index = 0, Description = 1, Type = 2, Speed = 4, Status = 6 };

constexpr auto Absent = "--";

QString StatusName(int status)
{
    static const QStringList names{"Unknown", "Up", "Down", "Testing"};
    return names.value(status, names.first());
}

} // namespace

QStringList DescribeInterface(const QStringList& row, const CIfTypes& types)
{
    return {row.value(Index, Absent), row.value(Description, Absent),
            Type < row.size() ? types.GetName(row[Type].toInt()) : Absent, row.value(Speed, Absent),
            Status < row.size() ? StatusName(row[Status].toInt()) : Absent};
}

bool CanEvaluateForInterface(const QString& postfix, const QStringList& columnLabels, const QStringList& row)
{
    // A column without a value gets no variable, so that an expression which uses it fails.
    ExpressionVariables variables;
    std::vector<double> values;
    for (qsizetype column = Description + 1; column < std::min(columnLabels.size(), row.size()); ++column) {
        if (row[column] == TableTextWalk::NoCell)
            continue;
        variables.insert(columnLabels[column] + '[' + InterfaceIndexVariable + ']', static_cast<int>(values.size()));
        values.push_back(row[column].toDouble());
    }

    try {
        EvaluatePostfix(postfix, variables, values);
        return true;
    } catch (const ExpressionError&) {
        return false;
    }
}
