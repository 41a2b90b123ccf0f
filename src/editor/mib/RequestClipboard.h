#pragma once

#include "model/forms/FormNode.h"

#include <platform/mibmodel/ExprRequestObj.h>
#include <platform/mibmodel/TrapNode.h>
#include <zusnmp/ChartProperties.h>
#include <zusnmp/MibTree.h>

#include <vector>

/// The copy of a list or a table.
struct CListRequestObj {
    QString m_name;
    CMibNodeList m_mibNodes;
};

struct CTrapRequestObj {
    QString m_name;
    CTrapNode m_trap;
};

/// The copy of a chart or a form carries the expressions that it uses, for a device type that lacks them.
template <typename Model>
struct ModelRequestObj {
    QString m_name;
    Model m_model;
    CMibNodeList m_mibNodes;
    CExprRequestObjList m_expressions;
};

using CChartRequestObj = ModelRequestObj<CChartProperties>;
using CFormRequestObj = ModelRequestObj<CFormNode>;

using CListRequestObjList = std::vector<CListRequestObj>;
using CChartRequestObjList = std::vector<CChartRequestObj>;
using CFormRequestObjList = std::vector<CFormRequestObj>;
using CTrapRequestObjList = std::vector<CTrapRequestObj>;

/// The copies that the MIB editor last made of each type of request. They outlive the editor's window.
class RequestClipboard {
public:
    static RequestClipboard& Get();

    /// Replaces the copies of one type by copies of the requests among `items`, which are siblings.
    void Copy(CMibTree& tree, const QList<QTreeWidgetItem*>& items);

    /// Moves the copies that belong in `folder` to its end, and gives the last new item, if any.
    QTreeWidgetItem* Paste(CMibTree& tree, QTreeWidgetItem* folder);

    size_t Count(RequestType type);

private:
    /// Calls `use` with the copies of a type and the kind of their items.
    template <typename Use>
    void WithCopies(RequestType type, Use use);

    CListRequestObjList m_ListRequestList;
    CListRequestObjList m_TableRequestList;
    CChartRequestObjList m_ChartRequestList;
    CFormRequestObjList m_FormRequestList;
    CTrapRequestObjList m_TrapRequestList;
    CExprRequestObjList m_ExprRequestList;
};
