#include "mibcompiler/ModuleParser.h"

using enum TokenCode;

namespace {

constexpr qsizetype QuotedTokenShown = 40;

constexpr auto TextsSideBySide = "Warning: the texts side by side after '%1' are read as one, joined by line breaks";

/// Whether a word after a name makes it the name of a definition, as a macro's keyword does.
bool IsDefinitionKeyword(TokenCode code)
{
    switch (code) {
    case ObjectType:
    case ObjectIdentity:
    case ObjectGroup:
    case ModuleIdentity:
    case ModuleCompliance:
    case NotificationGroup:
    case AgentCapabilities:
    case TrapType:
    case NotificationType:
    case Definitions:
        return true;
    default:
        return false;
    }
}

bool IsValue(std::string_view text)
{
    return text.starts_with('{') || (!text.empty() && text.front() >= '0' && text.front() <= '9');
}

QLatin1StringView Latin1(std::string_view text)
{
    return {text.data(), std::ssize(text)};
}

} // namespace

ModuleParser::ModuleParser(std::string_view text, TypeCatalog& types, CompileLog& log, const QString& path)
    : m_tokenizer(text, log), m_path(path), m_types(types), m_log(log), m_token(m_tokenizer.GetToken())
{
    if (!m_token.Is(End))
        m_module.name = m_token.Text();
    m_moduleKey = ModuleKey(m_module.name);
}

MibModule ModuleParser::ParseHeader()
{
    m_headerOnly = true;
    try {
        ParseModuleStart();
    } catch (const ModuleFailure&) {
        // Parse() will meet and report the same fault.
    }
    // A lone word is not the name of a module.
    if (!m_insideModule && m_token.Is(EndOfFile) && m_module.objects.empty() && m_module.traps.empty())
        m_module.name.clear();
    return std::move(m_module);
}

std::vector<TypeAssignment> ModuleParser::CollectTypes()
{
    std::vector<TypeAssignment> assignments;
    std::optional<Token> resumed; ///< The name of a definition that a faulty one ran into.
    for (;;) {
        if (!resumed) {
            // Only the tokens around "::=", IMPORTS and MACRO need to be read.
            m_token = m_tokenizer.SkipToAssignment(m_token);
            if (m_token.Is(EndOfFile))
                break;
        }
        try {
            const Token first = resumed ? *std::exchange(resumed, std::nullopt) : Take();
            if (first.Is(Imports))
                ParseImports();
            // A macro may be named by a keyword, and its body is no type assignment.
            if (AtMacro()) {
                Take();
                SkipMacroBody();
                continue;
            }
            // After "::=" a brace or a number is a value, and anything else a type.
            const bool isType =
                (first.Is(Label) || IsBaseType(first.code)) && Accept(Assign) && !m_token.Is(LeftBrace, Number);
            if (!isType || SkipSequenceType(first.Text()))
                continue;
            TypeAssignment assignment = ParseTypeName(first.Text());
            Take();
            ParseTypeConstraints(assignment.convention);
            assignments.push_back(std::move(assignment));
        } catch (const Failure&) {
            // The types behind a faulty one still serve the other modules.
            if (StartsDefinition(m_consumed))
                resumed = m_consumed;
        }
    }
    return assignments;
}

std::optional<MibModule> ModuleParser::Parse(const Progress& progress)
{
    try {
        ParseModuleStart();
        while (!m_token.Is(EndOfFile)) {
            if (progress && !progress(m_tokenizer.Line()))
                return std::nullopt;
            if (m_insideModule && Accept(End))
                m_insideModule = false;
            else
                ParseDefinition(ParseLabel());
        }
    } catch (const ModuleFailure&) {
        return std::nullopt;
    }
    if (m_insideModule)
        LogError("WARNING: the file ends before the END of the module");
    return std::move(m_module);
}

/// Reads the first statement, which should be the header.
void ModuleParser::ParseModuleStart()
{
    const QString label = ParseLabel();

    // The module's name may be followed by its OID.
    if (m_token.Is(LeftBrace)) {
        while (!Take().Is(RightBrace, EndOfFile))
            continue;
    }
    ParseDefinition(label);
}

