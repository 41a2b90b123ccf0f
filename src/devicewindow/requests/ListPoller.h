#pragma once

#include "devicewindow/requests/RequestPoller.h"

/// Reads the objects of a list or chart request with one GET for each CSnmpList.
class ListPoller : public RequestPoller {
    Q_OBJECT

public:
    ListPoller(const CPadDoc& document, RequestKind kind) : RequestPoller(document, PduType::Get), m_kind(kind) {}

    /// Table entries, and columns whose row is open, are left out of `objects`. Each of the `groups`, which follow
    /// them, goes out in one packet if it can.
    void ConstructListRequests(CMibNodeArray objects, std::vector<CMibNodeArray> groups = {});

    const CSnmpListArray& Lists() const { return m_lists; }
    const CMibNode* FindNodeByOid(const QString& oid) const override { return ::FindNodeByOid(m_lists, oid); }

signals:
    /// Lists() holds new lists.
    void ListsBuilt();
    void ListReplied(int list, const SnmpVarBindList& bindings);

private:
    void Rewind() override;
    SnmpVarBindList BuildNextRequest() override;
    void TakeReply(const SnmpVarBindList& bindings) override { emit ListReplied(m_index, bindings); }
    void BuildLists();

    const RequestKind m_kind;
    CMibNodeArray m_objects;
    std::vector<CMibNodeArray> m_groups;
    CSnmpListArray m_lists;
    int m_builtFor = 0; ///< The maximum of objects by which the lists were split.
    int m_index = -1;
};
