#pragma once

#include "mibcompiler/CompileLog.h"
#include "mibcompiler/Tokenizer.h"
#include "mibcompiler/TypeCatalog.h"

#include <QSet>

#include <algorithm>
#include <functional>
#include <memory_resource>
#include <span>
#include <unordered_map>
#include <utility>

/// Reads the text of one MIB source. An object serves for one of its three readings.
class ModuleParser {
public:
    /// Called with the line number before each statement; false gives up.
    using Progress = std::function<bool(int line)>;

    /// The text, the catalog and the log stay the caller's. `path` is where the text comes from, for the log.
    ModuleParser(std::string_view text, TypeCatalog& types, CompileLog& log, const QString& path = {});

    /// The module's name, which is empty when the text holds none, and its imports as far as they can be read.
    MibModule ParseHeader();

    /// Picks out the type assignments, whatever else is wrong with the text. SEQUENCE types go into the catalog.
    std::vector<TypeAssignment> CollectTypes();

    /// The whole module, whose types also go into the catalog. On failure the log says why.
    /// The definitions of any further modules in the text count as the first one's.
    std::optional<MibModule> Parse(const Progress& progress = {});

    /// The number of lines of the text, once Parse() has given a module.
    int Lines() const { return m_tokenizer.Lines(); }

private:
    /// Abandons the definition being read where a fault is met, once the reason is logged; the module goes on at the
    /// start of the next definition.
    struct Failure {
        int line;
    };

    /// Abandons the module once the reason is logged: nothing after the fault can be read.
    struct ModuleFailure {};

    /// Abandons a definition that was read whole, once the reason is logged; the module goes on after it.
    struct Refusal {};

    /// An element of an OID value, as it is written.
    struct OidElement {
        QString label;
        std::optional<quint32> number;
    };
    using OidElements = std::vector<OidElement>;

    /// What a word means as the syntax of an object, as it was looked up last.
    struct SyntaxWord {
        TokenCode code = TokenCode::EndOfFile; ///< Of the word.
        quint64 generation = 0;                ///< Of the catalog when it was looked up.
        QString text;                          ///< As it is written.
        TokenCode type = TokenCode::EndOfFile; ///< That of the object.
        QString convention;                    ///< Empty unless the word names one.
    };

    /// Labels by their text in the source, also found by the text of a QString: a source is read as Latin-1, one
    /// byte to a character.
    struct LabelHash {
        using is_transparent = void;
        template <typename Text>
        size_t operator()(const Text& text) const
        {
            // FNV-1a, which costs a few instructions a character of a short label.
            size_t hash = 0xcbf29ce484222325;
            for (const auto character : text)
                hash = (hash ^ static_cast<unsigned char>(character)) * 0x100000001b3;
            return hash;
        }
        size_t operator()(QStringView text) const { return (*this)(std::u16string_view(text.utf16(), text.size())); }
    };
    struct LabelEqual {
        using is_transparent = void;
        bool operator()(std::string_view one, std::string_view other) const { return one == other; }
        bool operator()(QStringView one, std::string_view other) const
        {
            // Inline: a label is short, and most that are looked for are there.
            const auto same = [](QChar character, char byte) {
                return character.unicode() == static_cast<uchar>(byte);
            };
            return std::ranges::equal(one, other, same);
        }
        bool operator()(std::string_view one, QStringView other) const { return (*this)(other, one); }
    };

    /// Whether a single number is an OID value.
    enum class TopLevel { Allowed, Refused };

    // Tokens, in ModuleParser.cpp. m_token is the next one, not yet consumed.

    /// Consumes the next token. `join` is for the one after it. Inline, for every token passes through it, and most
    /// callers drop what it gives.
    Token Take(Tokenizer::Join join = Tokenizer::Join::Words)
    {
        m_previousLine = m_tokenizer.Line();
        m_consumed = std::exchange(m_token, m_tokenizer.GetToken(join));
        return m_consumed;
    }
    bool Accept(TokenCode code);
    Token Expect(TokenCode code, const char* expectation);
    Token ExpectQuoted(std::string_view clause);
    CMibText ReadLongText(std::string_view clause);
    QString ReadText(std::string_view clause);
    void SkipText(std::string_view clause);
    QString TextsBeside(std::string_view clause);
    bool AcceptTextClause();
    void SkipClausesTo(TokenCode code, std::string_view expectation, CMibText* description = nullptr);
    void SkipTo(TokenCode code);
    void LogError(const QString& text);
    [[noreturn]] void Fail(const QString& text);
    [[noreturn]] void FailBehind(const QString& text);
    [[noreturn]] void FailModule(const QString& text);
    [[noreturn]] void BadToken(const QString& problem);
    static QString Named(const Token& token);
    SymbolRef Refer(const QString& label) const;
    QString Shared(const Token& label);

