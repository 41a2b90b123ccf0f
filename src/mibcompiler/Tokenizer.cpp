#include "mibcompiler/Tokenizer.h"

#include "mibcompiler/CompileLog.h"
#include "model/mibtypes/CharVectors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <utility>
#include <vector>

using enum TokenCode;
using namespace CharVectors;

namespace {

constexpr size_t TokenLengthLimit = 256;

struct Keyword {
    std::string_view text;
    TokenCode code;
};

constexpr Keyword KeywordList[] = {
    {"BIT", FirstOfTwoWords},
    {"OBJECT", FirstOfTwoWords},
    {"OCTET", FirstOfTwoWords},
    {"SYNTAX", Syntax},
    {"SEQUENCE", Sequence},
    {"OF", Of},
    {"OBJECT-TYPE", ObjectType},
    {"MAX-ACCESS", Access},
    {"ACCESS", Access},
    {"read-only", ReadOnly},
    {"read-write", ReadWrite},
    {"write-only", WriteOnly},
    {"not-accessible", NotAccessible},
    {"STATUS", Status},
    {"mandatory", Mandatory},
    {"optional", Optional},
    {"obsolete", Obsolete},
    {"::=", Assign},
    {"{", LeftBrace},
    {"}", RightBrace},
    {"(", LeftParenthesis},
    {")", RightParenthesis},
    {",", Comma},
    {"DESCRIPTION", Description},
    {"INDEX", Index},
    {"DEFVAL", DefVal},
    {"deprecated", Deprecated},
    {"SIZE", Size},
    {"OBJECT-GROUP", ObjectGroup},
    {"AUGMENTS", Augments},
    {"MODULE-COMPLIANCE", ModuleCompliance},
    {"read-create", ReadCreate},
    {"UNITS", Units},
    {"REFERENCE", Reference},
    {"NUM-ENTRIES", NumEntries},
    {"MODULE-IDENTITY", ModuleIdentity},
    {"LAST-UPDATED", LastUpdated},
    {"ORGANIZATION", Organization},
    {"CONTACT-INFO", ContactInfo},
    {"current", Current},
    {"DEFINITIONS", Definitions},
    {"END", End},
    {";", Semicolon},
    {"TRAP-TYPE", TrapType},
    {"ENTERPRISE", Enterprise},
    {"VARIABLES", Variables},
    {"accessible-for-notify", AccessibleForNotify},
    {"NOTIFICATION-TYPE", NotificationType},
    {"OBJECTS", Objects},
    {"OBJECT-IDENTITY", ObjectIdentity},
    {"NOTIFICATIONS", Notifications},
    {"NOTIFICATION-GROUP", NotificationGroup},
    {"IMPORTS", Imports},
    {"EXPORTS", Exports},
    {"BEGIN", Begin},
    {"AGENT-CAPABILITIES", AgentCapabilities},
    {"FROM", From},
    {"OBJECTIDENTIFIER", ObjectIdentifier},
    {"OCTETSTRING", OctetString},
    {"INTEGER", Integer},
    {"NetworkAddress", NetworkAddress},
    {"IpAddress", IpAddress},
    {"Counter", Counter},
    {"COUNTER", Counter},
    {"Gauge", Gauge},
    {"TimeTicks", TimeTicks},
    {"Opaque", Opaque},
    {"NULL", Null},
    {"BITSTRING", BitString},
    {"NsapAddress", NsapAddress},
    {"Counter64", Counter64},
    {"Integer64", Counter64},
    {"UInteger32", UInteger32},
    {"Integer32", Integer32},
    {"Counter32", Counter32},
    {"BITS", Bits},
};

constexpr size_t LongestKeyword =
    std::ranges::max(KeywordList, {}, [](const Keyword& k) { return k.text.size(); }).text.size();

/// The keywords in slots by their length and their first and last characters, which no two of them share: a word
/// is told from them with one comparison at most.
class KeywordTable {
public:
    constexpr KeywordTable()
    {
        for (const Keyword& keyword : KeywordList)
            m_slots[Slot(keyword.text)] = keyword;
    }

