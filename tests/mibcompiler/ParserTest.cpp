/*
 * Checks the tokenizer on raw text and the module parser on whole modules, down to the exact log
 * lines and line numbers. Tokenizer tests build a CompileLog and a Tokenizer over a string, pull
 * tokens until EndOfFile, and compare codes, texts and the line reached. Parser tests mostly go
 * through the Parse helper, which wraps a body in a module header and END and returns the optional
 * module together with the log. Others drive ModuleParser directly, when they need their own
 * TypeCatalog, a header of their own, the line count or CollectTypes. Expected line numbers follow
 * from where line breaks stand in the literals, so moving a break in a body changes the expected
 * messages too.
 */
#include "Sources.h"

#include "mibcompiler/ModuleParser.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The outcome of one parse. The module is empty when the parser refuses the text, so tests assert
// it before they look inside; the log is kept in either case and serves as the failure message.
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

// One text that passes through the main kinds of token. The codes are compared as plain numbers,
// so renumbering TokenCode breaks this test even when the tokenizer still cuts correctly.
TEST(Tokenizer, CutsJoinsAndCountsLines)
{
    // The byte order mark stands in a literal of its own because a hexadecimal escape takes as
    // many hex digits as follow, and the next character is an 'a'. It must yield no token. Of the
    // rest, OBJECT and IDENTIFIER join across the line break into code 132, '01'B and 5x come out
    // as code 1 and not as numbers, and the 300 w's are dropped together with "lost", the
    // remainder of their line.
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
    // Index 6 is '0A'H, because the two words of OBJECT IDENTIFIER count as one token at index 4.
    // Index 8 is -5 and index 10 the quoted string, whose leading blank goes and whose line break
    // with its indent becomes one blank.
    EXPECT_EQ(tokens[6].Value(), 10);
    EXPECT_EQ(tokens[8].Value(), -5);
    EXPECT_EQ(tokens[10].QuotedText(), "one two");
    // Four line breaks precede "counter": after OBJECT, after INTEGER, inside the quoted string
    // and after "lost". The one inside the string and the one that ends the dropped remainder both
    // have to count.
    EXPECT_EQ(tokenizer.Line(), 5);
    EXPECT_THAT(log.Lines(),
                ElementsAre("Compiler error: token too long (" + QString(255, 'w') + "...): >256 on line 4"));
}

// Value() is tried on hand-made tokens, without a tokenizer, so it also meets sources with no
// digits, such as "-" or "''", which give 0. Decimals too large for 64 bits stop at the smallest
// or largest qint64 instead of wrapping. The nine-digit hexadecimal 1FFFFFFFF gives 4294967295,
// the largest unsigned 32-bit value, so hexadecimal has a narrower range than decimal.
TEST(Tokenizer, GivesTheValueOfANumberDecimalOrHexadecimal)
{
    const struct {
        std::string_view source;
        qint64 value;
    } cases[] = {
        {"10", 10},
        {"-5", -5},
        {"+7", 7},
        {"007", 7},
        {"5'", 5},
        {"-", 0},
        {"+", 0},
        {"''", 0},
        {"99999999999999999999", std::numeric_limits<qint64>::max()},
        {"-99999999999999999999", std::numeric_limits<qint64>::min()},
        {"'0A'H", 10},
        {"'1FFFFFFFF'H", 0xFFFFFFFF},
    };
    for (const auto& [source, value] : cases)
        EXPECT_EQ((Token{TokenCode::Number, source}.Value()), value) << source;
}

// Holds the two ways of reading a quoted string to each other and not to a fixed result: ASCII
// with breaks, UTF-8, a byte that is not valid UTF-8, and the empty string. The expected texts
// themselves are in the next test.
TEST(Tokenizer, GivesAQuotedStringAsTextOrAsALongText)
{
    for (const std::string_view source : {"one  two\r\n   three", "Größe", "caf\xE9\tau\n lait", ""}) {
        SCOPED_TRACE(source);
        const Token token{TokenCode::QuotedString, source};
        EXPECT_EQ(token.QuotedLongText().ToString(), token.QuotedText());
    }
}

// Pins the rules for turning a raw quoted source into text: leading blanks go, a run of blanks
// shrinks to one, a trailing blank stays, a tab that starts a run stays a tab, and a doubled quote
// becomes one. Bytes that are not UTF-8 are read as Latin-1.
TEST(Tokenizer, JoinsTheLinesAndBlanksOfAQuotedStringAndCutsItToLength)
{
    // The limit is 4093 bytes of the joined text, not of the source. With 4091 x's and "   \n
    // yz", the blanks shrink to one and "y" still fits: 4091 + 1 + 1 = 4093. The cut comes before
    // decoding: after 4092 x's only the first byte of a two-byte character fits, the result is no
    // longer UTF-8, and that byte appears as U+00C3.
    const std::string full(4093, 'x');
    const struct {
        const char* name;
        std::string source;
        QString text;
    } cases[] = {
        {"lines and indents", "\n    one  two\r\n\t   three", "one two three"},
        {"a blank at the end", "text \n", "text "},
        {"tabs", "a\tb\t\t c", "a\tb\tc"},
        {"doubled quotes", R"(say ""hi"" now "")", R"(say "hi" now ")"},
        {"UTF-8",
         "Gr\xC3\xB6\xC3\x9F"
         "e  \xC3\xBC"
         "ber",
         "Größe über"},
        {"Latin-1", "caf\xE9\tau\n lait", "café\tau lait"},
        {"UTF-8 in a long run", std::string(20, 'x') + "Gr\xC3\xB6\xC3\x9F" + "e " + std::string(30, 'y'),
         QString(20, 'x') + "Größe " + QString(30, 'y')},
        {"a run past the limit", std::string(4090, 'x') + " abcdef", QString(4090, 'x') + " ab"},
        {"a blank at the limit", std::string(4092, 'x') + " y", QString(4092, 'x') + " "},
        {"blanks before the limit", std::string(4091, 'x') + "   \n  yz", QString(4091, 'x') + " y"},
        {"a character cut at the limit", std::string(4092, 'x') + "\xC3\xA9", QString(4092, 'x') + "\u00C3"},
        {"as long as the limit", full + "\n", QString::fromLatin1(full)},
    };
    // Both readings are held to the same text, so the length limit and the joining rules apply to
    // the long text as well.
    for (const auto& [name, source, text] : cases) {
        SCOPED_TRACE(name);
        const Token token{TokenCode::QuotedString, source};
        EXPECT_EQ(token.QuotedText(), text);
        EXPECT_EQ(token.QuotedLongText().ToString(), text);
    }
}

