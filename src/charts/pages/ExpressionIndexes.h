#pragma once

#include <QStringList>

#include <optional>

class CMibTree;
class QTreeWidgetItem;

/// The formula of the expression at `path` below "Expressions" in the device type of `requestItem`, or nothing when
/// there is none. When there is, `assignments` is rebuilt with one entry for each of its index variables: a value
/// that was given stays, the others are 0.
std::optional<QString> GetExpressionIndexes(CMibTree* tree, QTreeWidgetItem* requestItem, const QString& path,
                                            QStringList& assignments);
