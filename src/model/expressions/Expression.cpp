#include "model/expressions/Expression.h"

#include "model/expressions/ExpressionOperators.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>

namespace {

constexpr int MaxStackDepth = 100;
constexpr double ValueOfEmptyPostfix = -2;

template <typename T>
class BoundedStack {
public:
    qsizetype Size() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.isEmpty(); }
    T Top() const { return m_items.back(); }

    void Push(T item)
    {
        if (Size() == MaxStackDepth)
            throw ExpressionError("overflow");
        m_items.push_back(item);
    }

    T Pop()
    {
        if (IsEmpty())
            throw ExpressionError("underflow");
        const T item = Top();
        m_items.pop_back();
        return item;
    }

private:
    QVarLengthArray<T, MaxStackDepth> m_items;
};

bool IsDigit(QChar c)
{
    return c >= '0' && c <= '9';
}

bool IsInNumber(QChar c)
{
    return IsDigit(c) || c == '.';
}

bool IsInComparison(QChar c)
{
    return QStringView(u"=<>!").contains(c);
}

bool IsInWord(QChar c)
{
    return !c.isSpace() && !QStringView(u"+-*/^(,)").contains(c);
}

QStringView LeadingRun(QStringView text, bool (*belongs)(QChar))
{
    return text.first(std::ranges::find_if_not(text, belongs) - text.begin());
}

QStringView SkipBlanks(QStringView text)
{
    return text.sliced(LeadingRun(text, [](QChar c) { return c.isSpace(); }).size());
}

/// A number as written: digits and points, and an exponent when an "e" follows them. It need not be a valid one: the
/// exponent takes points too, so that "1.5e3.2" is refused as one number rather than read as two.
QStringView LeadingNumber(QStringView text)
{
    qsizetype end = LeadingRun(text, IsInNumber).size();
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        ++end;
        if (end < text.size() && (text[end] == '+' || text[end] == '-'))
            ++end;
        end += LeadingRun(text.sliced(end), IsInNumber).size();
    }
    return text.first(end);
}

bool IsInRange(QStringView number)
{
    const QByteArray digits = number.toLatin1();
    double value = 0;
    return std::from_chars(digits.cbegin(), digits.cend(), value).ec != std::errc::result_out_of_range;
}

/// What is wrong with a number as written; empty when nothing is.
QString NumberFault(QStringView number)
{
    const QStringView mantissa = LeadingRun(number, IsInNumber);
    const QStringView exponent = number.sliced(mantissa.size());
    if (std::ranges::none_of(mantissa, IsDigit))
        return QString("\"%1\" has no digits.").arg(number);
    if (mantissa.count('.') > 1)
        return QString("\"%1\" has more than one decimal point.").arg(number);
    if (!exponent.isEmpty() && std::ranges::none_of(exponent, IsDigit))
        return QString("the exponent of \"%1\" has no digits.").arg(number);
    if (exponent.contains('.'))
        return QString("the exponent of \"%1\" has a decimal point.").arg(number);
    if (!IsInRange(number))
        return QString("\"%1\" is out of range: a number lies between about 1e-308 and 1e308.").arg(number);
    return {};
}

/// Refuses the number at the start of `rest`, which begins at `position` in the expression, unless it is written well.
void CheckNumber(QStringView rest, qsizetype position)
{
    if (const QString fault = NumberFault(LeadingNumber(rest)); !fault.isEmpty())
        throw InvalidOperand(rest.toString(),
                             QString("Invalid number at position %1: %2").arg(position + 1).arg(fault));
}

/// The variables that are `word` with an index, such as "laLoadInt[i]" for "laLoadInt".
QStringList IndexedForms(QStringView word, const ExpressionVariables& variables)
{
    QStringList forms;
    for (const QString& name : variables.keys()) {
        if (name.size() > word.size() + 1 && name.startsWith(word) && name[word.size()] == '[')
            forms << name;
    }
    forms.sort();
    return forms;
}

/// Refuses the word at the start of `rest`, at `position` in the expression, when it names a listed object without the
/// index that is part of the variable's name.
void CheckIndexed(QStringView rest, qsizetype position, const ExpressionVariables& variables)
{
    const QStringView word = LeadingRun(rest, IsInWord);
    const QStringList forms = IndexedForms(word, variables);
    if (word.isEmpty() || forms.isEmpty() || FindExpressionOperator(word))
        return;
    throw InvalidOperand(rest.toString(),
                         QString("Undefined variable at position %1: \"%2\". A table column, or an object with its "
                                 "instance, is written with its index: %3.")
                             .arg(position + 1)
                             .arg(word, forms.join(" or ")));
}

const ExpressionOperator& LeadingOperator(QStringView text)
{
    const QStringView run = LeadingRun(text, IsInComparison(text.front()) ? IsInComparison : IsInWord);
    if (const ExpressionOperator* found = FindExpressionOperator(run.isEmpty() ? text.first(1) : run))
        return *found;
    throw ExpressionError(text.toString());
}

/// The shunting-yard conversion.
class Converter {
public:
    explicit Converter(const ExpressionVariables& variables) : m_variables(variables) {}