/// The text is read several characters at a time: every break must count wherever it falls among them.
TEST(Tokenizer, JoinsTheBlanksOfAQuotedStringWhereverTheyFall)
{
    // Each row gives what stands between two runs and what must remain of it. A lone carriage
    // return vanishes, while one followed by a line feed gives a blank. A run that starts with a
    // tab keeps the tab, but one that starts with a space keeps the space and drops the tab. With
    // a tab between the space and the line break, two blanks remain instead of one.
    const struct {
        std::string_view between;
        QString text;
    } cases[] = {
        {"  ", " "},
        {" \n   ", " "},
        {"\r\n", " "},
        {"\r", ""},
        {"\r \r", " "},
        {"\t", "\t"},
        {" \t", " "},
        {"\"\"", "\""},
        {" !", " !"},
        {"!", "!"},
        {"\x01", "\x01"},
        {" ", " "},
        {" \xC3\xA9", " \u00E9"},
        {"\xC3\xA9 ", "\u00E9 "},
        {" \n                    \r\n                    ", " "},
        {"\n                  \t                  ", " "},
        {" \t\n                    ", "  "},
    };
    for (const auto& [between, text] : cases) {
        // The empty ending puts the break at the very end of the source, where no further
        // character can end the run. "y w  v" adds a second pair of blanks, which shows that the
        // joining starts afresh after the first.
        for (const std::string_view after : {"yz", "", "y w  v"}) {
            const QString afterText = after == "y w  v" ? "y w v" : QString::fromLatin1(after);
            // Counts from 1 and not 0, because blanks at the start of a string are dropped, and
            // the expected text would then differ. Growing the run to 40 moves the break through
            // the positions of a group of characters read together.
            for (int before = 1; before <= 40; ++before) {
                const std::string source = std::string(before, 'x') + std::string(between) + std::string(after);
                SCOPED_TRACE(source);
                const Token token{TokenCode::QuotedString, source};
                EXPECT_EQ(token.QuotedText(), QString(before, 'x') + text + afterText);
            }
        }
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
        // After a closed block the tokenizer stands right behind the brace and gives "next". When
        // a string or comment inside the block runs to the end of the text, nothing is left to
        // read, and the token at the end of the text has an empty Text().
        EXPECT_EQ(tokenizer.GetToken().Text(), closed ? "next" : "") << text;
        EXPECT_EQ(tokenizer.Line(), line) << text;
    }
}

// Inside a string, two quotes in a row stand for one and do not end it. Four quotes are thus the
// outer pair around one quote, six are the outer pair around two, and two alone are an empty
// string. Reading "next" afterwards proves that the string ended at the right quote.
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
        // The row that starts with a brace tests the skipping of a block and not the reading of a
        // string, so its expected text is not used. Its brace stands among doubled quotes and must
        // not close the block.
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

TEST(Tokenizer, PassesOverRunsOfBlanksOfAnyLength)
{
    for (size_t length = 0; length <= 20; ++length) {
        SCOPED_TRACE(length);
        const std::string blanks(length, ' ');
        const std::string text = "a" + blanks + "\n" + blanks + "\tb" + blanks + "\n" + blanks + "c" + blanks;
        CompileLog log;
        Tokenizer tokenizer(text, log);
        QStringList words;
        for (Token token = tokenizer.GetToken(); !token.Is(TokenCode::EndOfFile); token = tokenizer.GetToken())
            words << QString("%1@%2").arg(token.Text()).arg(tokenizer.Line());
        EXPECT_THAT(words, ElementsAre("a@1", "b@2", "c@3"));
        // Lines() is asked after the end of the text has been reached, past the trailing blanks,
        // and gives the total.
        EXPECT_EQ(tokenizer.Lines(), 3);
    }
}

namespace {

/// The tokens of a text, each as "source@line", and the line where the text ends.
QStringList TokensOf(std::string_view text)
{
    CompileLog log;
    Tokenizer tokenizer(text, log);
    QStringList tokens;
    // The line is read after the token, so a string over several lines carries the line where it
    // ends. The source is shown byte for byte through Latin-1: strings appear without their outer
    // quotes but with breaks and doubled quotes as written, unlike in QuotedText().
    for (Token token = tokenizer.GetToken(); !token.Is(TokenCode::EndOfFile); token = tokenizer.GetToken())
        tokens << QString("%1@%2")
                      .arg(QLatin1StringView(token.source.data(), std::ssize(token.source)))
                      .arg(tokenizer.Line());
    // The last entry makes breaks after the last token visible. For an open string such as "a
    // \"rr\n" there is no token for the string, and "end@2" alone shows that its line break was
    // counted.
    return tokens << QString("end@%1").arg(tokenizer.Line());
}

} // namespace

