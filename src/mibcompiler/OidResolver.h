#pragma once

#include "mibcompiler/ChunkedList.h"
#include "mibcompiler/MibModule.h"

#include <QHash>

#include <cstddef>
#include <map>
#include <utility>

/// Finds the place in the OID tree of all that a set of modules defines.
///
/// A label means the using module's own definition, else that of the module it is imported from, else the built-in
/// one, else that of any module that the user imports, else the first that any module has.
class OidResolver {
public:
    static constexpr int MaxOidLength = 128;

    /// There is one for each OID. Its children are linked to one another, so that none needs a list of its own.
    struct Place {
        /// The children of a place, from the first to the last.
        class Children {
        public:
            class Iterator {
            public:
                using value_type = const Place*;
                using difference_type = std::ptrdiff_t;

                Iterator() = default;
                explicit Iterator(const Place* at) : m_at(at) {}
                const Place* operator*() const { return m_at; }
                Iterator& operator++()
                {
                    m_at = m_at->nextSibling;
                    return *this;
                }
                Iterator operator++(int) { return Iterator(std::exchange(m_at, m_at->nextSibling)); }
                bool operator==(const Iterator&) const = default;

            private:
                const Place* m_at = nullptr;
            };

            explicit Children(const Place* first) : m_first(first) {}
            Iterator begin() const { return Iterator(m_first); }
            Iterator end() const { return {}; }

        private:
            const Place* m_first;
        };

        Place* parent = nullptr; ///< Null for the top, which is above the first number.
        quint32 subId = 0;
        int depth = 0;
        quint32 number = 0; ///< In the order in which the places were made, from 0 for the top.
        quint32 childCount = 0;
        Place* firstChild = nullptr;
        Place* lastChild = nullptr;
        Place* nextSibling = nullptr;

        QString Oid() const;
        /// In the order in which they were first reached.
        Children ChildPlaces() const;
    };

    /// The modules outlive the resolver.
    explicit OidResolver(const std::vector<const MibModule*>& modules);
    OidResolver(const OidResolver&) = delete;
    OidResolver& operator=(const OidResolver&) = delete;

    const Place& Top() const { return m_places.front(); }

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
    /// A label that stands for the first steps of an OID value, as one module declares it.
    struct Symbol {
        const MibModule* module;
        const OidValue* oid;
        size_t steps;
        Symbol* next = nullptr; ///< The same label as the next module that declares it declares it.
        Place* place = nullptr;
        int moduleId = 0; ///< The same for modules whose names differ only in case.
        bool visited = false;
    };

    int DeclareModule(const MibModule& module);
    /// Unless the module has declared the label already.
    void Declare(int moduleId, const MibModule& module, const QString& label, const OidValue& oid, size_t steps);
    void DeclareNamedSteps(int moduleId, const MibModule& module, const OidValue& oid);
    Symbol* Find(const MibModule& user, const SymbolRef& label) const;
    int IdOf(const QString& module) const;
    Place* PlaceOf(Symbol* symbol);
    Place* Descend(Place* from, const Symbol& symbol);
    Place* Child(Place& parent, quint32 subId);

    ChunkedList<Place> m_places{1};
    /// The children of the places that have many: those of the others are found among them.
    std::map<std::pair<const Place*, quint32>, Place*> m_childPlaces;
    ChunkedList<Symbol> m_symbols;
    /// The first declaration of each label, which leads to the others in the order in which they were made.
    QHash<QString, Symbol*> m_byLabel;
    QHash<QString, int> m_moduleIds; ///< By module key.
    mutable QHash<QString, int>
        m_idsBySpelling; ///< Those of m_moduleIds, by the names that looked them up; -1 for none.
};
