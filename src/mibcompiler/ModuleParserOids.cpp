#include "mibcompiler/ModuleParser.h"

#include <limits>

using enum TokenCode;

namespace {

constexpr size_t MaxOidElements = 32;

constexpr auto UnplacedDefinition =
    "Not placed: the definition of '%1' in %2, whose value ends in '%3' without a number";

bool IsSubId(const Token& token)
{
    if (!token.Is(Number))
        return false;
    const qint64 value = token.Value();
    return value >= 0 && value <= std::numeric_limits<quint32>::max();
}

} // namespace

/// The rest of a longer value stays in the input, where the next statement stumbles over it. The elements last until
/// the next value is read.
const ModuleParser::OidElements& ModuleParser::GetOID()
{
    Expect(LeftBrace, "'{'");
    m_oidElements.clear();
    while (!Accept(RightBrace) && m_oidElements.size() < MaxOidElements)
        m_oidElements.push_back(ParseOidElement());
    return m_oidElements;
}

ModuleParser::OidElement ModuleParser::ParseOidElement()
{
    if (IsSubId(m_token))
        return {{}, Take().Value()};
    if (!m_token.Is(Label))
        BadToken(": not valid OID");

    OidElement element{Shared(Take()), {}};
    if (Accept(LeftParenthesis)) {
        if (!IsSubId(m_token))
            BadToken(": expected a number");
        element.number = Take().Value();
        Expect(RightParenthesis, "closing parenthesis ')'");
    }
    return element;
}

/// A label that comes first, or has no number, refers to a node; what is written before it then adds nothing.
OidValue ModuleParser::ToOidValue(std::span<const OidElement> elements) const
{
    OidValue value;
    for (const OidElement& element : elements) {
        const bool isFirst = &element == elements.data();
        if (!element.number || (isFirst && !element.label.isEmpty()))
            value = {Refer(element.label), {}};
        else
            value.steps.push_back({element.label, *element.number});
    }
    return value;
}

/// The place of a definition, whose own step is the last element. Without a number that step is not known, and the
/// definition is refused rather than put at a number of the compiler's choosing.
OidValue ModuleParser::ToPlace(const OidElements& elements, const QString& label)
{
    const OidElement& last = elements.back();
    if (!last.number) {
        m_log.AddListLineError(QString(UnplacedDefinition).arg(label, m_path, last.label), m_previousLine);
        throw Refusal{};
    }
    OidValue value = ToOidValue(std::span(elements).first(elements.size() - 1));
    value.steps.push_back({{}, *last.number});
    return value;
}

OidValue ModuleParser::ParseObjectID(const QString& label, TopLevel topLevel)
{
    const OidElements& elements = Reading("Bad OID format", [&]() -> const OidElements& { return GetOID(); });
    if (elements.empty())
        FailBehind("Bad OID format");
    if (elements.size() == 1 && (topLevel == TopLevel::Refused || !elements.front().label.isEmpty()))
        FailBehind("Missing end of OID");
    return ToPlace(elements, label);
}

OidValue ModuleParser::ParseMacroValue(const QString& label)
{
    const OidElements& elements = Reading("No end to OID", [&]() -> const OidElements& { return GetOID(); });
    if (elements.size() < 2)
        FailBehind("No end to OID");
    return ToPlace(elements, label);
}
