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
    std::optional<MibModule> module = ModuleParser(text, types, log, "M.mib").Parse();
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

TEST(Tokenizer, ReadsADoubledQuoteInAStringAsOneQuote)
{
    const struct {
        std::string text;
        QString quoted;
    } cases[] = {
        {R"("a ""b"" c" next)", R"(a "b" c)"}, {R"("""" next)", R"(")"},
        {R"("""""" next)", R"("")"},           {R"("" next)", ""},
        {R"({ "x ""}"" y" } next)", ""},
    };
    for (const auto& [text, quoted] : cases) {
        SCOPED_TRACE(text);
        CompileLog log;
        Tokenizer tokenizer(text, log);
        if (text.starts_with('{')) {
            EXPECT_TRUE(tokenizer.CheckObjectIdentifier());
        } else {
            const Token token = tokenizer.GetToken();
            ASSERT_TRUE(token.Is(TokenCode::QuotedString));
            EXPECT_EQ(token.QuotedText(), quoted);
            EXPECT_EQ(token.QuotedLongText().ToString(), quoted);
        }
        EXPECT_EQ(tokenizer.GetToken().Text(), "next");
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
        {"a macro without its BEGIN",
         "x MACRO ::= END",
         {"Bad token (END): expected 'BEGIN'", "Bad parse of MACRO definition"}},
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

TEST(ModuleParser, LosesNoMoreThanTheDefinitionThatItCannotRead)
{
    const QString base = "base OBJECT IDENTIFIER ::= { iso 9 }\n";
    const QString after = Object("after", "Integer32", "base 9");
    const struct {
        const char* name;
        QString body;
        QStringList labels;
        QStringList log;
    } cases[] = {
        {"a constraint on a type of a module that is not there",
         base + Object("long", "RcLongDisplayString (SIZE(0..1000))", "base 1") + after,
         {"base", "long", "after"},
         {"Warning: the constraint of the unknown type 'RcLongDisplayString' is skipped on line 3"}},
        {"named numbers of such a type",
         base + Object("state", "TC-MIB.RcState { up(1), down(2) }", "base 1") + after,
         {"base", "state", "after"},
         {"Warning: the constraint of the unknown type 'TC-MIB.RcState' is skipped on line 3"}},
        {"a macro's definition",
         "OBJECT-TYPE MACRO ::=\nBEGIN\n  TYPE NOTATION ::= \"SYNTAX\" type(TYPE ObjectSyntax)\n"
         "  VALUE NOTATION ::= value(VALUE ObjectName)\n  Text ::= \"\"\"\" string \"\"\"\"\nEND\n" +
             base + after,
         {"base", "after"},
         {"Warning: MACRO 'OBJECT-TYPE' skipped (the built-in macros serve) on line 2"}},
        {"a doubled quote in a description",
         base + "quoted OBJECT-IDENTITY STATUS current DESCRIPTION \"a \"\"b\"\" c\" ::= { base 1 }\n" + after,
         {"base", "quoted", "after"},
         {}},
        {"an OID value that ends in a name",
         base + "lost OBJECT IDENTIFIER ::= { base other }\n" + after,
         {"base", "after"},
         {"Not placed: the definition of 'lost' in M.mib, whose value ends in 'other' without a number on line 3"}},
        {"an object's, a group's and a notification's value that ends in a name",
         base + Object("lostObject", "Integer32", "base other") +
             "lostGroup OBJECT-GROUP OBJECTS { after } STATUS current ::= { iso base other }\n"
             "lostTrap NOTIFICATION-TYPE STATUS current ::= { base other }\n" +
             after,
         {"base", "after"},
         {"Not placed: the definition of 'lostObject' in M.mib, whose value ends in 'other' without a number on line 3",
          "Not placed: the definition of 'lostGroup' in M.mib, whose value ends in 'other' without a number on line 4",
          "Not placed: the definition of 'lostTrap' in M.mib, whose value ends in 'other' without a number on line 5"}},
    };
    for (const auto& [name, body, labels, lines] : cases) {
        SCOPED_TRACE(name);
        const auto [module, log] = Parse(body);
        EXPECT_TRUE(module) << qPrintable(log.join('\n'));
        if (!module)
            continue;
        QStringList parsed;
        for (const ObjectDefinition& object : module->objects)
            parsed << object.label;
        for (const TrapDefinition& trap : module->traps)
            parsed << trap.name;
        EXPECT_EQ(parsed, labels);
        EXPECT_EQ(log, lines);
        EXPECT_EQ(module->objects.back().oid.steps.back().number, 9) << "the definition after it";
    }

    const auto [module, log] = Parse(cases[0].body + cases[3].body);
    ASSERT_TRUE(module);
    EXPECT_EQ(module->objects[1].type, TokenCode::Label) << "undecoded, as without a constraint";
    EXPECT_EQ(module->objects[4].description.ToString(), "a \"b\" c");
}
