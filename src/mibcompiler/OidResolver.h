#pragma once

#include "mibcompiler/ChunkedList.h"
#include "mibcompiler/MibModule.h"

#include <QHash>

#include <cstddef>
#include <limits>
#include <map>
#include <utility>

/// Finds the place in the OID tree of all that a set of modules defines.
///
/// A label means the using module's own definition, else that of the module it is imported from, else the built-in
/// one, else that of any module that the user imports, else the first that any module has.
class OidResolver {
public:
    static constexpr int MaxOidLength = 128;

    /// The number of no place.
    static constexpr quint32 NoPlace = std::numeric_limits<quint32>::max();

    /// There is one for each OID, numbered in the order in which they were made, from 0 for the top. Its children are
    /// linked to one another, so that none needs a list of its own.
    struct Place {
        quint32 number = 0;
        quint32 parent = NoPlace; ///< None for the top, which is above the first number.
        quint32 subId = 0;
        quint32 firstChild = NoPlace;
        quint32 lastChild = NoPlace;
        quint32 nextSibling = NoPlace;
        quint8 depth = 0;
        quint8 childCount = 0; ///< It stops once there are many, when m_childPlaces holds them as well.
    };
    static_assert(MaxOidLength <= std::numeric_limits<decltype(Place::depth)>::max());

    /// The children of a place, from the first to the last.
    class Children {
    public:
        class Iterator {
        public:
            using value_type = const Place*;
            using difference_type = std::ptrdiff_t;

            Iterator() = default;
            Iterator(const ChunkedList<Place>& places, quint32 at) : m_places(&places), m_at(at) {}
            const Place* operator*() const { return &(*m_places)[m_at]; }
            Iterator& operator++()
            {
                m_at = (*m_places)[m_at].nextSibling;
                return *this;
            }
            Iterator operator++(int)
            {
                const Iterator was = *this;
                ++*this;
                return was;
            }
            bool operator==(const Iterator& other) const { return m_at == other.m_at; }

        private:
            const ChunkedList<Place>* m_places = nullptr;
            quint32 m_at = NoPlace;
        };

        Children(const ChunkedList<Place>& places, quint32 first) : m_places(places), m_first(first) {}
        Iterator begin() const { return {m_places, m_first}; }
        Iterator end() const { return {}; }

    private:
        const ChunkedList<Place>& m_places;
        quint32 m_first;
    };

    /// The modules outlive the resolver.
    explicit OidResolver(const std::vector<const MibModule*>& modules);
    OidResolver(const OidResolver&) = delete;
    OidResolver& operator=(const OidResolver&) = delete;

    const Place& Top() const { return m_places.front(); }
    const Place& PlaceAt(quint32 number) const { return m_places[number]; }
    /// Null for the top.
    const Place* ParentOf(const Place& place) const;
    /// In the order in which they were first reached.
    Children ChildrenOf(const Place& place) const { return {m_places, place.firstChild}; }
    QString OidOf(const Place& place) const;

    /// "iso" and its siblings.
    static QString RootLabel(quint32 subId);

    /// Null for an OID that hangs from an unknown label, from itself, or too deep.
    const Place* Resolve(const MibModule& user, const OidValue& oid);
    const Place* Resolve(const MibModule& user, const SymbolRef& label);

    /// Lets go of the labels and what leads to the modules, keeping the places; nothing is resolved after this.
    void ForgetLabels();
    /// Lets go of the places as well; nothing of the resolver is used after this.
    void ForgetPlaces();

private:
    /// Symbol 0 stands for none, so that a label that nothing declares has it.
    static constexpr quint32 NoSymbol = 0;
    /// The place of a symbol that has not been looked for; while it is being looked for, it has none.
    static constexpr quint32 Unvisited = NoPlace - 1;

    /// A label that stands for the first steps of an OID value, as one module declares it.
    struct Symbol {
        const OidValue* oid = nullptr;
        quint32 module = 0; ///< Of m_modules.
        quint32 steps = 0;
        quint32 next = NoSymbol; ///< The same label as the next module that declares it declares it.
        quint32 place = Unvisited;
    };

    quint32 DeclareModule(const MibModule& module);
    /// Unless the module has declared the label already.
    void Declare(quint32 module, const QString& label, const OidValue& oid, size_t steps);
    void DeclareNamedSteps(quint32 module, const OidValue& oid);
    Symbol* Find(const MibModule& user, const SymbolRef& label);
    int IdOf(const QString& module) const;
    Place* PlaceOf(Symbol* symbol);
    Place* Descend(Place* from, const OidValue& oid, size_t steps);
    Place* Child(Place& parent, quint32 subId);

    ChunkedList<Place> m_places{1};
    /// The children of the places that have many: those of the others are found among them.
    std::map<std::pair<quint32, quint32>, quint32> m_childPlaces; ///< By the number of the parent and the step.
    ChunkedList<Symbol> m_symbols{1};
    /// The first declaration of each label, which leads to the others in the order in which they were made.
    QHash<QString, quint32> m_byLabel;
    std::vector<const MibModule*> m_modules; ///< The built-in module first.
    /// Of each of m_modules, the same for modules whose names differ only in case.
    std::vector<int> m_idOfModule;
    QHash<QString, int> m_moduleIds; ///< By module key.
    mutable QHash<QString, int>
        m_idsBySpelling; ///< Those of m_moduleIds, by the names that looked them up; -1 for none.
};
