/*
 * Saves and loads a textual convention as a versioned record.
 */
#include <platform/mibmodel/TextualConvention.h>

#include "mibmodel/Record.h"

namespace {

// `auto&` lets one list serve the const object when saving and the mutable one when loading; its
// order is the stored order.
constexpr auto TextualConventionFields = [](auto& convention, auto visit) {
    visit(convention.m_name, convention.m_syntax, convention.m_typeToken, convention.m_constraints,
          convention.m_description, convention.m_enums, convention.m_builtIn);
};

} // namespace

bool CTextualConvention::Load(zuStream& stream)
{
    return Record::Load(stream, *this, TextualConventionFields);
}

void CTextualConvention::Save(zuStream& stream) const
{
    Record::Save(stream, *this, TextualConventionFields);
}
