#pragma once

#include "mibcompiler/OneOrMany.h"
#include "model/mibtypes/Token.h"

#include <platform/mibmodel/MibTypes.h>
#include <platform/mibmodel/TextualConvention.h>

#include <QStringList>

#include <algorithm>
#include <vector>

/// A label as a module uses it.
struct SymbolRef {
    QString label;
    QString module; ///< Where the module says that it comes from; empty when it does not say.
};

/// One step down the OID tree.
struct Subid {
    QString label; ///< Empty unless it is written as "label(number)".
    quint32 number = 0;
};

/// The steps of an OID value, in order. Nearly every value has a single step.
using OidSteps = OneOrMany<Subid>;

/// A place in the OID tree: `{ parent first(1) 2 }`. Without a parent's label the steps start at the top.
struct OidValue {
    SymbolRef parent;
    OidSteps steps;
};

struct ObjectDefinition {
    QString label;
    OidValue oid; ///< Has at least one step.
    TokenCode type = TokenCode::ObjectIdentifier;
    MibAccess access = MibAccess::NotAccessible;
    QString convention = {};
    CMibText description = {};
    CMibEnumArray enums = {};
};

struct TrapDefinition {
    QString name;
    OidValue oid; ///< The last step is the specific number; what comes before it is the enterprise.
    std::vector<SymbolRef> variables;
    CMibText description;
    QString reference;
};

/// All that the compiler keeps of a MIB module.
struct MibModule {
    QString name;
    QStringList imports;
    CTextualConventionArray conventions;
    std::vector<ObjectDefinition> objects;
    std::vector<TrapDefinition> traps;
};

/// Module names are compared without regard to case; tables hold them in this form.
inline QString ModuleKey(const QString& name)
{
    // Nearly every name is ASCII, whose case needs no tables; a name already in lower case is shared as it is.
    if (!QtPrivate::isAscii(name))
        return name.toLower();
    const auto isUpper = [](QChar c) { return c >= u'A' && c <= u'Z'; };
    if (std::ranges::none_of(name, isUpper))
        return name;
    QString key = name;
    for (QChar& c : key) {
        if (isUpper(c))
            c = QChar(c.unicode() - u'A' + u'a');
    }
    return key;
}
