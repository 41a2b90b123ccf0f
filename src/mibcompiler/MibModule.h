#pragma once

#include "model/mibtypes/Token.h"

#include <platform/mibmodel/MibTypes.h>
#include <platform/mibmodel/TextualConvention.h>

#include <QStringList>

#include <initializer_list>
#include <iterator>
#include <span>
#include <utility>
#include <variant>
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

/// The steps of an OID value, in order. Nearly every value has a single step, which is then held without a list.
class OidSteps {
public:
    using value_type = Subid;

    OidSteps() = default;
    OidSteps(std::initializer_list<Subid> steps)
    {
        for (const Subid& step : steps)
            push_back(step);
    }

    bool empty() const { return std::holds_alternative<std::monostate>(m_steps); }
    size_t size() const { return All().size(); }
    const Subid* data() const { return All().data(); }

    const Subid* begin() const { return data(); }
    const Subid* end() const { return data() + size(); }
    auto rbegin() const { return std::make_reverse_iterator(end()); }
    auto rend() const { return std::make_reverse_iterator(begin()); }

    const Subid& operator[](size_t index) const { return data()[index]; }
    const Subid& front() const { return All().front(); }
    const Subid& back() const { return All().back(); }

    void push_back(Subid step)
    {
        if (empty())
            m_steps = std::move(step);
        else if (auto* one = std::get_if<Subid>(&m_steps))
            m_steps = std::vector<Subid>{std::move(*one), std::move(step)};
        else
            std::get<std::vector<Subid>>(m_steps).push_back(std::move(step));
    }

private:
    std::span<const Subid> All() const
    {
        if (const auto* many = std::get_if<std::vector<Subid>>(&m_steps))
            return *many;
        if (const auto* one = std::get_if<Subid>(&m_steps))
            return {one, 1};
        return {};
    }

    std::variant<std::monostate, Subid, std::vector<Subid>> m_steps;
};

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
    return name.toLower();
}