    /// Runs a reader; when that fails, logs what was being read as well.
    template <typename Reader>
    decltype(auto) Reading(const char* failure, Reader read)
    {
        try {
            return read();
        } catch (const Failure& cause) {
            m_log.AddListLineError(failure, cause.line);
            throw;
        }
    }

    // Statements, in ModuleParser.cpp.
    void ParseModuleStart();
    void ParseMibHeader();
    void ParseImports();
    QString ParseLabel();
    void ParseDefinition(const QString& label);
    void ReadDefinition(const QString& label);
    void ReadInPlace(const QString& label, void (ModuleParser::*reader)(ObjectDefinition&));
    std::optional<QString> SkipToNextDefinition();
    bool StartsDefinition(const Token& label);
    bool AtMacro() const;
    void SkipMacroBody();

    // In ModuleParserOids.cpp.
    const OidElements& GetOID();
    OidElement ParseOidElement();
    OidValue ToOidValue(std::span<const OidElement> elements) const;
    OidValue ToPlace(const OidElements& elements, const QString& label);
    OidValue ParseObjectID(const QString& label, TopLevel topLevel = TopLevel::Allowed);
    OidValue ParseMacroValue(const QString& label);

    // In ModuleParserTypes.cpp.
    void ParseAsnType(const QString& label);
    bool SkipSequenceType(const QString& label);
    void SkipBraces();
    TypeAssignment ParseTypeName(const QString& label);
    bool IsUnknownType(const TypeAssignment& assignment) const;
    void ParseTypeConstraints(CTextualConvention& convention);
    void SkipUnknownTypeConstraint(const QString& syntax);
    CMibEnumArray ParseEnumeration(QStringList* texts = nullptr);
    void ParseRange(QString* text = nullptr);

    // In ModuleParserObjectType.cpp.
    void ParseObjectType(ObjectDefinition& object);
    QString ParseSyntaxWord(ObjectDefinition& object);
    const SyntaxWord& LookUpSyntax(const Token& word);
    void ParseSyntaxConstraints(ObjectDefinition& object, const QString& syntax);
    void SkipSizeConstraint();
    void SkipConstraint();
    MibAccess ParseAccess();
    void ParseOptionalClauses(ObjectDefinition& object);

    // In ModuleParserMacros.cpp.
    ObjectDefinition ParseObjectGroup(const QString& label);
    ObjectDefinition ParseObjectIdentity(const QString& label);
    ObjectDefinition ParseModuleIdentity(const QString& label);
    ObjectDefinition ParseCompliance(const QString& label);
    ObjectDefinition ParseAgentCapabilities(const QString& label);
    TrapDefinition ParseTrapType(const QString& label);
    TrapDefinition ParseNotificationType(const QString& label);
    OidValue ParseEnterprise();
    bool AcceptTrapText(TrapDefinition& trap);
    bool AcceptStatus(const char* problem);
    std::vector<SymbolRef> ParseVariables();

    Tokenizer m_tokenizer;
    const QString m_path;
    TypeCatalog& m_types;
    CompileLog& m_log;
    Token m_token;
    Token m_consumed;       ///< The token consumed last.
    int m_previousLine = 1; ///< That of the token consumed last.
    MibModule m_module;
    QString m_moduleKey; ///< That of the module's name, for type look-ups.
    QSet<QString> m_conventionNames;
    /// Where the tables below keep their entries: they only grow while the text is read, and go with the parser.
    std::pmr::monotonic_buffer_resource m_tableMemory;
    /// Those read so far, by their text in the source: a module names its parents and types again and again.
    std::pmr::unordered_map<std::string_view, QString> m_labels{&m_tableMemory};
    /// By their text in the source: a module gives the same few syntaxes again and again, which mean the same as long
    /// as neither the catalog nor the imports change.
    std::pmr::unordered_map<std::string_view, SyntaxWord> m_syntaxWords{&m_tableMemory};
    OidElements m_oidElements; ///< Of the OID value read last, in room that each value reuses.
    QSet<QString> m_importKeys;
    /// The module of each imported label, by the label's text in the source.
    std::pmr::unordered_map<std::string_view, QString, LabelHash, LabelEqual> m_importedFrom{&m_tableMemory};
    bool m_insideModule = false;
    bool m_headerOnly = false; ///< Reading no more than the header.
};
