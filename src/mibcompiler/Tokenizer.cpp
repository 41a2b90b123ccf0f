#include "mibcompiler/Tokenizer.h"

#include "mibcompiler/CompileLog.h"

#include <algorithm>
#include <array>
#include <vector>

using enum TokenCode;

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

/// The keywords by their length and their first and last characters, which tell nearly every label from them at one
/// look and leave at most a few to compare.
class KeywordTable {
public:
    KeywordTable()
    {
        for (const Keyword& keyword : KeywordList)
            m_buckets[Bucket(keyword.text)].push_back(keyword);
    }

    const Keyword* Find(std::string_view word) const
    {
        if (word.empty() || word.size() > LongestKeyword)
            return nullptr;
        const std::vector<Keyword>& candidates = m_buckets[Bucket(word)];
        const auto found = std::ranges::find(candidates, word, &Keyword::text);
        return found == candidates.end() ? nullptr : &*found;
    }

private:
    static constexpr size_t BucketCount = 256;

    static size_t Bucket(std::string_view word)
    {
        const auto first = static_cast<unsigned char>(word.front());
        const auto last = static_cast<unsigned char>(word.back());
        return (first * 7 + last * 3 + word.size() * 11) % BucketCount;
    }

    std::array<std::vector<Keyword>, BucketCount> m_buckets;
};

const KeywordTable Keywords;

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

bool ConsistsOf(std::string_view text, std::string_view characters)
{
    return text.find_first_not_of(characters) == std::string_view::npos;
}

bool IsHexLiteral(std::string_view word)
{
    return word.size() >= 4 && word.starts_with('\'') && (word.ends_with("'H") || word.ends_with("'h")) &&
           ConsistsOf(word.substr(1, word.size() - 3), "0123456789abcdefABCDEF");
}

bool IsDigitOrQuote(char c)
{
    return (c >= '0' && c <= '9') || c == '\'';
}

/// Of a word that is not empty.
bool IsNumber(std::string_view word)
{
    const char first = word.front();
    if (!IsDigitOrQuote(first) && first != '+' && first != '-')
        return false;
    return std::ranges::all_of(word.substr(1), IsDigitOrQuote) || IsHexLiteral(word);
}

// The scanning below is inline, for it runs for nearly every character, and works on the text and locals: the
// compiler cannot tell members from the characters of the text, and would write them back at every step.

inline Token Classify(std::string_view word)
{
    if (const Keyword* keyword = Keywords.Find(word))
        return {keyword->code, keyword->text};
    return {IsNumber(word) ? Number : Label, word};
}

/// A comment ends at the next "--" on its line, or with the line.
size_t CommentEnd(std::string_view text, size_t dashes)
{
    const size_t start = dashes + 2;
    const size_t lineEnd = std::min(text.find('\n', start), text.size());
    const size_t close = text.substr(0, lineEnd).find("--", start);
    return close == std::string_view::npos ? lineEnd : close + 2;
}

/// Where the blanks and comments from `at` on end. `line` counts the line breaks among them.
inline size_t BlanksEnd(std::string_view text, size_t at, int& line)
{
    int lines = line;
    while (at < text.size()) {
        const char c = text[at];
        if (ClassOf(c) == CharClass::Blank) {
            lines += c == '\n';
            ++at;
        } else if (c == '-' && at + 1 < text.size() && text[at + 1] == '-') {
            at = CommentEnd(text, at);
        } else {
            break;
        }
    }
    line = lines;
    return at;
}

/// The length of the word that starts `rest`, which holds a character that starts one.
inline size_t WordLength(std::string_view rest)
{
    if (rest.starts_with("::="))
        return 3;
    const CharClass first = ClassOf(rest.front());
    if (first == CharClass::Punctuation)
        return 1;
    // A word that begins with a colon may hold more of them.
    size_t length = 1;
    while (length < rest.size() && (ClassOf(rest[length]) == CharClass::Word || ClassOf(rest[length]) == first))
        ++length;
    return length;
}

} // namespace

Tokenizer::Tokenizer(std::string_view text, CompileLog& log) : m_text(text), m_log(log) {}

inline void Tokenizer::SkipBlanksAndComments()
{
    m_position = BlanksEnd(m_text, m_position, m_line);
}

inline std::string_view Tokenizer::ReadWord()
{
    const std::string_view word = m_text.substr(m_position, WordLength(m_text.substr(m_position)));
    m_position += word.size();
    return word;
}

Token Tokenizer::GetToken(Join join)
{
    for (SkipBlanksAndComments(); !AtEnd(); SkipBlanksAndComments()) {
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
    return {};
}

void Tokenizer::SkipTooLong(std::string_view word)
{
    const QString start = Token{Label, word.substr(0, TokenLengthLimit - 1)}.Text();
    m_log.AddListLineError(
        QString("Compiler error: token too long (%1...): >%2").arg(start, QString::number(TokenLengthLimit)), m_line);
    SkipRestOfLine();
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
    const std::string_view ahead = m_text.substr(m_position);
    m_position = position;
    m_line = line;
    return ahead;
}

void Tokenizer::SkipRestOfLine()
{
    m_position = std::min(m_text.find('\n', m_position), m_text.size());
}

/// A doubled quote inside stands for one quote; the token keeps both, and its text one.
Token Tokenizer::ParseQuotedString()
{
    const size_t start = m_position + 1;
    size_t end = m_text.find('"', start);
    while (end != std::string_view::npos && m_text.substr(end + 1).starts_with('"'))
        end = m_text.find('"', end + 2);
    const std::string_view content = m_text.substr(start, end - start);
    for (size_t at = content.find('\n'); at != std::string_view::npos; at = content.find('\n', at + 1))
        ++m_line;
    if (end == std::string_view::npos) {
        m_position = m_text.size();
        return {};
    }
    m_position = end + 1;
    return {QuotedString, content};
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
