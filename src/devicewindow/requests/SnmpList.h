#pragma once

#include "core/MyObjList.h"
#include "model/expressions/Expression.h"

#include <platform/mibmodel/MibNode.h>
#include <platform/snmp/AsnAny.h>
#include <zusnmp/ZuRFormView.h>

class CCtrlRectTracker;

/// With how many objects a request starts. The uptime that a list adds comes on top.
inline constexpr int MaxObjectsPerRequest = 60;

/// Halves the maximum after a tooBig reply. False when it is too small for that.
bool HalveMaxObjects(int& maximum);

/// The objects that one GET asks for.
class CSnmpList {
public:
    explicit CSnmpList(RequestKind kind = RequestKind::List) : m_kind(kind) {}

    /// False when the list already has an object of that full label.
    bool AddNode(CMibNode object);

    int GetCount() const { return int(m_objects.size()); }
    const CMibNodeArray& Objects() const { return m_objects; }

    /// From each object's full label to its position.
    const ExpressionVariables& LabelMap() const { return m_labels; }

    /// Whether it also asks for the uptime, so that counters can be turned into rates.
    bool NeedsTwoReadings() const;

    /// Adds the uptime object when it is needed and missing.
    void Prepare();

    /// Where the uptime is among the objects of a prepared list, if it is.
    std::optional<int> UptimeIndex() const;

    /// Prepares the list, and gives a binding for each object.
    SnmpVarBindList BuildBindings();

    /// The controls of a form that show this list's values. The form chooses, owns and feeds them.
    void AddControl(CCtrlRectTracker* control) { m_controls.append(control); }
    const QList<CCtrlRectTracker*>& Controls() const { return m_controls; }

private:
    RequestKind m_kind;
    CMibNodeArray m_objects;
    ExpressionVariables m_labels;
    QList<CCtrlRectTracker*> m_controls;
};

using CSnmpListArray = CMyObjList<CSnmpList>;

/// The last list if `count` more objects fit into it or it is empty; otherwise a new last list.
CSnmpList& ListWithRoom(CSnmpListArray& lists, RequestKind kind, int maximum, int count = 1);

bool AnyListNeedsUptime(const CSnmpListArray& lists);

/// The object of any list that a binding of that name answers, or null.
const CMibNode* FindNodeByOid(const CSnmpListArray& lists, const QString& oid);
