#pragma once

#include <platform/mibmodel/ItemData.h>

#include <QString>

class zuStream;

/// The formula of an expression request.
class CExprNode : public CItemData {
public:
    /// A record that does not load leaves the object as it was.
    bool Load(zuStream& stream);
    void Save(zuStream& stream) const;

    QString m_expression; ///< As the user wrote it.
    QString m_postfix;    ///< As the evaluator runs it.
};
