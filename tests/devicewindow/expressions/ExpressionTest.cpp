/*
 * Checks arithmetic expressions on their way from typed infix text to a number. InfixToPostfix
 * turns the text into blank-separated postfix, ValidateExpression returns that postfix or an error
 * message, and EvaluatePostfix computes the value from the postfix, a name-to-index map and an
 * array of values. Most tests are tables of named cases, and SCOPED_TRACE puts the case name into
 * a failure. Errors raised during evaluation are compared by the key of the thrown
 * ExpressionError.
 */
#include "model/expressions/Expression.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Maps a name to its index in Values: a is 2, b is 3 and ifSpeed[i] is 1000. The indexes 3 to 5
// lie past the end of the array on purpose: "unread" is known by name but has no value, and the
// two ifOctets instances serve the message that lists the possible indexes.
const ExpressionVariables Variables{{"a", 0},      {"b", 1},           {"ifSpeed[i]", 2},
                                    {"unread", 3}, {"ifOctets[1]", 4}, {"ifOctets[2]", 5}};
constexpr double Values[] = {2, 3, 1000};

// Turns the outcome of an evaluation into a string, so that a missing exception shows up as
// "nothing" in the comparison. Exceptions of another type pass through and fail the test.
QString KeyThrownBy(const QString& postfix)
{
    try {
        EvaluatePostfix(postfix, Variables, Values);
    } catch (const ExpressionError& error) {
        return error.Key();
    }
    return "nothing";
}

// In the expected postfix a blank follows every token, the last one included. Division binds
// tighter than multiplication, so "a * b / 4" becomes a * (b / 4), while "a / b * 4" stays (a / b)
// * 4. A sign becomes an operator of its own, "neg" or "self", placed after its operand.
TEST(Expression, ConvertsWithTheStoredPrecedences)
{
    const struct {
        const char* name;
        const char* infix;
        const char* postfix;
    } cases[] = {
        {"a product before a sum", "a + b * 4", "a b 4 * + "},
        {"a quotient before a product", "a * b / 4", "a b 4 / * "},
        {"a quotient after a product", "a / b * 4", "a b / 4 * "},
        {"a leading sign", "-a+1", "a neg 1 + "},
        {"a plus sign in parentheses", "2*(+3)", "2 3 self * "},
        {"a function of a sum", "min(a + 1, b)", "a 1 + b min "},
        {"a comparison with a variable", "1<=ifSpeed[i]", "1 ifSpeed[i] <= "},
        {"a sign before a function", "1+(-abs(a))", "1 a abs neg + "},
    };
    for (const auto& [name, infix, postfix] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(InfixToPostfix(infix, Variables), postfix) << infix;
    }
}

// Runs validation and evaluation together and compares doubles exactly. With a = 2 and b = 3 the
// comparisons add up to 0 + 2 + 4 + 0 + 16 + 0 = 22, as a true comparison counts as 1. 2 ^ 3 ^ 2
// is 64, which is 8 ^ 2 and not 2 ^ 9. The sum of roots and logarithms is 4 + 2 + 0 + 1 = 7, so
// log has base 10 and ln base e.
TEST(Expression, Evaluates)
{
    const struct {
        const char* name;
        const char* infix;
        double value;
    } cases[] = {
        {"variables", "a + b * ifSpeed[i]", 3002},
        {"powers from the right", "2 ^ 3 ^ 2", 64},
        {"differences from the left", "10 - 4 - 3", 3},
        {"max and min", "max(3, 5) - min(3, 5)", 2},
        {"a negative factor", "2*(-3)", -6},
        {"a negative argument", "min(-1, (-2))", -2},
        {"a fraction without its zero", ".5 * 3", 1.5},
        {"a number that ends in its point", "5. - 1", 4},
        {"exponents", "1e3 + 2.5E-1 + 4e+1", 1040.25},
        {"pi", "pi", 3.1415926535},
        {"e", "e", 2.718282},
        {"int truncates toward zero", "int(-2.7)", -2},
        {"int is bounded", "int(10 ^ 12)", 2147483647},
        {"roots, logarithms and exponents", "sqrt(16) + log(100) + ln(1) + exp(0)", 7},
        {"trigonometry", "sin(0) + cos(0) + tan(0)", 1},
        {"comparisons", "(a > b) + (a < b) * 2 + (a >= 2) * 4 + (a <= 1) * 8 + (a == 2) * 16 + (a != 2) * 32", 22},
    };
    for (const auto& [name, infix, value] : cases) {
        SCOPED_TRACE(name);
        const ValidatedExpression validated = ValidateExpression(infix, Variables);
        // ASSERT leaves the whole test at the first expression that is refused, so the cases after
        // it do not run.
        ASSERT_EQ(validated.error, "") << infix;
        EXPECT_EQ(EvaluatePostfix(validated.postfix, Variables, Values), value) << infix;
    }
    // A variable hides the constant of the same name: pi maps to index 1 here and so yields 3.
    EXPECT_EQ(EvaluatePostfix("pi ", {{"pi", 1}}, Values), 3);
    EXPECT_EQ(EvaluatePostfix("", Variables, Values), -2);
}

