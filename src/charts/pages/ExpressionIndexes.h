#pragma once

#include <platform/mibmodel/ExprRequestObj.h>

#include <QStringList>

#include <optional>

class CFormNode;
class CMibTree;
class QTreeWidgetItem;

/// The top-level folder of a device type in which its expressions lie.
inline const QString ExpressionsFolderName = QStringLiteral("Expressions");

/// That folder of the device type that holds `requestItem`, loaded; or null.
QTreeWidgetItem* FindExpressionsFolder(CMibTree& tree, QTreeWidgetItem* requestItem);

/// The expression request at `path` below it, or null.
QTreeWidgetItem* FindExpression(CMibTree& tree, QTreeWidgetItem* requestItem, const QString& path);

/// The formula of the expression at `path` below "Expressions" in the device type of `requestItem`, or nothing when
/// there is none. When there is, `assignments` is rebuilt with one entry for each of its index variables: a value
/// that was given stays, the others are 0.
std::optional<QString> GetExpressionIndexes(CMibTree* tree, QTreeWidgetItem* requestItem, const QString& path,
                                            QStringList& assignments);

/// Appends a copy of the expression at `path`, unless `list` has it or the device type of `requestItem` has not.
void CopyExpression(CExprRequestObjList& list, CMibTree& tree, QTreeWidgetItem* requestItem, const QString& path);

/// Adds copies of the expressions that the form's controls use, unless the list has them.
void CopyExpressions(const CFormNode& form, CExprRequestObjList& expressions, CMibTree& tree,
                     QTreeWidgetItem* formItem);