void ModuleParser::ParseMibHeader()
{
    Expect(Assign, "'::='");
    Expect(Begin, "'BEGIN'");
    while (m_token.Is(Imports, Exports)) {
        if (Take().Is(Imports))
            ParseImports();
        else
            SkipTo(Semicolon);
    }
}

void ModuleParser::ParseImports()
{
    // Where a label comes from is part of what it means as a syntax.
    m_syntaxWords.clear();
    std::vector<Token> labels;
    while (!Accept(Semicolon)) {
        if (m_token.Is(EndOfFile))
            throw Failure{m_tokenizer.Line()};
        if (!Accept(From)) {
            labels.push_back(Take());
        } else if (!m_token.Is(Semicolon, EndOfFile)) {
            const QString module = Take().Text();
            if (const QString key = ModuleKey(module); !m_importKeys.contains(key)) {
                m_importKeys.insert(key);
                m_module.imports << module;
            }
            // Where each label comes from matters to the definitions, which a reading of the header leaves alone.
            for (const Token& label : labels) {
                if (!m_headerOnly)
                    m_importedFrom.insert_or_assign(label.Is(QuotedString) ? std::string_view() : label.source, module);
            }
            labels.clear();
        }
    }
}

QString ModuleParser::ParseLabel()
{
    if (m_token.Is(End))
        FailModule("Bad format of file: end-of-file before the start of MIB section.");
    const int line = m_tokenizer.Line();
    const Token label = Take();
    // A macro is named by its keyword.
    if (!label.Is(Label, EndOfFile) && !AtMacro()) {
        m_log.AddListLineError(QString("WARNING: token '%1' is a reserved word of the MIB syntax").arg(label.Text()),
                               line);
    }
    return Shared(label);
}

/// A definition that is refused, or that cannot be read, leaves the others of the module alone.
void ModuleParser::ParseDefinition(const QString& label)
{
    for (std::optional<QString> next = label; next;) {
        try {
            ReadDefinition(*next);
            return;
        } catch (const Refusal&) {
            // Logged where it was refused, once the whole definition was read.
            return;
        } catch (const Failure&) {
            // Logged where the fault was met; the module goes on with the definition after it.
            next = SkipToNextDefinition();
        }
    }
}

void ModuleParser::ReadDefinition(const QString& label)
{
    const TokenCode keyword = m_token.code;
    const auto read = [&](const char* failure, auto reader) {
        Take();
        return Reading(failure, reader);
    };
    // A macro that defines no value has its keyword for a type.
    const auto addMacro = [&](const char* failure, ObjectDefinition (ModuleParser::*reader)(const QString&)) {
        m_module.objects.emplace_back(read(failure, [&] { return (this->*reader)(label); })).type = keyword;
    };
    const auto addTrap = [&](const char* failure, TrapDefinition (ModuleParser::*reader)(const QString&)) {
        m_module.traps.push_back(read(failure, [&] { return (this->*reader)(label); }));
    };

    switch (keyword) {
    case EndOfFile:
        return;
    case Definitions:
        if (std::exchange(m_insideModule, true))
            FailModule("Bad format of file: nested MIBS.");
        try {
            return read("Bad format of file: bad parse of module header", [&] { ParseMibHeader(); });
        } catch (const Failure&) {
            // Where the imports end is not known, nor where the definitions begin.
            throw ModuleFailure{};
        }
    case Assign:
        return read("Bad parse of ASN type definition", [&] { ParseAsnType(label); });
    case ObjectIdentifier:
        return read("Bad parse of OID", [&] {
            Expect(Assign, "'::='");
            m_module.objects.push_back({.label = label, .oid = ParseObjectID(label)});
        });
    case ObjectType:
        return read("Bad parse of object type", [&] { ReadInPlace(label, &ModuleParser::ParseObjectType); });
    case ObjectIdentity:
        return addMacro("Bad parse of OBJECT-IDENTITY", &ModuleParser::ParseObjectIdentity);
    case ObjectGroup:
        return addMacro("Bad parse of OBJECT-GROUP", &ModuleParser::ParseObjectGroup);
    case ModuleIdentity:
        return addMacro("Bad parse of module identity", &ModuleParser::ParseModuleIdentity);
    case ModuleCompliance:
        return addMacro("Bad parse of module compliance", &ModuleParser::ParseCompliance);
    case NotificationGroup:
        return addMacro("Bad parse of notification group", &ModuleParser::ParseCompliance);
    case AgentCapabilities:
        return addMacro("Bad parse of agent capabilities", &ModuleParser::ParseAgentCapabilities);
    case TrapType:
        return addTrap("Bad parse of trap type", &ModuleParser::ParseTrapType);
    case NotificationType:
        return addTrap("Bad parse of notification type", &ModuleParser::ParseNotificationType);
    default:
        if (!AtMacro())
            BadToken({});
        // The compiler knows the macros of the SMI, and a module's own definition of one adds nothing to them.
        const int line = m_tokenizer.Line();
        read("Bad parse of MACRO definition", [&] { SkipMacroBody(); });
        m_log.AddListLineError(QString("Warning: MACRO '%1' skipped (the built-in macros serve)").arg(label), line);
    }
}