    constexpr const Keyword* Find(std::string_view word) const
    {
        if (word.empty() || word.size() > LongestKeyword)
            return nullptr;
        const Keyword& slot = m_slots[Slot(word)];
        return slot.text == word ? &slot : nullptr;
    }

    /// False when a keyword took the slot of another.
    constexpr bool HoldsAll() const
    {
        return std::ranges::all_of(KeywordList, [this](const Keyword& keyword) { return Find(keyword.text); });
    }

private:
    static constexpr size_t SlotCount = 256;

    /// Factors that give each keyword a slot of its own, as the check below the table makes sure.
    static constexpr size_t Slot(std::string_view word)
    {
        const auto first = static_cast<unsigned char>(word.front());
        const auto last = static_cast<unsigned char>(word.back());
        return (word.size() * 43 + first * 60 + last) % SlotCount;
    }

    std::array<Keyword, SlotCount> m_slots{};
};

constexpr KeywordTable Keywords;
static_assert(Keywords.HoldsAll(), "two keywords share a slot: choose other factors");

enum class CharClass : quint8 { Word, Blank, Punctuation, Colon, Quote };

/// Bytes beyond ASCII count as blanks: outside strings they are byte order marks and no-break spaces.
constexpr auto CharClasses = [] {
    std::array<CharClass, 256> classes{};
    std::fill(classes.begin() + 128, classes.end(), CharClass::Blank);
    for (const unsigned char c : std::string_view(" \t\n\v\f\r"))
        classes[c] = CharClass::Blank;
    for (const unsigned char c : std::string_view("(){},;"))
        classes[c] = CharClass::Punctuation;
    classes[':'] = CharClass::Colon;
    classes['"'] = CharClass::Quote;
    return classes;
}();

CharClass ClassOf(char c)
{
    return CharClasses[static_cast<unsigned char>(c)];
}

/// The text from `at` on, which lies within it. substr() would check that, and is not inlined on the hot paths.
constexpr std::string_view RestOf(std::string_view text, size_t at)
{
    return {text.data() + at, text.size() - at};
}

constexpr std::string_view Slice(std::string_view text, size_t at, size_t length)
{
    return {text.data() + at, length};
}

bool ConsistsOf(std::string_view text, std::string_view characters)
{
    return text.find_first_not_of(characters) == std::string_view::npos;
}

bool IsHexLiteral(std::string_view word)
{
    return word.size() >= 4 && word.starts_with('\'') && (word.ends_with("'H") || word.ends_with("'h")) &&
           ConsistsOf(Slice(word, 1, word.size() - 3), "0123456789abcdefABCDEF");
}

bool IsDigitOrQuote(char c)
{
    return (c >= '0' && c <= '9') || c == '\'';
}

/// Of a word that is not empty. Most words are labels, which the first character tells at once.
inline bool IsNumber(std::string_view word)
{
    const char first = word.front();
    if (!IsDigitOrQuote(first) && first != '+' && first != '-')
        return false;
    return std::ranges::all_of(RestOf(word, 1), IsDigitOrQuote) || IsHexLiteral(word);
}

// The scanning below is inline, for it runs for nearly every character, and works on the text and locals: the
// compiler cannot tell members from the characters of the text, and would write them back at every step. Where the
// compiler would rather call it, it is told to inline it: a call costs more than most tokens.

inline Token Classify(std::string_view word)
{
    if (const Keyword* keyword = Keywords.Find(word))
        return {keyword->code, keyword->text};
    return {IsNumber(word) ? Number : Label, word};
}

/// A comment ends at the next "--" on its line, or with the line.
size_t CommentEnd(std::string_view text, size_t dashes)
{
    for (size_t at = dashes + 2;; ++at) {
        at = FindVectorwise(text, at, [](Chars c) { return BitsOf((c == '-') | (c == '\n')); });
        while (at < text.size() && text[at] != '-' && text[at] != '\n')
            ++at;
        if (at == text.size() || text[at] == '\n')
            return at;
        if (at + 1 < text.size() && text[at + 1] == '-')
            return at + 2;
    }
}

/// Blanks are the spaces, tabs and line ends, and the bytes beyond ASCII.
inline Chars BlanksOf(Chars c)
{
    return (c < 0) | (c == ' ') | ((c >= '\t') & (c <= '\r'));
}

/// Where the run of blanks from `at` on ends. `lines` counts its line breaks. Indents and the blanks that line up
/// columns are long runs.
[[gnu::always_inline]] inline size_t BlankRunEnd(std::string_view text, size_t at, int& lines)
{
    for (; at + VectorSize <= text.size(); at += VectorSize) {
        const Chars chars = VectorAt(text, at);
        const unsigned breaks = BitsOf(chars == '\n');
        if (const unsigned others = BitsOf(~BlanksOf(chars))) {
            const int end = std::countr_zero(others);
            lines += CountOf(breaks & Below(end));
            return at + end;
        }
        lines += CountOf(breaks);
    }
    for (; at < text.size() && ClassOf(text[at]) == CharClass::Blank; ++at)
        lines += text[at] == '\n';
    return at;
}

/// Where the blanks and comments from `at` on end. `line` counts the line breaks among them.
[[gnu::always_inline]] inline size_t BlanksEnd(std::string_view text, size_t at, int& line)
{
    // Most blanks are a single space between two words, after which nothing more need be looked at.
    if (at + 1 < text.size() && text[at] == ' ' && ClassOf(text[at + 1]) != CharClass::Blank && text[at + 1] != '-')
        return at + 1;
    int lines = line;
    while (at < text.size()) {
        const char c = text[at];
        if (ClassOf(c) == CharClass::Blank) {
            at = BlankRunEnd(text, at, lines);
        } else if (c == '-' && at + 1 < text.size() && text[at + 1] == '-') {
            at = CommentEnd(text, at);
        } else {
            break;
        }
    }
    line = lines;
    return at;
}

/// Where a word may end: at the characters that end one, and at some rare ones that do not. Below '#' lie the blanks
/// and the quote, and the control characters and '!'; from '(' to ',' the parentheses, the comma, '*' and '+';
/// beyond 'z' the braces, '|', '~' and the byte 127.
inline unsigned WordMayEnd(Chars c)
{
    return BitsOf((c < '#') | (c > 'z') | ((c | 1) == ';') | ((c > '\'') & (c < '-')));
}

/// The length of the run of word characters that starts `rest` with one of them.
[[gnu::always_inline]] inline size_t WordRunLength(std::string_view rest)
{
    size_t length = 1;
    while (length + VectorSize <= rest.size()) {
        const unsigned stops = WordMayEnd(VectorAt(rest, length));
        if (stops == 0) {
            length += VectorSize;
            continue;
        }
        length += std::countr_zero(stops);
        if (ClassOf(rest[length]) != CharClass::Word)
            return length;
        ++length;
    }
    while (length < rest.size() && ClassOf(rest[length]) == CharClass::Word)
        ++length;
    return length;
}

/// The length of a run of word characters and colons that starts `rest` with a colon.
size_t ColonRunLength(std::string_view rest)
{
    size_t length = 1;
    while (length < rest.size() && (ClassOf(rest[length]) == CharClass::Word || rest[length] == ':'))
        ++length;
    return length;
}

/// The length of the word that starts `rest`, which holds a character that starts one. A word that begins with a
/// colon may hold more of them.
[[gnu::always_inline]] inline size_t WordLength(std::string_view rest)
{
    switch (ClassOf(rest.front())) {
    case CharClass::Punctuation:
        return 1;
    case CharClass::Colon:
        return rest.starts_with("::=") ? 3 : ColonRunLength(rest);
    default:
        return WordRunLength(rest);
    }
}

/// Where the next quote from `at` on stands, or the end of the text. `lines` counts the line breaks before it. Texts
/// run long: they are looked at two vectors at a time, whose line breaks are added up lane by lane, and the vector
/// that holds the quote then on its own.
[[gnu::always_inline]] inline size_t NextQuote(std::string_view text, size_t at, int& lines)
{
    constexpr size_t Pair = 2 * VectorSize;
    constexpr int PairsCounted = 127; // at most two a lane each
    LaneCounts breaks{};
    for (int pairs = 0; at + Pair <= text.size(); at += Pair) {
        const Chars first = VectorAt(text, at);
        const Chars second = VectorAt(text, at + VectorSize);
        if (BitsOf((first == '"') | (second == '"')))
            break;
        breaks -= reinterpret_cast<LaneCounts>((first == '\n') + (second == '\n'));
        if (++pairs == PairsCounted) {
            lines += Sum(std::exchange(breaks, LaneCounts{}));
            pairs = 0;
        }
    }
    lines += Sum(breaks);
    for (; at + VectorSize <= text.size(); at += VectorSize) {
        const Chars chars = VectorAt(text, at);
        const unsigned breaks = BitsOf(chars == '\n');
        if (const unsigned quotes = BitsOf(chars == '"')) {
            const int quote = std::countr_zero(quotes);
            lines += CountOf(breaks & Below(quote));
            return at + quote;
        }
        lines += CountOf(breaks);
    }
    for (; at < text.size() && text[at] != '"'; ++at)
        lines += text[at] == '\n';
    return at;
}

/// Of a quoted string: where it closes, npos when it never does, and its line breaks up to there or to the end.
struct QuoteClose {
    size_t end;
    int lineBreaks;
};

/// A doubled quote inside the string stands for one.
inline QuoteClose CloseOfQuote(std::string_view text, size_t quote)
{
    int breaks = 0;
    for (size_t at = quote + 1;; at += 2) {
        at = NextQuote(text, at, breaks);
        if (at == text.size())
            return {std::string_view::npos, breaks};
        if (at + 1 == text.size() || text[at + 1] != '"')
            return {at, breaks};
    }
}

/// Where the rest of the line from `at` on ends, before its line break.
size_t LineEnd(std::string_view text, size_t at)
{
    return std::min(text.find('\n', at), text.size());
}

bool IsFirstOfTwoWords(std::string_view word)
{
    return word == "OBJECT" || word == "OCTET" || word == "BIT";
}

/// Where the text stands after a token, and the line there.
struct Mark {
    size_t position;
    int line;
};

/// A token as the skim sees it: whether it may name a type, start a value, and the like.
struct Skimmed {
    enum Kind : quint8 { Word, Brace, Close, Assign, Macro, Imports, Other, TooLong, End };