    QString Convert(QStringView infix)
    {
        m_infix = infix;
        for (infix = SkipBlanks(infix); !infix.isEmpty();)
            infix = SkipBlanks(infix.sliced(TakeToken(infix)));
        if (EmitToParenthesis())
            throw ExpressionError("parentheses");
        if (m_postfix.isEmpty())
            throw ExpressionError("empty_postfix");
        return m_postfix;
    }

    /// Where a '+' or '-' was read as an operator, though it stands where an operand belongs: after an operator or a
    /// comma. As positions in the text, in the order read.
    const QList<qsizetype>& LoneSigns() const { return m_loneSigns; }

private:
    /// A sign is one only at the start and after "(".
    enum class Previous { Opening, Operator, Operand, Comma };

    /// The result is the token's length.
    qsizetype TakeToken(QStringView text)
    {
        if (text.front() == ',') {
            if (!EmitToParenthesis())
                throw ExpressionError("underflow");
            m_previous = Previous::Comma;
            return 1;
        }
        if (const QStringView operand = LeadingOperand(text); !operand.isEmpty()) {
            Emit(operand);
            m_previous = Previous::Operand;
            return operand.size();
        }
        const ExpressionOperator& found = LeadingOperator(text);
        if (IsSign(found) && (m_previous == Previous::Operator || m_previous == Previous::Comma))
            m_loneSigns.push_back(text.data() - m_infix.data());
        TakeOperator(found);
        return found.name.size();
    }

    QStringView LeadingOperand(QStringView text) const
    {
        if (IsInNumber(text.front())) {
            CheckNumber(text, text.data() - m_infix.data());
            return LeadingNumber(text);
        }
        const QStringView word = LeadingRun(text, IsInWord);
        if (m_variables.contains(word.toString()) || FindExpressionConstant(word))
            return word;
        CheckIndexed(text, text.data() - m_infix.data(), m_variables);
        return {};
    }

    void TakeOperator(const ExpressionOperator& written)
    {
        if (written.name == u"(") {
            m_pending.Push(&written);
            m_previous = Previous::Opening;
        } else if (written.name == u")") {
            if (!EmitToParenthesis())
                throw ExpressionError("parentheses");
            m_pending.Pop();
            m_previous = Previous::Operand;
        } else {
            Defer(m_previous == Previous::Opening ? AsSign(written) : written);
            m_previous = Previous::Operator;
        }
    }

    static bool IsSign(const ExpressionOperator& written) { return written.name == u"-" || written.name == u"+"; }

    static const ExpressionOperator& AsSign(const ExpressionOperator& written)
    {
        if (written.name == u"-")
            return *FindExpressionOperator(u"neg");
        return written.name == u"+" ? *FindExpressionOperator(u"self") : written;
    }

    void Defer(const ExpressionOperator& next)
    {
        // In "-abs(x)" the sign is still waiting for its operand when the function comes.
        const bool startsOperand = next.IsFunction() && m_previous == Previous::Operator;
        while (!startsOperand && !m_pending.IsEmpty() && m_pending.Top()->precedence >= next.precedence)
            Emit(m_pending.Pop()->name);
        m_pending.Push(&next);
    }

    /// False when no parenthesis is open.
    bool EmitToParenthesis()
    {
        while (!m_pending.IsEmpty() && m_pending.Top()->name != u"(")
            Emit(m_pending.Pop()->name);
        return !m_pending.IsEmpty();
    }

    void Emit(QStringView token) { m_postfix.append(token).append(' '); }

    const ExpressionVariables& m_variables;
    QStringView m_infix;
    BoundedStack<const ExpressionOperator*> m_pending;
    Previous m_previous = Previous::Opening;
    QString m_postfix;
    QList<qsizetype> m_loneSigns;
};

double ParseNumber(QStringView token, QStringView rest)
{
    const QByteArray digits = token.toLatin1();
    double number = 0;
    const auto [end, error] = std::from_chars(digits.cbegin(), digits.cend(), number);
    if (error != std::errc() || end != digits.cend())
        throw ExpressionError(rest.toString());
    return number;
}

/// Of a postfix text.
QStringView LeadingToken(QStringView text)
{
    return LeadingRun(text, [](QChar c) { return !c.isSpace(); });
}

/// Runs the stack machine; `valueOf` gives a variable's value, if it has one, and `apply` an operation's result.
double Run(QStringView postfix, const auto& valueOf, const auto& apply)
{
    BoundedStack<double> stack;
    for (QStringView rest = SkipBlanks(postfix); !rest.isEmpty();) {
        const QStringView token = LeadingToken(rest);
        if (IsInNumber(token.front())) {
            stack.Push(ParseNumber(token, rest));
        } else if (const std::optional<double> value = valueOf(token.toString())) {
            stack.Push(*value);
        } else if (const std::optional<double> constant = FindExpressionConstant(token)) {
            stack.Push(*constant);
        } else if (const ExpressionOperator* operation = FindExpressionOperator(token)) {
            const double b = stack.Pop();
            const double a = operation->arity == 2 ? stack.Pop() : b;
            if (!operation->apply)
                throw ExpressionError("unknown operation");
            stack.Push(apply(*operation, a, b));
        } else {
            throw ExpressionError(rest.toString());
        }
        rest = SkipBlanks(rest.sliced(token.size()));
    }
    if (stack.Size() > 1)
        throw ExpressionError("opndst");
    return stack.Pop();
}

