#pragma once

#include <platform/mibmodel/MibText.h>

#include <QString>

#include <string_view>

/// The codes are stored in module files and textual conventions.
enum class TokenCode : qint32 {
    FirstOfTwoWords = -1, ///< BIT, OBJECT and OCTET.
    EndOfFile = 0,
    Label = 1,
    Syntax = 3,
    Sequence = 14,
    Of = 15, ///< As the type of an object: SEQUENCE OF.
    ObjectType = 16,
    Access = 17,
    ReadOnly = 18,
    ReadWrite = 19,
    WriteOnly = 20,
    NotAccessible = 21,
    Status = 22,
    Mandatory = 23,
    Optional = 24,
    Obsolete = 25,
    Assign = 28,
    Number = 29,
    LeftBrace = 30,
    RightBrace = 31,
    LeftParenthesis = 32,
    RightParenthesis = 33,
    Comma = 34,
    QuotedString = 35,
    Description = 36,
    Index = 37,
    DefVal = 38,
    Deprecated = 39,
    Size = 40,
    ObjectGroup = 44,
    Augments = 46,
    ModuleCompliance = 47,
    ReadCreate = 48,
    Units = 49,
    Reference = 50,
    NumEntries = 51,
    ModuleIdentity = 52,
    LastUpdated = 53,
    Organization = 54,
    ContactInfo = 55,
    Current = 57,
    Definitions = 58,
    End = 59,
    Semicolon = 60,
    PhysAddress = 61, ///< No keyword: the type of the built-in convention of that name.
    TrapType = 64,
    Enterprise = 65,
    Variables = 66,
    AccessibleForNotify = 67,
    NotificationType = 68,
    Objects = 69,
    ObjectIdentity = 70,
    Notifications = 72,
    NotificationGroup = 73,
    Imports = 74,
    Exports = 75,
    Begin = 76,
    AgentCapabilities = 77,
    From = 78,
    ObjectIdentifier = 132,
    OctetString = 133,
    Integer = 134,
    NetworkAddress = 135,
    IpAddress = 136,
    Counter = 137,
    Gauge = 138,
    TimeTicks = 139,
    Opaque = 140,
    Null = 141,
    BitString = 169,
    NsapAddress = 170,
    Counter64 = 171,
    UInteger32 = 184,
    Integer32 = 190,
    Counter32 = 191,
    Bits = 199,
};

constexpr bool IsBaseType(TokenCode code)
{
    return static_cast<qint32>(code) >= 128;
}

struct Token {
    bool Is(std::same_as<TokenCode> auto... codes) const { return ((code == codes) || ...); }

    /// Empty for a quoted string.
    QString Text() const;

    /// Of a quoted string: its lines and runs of blanks joined by single blanks, and cut to length.
    QString QuotedText() const;

    /// The same as a long text, which takes less room.
    CMibText QuotedLongText() const;

    /// Of a number, decimal or 'hexadecimal'H. A decimal one saturates, a hexadecimal one wraps at 32 bits.
    qint64 Value() const;

    TokenCode code = TokenCode::EndOfFile;
    std::string_view source; ///< Lives as long as the tokenizer does.
};