/// Texts, blanks, comments and words are scanned several characters at a time: each must end where it does whatever
/// its length, and whatever follows it, the end of the text included.
TEST(Tokenizer, FindsTheEndOfEachTextBlankCommentAndWordWhateverItsLength)
{
    // Length 0 also covers neighbours without a gap: an empty string, "--" followed directly by
    // "-", and a word of one character.
    for (size_t length = 0; length <= 40; ++length) {
        const std::string run(length, 'r');
        const QString r = QString::fromStdString(run);
        const std::string spaces(length, ' ');
        // The rows fix what ends each kind of token. A word runs on through !*+|~ and control
        // characters but stops at a parenthesis, brace, quote, semicolon or colon, and the colon
        // then starts a word of its own, ":x". A single dash before a line break does not end a
        // comment, only the break does. The two bytes C2 A0, a non-breaking space, are passed over
        // like a blank.
        const struct {
            std::string text;
            QStringList tokens;
        } cases[] = {
            {"\"" + run + "\n" + run + "\"\"\n\" z", {r + "\n" + r + "\"\"\n@3", "z@3", "end@3"}},
            {"\"" + run + "\"", {r + "@1", "end@1"}},
            {"a \"" + run + "\n", {"a@1", "end@2"}},
            {"a" + spaces + "\n" + spaces + "\r\n\t" + spaces + "b" + spaces + "\nc", {"a@1", "b@3", "c@4", "end@4"}},
            {"a" + spaces + "\xC2\xA0" + spaces + "b" + spaces, {"a@1", "b@1", "end@1"}},
            {"a -- " + run + " -- b", {"a@1", "b@1", "end@1"}},
            {"a --" + run + "-\nb", {"a@1", "b@2", "end@2"}},
            {"a --" + run, {"a@1", "end@1"}},
            {"w" + run + ")", {"w" + r + "@1", ")@1", "end@1"}},
            {"w" + run + "!*+|~\x01" + run + ":x;", {"w" + r + "!*+|~\x01" + r + "@1", ":x@1", ";@1", "end@1"}},
            {"w" + run + "\"q\"", {"w" + r + "@1", "q@1", "end@1"}},
            {"w" + run + "{x" + run + "}", {"w" + r + "@1", "{@1", "x" + r + "@1", "}@1", "end@1"}},
        };
        for (const auto& [text, tokens] : cases) {
            SCOPED_TRACE(text);
            EXPECT_EQ(TokensOf(text), tokens);
            // Repeats the row with 20 blanks behind it, so that scanning in groups meets the same
            // token away from the end of the text. The tokens and the last line must stay the
            // same, because blanks add neither.
            EXPECT_EQ(TokensOf(text + std::string(20, ' ')), tokens) << "with room for a vector after it";
        }
    }
    std::string longText;
    for (int line = 1; line <= 400; ++line)
        longText += "line " + std::to_string(line) + " of a long text\n";
    EXPECT_EQ(TokensOf("\"" + longText + "\" z").mid(1), QStringList({"z@401", "end@401"}));
    EXPECT_EQ(TokensOf("\"" + std::string(10000, '\n') + "\" z").mid(1), QStringList({"z@10001", "end@10001"}));
}

TEST(Tokenizer, SkipsTheTextsAndCommentsThatHoldAnAssignmentWhateverTheirLength)
{
    for (size_t length = 0; length <= 40; ++length) {
        const std::string run(length, 'r');
        const std::string text = "a" + std::string(length + 1, ' ') + "\"" + run + "::= b\n\" c -- " + run + "::= d\n" +
                                 "e" + run + " ::= INTEGER";
        SCOPED_TRACE(text);
        CompileLog log;
        Tokenizer tokenizer(text, log);
        const Token next = tokenizer.SkipToAssignment(tokenizer.GetToken());
        EXPECT_EQ(next.Text(), "e" + QString::fromStdString(run));
        EXPECT_EQ(tokenizer.Line(), 3);
    }
}

// Shows where SkipToAssignment stops: at a name directly before "::=", at the name of a MACRO, or
// at IMPORTS. The token handed in may itself be the answer, as in "a ::= INTEGER". Line() must
// then be that of the returned token, although the tokenizer has to look further to see the "::=".
TEST(Tokenizer, SkipsToTheTokensAroundAnAssignmentAndCountsTheLinesOnTheWay)
{
    const struct {
        std::string text;
        QString token; ///< Empty for the end of the text.
        int line;
    } cases[] = {
        {"a b c\n d ::= INTEGER", "d", 2},
        {"a ::= INTEGER", "a", 1},
        {"IMPORTS x", "IMPORTS", 1},
        {"a x\n\n IMPORTS y", "IMPORTS", 3},
        {"a OBJECT\n\n IMPORTS x", "", 3},
        {"a b MACRO ::= BEGIN", "b", 1},
        {"a \"x\n::= y\" b -- ::= c\n z OBJECT\n IDENTIFIER ::= { iso 1 } w", "", 4},
        {"a \"never closed\n\n", "", 3},
        {"a\n" + std::string(20, ' ') + "b" + std::string(9, ' ') + "\n\n       c ::= x", "c", 4},
    };
    for (const auto& [text, token, line] : cases) {
        SCOPED_TRACE(text);
        CompileLog log;
        Tokenizer tokenizer(text, log);
        const Token next = tokenizer.SkipToAssignment(tokenizer.GetToken());
        EXPECT_EQ(next.Text(), token);
        EXPECT_EQ(tokenizer.Line(), line);
    }
}