/// Just behind the ")" that closes the "(" at `open`; -1 when none does.
qsizetype AfterClosingParenthesis(QStringView text, qsizetype open)
{
    int depth = 0;
    for (qsizetype at = open; at < text.size(); ++at) {
        if (text[at] == '(')
            ++depth;
        else if (text[at] == ')' && --depth == 0)
            return at + 1;
    }
    return -1;
}

/// Where the operand behind the sign at `sign` ends: a number, a name, or a call or parenthesis with all that it
/// encloses. -1 when no operand follows.
qsizetype SignedOperandEnd(QStringView text, qsizetype sign)
{
    const qsizetype start = text.size() - SkipBlanks(text.sliced(sign + 1)).size();
    if (start == text.size())
        return -1;
    if (text[start] == '(')
        return AfterClosingParenthesis(text, start);
    const QStringView word =
        IsInNumber(text[start]) ? LeadingNumber(text.sliced(start)) : LeadingRun(text.sliced(start), IsInWord);
    if (word.isEmpty())
        return -1;
    const qsizetype end = start + word.size();
    const qsizetype next = text.size() - SkipBlanks(text.sliced(end)).size();
    return next < text.size() && text[next] == '(' ? AfterClosingParenthesis(text, next) : end;
}

/// The text with each of those signs and its operand put in parentheses; empty when that cannot be done.
QString WithSignsEnclosed(QString text, const QList<qsizetype>& signs)
{
    if (signs.isEmpty())
        return {};
    // From the last, so that the earlier positions stay where they are.
    for (auto sign = signs.crbegin(); sign != signs.crend(); ++sign) {
        const qsizetype end = SignedOperandEnd(text, *sign);
        if (end < 0)
            return {};
        text.insert(end, ')').insert(*sign, '(');
    }
    return text;
}

QString MessageFor(const QString& key)
{
    if (key == "underflow" || key == "opndst")
        return "Invalid expression: possible wrong parentheses/too many operators.";
    if (key == "parentheses")
        return "Invalid expression: wrong parentheses.";
    if (key == "overflow")
        return "Expression stack overflow.";
    if (key == "empty_postfix")
        return "Expression empty.";
    return QString("Invalid operator or undefined variable: %1.").arg(key);
}

} // namespace

QString InfixToPostfix(const QString& infix, const ExpressionVariables& variables)
{
    return Converter(variables).Convert(infix);
}

double EvaluatePostfix(const QString& postfix, const ExpressionVariables& variables, std::span<const double> values)
{
    if (postfix.isEmpty())
        return ValueOfEmptyPostfix;
    const auto valueOf = [&](const QString& name) -> std::optional<double> {
        const int position = variables.value(name, -1);
        if (position < 0 || position >= std::ssize(values))
            return std::nullopt;
        return values[position];
    };
    return Run(postfix, valueOf, [](const ExpressionOperator& op, double a, double b) { return op.apply(a, b); });
}

QList<int> PostfixPositions(const QString& postfix, const ExpressionVariables& variables)
{
    QList<int> positions;
    for (QStringView rest = SkipBlanks(postfix); !rest.isEmpty();) {
        const QStringView token = LeadingToken(rest);
        const auto found = IsInNumber(token.front()) ? variables.end() : variables.find(token.toString());
        if (found != variables.end())
            positions << *found;
        rest = SkipBlanks(rest.sliced(token.size()));
    }
    return positions;
}

ValidatedExpression ValidateExpression(const QString& infix, const ExpressionVariables& variables)
{
    Converter converter(variables);
    try {
        const QString postfix = converter.Convert(infix);
        if (postfix.size() >= MaxExpressionLength) {
            return {{},
                    QString("Expression contains more than maximum allowed characters (%1).").arg(MaxExpressionLength)};
        }
        // A run without arithmetic finds the operands that are missing or left over.
        Run(
            postfix, [&](const QString& name) { return variables.contains(name) ? std::optional(0.0) : std::nullopt; },
            [](const ExpressionOperator&, double, double) { return 0.0; });
        return {postfix, {}};
    } catch (const InvalidOperand& error) {
        return {{}, error.Message()};
    } catch (const ExpressionError& error) {
        // "2*-3" reads as "2 * 3 -". When the signs meant are what the user forgot, say how to write them.
        const QString enclosed = WithSignsEnclosed(infix, converter.LoneSigns());
        if (!enclosed.isEmpty() && ValidateExpression(enclosed, variables)) {
            return {{},
                    QString("Invalid expression: a sign is read as one only at the start or right after \"(\". "
                            "Write \"%1\" instead.")
                        .arg(enclosed)};
        }
        return {{}, MessageFor(error.Key())};
    }
}
