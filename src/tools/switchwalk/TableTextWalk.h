#pragma once

#include "model/requests/TableWalk.h"

#include <platform/snmp/Snmp.h>

#include <QStringList>

/// The course of CWalkSwitch's table mode, without the sending: a table's rows as texts.
class TableTextWalk {
public:
    static constexpr auto NoCell = "---";

    enum class Step {
        Row,
        AskAgain,
        End,
        Error,
        RowLimit, ///< The table has more rows than a walk takes.
    };

    struct Outcome {
        Step step;
        QStringList cells{}; ///< For Row, and for End, whose cells are all NoCell.
    };

    /// What a row's texts take, as measured against an agent whose rows never end.
    static constexpr RowCost TextRowCost{.row = 80, .cell = 64};

    explicit TableTextWalk(const CMibNodeArray& columns);

    /// The bound that a RowLimit met.
    WalkBound Bound() const { return m_walk.CutShort().value_or(WalkBound::Rows); }

    /// The bindings of the next GETNEXT.
    SnmpVarBindList BuildBindings() const;

    Outcome GetMoreTable(const SNMP_PACKET& reply);

private:
    Outcome DropColumn(const SNMP_PACKET& reply);
    Outcome End() const;

    TableWalk m_walk;
    size_t m_columnCount;
    std::vector<size_t> m_askedColumns;
    std::vector<CSnmp::OctetDisplay> m_octetDisplays; ///< Of each column.
};