// Lines() gives the lines of the whole text, including what follows the last END. A break at the
// very end starts no further line: "BEGIN\nEND\n" has 2, while two more breaks make it 4. In the
// last row the quote behind the 300 w's is dropped with the rest of its line; taken as the start
// of a string, it would swallow END and the parse would fail.
TEST(ModuleParser, CountsTheLinesOfTheTextThatItReads)
{
    const struct {
        const char* name;
        std::string text;
        int lines;
    } cases[] = {
        {"a line break at the end", "M DEFINITIONS ::= BEGIN\nEND\n", 2},
        {"none at the end", "M DEFINITIONS ::= BEGIN\nEND", 2},
        {"empty lines at the end", "M DEFINITIONS ::= BEGIN\nEND\n\n\n", 4},
        {"a comment at the end", "M DEFINITIONS ::= BEGIN\nEND -- last\n-- one", 3},
        {"a string over lines", "M DEFINITIONS ::= BEGIN\nx MACRO ::= BEGIN \"a\n\nb\" END\nEND\n", 5},
        {"a token too long", "M DEFINITIONS ::= BEGIN\n" + std::string(300, 'w') + " \"a\n\nEND\n", 4},
    };
    for (const auto& [name, text, lines] : cases) {
        SCOPED_TRACE(name);
        TypeCatalog types;
        CompileLog log;
        ModuleParser parser(text, types, log);
        ASSERT_TRUE(parser.Parse());
        EXPECT_EQ(parser.Lines(), lines);
    }
}

// A comment ends at the next "--" or at the end of the line, whichever comes first. So p2 is read
// after the comment in front of it closes, "----" is an empty comment before p6, and p7 stays
// inside a comment to the end of its line. The dashes and brace in the DEFVAL strings of limited
// and dashed must neither start a comment nor close the block.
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
    // Index 3 is limited, whose range is commented out, and index 5 is wrapped. A size on Opaque
    // must be consumed whole, or the access clause after it would not be reached.
    EXPECT_EQ(module->objects[3].type, TokenCode::Integer32);
    EXPECT_EQ(module->objects[5].type, TokenCode::Opaque);
    EXPECT_EQ(module->objects[5].access, MibAccess::ReadOnly);
}

// One module that uses most kinds of definition, to check what is kept of each. It also holds
// spellings that are easily misread: the keyword "current" as the name of an enumeration value, a
// number written '0A'H, a DESCRIPTION with no blank before its quote, and names qualified by a
// module.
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
    // There are three FROM clauses but two entries: one-mib differs from ONE-MIB only in case and
    // adds none.
    EXPECT_THAT(module->imports, ElementsAre("ONE-MIB", "TWO-MIB")) << qPrintable(log.join('\n'));
    // The two are State and Name. Row is a SEQUENCE and Alias only another name for it, so neither
    // becomes a convention, yet an object with the syntax Alias still gets the type Sequence.
    ASSERT_EQ(module->conventions.size(), 2);
    // The constraint is put together again from its tokens and not copied from the source, which
    // is why a line break follows the comma here, and why a blank stands before the closing
    // parentheses in the size below. The number keeps its written form '0A'H, while the
    // enumeration holds its value, 10.
    EXPECT_EQ(module->conventions[0].m_constraints, "current(1),\r\nb('0A'H)");
    EXPECT_THAT(module->conventions[0].m_enums, ElementsAre(CMibEnum("current", 1), CMibEnum("b", 10)));
    EXPECT_EQ(module->conventions[1].m_constraints, "(SIZE (0..32 ))");
    ASSERT_EQ(module->objects.size(), 2);
    EXPECT_EQ(module->objects[0].type, TokenCode::Sequence);
    // A parent is looked for where the module says it comes from.
    EXPECT_EQ(module->objects[0].oid.parent.module, "ONE-MIB");
    // The parent of state is row, defined in the same module, so no module is named for it.
    EXPECT_EQ(module->objects[1].oid.parent.module, "");
    const ObjectDefinition& state = module->objects[1];
    EXPECT_EQ(state.type, TokenCode::Integer);
    EXPECT_EQ(state.convention, "State");
    EXPECT_EQ(state.access, MibAccess::ReadCreate);
    EXPECT_EQ(state.description.ToString(), "Größe");
    ASSERT_EQ(module->traps.size(), 1) << qPrintable(log.join('\n'));
    EXPECT_EQ(module->traps.at(0).oid.parent.label, "a");
    EXPECT_EQ(module->traps.at(0).variables.at(1).label, "ifDescr");
}

// Compares the addresses of the characters and not the strings. QString copies share their data,
// so equal addresses mean that a label or convention name read again was taken from the first one
// and not built anew. Comparing the strings themselves would pass without any sharing.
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

/// A module names the same syntaxes again and again, and each time they mean what the types and imports known by then
/// say.
TEST(ModuleParser, ReadsASyntaxByTheTypesAndImportsKnownWhereItStands)
{
    // Two modules in the catalog define Shared with different types, so the resulting type tells
    // which one was used. Without an import the object gets Integer, from X-MIB, which was added
    // first; with the import from Y-MIB it gets OctetString.
    TypeCatalog types;
    for (const auto& [from, code] : {std::pair{"X-MIB", TokenCode::Integer}, {"Y-MIB", TokenCode::OctetString}}) {
        CTextualConvention shared;
        shared.m_name = "Shared";
        shared.m_typeToken = static_cast<qint32>(code);
        types.AddConvention(from, shared);
    }
    // The order of the parts is the test. Objects placed before "Later ::= INTEGER" get the
    // undecoded type Label and no convention, even when the name is qualified with the module's
    // own name, and those after it get Integer. LaterEntry has no definition of its own: the
    // table's SEQUENCE OF makes it known as a Sequence from there on.
    const QString first = Object("before", "Later", "iso 1") + Object("entryBefore", "LaterEntry", "iso 2") +
                          Object("qualifiedBefore", "M.Later", "iso 8") + "Later ::= INTEGER\n" +
                          Object("table", "SEQUENCE OF LaterEntry", "iso 3") + Object("after", "Later", "iso 4") +
                          Object("entryAfter", "LaterEntry", "iso 5") + Object("qualifiedAfter", "M.Later", "iso 9") +
                          Object("anyShared", "Shared", "iso 6");
    // A second module in the same text brings an import of its own. Its object ends up in the same
    // result as those of the first, but must not be read with the meaning that Shared had there.
    const QString second = "IMPORTS Shared FROM Y-MIB;\n" + Object("imported", "Shared", "iso 7");
    const std::string text =
        ("M DEFINITIONS ::= BEGIN\n" + first + "END\nN DEFINITIONS ::= BEGIN\n" + second + "END").toStdString();
    CompileLog log;
    const std::optional<MibModule> module = ModuleParser(text, types, log, "M.mib").Parse();

    ASSERT_TRUE(module) << qPrintable(log.Lines().join('\n'));
    QStringList read;
    for (const ObjectDefinition& object : module->objects)
        read << QString("%1 %2 %3").arg(object.label).arg(static_cast<int>(object.type)).arg(object.convention);
    using enum TokenCode;
    const auto expected = [](const char* label, TokenCode type, const char* convention = "") {
        return QString("%1 %2 %3").arg(label).arg(static_cast<int>(type)).arg(convention);
    };
    EXPECT_THAT(
        read, ElementsAre(expected("before", Label), expected("entryBefore", Label), expected("qualifiedBefore", Label),
                          expected("table", Of), expected("after", Integer, "Later"), expected("entryAfter", Sequence),
                          expected("qualifiedAfter", Integer, "Later"), expected("anyShared", Integer, "Shared"),
                          expected("imported", OctetString, "Shared")));
}

