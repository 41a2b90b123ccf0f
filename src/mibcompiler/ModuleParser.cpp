#include "mibcompiler/ModuleParser.h"

using enum TokenCode;

ModuleParser::ModuleParser(std::string_view text, TypeCatalog& types, CompileLog& log, const QString& path)
    : m_tokenizer(text, log), m_path(path), m_types(types), m_log(log), m_token(m_tokenizer.GetToken())
{
    if (!m_token.Is(End))
        m_module.name = m_token.Text();
}

MibModule ModuleParser::ParseHeader()
{
    try {
        ParseModuleStart();
    } catch (const Failure&) {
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
    while (!m_token.Is(EndOfFile)) {
        try {
            const Token first = Take();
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
    } catch (const Failure&) {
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
            for (const Token& label : std::exchange(labels, {}))
                m_importedFrom.insert(label.Text(), module);
        }
    }
}

QString ModuleParser::ParseLabel()
{
    if (m_token.Is(End))
        Fail("Bad format of file: end-of-file before the start of MIB section.");
    const int line = m_tokenizer.Line();
    const Token label = Take();
    // A macro is named by its keyword.
    if (!label.Is(Label, EndOfFile) && !AtMacro()) {
        m_log.AddListLineError(QString("WARNING: token '%1' is a reserved word of the MIB syntax").arg(label.Text()),
                               line);
    }
    return Shared(label);
}

/// A definition that is refused leaves the others of the module alone.
void ModuleParser::ParseDefinition(const QString& label)
{
    try {
        ReadDefinition(label);
    } catch (const Refusal&) {
        // Logged where it was refused, once the whole definition was read.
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
            Fail("Bad format of file: nested MIBS.");
        return read("Bad format of file: bad parse of module header", [&] { ParseMibHeader(); });
    case Assign:
        return read("Bad parse of ASN type definition", [&] { ParseAsnType(label); });
    case ObjectIdentifier:
        return read("Bad parse of OID", [&] {
            Expect(Assign, "'::='");
            m_module.objects.push_back({.label = label, .oid = ParseObjectID(label)});
        });
    case ObjectType:
        return m_module.objects.push_back(read("Bad parse of object type", [&] { return ParseObjectType(label); }));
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

/// Whether the next token starts the definition of a macro: "MACRO ::= BEGIN ... END".
bool ModuleParser::AtMacro() const
{
    return m_token.Is(Label) && m_token.source == "MACRO";
}

/// Passes over the definition of a macro after its keyword MACRO, up to its END.
void ModuleParser::SkipMacroBody()
{
    Expect(Assign, "'::='");
    Expect(Begin, "'BEGIN'");
    SkipTo(End);
}

/// Consumes the next token. `join` is for the one after it.
Token ModuleParser::Take(Tokenizer::Join join)
{
    m_previousLine = m_tokenizer.Line();
    return std::exchange(m_token, m_tokenizer.GetToken(join));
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

Token ModuleParser::ExpectQuoted(const char* clause)
{
    if (!m_token.Is(QuotedString))
        BadToken(QString(": expected a quoted string to follow '%1'").arg(clause));
    return Take();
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

void ModuleParser::BadToken(const QString& problem)
{
    Fail(QString("Bad token (%1)%2").arg(m_token.Text(), problem));
}

/// A label may be qualified by its module: "IF-MIB.ifIndex".
/// The text of a label, sharing its memory with the same label read before.
QString ModuleParser::Shared(const Token& label)
{
    return *m_labels.insert(label.Text());
}

SymbolRef ModuleParser::Refer(const QString& label) const
{
    const qsizetype dot = label.lastIndexOf(u'.');
    if (dot <= 0 || dot == label.size() - 1)
        return {label, m_importedFrom.value(label)};
    return {label.sliced(dot + 1), label.first(dot)};
}
