/*
 * Reads one object definition clause by clause, from the SYNTAX up to the OID value that ends it,
 * and fills in the object passed. The clauses up to STATUS must come in a fixed order, and the
 * optional ones after it in any order. The type found for the SYNTAX word decides which constraint
 * may follow it. What that word means is kept in m_syntaxWords, so that a word met again costs one
 * look-up.
 */
#include "mibcompiler/ModuleParser.h"

using enum TokenCode;

/// Into an object that has its label.
void ModuleParser::ParseObjectType(ObjectDefinition& object)
{
    Expect(Syntax, "'SYNTAX' clause");
    const QString syntax = ParseSyntaxWord(object);
    ParseSyntaxConstraints(object, syntax);
    // A UNITS without its text is told as one of a DESCRIPTION.
    if (Accept(Units)) {
        ExpectQuoted("DESCRIPTION");
        TextsBeside("UNITS");
    }

    Expect(Access, "'ACCESS' or 'MAX-ACCESS' clause");
    object.access = ParseAccess();

    Expect(Status, "'STATUS'");
    if (!m_token.Is(Mandatory, Current, Optional, Obsolete, Deprecated))
        BadToken(": unexpected 'STATUS' value (may only be current, optional, obsolete, or deprecated)");
    Take();

    ParseOptionalClauses(object);
    // ParseOptionalClauses returns only once it has taken the Assign token, so the next token here
    // must open the OID value.
    object.oid = Reading("No end to OID", [&] { return ParseObjectID(object.label); });
}

/// Gives the word as it is written.
QString ModuleParser::ParseSyntaxWord(ObjectDefinition& object)
{
    const SyntaxWord& word = LookUpSyntax(Take());
    object.type = word.type;
    object.convention = word.convention;
    return word.text;
}

/// Looks the word up again only where what it means may have changed since.
const ModuleParser::SyntaxWord& ModuleParser::LookUpSyntax(const Token& word)
{
    const quint64 generation = m_types.Generation();
    const auto [known, isNew] = m_syntaxWords.try_emplace(word.source);
    SyntaxWord& meaning = known->second;
    // A kept meaning holds only for the same token code and the same generation of m_types;
    // otherwise the entry is filled anew in place.
    if (!isNew && meaning.code == word.code && meaning.generation == generation)
        return meaning;

    const QString text = Shared(word);
    const SymbolRef name = Refer(text);
    const auto named = m_types.Find(m_moduleKey, name, word.code);
    const TokenCode type = named ? named->code : word.code;
    // A name that Find does not know keeps its own code, so an unknown type stays Label and has
    // its constraint skipped later. A name found as Integer gives the type Integer and keeps its
    // label as the convention, while the name of a SEQUENCE gives no convention.
    meaning = {.code = word.code,
               .generation = generation,
               .text = text,
               .type = type,
               .convention = named && type != Sequence ? name.label : QString()};
    return meaning;
}

void ModuleParser::ParseSyntaxConstraints(ObjectDefinition& object, const QString& syntax)
{
    switch (object.type) {
    case Label:
        SkipUnknownTypeConstraint(syntax);
        break;
    case ObjectIdentifier:
    case NetworkAddress:
    case IpAddress:
    case Null:
    case NsapAddress:
        break;
    case Sequence:
        if (Accept(Of)) {
            object.type = Of;
            m_types.AddSequence(m_module.name, Take().Text());
        }
        break;
    case PhysAddress:
    case OctetString:
    case Opaque: // An opaque value is a string of the octets that wrap it, and may be limited in size.
        SkipSizeConstraint();
        break;
    case Integer:
    case UInteger32:
    case Integer32:
    case BitString:
    case Bits:
        // Named values end the constraint; without a brace these types may still have a range,
        // hence the fall through.
        if (m_token.Is(LeftBrace)) {
            object.enums = ParseEnumeration();
            break;
        }
        [[fallthrough]];
    case Counter:
    case Gauge:
    case TimeTicks:
    case Counter64:
    case Counter32:
        if (m_token.Is(LeftParenthesis))
            ParseRange();
        break;
    default:
        BadToken(" parsing object type");
    }
}

void ModuleParser::SkipSizeConstraint()
{
    if (!Accept(LeftParenthesis))
        return;

    // For "(SIZE (0..255))" the loop stops behind the first ")", and the outer one is then
    // expected. For "(0..255)" the loop takes the only one.
    const bool isSize = Accept(Size);
    if (isSize)
        Expect(LeftParenthesis, "'SIZE('");
    while (!m_token.Is(EndOfFile) && !Take().Is(RightParenthesis))
        continue;
    if (isSize && !m_token.Is(EndOfFile))
        Expect(RightParenthesis, "'SIZE('");
}

/// Passes over a block in parentheses or braces, whatever it holds, up to where it closes or the text ends.
void ModuleParser::SkipConstraint()
{
    int depth = 0;
    // "(SIZE (0..8))" takes the depth through 1, 2, 1 and 0. The first token is taken before any
    // test, so a caller must see an opening one next.
    do {
        const Token token = Take();
        depth += token.Is(LeftParenthesis, LeftBrace) - token.Is(RightParenthesis, RightBrace);
    } while (depth > 0 && !m_token.Is(EndOfFile));
}

MibAccess ModuleParser::ParseAccess()
{
    constexpr std::pair<TokenCode, MibAccess> accesses[] = {
        {ReadOnly, MibAccess::ReadOnly},           {ReadWrite, MibAccess::ReadWrite},
        {NotAccessible, MibAccess::NotAccessible}, {AccessibleForNotify, MibAccess::NotAccessible},
        {WriteOnly, MibAccess::WriteOnly},         {ReadCreate, MibAccess::ReadCreate},
    };
    for (const auto& [word, access] : accesses) {
        if (Accept(word))
            return access;
    }
    Fail(QString("Bad access type (%1)").arg(Named(m_token)));
}

void ModuleParser::ParseOptionalClauses(ObjectDefinition& object)
{
    // The end of the text matches no clause and so ends in BadToken rather than an endless loop. A
    // second DESCRIPTION replaces the first.
    while (!Accept(Assign)) {
        if (Accept(Description)) {
            object.description = ReadLongText("DESCRIPTION");
        } else if (Accept(Reference)) {
            SkipText("REFERENCE");
        } else if (m_token.Is(Index, DefVal, Augments, NumEntries)) {
            // The tokenizer stands right behind the keyword.
            if (!m_tokenizer.CheckObjectIdentifier())
                Fail("Bad OID");
            // m_token is still the keyword, because the check worked on the tokenizer directly.
            Take();
        } else {
            BadToken(": unexpected format of optional clauses");
        }
    }
}
