/*
 * Reads what follows the keyword of each SMI macro that defines a group, an identity, a compliance
 * statement, capabilities or a trap. ReadDefinition() has consumed the keyword, so a reader starts
 * at the first clause, works through the clauses until "::=" is consumed, and then reads the value
 * that gives the place in the tree. A fault leaves as an exception, so no half-read definition
 * reaches the module.
 */
#include "mibcompiler/ModuleParser.h"

using enum TokenCode;

ObjectDefinition ModuleParser::ParseObjectGroup(const QString& label)
{
    ObjectDefinition group{.label = label, .oid = {}};
    SkipClausesTo(Assign, "'::='", &group.description);
    group.oid = ParseMacroValue(label);
    return group;
}

ObjectDefinition ModuleParser::ParseObjectIdentity(const QString& label)
{
    ObjectDefinition identity{.label = label, .oid = {}};
    // Clauses may come in any order, and a repeated DESCRIPTION replaces the earlier one. Any
    // other token, the end of the text included, fails here and so ends the loop.
    while (!Accept(Assign)) {
        if (Accept(Description))
            identity.description = ReadLongText("DESCRIPTION");
        else if (Accept(Reference))
            SkipText("REFERENCE");
        else if (!AcceptStatus(": 'STATUS' value may only be current, deprecated, or obsolete"))
            BadToken(": expected STATUS,DESCRIPTION, or REFERENCE clause");
    }
    identity.oid = ParseMacroValue(label);
    return identity;
}

ObjectDefinition ModuleParser::ParseModuleIdentity(const QString& label)
{
    SkipClausesTo(Assign, "'::='");
    // On failure this adds a line on the OID to the log, before the one that ReadDefinition() adds
    // for the whole macro.
    return {.label = label, .oid = Reading("Bad parse of OID", [&] { return ParseObjectID(label); })};
}

/// Also reads a NOTIFICATION-GROUP: of both, only the place in the tree is kept.
ObjectDefinition ModuleParser::ParseCompliance(const QString& label)
{
    SkipClausesTo(Assign, "'::='");
    return {.label = label, .oid = ParseMacroValue(label)};
}

ObjectDefinition ModuleParser::ParseAgentCapabilities(const QString& label)
{
    SkipClausesTo(Assign, "'::='");
    return {.label = label, .oid = ParseObjectID(label, TopLevel::Refused)};
}

TrapDefinition ModuleParser::ParseTrapType(const QString& label)
{
    if (!Accept(Enterprise))
        Fail("Bad format for TRAP-TYPE");

    TrapDefinition trap;
    trap.name = label;
    trap.oid = ParseEnterprise();
    while (!Accept(Assign)) {
        if (Accept(Variables))
            trap.variables = ParseVariables();
        else if (!AcceptTrapText(trap))
            BadToken(": expected VARIABLES, DESCRIPTION, or REFERENCE clause");
    }
    // The number becomes the last step below the enterprise: "ENTERPRISE foo ... ::= 3" gives foo
    // followed by 3.
    trap.oid.steps.push_back({{}, static_cast<quint32>(Expect(Number, "trap number").Value())});
    return trap;
}

TrapDefinition ModuleParser::ParseNotificationType(const QString& label)
{
    TrapDefinition trap;
    trap.name = label;
    while (!Accept(Assign)) {
        if (Accept(Objects))
            trap.variables = ParseVariables();
        else if (!AcceptTrapText(trap) && !AcceptStatus(": STATUS value may be current, deprecated, or obsolete"))
            BadToken(": unexpected NOTIFICATION-TYPE clause");
    }
    trap.oid = ParseMacroValue(label);
    return trap;
}

OidValue ModuleParser::ParseEnterprise()
{
    if (!m_token.Is(LeftBrace))
        return {Refer(Shared(Expect(Label, "a label for 'ENTERPRISE'"))), {}};

    try {
        // An empty value falls through to the same error as one that cannot be read.
        if (const OidElements& elements = GetOID(); !elements.empty())
            return ToOidValue(elements);
    } catch (const Failure&) {
        // What was expected is added below.
    }
    BadToken(": expected '{ <LABEL> }'");
}

// Consumes nothing when it gives false, so the caller can still try other clauses or name the
// token in its error.
bool ModuleParser::AcceptTrapText(TrapDefinition& trap)
{
    if (Accept(Description))
        trap.description = ReadLongText("DESCRIPTION");
    else if (Accept(Reference))
        trap.reference = ReadText("REFERENCE");
    else
        return false;
    return true;
}

bool ModuleParser::AcceptStatus(const char* problem)
{
    if (!Accept(Status))
        return false;
    // Checked before it is consumed, since BadToken() names the token that comes next.
    if (!m_token.Is(Current, Deprecated, Obsolete))
        BadToken(problem);
    Take();
    return true;
}

std::vector<SymbolRef> ModuleParser::ParseVariables()
{
    std::vector<SymbolRef> variables;
    Expect(LeftBrace, "'{'");
    while (!Accept(RightBrace)) {
        if (m_token.Is(EndOfFile))
            BadToken(": expected '}'");
        // Commas and whatever else is no label are passed over: "{ a, b }" gives two references.
        if (const Token token = Take(); token.Is(Label))
            variables.push_back(Refer(Shared(token)));
    }
    return variables;
}
