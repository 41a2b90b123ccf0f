#pragma once

#include <zusnmp/Export.h>

#include <QString>

class CExprNode;
class CMibNode;
class CMibTree;
class CTextualConvention;
class CTrapNode;
class QTreeWidgetItem;
class QWidget;

/// How a MIB object is shown, which depends on where it is used.
struct MibNodeDialogOptions {
    QString oid{};                                         ///< Shown as the object's ID.
    bool readOnly = false;                                 ///< Only "Close" is offered.
    bool absoluteMode = false;                             ///< The "Absolute value" check box is offered.
    bool rowIdRequired = false;                            ///< A table column must be given a valid row ID.
    bool rowIdShown = true;                                ///< A table column's row ID is offered.
    const CTextualConvention* textualConvention = nullptr; ///< What "Details..." shows.
};

/// True when the user gave the object a row ID or changed its absolute-value flag.
ZUSNMP_EXPORT bool DoPropertiesDialog_MibNode(QWidget* parent, CMibNode& node, const MibNodeDialogOptions& options);

/// A number or an IP address: digits and dots.
bool IsValidTableRowId(const QString& text);

struct TrapNodeDialogOptions {
    bool editable = false;
    bool withTriggers = false; ///< Adds the page of the actions that the trap sets off.

    /// The trap's place in a device type. Without it no change is kept.
    CMibTree* tree = nullptr;
    QTreeWidgetItem* item = nullptr;
};

/// True when the trap's alarm response was written back; its file is then marked as modified.
ZUSNMP_EXPORT bool DoPropertiesDialog_TrapNode(QWidget* parent, CTrapNode& trap,
                                               const TrapNodeDialogOptions& options = {});

ZUSNMP_EXPORT void DoPropertiesDialog_TC(QWidget* parent, const CTextualConvention& convention);

/// Edits the formula over the MIB objects below `item`. True when it was written back.
ZUSNMP_EXPORT bool DoPropertiesDialog_ExprNode(CExprNode& expression, const QString& name, CMibTree& tree,
                                               QTreeWidgetItem* item);