    Kind kind;
    Mark end;
    std::string_view word; ///< Of a word that stands alone; empty for two joined.

    /// As a number is a word, it may be taken for one that names a type, which is only the safe side.
    bool MayName() const { return kind == Word || kind == Macro; }
    bool IsValue() const { return kind == Brace || (!word.empty() && IsNumber(word)); }
};

/// The word ends at `at`. A first of two words takes the next word, as GetToken() joins them.
[[gnu::always_inline]] inline Skimmed SkimWord(std::string_view text, std::string_view word, size_t at, int line)
{
    switch (word.front()) {
    case ':':
        return {word == "::=" ? Skimmed::Assign : Skimmed::Word, {at, line}, word};
    case 'M':
        return {word == "MACRO" ? Skimmed::Macro : Skimmed::Word, {at, line}, word};
    case 'I':
        return {word == "IMPORTS" ? Skimmed::Imports : Skimmed::Word, {at, line}, word};
    case '{':
        return {Skimmed::Brace, {at, line}, {}};
    case '}':
        return {Skimmed::Close, {at, line}, {}};
    case '(':
    case ')':
    case ',':
    case ';':
        return {Skimmed::Other, {at, line}, {}};
    case 'B':
    case 'O':
        if (IsFirstOfTwoWords(word)) {
            int nextLine = line;
            const size_t next = BlanksEnd(text, at, nextLine);
            if (next < text.size() && ClassOf(text[next]) == CharClass::Word)
                return {Skimmed::Word, {next + WordLength(RestOf(text, next)), nextLine}, {}};
        }
        [[fallthrough]];
    default:
        return {Skimmed::Word, {at, line}, word};
    }
}

/// The token after `from`, cut as GetToken() cuts it, joins and all, but not looked up. The end of the text and a
/// quoted string that never closes are an end alike. A word too long for a token ends before the line break.
[[gnu::always_inline]] inline Skimmed SkimToken(std::string_view text, Mark from)
{
    auto [at, line] = from;
    at = BlanksEnd(text, at, line);
    if (at == text.size())
        return {Skimmed::End, {at, line}, {}};
    if (ClassOf(text[at]) == CharClass::Quote) {
        const QuoteClose close = CloseOfQuote(text, at);
        if (close.end == std::string_view::npos)
            return {Skimmed::End, {at, line}, {}};
        return {Skimmed::Other, {close.end + 1, line + close.lineBreaks}, {}};
    }
    const std::string_view word = Slice(text, at, WordLength(RestOf(text, at)));
    if (word.size() >= TokenLengthLimit)
        return {Skimmed::TooLong, {LineEnd(text, at), line}, word};
    return SkimWord(text, word, at + word.size(), line);
}

Skimmed::Kind KindOf(const Token& token)
{
    switch (token.code) {
    case Label:
        return token.source == "MACRO" ? Skimmed::Macro : Skimmed::Word;
    case Imports:
        return Skimmed::Imports;
    case Assign:
        return Skimmed::Assign;
    case LeftBrace:
        return Skimmed::Brace;
    case RightBrace:
        return Skimmed::Close;
    case EndOfFile:
        return Skimmed::End;
    case QuotedString:
    case LeftParenthesis:
    case RightParenthesis:
    case Comma:
    case Semicolon:
        return Skimmed::Other;
    default:
        return Skimmed::Word;
    }
}

} // namespace

