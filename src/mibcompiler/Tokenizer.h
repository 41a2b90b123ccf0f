#pragma once

#include "model/mibtypes/Token.h"

#include <deque>
#include <string>

class CompileLog;

/// Cuts the text of a MIB source into tokens. The text stays the caller's.
class Tokenizer {
public:
    /// Whether "OBJECT IDENTIFIER" and its like are one token.
    enum class Join { Words, Nothing };

    Tokenizer(std::string_view text, CompileLog& log);

    Token GetToken(Join join = Join::Words);

    /// For a reader that looks only for type assignments, imports and macros: passes over the tokens after `current`,
    /// the one read last, that cannot start one of them, without looking them up, and gives the first that may;
    /// `current` itself when it may. The lines are counted as GetToken() counts them.
    Token SkipToAssignment(const Token& current);

    /// Passes over the tokens up to and including the "}" that closes the `depth` braces open before them and those
    /// opened among them, or the first "}" when none is open. False when the text ends first; the next token is then
    /// the last one before the end, so that a reader can name it.
    bool SkipToClosingBrace(int depth);

    /// Passes over a block in braces; braces in its strings and comments do not count. False when none starts here or
    /// it never ends.
    bool CheckObjectIdentifier();

    /// The text from the start of the next token on. Reads nothing.
    std::string_view Ahead();

    int Line() const { return m_line; }

    /// The number of lines of the text, once it has been read to its end; a last line without its line break counts.
    int Lines() const { return m_line - static_cast<int>(m_text.ends_with('\n')); }

private:
    bool AtEnd() const { return m_position == m_text.size(); }
    void SkipBlanksAndComments();
    void SkipRestOfLine();
    void SkipTooLong(std::string_view word);
    void LogTooLong(std::string_view word, int line);
    Token ParseQuotedString();
    std::string_view ReadWord();
    Token JoinNextWord(std::string_view first);

    std::string_view m_text;
    CompileLog& m_log;
    size_t m_position = 0;
    int m_line = 1;
    std::deque<std::string> m_joined; ///< The texts of joined tokens that are no keywords.
};
