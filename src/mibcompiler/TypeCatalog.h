#pragma once

#include "mibcompiler/MibModule.h"

#include <QHash>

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
class TypeCatalog {
public:
    struct Type {
        TokenCode code;
        bool hasEnums;
    };

    TypeCatalog();

    void AddConvention(const QString& module, const CTextualConvention& convention);
    void AddSequence(const QString& module, const QString& name);

    /// The code of the type that an assignment names, as far as the catalog can follow it.
    TokenCode BaseTypeOf(const TypeAssignment& assignment) const;

    /// Adds the assignment as a convention, with its base type filled in. False when it has none that is known.
    bool Resolve(TypeAssignment& assignment);

    /// Adds those that can be resolved, in whatever order they depend on each other.
    void ResolveAll(std::vector<TypeAssignment> assignments);

    /// What a word means in a module; `code` is the word's token code. No module redefines a keyword for those
    /// that do not ask for it.
    std::optional<Type> Find(const QString& module, const SymbolRef& word, TokenCode code) const;

    /// One convention for each name, the built-in ones first.
    const CTextualConventionArray& Conventions() const { return m_conventions; }

private:
    using Types = QHash<QString, Type>;

    const Type* FindInModule(const QString& module, const QString& name) const;

    QHash<QString, Types> m_byModule;
    Types m_firstConventions;
    Types m_sequences;
    CTextualConventionArray m_conventions;
};