// A faulty definition usually gives two messages, first the token or clause that was wrong and
// then the kind of definition given up. Parsing then goes on with the next definition, so a good
// object is placed behind each fault to show that nothing more was lost.
TEST(ModuleParser, SaysWhyItCannotReadADefinitionAndGoesOnAfterIt)
{
    const QString objectType = "Bad parse of object type";
    const QString asnType = "Bad parse of ASN type definition";
    // Some rows sit right at a limit. 4294967296 is 2 to the power of 32, one more than fits an
    // unsigned 32-bit number, and leads to four messages as each level of the parser reports it.
    // The stray text is shown by its first 40 characters followed by dots.
    const struct {
        const char* name;
        QString body;
        QStringList reasons;
    } cases[] = {
        {"a macro without its BEGIN",
         "x MACRO ::= END",
         {"Bad token (END): expected 'BEGIN'", "Bad parse of MACRO definition"}},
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
        {"a text where a clause goes",
         "x OBJECT-TYPE SYNTAX INTEGER ACCESS read-only STATUS current \"stray, and longer than what the log "
         "shows\" ::= { a 1 }",
         {"Bad token (\"stray, and longer than what the log show...\"): unexpected format of optional clauses",
          objectType}},
        {"an OID without its number", "x OBJECT IDENTIFIER ::= { a }", {"Missing end of OID", "Bad parse of OID"}},
        {"a clause unknown to an identity, right before its value",
         "x OBJECT-IDENTITY STATUS current PRODUCT ::= { a 1 }",
         {"Bad token (PRODUCT): expected STATUS,DESCRIPTION, or REFERENCE clause", "Bad parse of OBJECT-IDENTITY"}},
        {"a status that is no keyword",
         "x OBJECT-IDENTITY STATUS Current ::= { a 1 }",
         {"Bad token (Current): 'STATUS' value may only be current, deprecated, or obsolete",
          "Bad parse of OBJECT-IDENTITY"}},
        {"a notification's OID without its number",
         "x NOTIFICATION-TYPE ::= { a }",
         {"No end to OID", "Bad parse of notification type"}},
        {"a trap's clause in a notification",
         "x NOTIFICATION-TYPE VARIABLES { a } ::= { a 1 }",
         {"Bad token (VARIABLES): unexpected NOTIFICATION-TYPE clause", "Bad parse of notification type"}},
        {"a trap without its number",
         "x TRAP-TYPE ENTERPRISE a ::= b",
         {"Bad token (b): expected trap number", "Bad parse of trap type"}},
        {"a trap with a clause of its maker's",
         "x TRAP-TYPE ENTERPRISE a SEVERITY major ::= 3",
         {"Bad token (SEVERITY): expected VARIABLES, DESCRIPTION, or REFERENCE clause", "Bad parse of trap type"}},
    };
    for (const auto& [name, body, reasons] : cases) {
        SCOPED_TRACE(name);
        const auto [module, log] = Parse(body + "\n" + Object("after", "Integer32", "a 9"));
        EXPECT_EQ(log.join('\n'), reasons.join(" on line 2\n") + " on line 2");
        ASSERT_TRUE(module);
        EXPECT_TRUE(module->traps.empty());
        ASSERT_EQ(module->objects.size(), 1) << "nothing of what was passed over is placed";
        EXPECT_EQ(module->objects[0].label, "after");
        EXPECT_EQ(module->objects[0].oid.steps.back().number, 9);
    }
}

TEST(ModuleParser, PassesOverTheBodyOfASequenceWhateverItHolds)
{
    const auto [module, log] =
        Parse("Row ::= SEQUENCE { a INTEGER { up(1) }, b \"}\" -- } --\n c OCTET\n STRING (SIZE(1)), d " +
              QString(300, 'w') + " }\n e Counter32 }\n" + Object("after", "Row", "iso 9"));

    ASSERT_TRUE(module) << qPrintable(log.join('\n'));
    ASSERT_EQ(module->objects.size(), 1);
    EXPECT_EQ(module->objects[0].label, "after");
    EXPECT_EQ(module->objects[0].type, TokenCode::Sequence);
    EXPECT_THAT(log, ElementsAre("Compiler error: token too long (" + QString(255, 'w') + "...): >256 on line 4"));
}