Tokenizer::Tokenizer(std::string_view text, CompileLog& log) : m_text(text), m_log(log) {}

[[gnu::always_inline]] inline void Tokenizer::SkipBlanksAndComments()
{
    m_position = BlanksEnd(m_text, m_position, m_line);
}

[[gnu::always_inline]] inline std::string_view Tokenizer::ReadWord()
{
    const std::string_view word = Slice(m_text, m_position, WordLength(RestOf(m_text, m_position)));
    m_position += word.size();
    return word;
}

Token Tokenizer::GetToken(Join join)
{
    for (;;) {
        SkipBlanksAndComments();
        if (AtEnd())
            return {};
        if (ClassOf(m_text[m_position]) == CharClass::Quote)
            return ParseQuotedString();

        const std::string_view word = ReadWord();
        if (word.size() >= TokenLengthLimit) {
            SkipTooLong(word);
            continue;
        }
        const Token token = Classify(word);
        return token.Is(FirstOfTwoWords) && join == Join::Words ? JoinNextWord(word) : token;
    }
}

/// Of the tokens from `current` on, each is one that the reader takes and drops, unless it is IMPORTS, or the one
/// before MACRO, or a word before "::=" and what is not a value. "::=" and a value after a word also go: they name no
/// type. The one left is read again where it starts, so that it comes out as GetToken() gives it. A word too long for
/// a token is left to GetToken(), which logs it.
Token Tokenizer::SkipToAssignment(const Token& current)
{
    std::optional<Mark> start; ///< Of the token in question, unless it is `current`.
    Skimmed token{KindOf(current), {m_position, m_line}, {}};
    const auto readAgain = [&] {
        if (!start)
            return current;
        m_position = start->position;
        m_line = start->line;
        return GetToken();
    };
    for (;;) {
        if (token.kind == Skimmed::Imports)
            return readAgain();
        const Skimmed next = SkimToken(m_text, token.end);
        if (next.kind == Skimmed::Macro || next.kind == Skimmed::TooLong)
            return readAgain();
        if (next.kind == Skimmed::Assign) {
            const Skimmed value = SkimToken(m_text, next.end);
            if (value.IsValue()) {
                start = next.end;
                token = value;
                continue;
            }
            if (token.MayName() || value.kind == Skimmed::TooLong)
                return readAgain();
        }
        if (next.kind == Skimmed::End) {
            m_position = token.end.position;
            m_line = token.end.line;
            return GetToken();
        }
        start = token.end;
        token = next;
    }
}

