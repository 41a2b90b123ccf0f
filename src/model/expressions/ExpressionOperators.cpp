#include "model/expressions/ExpressionOperators.h"

#include "model/expressions/Expression.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double Divide(double a, double b)
{
    if (b == 0)
        throw ExpressionError("divide by zero");
    return a / b;
}

double Tangent(double x, double)
{
    if (std::cos(x) == 0)
        throw ExpressionError("divide by zero");
    return std::tan(x);
}

double ToInt32(double x, double)
{
    using Limits = std::numeric_limits<qint32>;
    return std::isnan(x) ? 0 : static_cast<qint32>(std::clamp<double>(x, Limits::min(), Limits::max()));
}

// Stored expressions were converted with these precedences: "/" binds tighter than "*", and as tight as "^".
constexpr ExpressionOperator Operators[] = {
    {u">=", 1, 2, [](double a, double b) -> double { return a >= b; }},
    {u">", 1, 2, [](double a, double b) -> double { return a > b; }},
    {u"<=", 1, 2, [](double a, double b) -> double { return a <= b; }},
    {u"<", 1, 2, [](double a, double b) -> double { return a < b; }},
    {u"==", 1, 2, [](double a, double b) -> double { return a == b; }},
    {u"!=", 1, 2, [](double a, double b) -> double { return a != b; }},
    {u"+", 2, 2, [](double a, double b) { return a + b; }},
    {u"-", 2, 2, [](double a, double b) { return a - b; }},
    {u"*", 3, 2, [](double a, double b) { return a * b; }},
    {u"/", 4, 2, Divide},
    {u"(", 0, 2, nullptr},
    {u")", 0, 2, nullptr},
    {u"^", 4, 2, [](double a, double b) { return std::pow(a, b); }},
    {u"sqrt", 5, 1, [](double x, double) { return std::sqrt(x); }},
    {u"sin", 5, 1, [](double x, double) { return std::sin(x); }},
    {u"cos", 5, 1, [](double x, double) { return std::cos(x); }},
    {u"min", 5, 2, [](double a, double b) { return b <= a ? b : a; }},
    {u"max", 5, 2, [](double a, double b) { return a <= b ? b : a; }},
    {u"tan", 5, 1, Tangent},
    {u"abs", 5, 1, [](double x, double) { return std::abs(x); }},
    {u"neg", 5, 1, [](double x, double) { return -x; }},
    {u"self", 5, 1, [](double x, double) { return x; }},
    {u"ln", 5, 1, [](double x, double) { return std::log(x); }},
    {u"log", 5, 1, [](double x, double) { return std::log10(x); }},
    {u"exp", 5, 1, [](double x, double) { return std::exp(x); }},
    {u"int", 5, 1, ToInt32},
};

} // namespace

const ExpressionOperator* FindExpressionOperator(QStringView name)
{
    const auto* found = std::ranges::find(Operators, name, &ExpressionOperator::name);
    return found == std::end(Operators) ? nullptr : found;
}

std::optional<double> FindExpressionConstant(QStringView name)
{
    // Logged values were computed with these digits.
    if (name == u"pi")
        return 3.1415926535;
    if (name == u"e")
        return 2.718282;
    return std::nullopt;
}
