#pragma once

#include <platform/mibmodel/MibTypes.h>

/// The type of an object whose syntax is the token with that code, such as CTextualConvention::m_typeToken.
MibType MibTypeOfToken(qint32 tokenCode);
