#include "model/expressions/Expression.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

const ExpressionVariables Variables{{"a", 0}, {"b", 1}, {"ifSpeed[i]", 2}, {"unread", 3}};
constexpr double Values[] = {2, 3, 1000};

QString KeyThrownBy(const QString& postfix)
{
    try {
        EvaluatePostfix(postfix, Variables, Values);
    } catch (const ExpressionError& error) {
        return error.Key();
    }
    return "nothing";
}

TEST(Expression, ConvertsWithTheStoredPrecedences)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a + b * 4", "a b 4 * + "},
        {"a * b / 4", "a b 4 / * "},
        {"a / b * 4", "a b / 4 * "},
        {"-a+1", "a neg 1 + "},
        {"2*(+3)", "2 3 self * "},
        {"min(a + 1, b)", "a 1 + b min "},
        {"1<=ifSpeed[i]", "1 ifSpeed[i] <= "},
        {"1+(-abs(a))", "1 a abs neg + "},
    };
    for (const auto& [infix, postfix] : cases)
        EXPECT_EQ(InfixToPostfix(infix, Variables), postfix) << infix;
}

TEST(Expression, Evaluates)
{
    const std::pair<const char*, double> cases[] = {
        {"a + b * ifSpeed[i]", 3002},
        {"2 ^ 3 ^ 2", 64},
        {"10 - 4 - 3", 3},
        {"max(3, 5) - min(3, 5)", 2},
        {"2*(-3)", -6},
        {"min(-1, (-2))", -2},
        {".5 * 3", 1.5},
        {"pi", 3.1415926535},
        {"e", 2.718282},
        {"int(-2.7)", -2},
        {"int(10 ^ 12)", 2147483647},
        {"sqrt(16) + log(100) + ln(1) + exp(0)", 7},
        {"sin(0) + cos(0) + tan(0)", 1},
        {"(a > b) + (a < b) * 2 + (a >= 2) * 4 + (a <= 1) * 8 + (a == 2) * 16 + (a != 2) * 32", 22},
    };
    for (const auto& [infix, value] : cases) {
        const ValidatedExpression validated = ValidateExpression(infix, Variables);
        ASSERT_EQ(validated.error, "") << infix;
        EXPECT_EQ(EvaluatePostfix(validated.postfix, Variables, Values), value) << infix;
    }
    EXPECT_EQ(EvaluatePostfix("pi ", {{"pi", 1}}, Values), 3);
    EXPECT_EQ(EvaluatePostfix("", Variables, Values), -2);
}

TEST(Expression, ValidationRefusesWhatCanNeverBeEvaluated)
{
    const QString unbalanced = "Invalid expression: possible wrong parentheses/too many operators.";
    const std::pair<QString, QString> cases[] = {
        {"2*-", unbalanced},
        {"2*-3 +", unbalanced},
        {"1 2", unbalanced},
        {"1, 2", unbalanced},
        {"(1 + 2", "Invalid expression: wrong parentheses."},
        {"1 + 2)", "Invalid expression: wrong parentheses."},
        {" \t", "Expression empty."},
        {"1 + a>1", "Invalid operator or undefined variable: a>1."},
        {"1 =< 2", "Invalid operator or undefined variable: =< 2."},
        {".", "Invalid operator or undefined variable: . ."},
        {QString(101, '(') + '1' + QString(101, ')'), "Expression stack overflow."},
        {'1' + QString("+1").repeated(400), "Expression contains more than maximum allowed characters (1536)."},
        {"1 / (a - a)", ""},
    };
    for (const auto& [infix, error] : cases)
        EXPECT_EQ(ValidateExpression(infix, Variables).error, error) << qPrintable(infix);
}

TEST(Expression, ValidationSaysWhereASignNeedsItsParentheses)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2*-3", "2*(-3)"},
        {"min(-1, -2)", "min(-1, (-2))"},
        {"a - -abs(b) * +b", "a - (-abs(b)) * (+b)"},
        {"a^--b", "a^(-(-b))"},
        {"max(a, - (b + 1))", "max(a, (- (b + 1)))"},
    };
    for (const auto& [infix, enclosed] : cases) {
        EXPECT_EQ(ValidateExpression(infix, Variables).error,
                  QString("Invalid expression: a sign is read as one only at the start or right after \"(\". "
                          "Write \"%1\" instead.")
                      .arg(enclosed))
            << infix;
        EXPECT_TRUE(ValidateExpression(enclosed, Variables)) << enclosed;
    }
}

TEST(Expression, StoredPostfixFailsWithItsKey)
{
    EXPECT_EQ(KeyThrownBy("1 0 / "), "divide by zero");
    EXPECT_EQ(KeyThrownBy("2 * 3 - "), "underflow");
    EXPECT_EQ(KeyThrownBy("1 2 "), "opndst");
    EXPECT_EQ(KeyThrownBy("1 2 ( "), "unknown operation");
    EXPECT_EQ(KeyThrownBy("1 gone + "), "gone + ");
    EXPECT_EQ(KeyThrownBy("unread "), "unread ");
    EXPECT_EQ(KeyThrownBy(QString("1 ").repeated(101)), "overflow");
}

} // namespace
