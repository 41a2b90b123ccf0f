#pragma once

#include <platform/mibmodel/ItemData.h>
#include <platform/mibmodel/MibEnum.h>
#include <platform/mibmodel/MibText.h>

/// A type that a MIB module defines.
class CTextualConvention : public CItemData {
public:
    /// A record that does not load leaves the object as it was.
    bool Load(zuStream& stream);
    void Save(zuStream& stream) const;

    QString m_name;
    QString m_syntax;       ///< The type as the source names it.
    qint32 m_typeToken = 0; ///< The base type, as a token code of the MIB compiler.
    QString m_constraints;  ///< The text of its range or its enumeration.
    CMibText m_description;
    CMibEnumArray m_enums;
    bool m_builtIn = false; ///< The compiler knows it without a source; it is not saved in files.
};

using CTextualConventionArray = std::vector<CTextualConvention>;
