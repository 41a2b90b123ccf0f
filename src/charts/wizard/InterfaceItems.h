#pragma once

#include <zusnmp/ChartProperties.h>

/// An interface that the user has chosen.
struct ChartedInterface {
    QString index;
    QString description;
};

/// How the label of an interface's chart item is formed.
struct ItemLabelRule {
    enum class Suffix { Index, Description, Number };

    QString prefix;
    Suffix suffix = Suffix::Index;
    int firstNumber = 1;
};

/// One expression item for each interface, each with a look of its own. The expression's path, the description and
/// the alarms are those of `shared`.
ChartItems MakeInterfaceItems(const QList<ChartedInterface>& interfaces, const CChItPr& shared,
                              const ItemLabelRule& labels);
