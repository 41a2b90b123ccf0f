#include "Sources.h"

#include "mibcompiler/ModuleParser.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct Parsed {
    std::optional<MibModule> module;
    QStringList log;
};

Parsed Parse(const QString& body)
{
    const std::string text = "M DEFINITIONS ::= BEGIN\n" + body.toStdString() + "\nEND";
    TypeCatalog types;
    CompileLog log;
    std::optional<MibModule> module = ModuleParser(text, types, log).Parse();
    return {std::move(module), log.Lines()};
}

} // namespace

TEST(Tokenizer, CutsJoinsAndCountsLines)
{
    const std::string text = "\xEF\xBB\xBF"
                             "a::=b{ OBJECT\n IDENTIFIER -- x -- INTEGER\n'0A'H '01'B -5 5x \" one\r\n  two\"" +
                             std::string(300, 'w') + " lost\ncounter";
    CompileLog log;
    Tokenizer tokenizer(text, log);
    std::vector<Token> tokens;
    std::vector<int> codes;
    for (Token token = tokenizer.GetToken(); !token.Is(TokenCode::EndOfFile); token = tokenizer.GetToken()) {
        tokens.push_back(token);
        codes.push_back(static_cast<int>(token.code));
    }

    ASSERT_THAT(codes, ElementsAre(1, 28, 1, 30, 132, 134, 29, 1, 29, 1, 35, 1));
    EXPECT_EQ(tokens[6].Value(), 10);
    EXPECT_EQ(tokens[8].Value(), -5);
    EXPECT_EQ(tokens[10].QuotedText(), "one two");
    EXPECT_EQ(tokenizer.Line(), 5);
    EXPECT_THAT(log.Lines(),
                ElementsAre("Compiler error: token too long (" + QString(255, 'w') + "...): >256 on line 4"));
}

TEST(Tokenizer, GivesAQuotedStringAsTextOrAsALongText)
{
    for (const std::string_view source : {"one  two\r\n   three", "Größe", "caf\xE9\tau\n lait", ""}) {
        SCOPED_TRACE(source);
        const Token token{TokenCode::QuotedString, source};
        EXPECT_EQ(token.QuotedLongText().ToString(), token.QuotedText());
    }
}

TEST(Tokenizer, SkipsABlockButNotWhatItsStringsAndCommentsHold)
{
    const struct {
        const char* name;
        std::string text;
        bool closed;
        int line;
    } cases[] = {
        {"a brace in a string", R"({ "}" } next)", true, 1},
        {"a comment's dashes in a string", R"({ "--" } next)", true, 1},
        {"a brace in a comment, after an inner block", "{ { a } -- } \n } next", true, 2},
        {"a string over two lines, then a comment", "{ \"a\n}\" -- }\n } next", true, 3},
        {"a string left open", R"({ "} next)", false, 1},
        {"a comment to the end", "{ -- }", false, 1},
    };
    for (const auto& [name, text, closed, line] : cases) {
        SCOPED_TRACE(name);
        CompileLog log;
        Tokenizer tokenizer(text, log);
        EXPECT_EQ(tokenizer.CheckObjectIdentifier(), closed) << text;
        EXPECT_EQ(tokenizer.GetToken().Text(), closed ? "next" : "") << text;
        EXPECT_EQ(tokenizer.Line(), line) << text;
    }
}

TEST(ModuleParser, ReadsWhatEndsAComment)
{
    const auto [module, log] = Parse(R"(
        probe OBJECT IDENTIFIER ::= { iso 9 }
        p1 OBJECT IDENTIFIER ::= { probe 1 } -- first -- p2 OBJECT IDENTIFIER ::= { probe 2 }
        limited OBJECT-TYPE SYNTAX Integer32 -- (0..10) -- MAX-ACCESS read-only STATUS current
            DEFVAL { "}" } ::= { probe 3 }
        dashed OBJECT-TYPE SYNTAX OCTET STRING MAX-ACCESS read-only STATUS current DEFVAL { "--" } ::= { probe 4 }
        wrapped OBJECT-TYPE SYNTAX Opaque (SIZE (0..64)) MAX-ACCESS read-only STATUS current ::= { probe 5 }
        ---- p6 OBJECT IDENTIFIER ::= { probe 6 } -- p7 OBJECT IDENTIFIER ::= { probe 7 })");

    ASSERT_TRUE(module) << qPrintable(log.join('\n'));
    QStringList labels;
    for (const ObjectDefinition& object : module->objects)
        labels << object.label;
    EXPECT_THAT(labels, ElementsAre("probe", "p1", "p2", "limited", "dashed", "wrapped", "p6"));
    EXPECT_EQ(module->objects[3].type, TokenCode::Integer32);
    EXPECT_EQ(module->objects[5].type, TokenCode::Opaque);
    EXPECT_EQ(module->objects[5].access, MibAccess::ReadOnly);
}