// A fault in one definition is survivable, but here nothing usable follows: the header or imports
// are broken, the text ends inside a string or a SEQUENCE or without END, a module starts inside
// another, or END comes too early. Parse() then gives no module at all, even where a good object
// was read before the fault.
TEST(ModuleParser, RefusesAModuleOnlyWhenNothingAfterTheFaultCanBeRead)
{
    const QString start = "M DEFINITIONS ::= BEGIN\n";
    const QString fine = Object("fine", "Integer32", "iso 9");
    const QString header = "Bad format of file: bad parse of module header";
    // These rows write the whole text themselves, because most depend on a damaged header or a
    // missing END, which the helper would supply. Messages about the end of the text carry its
    // last line. For an open SEQUENCE they name the last token that could be read, "x", and also
    // the line where the SEQUENCE began.
    const struct {
        const char* name;
        QString text;
        QStringList log;
    } cases[] = {
        {"imports without their end", start + "IMPORTS a FROM B\n" + fine + "END", {header + " on line 4"}},
        {"a header without its BEGIN",
         "M DEFINITIONS ::=\n" + fine + "END",
         {"Bad token (fine): expected 'BEGIN' on line 2", header + " on line 2"}},
        {"a text that runs to the end",
         start + "x OBJECT-IDENTITY DESCRIPTION \"open\n::= { iso 8 }\n" + fine + "END",
         {"Bad token (end of file): expected a quoted string to follow 'DESCRIPTION' on line 5",
          "Bad parse of OBJECT-IDENTITY on line 5"}},
        {"a sequence that runs to the end",
         start + "Row ::= SEQUENCE { a DisplayString, b \"x\"\n",
         {"Bad token (\"x\"): expected '}' on or after line 2 on line 3",
          "Bad parse of ASN type definition on line 3"}},
        {"a sequence that runs to the end past words too long for a token",
         start + "Row ::= SEQUENCE { a " + QString(300, 'w') + " }\n b x\n" + QString(300, 'v') + " \"\n",
         {"Compiler error: token too long (" + QString(255, 'w') + "...): >256 on line 2",
          "Compiler error: token too long (" + QString(255, 'v') + "...): >256 on line 4",
          "Bad token (x): expected '}' on or after line 2 on line 5", "Bad parse of ASN type definition on line 5"}},
        {"a fault and no END after it",
         start + fine + "x OBJECT IDENTIFIER ::= { a }\n",
         {"Missing end of OID on line 3", "Bad parse of OID on line 3"}},
        {"a nested module",
         start + "N DEFINITIONS ::= BEGIN\n" + fine + "END",
         {"Bad format of file: nested MIBS. on line 2"}},
        {"a fault, then a nested module",
         start + "x OBJECT IDENTIFIER ::= { a }\nN DEFINITIONS ::= BEGIN\n" + fine + "END",
         {"Missing end of OID on line 2", "Bad parse of OID on line 2", "Bad format of file: nested MIBS. on line 3"}},
        {"an end before the start",
         start + "END END",
         {"Bad format of file: end-of-file before the start of MIB section. on line 2"}},
    };
    for (const auto& [name, text, lines] : cases) {
        SCOPED_TRACE(name);
        const std::string source = text.toStdString();
        TypeCatalog types;
        CompileLog log;
        EXPECT_FALSE(ModuleParser(source, types, log, "M.mib").Parse());
        EXPECT_EQ(log.Lines(), lines);
    }
}

TEST(ModuleParser, GoesOnAtTheDefinitionAfterOneThatItCannotRead)
{
    const QString body = "cut OBJECT-TYPE SYNTAX\n" + Object("next", "Integer32", "iso 1") +
                         "T ::= TEXTUAL-CONVENTION STATUS current\n"
                         "typeless ::= { iso 2 }\n"
                         "Level ::= INTEGER (0..7)\n" +
                         Object("level", "Level", "iso 3") +
                         "OWN-MACRO MACRO ::=\n  TYPE NOTATION ::= \"LEVEL\" Level\nEND\n" +
                         Object("last", "Integer32", "iso 4");
    const auto [module, log] = Parse(body);
    ASSERT_TRUE(module) << qPrintable(log.join('\n'));
    QStringList labels;
    for (const ObjectDefinition& object : module->objects)
        labels << object.label;
    EXPECT_THAT(labels, ElementsAre("next", "level", "last")) << "a value behind a name places nothing";
    EXPECT_EQ(module->objects[1].type, TokenCode::Integer);
    EXPECT_THAT(log,
                ElementsAre("Bad token (OBJECT-TYPE): expected 'ACCESS' or 'MAX-ACCESS' clause on line 3",
                            "Bad parse of object type on line 3", "Bad token (Level): expected 'SYNTAX' on line 6",
                            "Bad parse of ASN type definition on line 6",
                            "Bad token (TYPE): expected 'BEGIN' on line 9", "Bad parse of MACRO definition on line 9"));

    // So do the other modules, which take the types of this one before it is compiled.
    const std::string text = body.toStdString();
    TypeCatalog types;
    // A separate log takes the messages of the collecting pass, which this test does not check.
    // That pass must resume at the same places as Parse(): T has no SYNTAX and is left out, and
    // Level behind it is found.
    CompileLog unheard;
    QStringList collected;
    for (const TypeAssignment& assignment : ModuleParser(text, types, unheard).CollectTypes())
        collected << assignment.convention.m_name;
    EXPECT_THAT(collected, ElementsAre("Level"));
}

