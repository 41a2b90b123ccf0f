#include "mibcompiler/ModuleParser.h"

#include <QStringBuilder>

using enum TokenCode;

void ModuleParser::ParseAsnType(const QString& label)
{
    if (m_token.Is(LeftBrace)) {
        OidValue oid = Reading("Bad parse of OID", [&] { return ParseObjectID(label); });
        m_module.objects.push_back({.label = label, .oid = std::move(oid)});
        return;
    }
    if (SkipSequenceType(label))
        return;

    TypeAssignment assignment = ParseTypeName(label);
    if (IsBaseType(m_types.BaseTypeOf(assignment))) {
        Take();
        ParseTypeConstraints(assignment.convention);
        m_types.Resolve(assignment);
    } else if (IsUnknownType(assignment)) {
        // Kept with its base unknown, as an object of that type is, so that the objects of this one are placed.
        SkipUnknownTypeConstraint(Shared(Take()));
        m_types.AddConvention(m_module.name, assignment.convention);
    } else {
        BadToken(": textual convention doesn't map to real type");
    }
    if (!m_conventionNames.contains(label)) {
        m_conventionNames.insert(label);
        m_module.conventions.push_back(std::move(assignment.convention));
    }
}

/// Passes over a SEQUENCE, or the name of one, if that is what comes next.
bool ModuleParser::SkipSequenceType(const QString& label)
{
    const auto named = m_types.Find(m_moduleKey, Refer(Shared(m_token)), m_token.code);
    if ((named ? named->code : m_token.code) != Sequence)
        return false;

    Take();
    m_types.AddSequence(m_module.name, label);
    if (Accept(Of)) {
        Take();
    } else if (!named || m_token.Is(LeftBrace)) {
        SkipBraces();
    }
    return true;
}

/// Passes over the tokens from the next one on up to and including the "}" that closes the braces opened among them,
/// or the first "}" when none is open.
void ModuleParser::SkipBraces()
{
    const int line = m_tokenizer.Line();
    const auto fail = [&](const Token& last) {
        Fail(QString("Bad token (%1): expected '}' on or after line %2").arg(Named(last), QString::number(line)));
    };
    if (m_token.Is(EndOfFile))
        fail({Label, " "});
    if (m_token.Is(RightBrace)) {
        Take();
        return;
    }
    // The tokens inside are not looked at: the tokenizer passes over them.
    if (m_tokenizer.SkipToClosingBrace(m_token.Is(LeftBrace))) {
        m_previousLine = m_tokenizer.Line();
        m_consumed = {RightBrace, "}"};
        m_token = m_tokenizer.GetToken();
        return;
    }
    Take();
    if (!m_token.Is(EndOfFile))
        Take();
    fail(m_consumed);
}

/// Reads up to the word that names the type, which stays the next token.
TypeAssignment ModuleParser::ParseTypeName(const QString& label)
{
    TypeAssignment assignment;
    assignment.module = m_module.name;
    assignment.isMacro = m_token.Is(Label) && m_token.source == "TEXTUAL-CONVENTION";

    CTextualConvention& convention = assignment.convention;
    if (assignment.isMacro)
        SkipClausesTo(Syntax, "'SYNTAX'", &convention.m_description);

    const SymbolRef syntax = Refer(Shared(m_token));
    assignment.syntaxModule = syntax.module;
    convention.m_name = label;
    convention.m_syntax = syntax.label;
    convention.m_typeToken = static_cast<qint32>(m_token.code);
    return assignment;
}

/// Whether an assignment names a type that no module at hand defines, say one of a module that is not there, or a
/// convention of such a type.
bool ModuleParser::IsUnknownType(const TypeAssignment& assignment) const
{
    const auto code = static_cast<TokenCode>(assignment.convention.m_typeToken);
    if (code != Label)
        return false;
    const auto named = m_types.Find(m_moduleKey, {assignment.convention.m_syntax, assignment.syntaxModule}, code);
    return !named || named->code == Label;
}

/// What would narrow a type that is not known cannot be read either.
void ModuleParser::SkipUnknownTypeConstraint(const QString& syntax)
{
    if (m_token.Is(LeftParenthesis, LeftBrace)) {
        LogError(QString("Warning: the constraint of the unknown type '%1' is skipped").arg(syntax));
        SkipConstraint();
    }
}

void ModuleParser::ParseTypeConstraints(CTextualConvention& convention)
{
    if (m_token.Is(LeftParenthesis)) {
        ParseRange(&convention.m_constraints);
    } else if (m_token.Is(LeftBrace)) {
        QStringList texts;
        convention.m_enums = ParseEnumeration(&texts);
        convention.m_constraints = texts.join(",\r\n");
    }
}

/// Any word can name a value, "current" and "OBJECT" too. Each value as it is written goes to `texts`, if given.
CMibEnumArray ModuleParser::ParseEnumeration(QStringList* texts)
{
    CMibEnumArray values;
    while (!Accept(RightBrace)) {
        if (m_token.Is(EndOfFile))
            BadToken(": expected '}'");
        const Token name = Take(Tokenizer::Join::Nothing);
        if (name.Is(Number, LeftBrace, LeftParenthesis, RightParenthesis, Comma, QuotedString, Semicolon, Assign))
            continue;

        Expect(LeftParenthesis, "'('");
        const Token number = Expect(Number, "integer");
        if (!m_token.Is(RightParenthesis))
            BadToken(": expected ')'");
        const QString label = name.Text();
        values.emplace_back(label, static_cast<qint32>(number.Value()));
        if (texts)
            *texts << label % u'(' % QLatin1StringView(number.source.data(), std::ssize(number.source)) % u')';
    }
    return values;
}

/// Reads until the parentheses balance or the text ends, and adds what it read to `text`, if given.
void ModuleParser::ParseRange(QString* text)
{
    int depth = 0;
    do {
        const Token token = Take();
        depth += token.Is(LeftParenthesis) - token.Is(RightParenthesis);
        if (!text)
            continue;
        *text += token.Text();
        if (!token.Is(LeftParenthesis, RightParenthesis))
            *text += ' ';
    } while (depth > 0 && !m_token.Is(EndOfFile));
}