bool Tokenizer::SkipToClosingBrace(int depth)
{
    std::optional<Mark> lastStart; ///< Of the token passed over last.
    std::vector<Skimmed> tooLong;  ///< Logged once a token follows: the reader reads the end of the text again.
    for (Mark at{m_position, m_line};;) {
        const Skimmed token = SkimToken(m_text, at);
        if (token.kind == Skimmed::TooLong) {
            tooLong.push_back(token);
            at = token.end;
            continue;
        }
        if (token.kind == Skimmed::End) {
            if (lastStart) {
                m_position = lastStart->position;
                m_line = lastStart->line;
            }
            return false;
        }
        for (const Skimmed& word : tooLong)
            LogTooLong(word.word, word.end.line);
        tooLong.clear();
        depth += token.kind == Skimmed::Brace;
        if (token.kind == Skimmed::Close && --depth <= 0) {
            m_position = token.end.position;
            m_line = token.end.line;
            return true;
        }
        lastStart = at;
        at = token.end;
    }
}

void Tokenizer::SkipTooLong(std::string_view word)
{
    LogTooLong(word, m_line);
    SkipRestOfLine();
}

void Tokenizer::LogTooLong(std::string_view word, int line)
{
    const QString start = Token{Label, word.substr(0, TokenLengthLimit - 1)}.Text();
    m_log.AddListLineError(
        QString("Compiler error: token too long (%1...): >%2").arg(start, QString::number(TokenLengthLimit)), line);
}