TEST(Expression, ValidationRefusesWhatCanNeverBeEvaluated)
{
    const QString unbalanced = "Invalid expression: possible wrong parentheses/too many operators.";
    // Positions in the messages count from 1: in "a + ." the point is character 5. The length case
    // has only 801 characters of infix, fewer than the 1536 of the message, but its postfix needs
    // 2 + 400 * 4 = 1602. The division by a - a passes, because its divisor is known only once a
    // has a value.
    const struct {
        const char* name;
        QString infix;
        QString error;
    } cases[] = {
        {"an operator without its operand", "2*-", unbalanced},
        {"a trailing operator", "2*-3 +", unbalanced},
        {"two numbers without an operator", "1 2", unbalanced},
        {"a comma outside a function", "1, 2", unbalanced},
        {"a parenthesis left open", "(1 + 2", "Invalid expression: wrong parentheses."},
        {"a close parenthesis too many", "1 + 2)", "Invalid expression: wrong parentheses."},
        {"only blanks", " \t", "Expression empty."},
        {"an operator without blanks around it", "1 + a>1", "Invalid operator or undefined variable: a>1."},
        {"an unknown operator", "1 =< 2", "Invalid operator or undefined variable: =< 2."},
        {"a lone point", "a + .", "Invalid number at position 5: \".\" has no digits."},
        {"two points", "1..2", "Invalid number at position 1: \"1..2\" has more than one decimal point."},
        {"three points", "a * 1.2.3", "Invalid number at position 5: \"1.2.3\" has more than one decimal point."},
        {"an exponent without digits", "2e * a", "Invalid number at position 1: the exponent of \"2e\" has no digits."},
        {"an exponent with only its sign", "(-3E-)",
         "Invalid number at position 3: the exponent of \"3E-\" has no digits."},
        {"a point in the exponent", "1.5e3.2",
         "Invalid number at position 1: the exponent of \"1.5e3.2\" has a decimal point."},
        {"a number too large", "a * 1e400",
         "Invalid number at position 5: \"1e400\" is out of range: a number lies between about 1e-308 and 1e308."},
        {"a number too small", "(2E-400)",
         "Invalid number at position 2: \"2E-400\" is out of range: a number lies between about 1e-308 and 1e308."},
        {"a column without its index", "ifSpeed/100",
         "Undefined variable at position 1: \"ifSpeed\". A table column, or an object with its instance, is written "
         "with its index: ifSpeed[i]."},
        {"an object without its instance, of two", "a + ifOctets * 2",
         "Undefined variable at position 5: \"ifOctets\". A table column, or an object with its instance, is written "
         "with its index: ifOctets[1] or ifOctets[2]."},
        {"parentheses nested too deep", QString(101, '(') + '1' + QString(101, ')'), "Expression stack overflow."},
        {"an expression too long", '1' + QString("+1").repeated(400),
         "Expression contains more than maximum allowed characters (1536)."},
        {"a division by zero, known only when evaluated", "1 / (a - a)", ""},
    };
    for (const auto& [name, infix, error] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ValidateExpression(infix, Variables).error, error) << qPrintable(infix);
    }
}

// The message proposes a corrected expression that encloses the sign together with its whole
// operand: a number with its exponent, a function with its arguments, or a parenthesized sum.
// Signs in a row nest, so "a^--b" becomes "a^(-(-b))". In "min(-1, -2)" the first sign directly
// follows "(" and stays as it is.
TEST(Expression, ValidationSaysWhereASignNeedsItsParentheses)
{
    const struct {
        const char* name;
        const char* infix;
        const char* enclosed;
    } cases[] = {
        {"after an operator", "2*-3", "2*(-3)"},
        {"after a comma", "min(-1, -2)", "min(-1, (-2))"},
        {"before a function and before a variable", "a - -abs(b) * +b", "a - (-abs(b)) * (+b)"},
        {"after a sign", "a^--b", "a^(-(-b))"},
        {"before parentheses", "max(a, - (b + 1))", "max(a, (- (b + 1)))"},
        {"before a number with an exponent", "2*-1e-3", "2*(-1e-3)"},
    };
    for (const auto& [name, infix, enclosed] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ValidateExpression(infix, Variables).error,
                  QString("Invalid expression: a sign is read as one only at the start or right after \"(\". "
                          "Write \"%1\" instead.")
                      .arg(enclosed))
            << infix;
        // The proposal must itself pass validation, or a user who follows the message would get
        // the next error.
        EXPECT_TRUE(ValidateExpression(enclosed, Variables)) << enclosed;
    }
}

// Feeds postfix straight to the evaluation, without the validation that would refuse most of it.
// The key is either a fixed word or the text from the failing token to the end, as "gone + "
// shows. In "2 * 3 - " the product finds one operand where it needs two; "1 2 " leaves two values
// where one result is expected.
TEST(Expression, StoredPostfixFailsWithItsKey)
{
    EXPECT_EQ(KeyThrownBy("1 0 / "), "divide by zero");
    EXPECT_EQ(KeyThrownBy("2 * 3 - "), "underflow");
    EXPECT_EQ(KeyThrownBy("1 2 "), "opndst");
    EXPECT_EQ(KeyThrownBy("1 2 ( "), "unknown operation");
    EXPECT_EQ(KeyThrownBy("1 gone + "), "gone + ");
    EXPECT_EQ(KeyThrownBy("1..2 "), "1..2 ");
    EXPECT_EQ(KeyThrownBy("unread "), "unread ");
    // Pushes 101 operands with no operator between them to reduce the stack.
    EXPECT_EQ(KeyThrownBy(QString("1 ").repeated(101)), "overflow");
}

} // namespace