/// Reads an object where it stays, the module's last, rather than moving it there; one that cannot be read goes again.
void ModuleParser::ReadInPlace(const QString& label, void (ModuleParser::*reader)(ObjectDefinition&))
{
    m_module.objects.emplace_back().label = label;
    try {
        (this->*reader)(m_module.objects.back());
    } catch (...) {
        m_module.objects.pop_back();
        throw;
    }
}

/// Passes over what is left of a definition that cannot be read, up to the END of the module or the start of the
/// next definition, whose label it consumes and gives. The fault may lie in the first tokens of that definition, such
/// as a clause that the one before it lacks, so the search starts at the token consumed last. The module is lost only
/// when the text ends first.
std::optional<QString> ModuleParser::SkipToNextDefinition()
{
    for (Token last = m_consumed;; last = Take()) {
        if (m_token.Is(End))
            return std::nullopt;
        if (m_token.Is(EndOfFile))
            throw ModuleFailure{};
        if (StartsDefinition(last))
            return Shared(last);
    }
}

/// Whether `label`, consumed last, names a definition. A value behind "::=" is taken for the end of a definition
/// that could not be read, whatever name stands before it, so that it places nothing; and OBJECT IDENTIFIER names a
/// type in some clauses.
bool ModuleParser::StartsDefinition(const Token& label)
{
    if (!label.Is(Label) && !IsDefinitionKeyword(label.code))
        return false;
    if (AtMacro())
        return true;
    if (!label.Is(Label))
        return false;
    if (m_token.Is(ObjectIdentifier))
        return m_tokenizer.Ahead().starts_with("::=");
    return IsDefinitionKeyword(m_token.code) || (m_token.Is(Assign) && !IsValue(m_tokenizer.Ahead()));
}

/// Whether the next token starts the definition of a macro: "MACRO ::= BEGIN ... END".
bool ModuleParser::AtMacro() const
{
    return m_token.Is(Label) && m_token.source == "MACRO";
}

/// Passes over the definition of a macro after its keyword MACRO, up to its END.
void ModuleParser::SkipMacroBody()
{
    try {
        Expect(Assign, "'::='");
        Expect(Begin, "'BEGIN'");
    } catch (const Failure&) {
        // The END that follows is the macro's own all the same.
        while (!m_token.Is(End, EndOfFile))
            Take();
        Accept(End);
        throw;
    }
    SkipTo(End);
}

bool ModuleParser::Accept(TokenCode code)
{
    const bool found = m_token.Is(code);
    if (found)
        Take();
    return found;
}

Token ModuleParser::Expect(TokenCode code, const char* expectation)
{
    if (!m_token.Is(code))
        BadToken(QString(": expected ") + expectation);
    return Take();
}

Token ModuleParser::ExpectQuoted(std::string_view clause)
{
    if (!m_token.Is(QuotedString))
        BadToken(QString(": expected a quoted string to follow '%1'").arg(Latin1(clause)));
    return Take();
}

/// The text of a clause. Some makers write it as texts side by side, which are read as one, each on a line.
CMibText ModuleParser::ReadLongText(std::string_view clause)
{
    const Token text = ExpectQuoted(clause);
    if (!m_token.Is(QuotedString))
        return text.QuotedLongText();
    return text.QuotedText() + TextsBeside(clause);
}