bool Tokenizer::CheckObjectIdentifier()
{
    SkipBlanksAndComments();
    if (AtEnd() || m_text[m_position] != '{')
        return false;
    for (qsizetype depth = 0; !AtEnd(); SkipBlanksAndComments()) {
        const char c = m_text[m_position];
        if (ClassOf(c) == CharClass::Quote) {
            if (ParseQuotedString().Is(EndOfFile))
                return false;
            continue;
        }
        ++m_position;
        depth += (c == '{') - (c == '}');
        if (depth == 0)
            return true;
    }
    return false;
}

std::string_view Tokenizer::Ahead()
{
    const size_t position = m_position;
    const int line = m_line;
    SkipBlanksAndComments();
    const std::string_view ahead = RestOf(m_text, m_position);
    m_position = position;
    m_line = line;
    return ahead;
}

void Tokenizer::SkipRestOfLine()
{
    m_position = LineEnd(m_text, m_position);
}

/// A doubled quote inside stands for one quote; the token keeps both, and its text one.
Token Tokenizer::ParseQuotedString()
{
    const size_t start = m_position + 1;
    const auto [end, lineBreaks] = CloseOfQuote(m_text, m_position);
    m_line += lineBreaks;
    if (end == std::string_view::npos) {
        m_position = m_text.size();
        return {};
    }
    m_position = end + 1;
    return {QuotedString, Slice(m_text, start, end - start)};
}

Token Tokenizer::JoinNextWord(std::string_view first)
{
    SkipBlanksAndComments();
    if (AtEnd() || ClassOf(m_text[m_position]) != CharClass::Word)
        return {Label, first};

    std::string joined = std::string(first).append(ReadWord()).substr(0, TokenLengthLimit - 1);
    if (Keywords.Find(joined))
        return Classify(joined);
    return {Label, m_joined.emplace_back(std::move(joined))};
}