// CollectTypes() runs without Parse() and must find the type assignments while passing over other
// definitions, macro bodies, strings and comments. Assignments of values, such as "n ::= 5" or
// "IpAddress ::= 7", are no types, whatever the case of their name.
TEST(ModuleParser, CollectsTheTypeAssignmentsAndNothingElse)
{
    const std::string tooLong(300, 'w');
    // The syntax is rebuilt from tokens, so two joined words come out without a blank, as in
    // OCTETSTRING with code 133. An imported name carries its module: "Count ::= Foo" gives
    // X-MIB.Foo with code 1, that of a plain name. OBJECT takes the word after it along, so
    // "OBJECT MACRO ::= BEGIN" yields a type named OBJECTMACRO, while "OBJECT ::= Opaque" keeps
    // its name.
    const struct {
        const char* name;
        std::string body;
        std::vector<QString> types; ///< Each as its name, syntax with its module, and the code of its syntax word.
    } cases[] = {
        {"types among other definitions",
         "IMPORTS Foo FROM X-MIB;\nLevel ::= INTEGER (0..7)\nx OBJECT IDENTIFIER ::= { iso 1 }\nName ::= OCTET "
         "STRING\n" +
             Object("y", "Level", "x 1").toStdString() + "Count ::= Foo",
         {"Level INTEGER 134", "Name OCTETSTRING 133", "Count X-MIB.Foo 1"}},
        {"\"::=\" in a text and in comments",
         "x OBJECT-IDENTITY STATUS current DESCRIPTION \"Fake ::= INTEGER\" ::= { iso 1 }\n-- Fake ::= INTEGER\n"
         "Real ::= INTEGER -- Fake ::= INTEGER -- Also ::= Counter32",
         {"Real INTEGER 134", "Also Counter32 191"}},
        {"the body of a macro, after any token",
         "OWN MACRO ::= BEGIN TYPE NOTATION ::= \"x\" Level ::= OCTET STRING END\nAfter ::= INTEGER\n"
         "x OBJECT-IDENTITY STATUS current DESCRIPTION \"d\" MACRO ::= BEGIN Inside ::= INTEGER END Out ::= Gauge",
         {"After INTEGER 134", "Out Gauge 138"}},
        {"two words joined across a line break and a comment",
         "Oid ::= OBJECT -- the type --\n   IDENTIFIER\nBits ::= BIT\n STRING\nz OBJECT\n IDENTIFIER ::= { iso 2 }",
         {"Oid OBJECTIDENTIFIER 132", "Bits BITSTRING 169"}},
        {"a first of two words, whatever the next word is",
         "OBJECT MACRO ::= BEGIN\nx OCTET IMPORTS Inside ::= INTEGER ;\nOBJECT ::= Opaque",
         {"OBJECTMACRO BEGIN 76", "Inside INTEGER 134", "OBJECT Opaque 140"}},
        {"values, which are no types",
         "n ::= 5\nh ::= 'FF'H\no ::= { iso 3 }\nneg ::= -1\nIpAddress ::= 7\nT ::= INTEGER",
         {"T INTEGER 134"}},
        {"a SEQUENCE and a convention",
         "Entry ::= SEQUENCE { a INTEGER, b OCTET STRING, c Inner }\nInner ::= SEQUENCE OF Entry\n"
         "T ::= TEXTUAL-CONVENTION DISPLAY-HINT \"d\" STATUS current DESCRIPTION \"T ::= INTEGER\"\n"
         "  SYNTAX INTEGER { on(1), off(2) }\nAfter ::= Entry",
         {"T INTEGER 134"}}, // After names a SEQUENCE, and is one.
        {"a faulty type, and the one that it runs into",
         "Bad ::= TEXTUAL-CONVENTION STATUS current\nNext ::= INTEGER\nx OBJECT-TYPE\nThird ::= Counter32",
         {"Next INTEGER 134", "Third Counter32 191"}},
        {"a word too long for a token, and the rest of its line",
         tooLong + " \"\nShort ::= TimeTicks \"\nLost ::= INTEGER",
         {"Short TimeTicks 139"}},
        {"a text that never ends",
         "Before ::= INTEGER\nx OBJECT-IDENTITY DESCRIPTION \"open\nAfter ::= INTEGER",
         {"Before INTEGER 134"}},
    };
    for (const auto& [name, body, expected] : cases) {
        SCOPED_TRACE(name);
        const std::string text = "M DEFINITIONS ::= BEGIN\n" + body + "\nEND\n";
        TypeCatalog types;
        CompileLog unheard;
        std::vector<QString> found;
        for (const TypeAssignment& assignment : ModuleParser(text, types, unheard).CollectTypes()) {
            const CTextualConvention& convention = assignment.convention;
            const QString syntax =
                (assignment.syntaxModule.isEmpty() ? "" : assignment.syntaxModule + '.') + convention.m_syntax;
            found.push_back(QString("%1 %2 %3").arg(convention.m_name, syntax).arg(convention.m_typeToken));
        }
        EXPECT_EQ(found, expected);
    }
}

// Covers what is less than a fault: the definition is kept with a warning, or only that one is
// left out, with a message naming it. A constraint on an unknown type is skipped but its object
// stays. A value that ends in a name without a number cannot be placed, whether it belongs to an
// identifier, an object, a group or a notification.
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
        // A missing module is reported by the check above, but the loop goes on with the other
        // rows; reading the empty optional below would be undefined.
        if (!module)
            continue;
        QStringList parsed;
        for (const ObjectDefinition& object : module->objects)
            parsed << object.label;
        // Notifications are kept among the traps and not among the objects, so both lists are
        // gathered. Otherwise lostTrap could be placed without being noticed.
        for (const TrapDefinition& trap : module->traps)
            parsed << trap.name;
        EXPECT_EQ(parsed, labels);
        EXPECT_EQ(log, lines);
        EXPECT_EQ(module->objects.back().oid.steps.back().number, 9) << "the definition after it";
    }

    // Two bodies in one module define base and after twice, and the repeated definitions are kept.
    // The objects are base, long, after, base, quoted, after, which puts long at index 1 and
    // quoted at index 4.
    const auto [module, log] = Parse(cases[0].body + cases[3].body);
    ASSERT_TRUE(module);
    EXPECT_EQ(module->objects[1].type, TokenCode::Label) << "undecoded, as without a constraint";
    EXPECT_EQ(module->objects[4].description.ToString(), "a \"b\" c");
}

