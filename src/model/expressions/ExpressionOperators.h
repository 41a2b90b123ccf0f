#pragma once

#include <QStringView>

#include <optional>

struct ExpressionOperator {
    QStringView name;
    int precedence;
    int arity;

    /// Null for the parentheses. A function of one operand is given it twice.
    double (*apply)(double a, double b);

    bool IsFunction() const { return name.front().isLetter(); }
};

/// Null for a name that is no operator, function or parenthesis.
const ExpressionOperator* FindExpressionOperator(QStringView name);

std::optional<double> FindExpressionConstant(QStringView name);
