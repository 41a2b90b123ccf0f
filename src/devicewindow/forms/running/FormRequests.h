#pragma once

#include "devicewindow/requests/SnmpListData.h"
#include "devicewindow/requests/SnmpTableData.h"
#include "model/forms/CtrlRectTrackerList.h"

#include <platform/mibmodel/ExprRequestObj.h>

class LTreeNode;

/// The lists and tables that a running form asks for, and the controls that each of them feeds.
class FormRequests {
public:
    /// Binds the controls, which must outlive this, to the objects below the request and to the expressions of its
    /// device type. The node is not needed afterwards.
    FormRequests(CCtrlRectTrackerList& controls, const LTreeNode& request);

    const CSnmpListArray& Lists() const { return m_lists; }
    const CSnmpTableArray& Tables() const { return m_tables; }
    CSnmpTableData& TableData(size_t table) { return m_tableData.at(table); }
    int MaxObjects() const { return m_maxObjects; }

    /// Splits the objects into smaller lists. False when they are too small for that already.
    bool HalveLists();

    /// Forgets all readings and rows.
    void ResetAll();

    /// Shows a list's reply in its controls, and the results of its expressions once there are any.
    void TakeValues(size_t list, const SnmpVarBindList& bindings, int frequency);

    /// Shows the rows of a table that has been read.
    void InitTableDisplay(size_t table);

    /// Keeps the rows that were read in step with what the agent has accepted.
    void TakeSetValues(const SnmpVarBindList& bindings);

private:
    void CopyExpressions(const LTreeNode& request);
    void BuildListRequests();
    void AddObjectToList(const CMibNode& object);
    void AddExpressionToList(CCtrlRectTracker& control, CExprRequestObj expression);
    void BuildTableRequests(CMibNodeList objects);
    bool AttachControls(CSnmpTable& table);

    CCtrlRectTrackerList& m_controls;
    CMibNodeList m_listObjects;
    QHash<QString, CExprRequestObj> m_expressions;
    int m_maxObjects = MaxObjectsPerRequest;
    CSnmpListArray m_lists;
    CSnmpListDataArray m_listData;
    CSnmpTableArray m_tables;
    CSnmpTableDataArray m_tableData;
};
