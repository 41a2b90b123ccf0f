#pragma once

#include "mibcompiler/MibModule.h"

#include <QHash>
#include <QSet>

#include <optional>

/// A type assignment as it is written, before the type that it names is looked up.
struct TypeAssignment {
    CTextualConvention convention; ///< Its type token is that of its syntax word.
    QString module;
    QString syntaxModule; ///< Where the module imports the syntax word from, if it does.
    bool isMacro = false; ///< Written as a TEXTUAL-CONVENTION.
};

/// The named types of one compilation: textual conventions, and the SEQUENCE types of table entries.
///
/// A name means the built-in convention, else the using module's own type, else the one that it imports, else the first
/// that any module gave that name.
///
/// A layer over a base catalog holds only what is new to the base, and notes what was looked up in it, so that
/// sources can be read side by side, each in a layer of its own over a catalog that none of them changes: once a
/// layer's lookups are known not to meet what the sources before it added, Absorb() makes its additions count as if
/// the sources had been read one after the other.
class TypeCatalog {
public:
    struct Type {
        TokenCode code;
        bool hasEnums;
    };

    /// A catalog of the built-in conventions.
    TypeCatalog();

    /// A layer over `base`, which outlives it and does not change while it is used.
    explicit TypeCatalog(const TypeCatalog* base);

    void AddConvention(const QString& module, const CTextualConvention& convention);
    void AddSequence(const QString& module, const QString& name);

    /// The code of the type that an assignment names, as far as the catalog can follow it.
    TokenCode BaseTypeOf(const TypeAssignment& assignment) const;

    /// Adds the assignment as a convention, with its base type filled in. False when it has none that is known.
    bool Resolve(TypeAssignment& assignment);

    /// Adds those that can be resolved, in whatever order they depend on each other.
    void ResolveAll(std::vector<TypeAssignment> assignments);

    /// What a word means in the module of that key; `code` is the word's token code. No module redefines a keyword
    /// for those that do not ask for it.
    std::optional<Type> Find(const QString& moduleKey, const SymbolRef& word, TokenCode code) const;

    /// Grows with each type that this catalog adds, so that what was looked up before can be told stale. Its base does
    /// not change while it is used.
    quint64 Generation() const { return m_generation; }

    /// One convention for each name, the built-in ones first; of a layer, those that are new to its base.
    const CTextualConventionArray& Conventions() const { return m_conventions; }

    /// Whether a lookup in this layer could have found something that `layer`, over the same base, adds.
    bool LookedUpAnyOf(const TypeCatalog& layer) const;

    /// Adds what a layer over this catalog, or over its base, added, in the order in which it did.
    void Absorb(const TypeCatalog& layer);

private:
    using Types = QHash<QString, Type>;

    /// What a layer added; a SEQUENCE type has no convention.
    struct Addition {
        QString module;
        QString name;
        std::optional<CTextualConvention> convention;
    };

    /// The names under which a lookup looked, module names being keys.
    struct Lookup {
        QString name;
        QString module;
        QString wordModule;
        bool anyModule; ///< It also looked among the types of every module.

        bool operator==(const Lookup&) const = default;
        friend size_t qHash(const Lookup& lookup, size_t seed)
        {
            return qHashMulti(seed, lookup.name, lookup.module, lookup.wordModule, lookup.anyModule);
        }
    };

    const Type* FindInModule(const QString& moduleKey, const QString& name) const;
    const Type* FindInAny(Types TypeCatalog::*table, const QString& name) const;
    bool Holds(const Lookup& lookup) const;

    const TypeCatalog* m_base = nullptr;
    QHash<QString, Types> m_byModule;
    Types m_firstConventions;
    Types m_sequences;
    CTextualConventionArray m_conventions;
    std::vector<Addition> m_additions; ///< Of a layer.
    mutable QSet<Lookup> m_lookups;    ///< Of a layer.
    quint64 m_generation = 0;
};