// Several quoted strings after one clause are joined with line breaks into one text. The clauses
// are spread over identities, conventions, objects, notifications, groups and traps, because each
// of these reads texts of its own.
TEST(ModuleParser, ReadsTextsSideBySideAsOneText)
{
    const auto [module, log] =
        Parse("m MODULE-IDENTITY LAST-UPDATED \"x\" ORGANIZATION \"o1\" \"o2\" CONTACT-INFO \"c1\"\n"
              "    \"c2\" DESCRIPTION \"m\" ::= { iso 9 }\n"
              "T ::= TEXTUAL-CONVENTION DISPLAY-HINT \"1x\" \"2x\" STATUS current DESCRIPTION \"t1\" \"t2\" SYNTAX "
              "OCTET STRING\n"
              "x OBJECT-TYPE SYNTAX T UNITS \"u1\" \"u2\" MAX-ACCESS read-only STATUS current\n"
              "    DESCRIPTION \"x1\"\n  \"x2\" REFERENCE \"r1\" \"r2\" ::= { m 1 }\n"
              "i OBJECT-IDENTITY STATUS current DESCRIPTION \"i1\" \"i2\" \"i3\" ::= { m 2 }\n"
              "n NOTIFICATION-TYPE OBJECTS { x } STATUS current DESCRIPTION \"n1\" \"n2\" REFERENCE \"n3\" \"n4\" ::= "
              "{ m 3 }\n"
              "g OBJECT-GROUP OBJECTS { x } STATUS current DESCRIPTION \"g1\" \"g2\" ::= { m 4 }\n"
              "v TRAP-TYPE ENTERPRISE m DESCRIPTION \"v1\" \"v2\" ::= 5");

    ASSERT_TRUE(module) << qPrintable(log.join('\n'));
    QStringList descriptions;
    for (const ObjectDefinition& object : module->objects)
        descriptions << object.description.ToString();
    // The empty first entry belongs to m: its object carries no description, although the
    // MODULE-IDENTITY has one.
    EXPECT_THAT(descriptions, ElementsAre("", "x1\nx2", "i1\ni2\ni3", "g1\ng2"));
    ASSERT_EQ(module->traps.size(), 2);
    EXPECT_EQ(module->traps[0].description.ToString(), "n1\nn2");
    EXPECT_EQ(module->traps[0].reference, "n3\nn4");
    EXPECT_EQ(module->traps[1].description.ToString(), "v1\nv2");
    ASSERT_EQ(module->conventions.size(), 1);
    EXPECT_EQ(module->conventions[0].m_description.ToString(), "t1\nt2");

    const auto warning = [](const char* clause, int line) {
        return QString("Warning: the texts side by side after '%1' are read as one, joined by line breaks on line %2")
            .arg(clause)
            .arg(line);
    };
    EXPECT_THAT(log, ElementsAre(warning("ORGANIZATION", 2), warning("CONTACT-INFO", 3), warning("DISPLAY-HINT", 4),
                                 warning("DESCRIPTION", 4), warning("UNITS", 5), warning("DESCRIPTION", 7),
                                 warning("REFERENCE", 7), warning("DESCRIPTION", 8), warning("DESCRIPTION", 9),
                                 warning("REFERENCE", 9), warning("DESCRIPTION", 10), warning("DESCRIPTION", 11)));
}

// A convention built on a type that is not at hand is kept with the type Label, so that objects
// can still name it. This passes on: Alias is based on Name, which is based on the missing
// RcString, and so is undecoded too.
TEST(ModuleParser, KeepsAConventionOfATypeThatNoModuleAtHandDefines)
{
    const auto [module, log] =
        Parse("IMPORTS RcString FROM RC-TC-MIB;\n"
              "Name ::= TEXTUAL-CONVENTION STATUS current DESCRIPTION \"d\" SYNTAX RcString (SIZE(0..8))\n"
              "Alias ::= TEXTUAL-CONVENTION STATUS current DESCRIPTION \"d\" SYNTAX Name\n"
              "Direct ::= RC-TC-MIB.RcState { up(1) }\n" +
              Object("name", "Name", "iso 9 1") + Object("alias", "Alias (SIZE(1))", "iso 9 2"));

    ASSERT_TRUE(module) << qPrintable(log.join('\n'));
    QStringList conventions;
    for (const CTextualConvention& convention : module->conventions) {
        conventions << convention.m_name;
        EXPECT_EQ(convention.m_typeToken, static_cast<qint32>(TokenCode::Label)) << qPrintable(convention.m_name);
        // Without knowing the base type, a size or a list of named numbers cannot be interpreted.
        // Both stay empty, and the loss is reported in the log.
        EXPECT_TRUE(convention.m_constraints.isEmpty());
        EXPECT_TRUE(convention.m_enums.empty());
    }
    EXPECT_THAT(conventions, ElementsAre("Name", "Alias", "Direct"));
    ASSERT_EQ(module->objects.size(), 2);
    EXPECT_EQ(module->objects[0].type, TokenCode::Label);
    EXPECT_EQ(module->objects[0].convention, "Name");
    EXPECT_EQ(module->objects[1].convention, "Alias");
    // The third warning names Alias and not RcString: the message gives the type as the object
    // wrote it, even though Alias itself is defined and only its base is unknown.
    EXPECT_THAT(log, ElementsAre("Warning: the constraint of the unknown type 'RcString' is skipped on line 3",
                                 "Warning: the constraint of the unknown type 'RC-TC-MIB.RcState' is skipped on line 5",
                                 "Warning: the constraint of the unknown type 'Alias' is skipped on line 7"));
}