QString ModuleParser::ReadText(std::string_view clause)
{
    const QString text = ExpectQuoted(clause).QuotedText();
    return text + TextsBeside(clause);
}

void ModuleParser::SkipText(std::string_view clause)
{
    ExpectQuoted(clause);
    TextsBeside(clause);
}

/// The texts after the first one of a clause, each after a line break.
QString ModuleParser::TextsBeside(std::string_view clause)
{
    QString texts;
    if (m_token.Is(QuotedString))
        LogError(QString(TextsSideBySide).arg(Latin1(clause)));
    while (m_token.Is(QuotedString))
        texts += '\n' + Take().QuotedText();
    return texts;
}

/// Passes over a clause of text whose text is not kept, such as the contact of a module, if one comes next.
bool ModuleParser::AcceptTextClause()
{
    const bool isText = m_token.Is(Description, Reference, Units, ContactInfo, Organization) ||
                        (m_token.Is(Label) && m_token.source == "DISPLAY-HINT");
    if (!isText)
        return false;
    const std::string_view clause = Take().source;
    if (m_token.Is(QuotedString))
        SkipText(clause);
    return true;
}

/// Passes over the clauses of a macro up to and including the token with that code, reading their texts; that of its
/// DESCRIPTION goes to `description` if that is given. The start of the next definition ends them too soon.
void ModuleParser::SkipClausesTo(TokenCode code, std::string_view expectation, CMibText* description)
{
    while (!Accept(code)) {
        if (description && Accept(Description)) {
            *description = ReadLongText("DESCRIPTION");
        } else if (!AcceptTextClause()) {
            const Token token = Take();
            if (token.Is(EndOfFile))
                throw Failure{m_tokenizer.Line()};
            if (StartsDefinition(token))
                FailBehind(QString("Bad token (%1): expected %2").arg(token.Text(), Latin1(expectation)));
        }
    }
}

/// Consumes the tokens up to and including one with that code.
void ModuleParser::SkipTo(TokenCode code)
{
    while (!Accept(code)) {
        if (Take().Is(EndOfFile))
            throw Failure{m_tokenizer.Line()};
    }
}

void ModuleParser::LogError(const QString& text)
{
    m_log.AddListLineError(text, m_tokenizer.Line());
}

void ModuleParser::Fail(const QString& text)
{
    LogError(text);
    throw Failure{m_tokenizer.Line()};
}

/// For a fault in what has been consumed.
void ModuleParser::FailBehind(const QString& text)
{
    m_log.AddListLineError(text, m_previousLine);
    throw Failure{m_previousLine};
}

/// A token as the log names it: a quoted string by the start of its text, the end of the text as such.
QString ModuleParser::Named(const Token& token)
{
    if (token.Is(EndOfFile))
        return "end of file";
    if (!token.Is(QuotedString))
        return token.Text();
    const QString text = token.QuotedText();
    return '"' + (text.size() > QuotedTokenShown ? text.first(QuotedTokenShown) + "..." : text) + '"';
}

void ModuleParser::FailModule(const QString& text)
{
    LogError(text);
    throw ModuleFailure{};
}

void ModuleParser::BadToken(const QString& problem)
{
    Fail(QString("Bad token (%1)%2").arg(Named(m_token), problem));
}

/// The text of a label, sharing its memory with the same label read before.
QString ModuleParser::Shared(const Token& label)
{
    // Looked up by the text as it stands in the source, which needs no QString until a label is new.
    const auto [shared, isNew] = m_labels.try_emplace(label.Is(QuotedString) ? std::string_view() : label.source);
    if (isNew)
        shared->second = label.Text();
    return shared->second;
}

/// A label may be qualified by its module: "IF-MIB.ifIndex".
SymbolRef ModuleParser::Refer(const QString& label) const
{
    // Looked for from the end, inline: nearly every label is short and has no dot.
    qsizetype dot = label.size() - 1;
    while (dot >= 0 && label[dot] != u'.')
        --dot;
    if (dot > 0 && dot < label.size() - 1)
        return {label.sliced(dot + 1), label.first(dot)};
    const auto imported = m_importedFrom.find(QStringView(label));
    return {label, imported == m_importedFrom.end() ? QString() : imported->second};
}
