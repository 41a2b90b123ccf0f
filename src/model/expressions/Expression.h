#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <span>
#include <stdexcept>

/// The names that an expression may use, each with the position of its value.
using ExpressionVariables = QHash<QString, int>;

/// A postfix text and its terminator must fit into this many characters.
inline constexpr int MaxExpressionLength = 1536;

/// Its key is "empty_postfix", "underflow", "overflow", "parentheses", "opndst", "divide by zero",
/// "unknown operation", or the rest of the text from a name that is not known.
class ExpressionError : public std::runtime_error {
public:
    explicit ExpressionError(const QString& key) : std::runtime_error(key.toStdString()) {}

    QString Key() const { return QString::fromUtf8(what()); }
};

/// An operand written wrongly: a number with more than one point, without digits, with an exponent without digits or
/// with a point, or beyond the range of a double; or an object named without the index that it is listed with. Its key
/// is the rest of the text from the operand.
class InvalidOperand : public ExpressionError {
public:
    InvalidOperand(const QString& key, const QString& message) : ExpressionError(key), m_message(message) {}

    /// A sentence for the user that says where the operand is and what is wrong with it.
    const QString& Message() const { return m_message; }

private:
    QString m_message;
};

/// Each token of the result is followed by one blank. Throws ExpressionError, or InvalidOperand.
QString InfixToPostfix(const QString& infix, const ExpressionVariables& variables);

/// An empty text gives -2. Throws ExpressionError, also for a variable whose position has no value.
double EvaluatePostfix(const QString& postfix, const ExpressionVariables& variables, std::span<const double> values);

/// The positions of the variables that a postfix text reads, in the order read.
QList<int> PostfixPositions(const QString& postfix, const ExpressionVariables& variables);

struct ValidatedExpression {
    QString postfix;
    QString error; ///< A sentence for the user; empty when the expression is valid.

    explicit operator bool() const { return error.isEmpty(); }
};

/// Converts a text, and refuses one that no values could make evaluate.
ValidatedExpression ValidateExpression(const QString& infix, const ExpressionVariables& variables);