TEST(ModuleParser, KeepsWhatDefinitionsSay)
{
    const auto [module, log] = Parse(R"(
        IMPORTS a, b FROM ONE-MIB c FROM TWO-MIB d FROM one-mib;
        State ::= TEXTUAL-CONVENTION STATUS current DESCRIPTION "How." SYNTAX INTEGER { current(1), b('0A'H) }
        Row ::= SEQUENCE { flags BITS { on(0) }, n INTEGER }
        Alias ::= Row
        Name ::= DisplayString (SIZE (0..32))
        row OBJECT-TYPE SYNTAX Alias ACCESS not-accessible STATUS mandatory INDEX { n } ::= { a 1 }
        state OBJECT-TYPE SYNTAX State UNITS "u" MAX-ACCESS read-create STATUS current
            DESCRIPTION"Größe" DEFVAL { { b } } ::= { row 2 }
        down TRAP-TYPE ENTERPRISE ONE-MIB.a VARIABLES { state, IF-MIB.ifDescr } REFERENCE "r" ::= 7)");

    ASSERT_TRUE(module) << qPrintable(log.join('\n'));
    EXPECT_THAT(module->imports, ElementsAre("ONE-MIB", "TWO-MIB"));
    ASSERT_EQ(module->conventions.size(), 2);
    EXPECT_EQ(module->conventions[0].m_constraints, "current(1),\r\nb('0A'H)");
    EXPECT_THAT(module->conventions[0].m_enums, ElementsAre(CMibEnum("current", 1), CMibEnum("b", 10)));
    EXPECT_EQ(module->conventions[1].m_constraints, "(SIZE (0..32 ))");
    ASSERT_EQ(module->objects.size(), 2);
    EXPECT_EQ(module->objects[0].type, TokenCode::Sequence);
    const ObjectDefinition& state = module->objects[1];
    EXPECT_EQ(state.type, TokenCode::Integer);
    EXPECT_EQ(state.convention, "State");
    EXPECT_EQ(state.access, MibAccess::ReadCreate);
    EXPECT_EQ(state.description.ToString(), "Größe");
    EXPECT_EQ(module->traps.at(0).oid.parent.label, "a");
    EXPECT_EQ(module->traps.at(0).variables.at(1).label, "ifDescr");
}

TEST(ModuleParser, ALabelReadAgainSharesTheFirstOnesText)
{
    const auto [module, log] =
        Parse("entry OBJECT IDENTIFIER ::= { iso 9 }\n"
              "a OBJECT-TYPE SYNTAX DisplayString MAX-ACCESS read-only STATUS current ::= { entry 1 }\n"
              "b OBJECT-TYPE SYNTAX DisplayString MAX-ACCESS read-only STATUS current ::= { entry 2 }");
    ASSERT_TRUE(module) << qPrintable(log.join('\n'));
    const std::vector<ObjectDefinition>& objects = module->objects;
    ASSERT_EQ(objects.size(), 3);
    EXPECT_EQ(objects[1].oid.parent.label.constData(), objects[0].label.constData());
    EXPECT_EQ(objects[2].oid.parent.label.constData(), objects[0].label.constData());
    EXPECT_EQ(objects[2].convention.constData(), objects[1].convention.constData());
}

TEST(ModuleParser, SaysWhyItRefuses)
{
    const QString objectType = "Bad parse of object type";
    const QString asnType = "Bad parse of ASN type definition";
    const struct {
        const char* name;
        QString body;
        QStringList reasons;
    } cases[] = {
        {"a macro", "x MACRO ::= BEGIN", {"Bad token (MACRO)"}},
        {"a nested module", "N DEFINITIONS ::= BEGIN", {"Bad format of file: nested MIBS."}},
        {"an end before the start", "END END", {"Bad format of file: end-of-file before the start of MIB section."}},
        {"a type named after an unknown one",
         "T ::= PhysAddress",
         {"Bad token (PhysAddress): textual convention doesn't map to real type", asnType}},
        {"a convention of a defined type",
         "E ::= INTEGER { a(1) } T ::= TEXTUAL-CONVENTION SYNTAX E",
         {"Bad token (E): textual convention doesn't map to real type", asnType}},
        {"a range on an IP address",
         Object("x", "IpAddress (1)", "a 1"),
         {"Bad token ((): expected 'ACCESS' or 'MAX-ACCESS' clause", objectType}},
        {"an enumeration without its number",
         Object("x", "INTEGER { a(b) }", "a 1"),
         {"Bad token (b): expected integer", objectType}},
        {"a size without its parentheses",
         Object("x", "OCTET STRING (SIZE 4)", "a 1"),
         {"Bad token (4): expected 'SIZE('", objectType}},
        {"a number too great for an OID",
         Object("x", "INTEGER", "a 4294967296"),
         {"Bad token (4294967296): not valid OID", "Bad OID format", "No end to OID", objectType}},
        {"an unknown access", "x OBJECT-TYPE SYNTAX INTEGER ACCESS often", {"Bad access type (often)", objectType}},
        {"an OID without its number", "x OBJECT IDENTIFIER ::= { a }", {"Missing end of OID", "Bad parse of OID"}},
        {"a notification's OID without its number",
         "x NOTIFICATION-TYPE ::= { a }",
         {"No end to OID", "Bad parse of notification type"}},
        {"a trap without its number",
         "x TRAP-TYPE ENTERPRISE a ::= b",
         {"Bad token (b): expected trap number", "Bad parse of trap type"}},
    };
    for (const auto& [name, body, reasons] : cases) {
        SCOPED_TRACE(name);
        const auto [module, log] = Parse(body);
        EXPECT_FALSE(module) << qPrintable(body);
        EXPECT_EQ(log.join('\n'), reasons.join(" on line 2\n") + " on line 2");
    }
}
