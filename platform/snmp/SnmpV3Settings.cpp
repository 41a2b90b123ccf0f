/*
 * Turns the SNMPv3 settings a user has entered into the parameters of a session, and checks them
 * beforehand. Check() returns the first fault as text, or an empty string when it finds none.
 * InitSNMPv3Params() reports nothing: it cuts what is too long, and hex text that cannot be read
 * becomes an empty value. Call Check() first, so that the user hears of a bad entry.
 */
#include <platform/snmp/SnmpV3Settings.h>

#include <platform/registry/Utility.h>
#include <platform/snmp/SnmpPacket.h>

namespace {

constexpr qsizetype MaxNameLength = 256;
constexpr qsizetype MaxEnteredEngineIdLength = 256;
constexpr qsizetype MinKeyLength = 8;
constexpr qsizetype MaxKeyLength = 32;

QByteArray HexBytes(const QString& text)
{
    return CUtility::StringToHex(text.trimmed()).value_or(QByteArray());
}

QString CheckEngineId(const QString& text, bool isHex)
{
    // Has to come before the length test: HexBytes() turns unreadable text into an empty array,
    // which would pass as short enough.
    if (isHex && !CUtility::IsHexString(text))
        return "Context Engine ID is not a HEX string.";
    if ((isHex ? HexBytes(text).size() : text.size()) > MaxEnteredEngineIdLength)
        return QString("Context Engine ID cannot be longer than %1 characters.").arg(MaxEnteredEngineIdLength);
    return {};
}

QString CheckKey(const QString& text, const QString& fieldName)
{
    if (!CUtility::IsHexString(text))
        return fieldName + " must be a HEX string when the key localization is turned off.";
    if (HexBytes(text).size() < MinKeyLength)
        return fieldName + " must be at least 8 characters long.";
    return {};
}

} // namespace

SNMPv3_PARAMS SnmpV3Settings::InitSNMPv3Params(const QString& contextName) const
{
    SNMPv3_PARAMS params{.user = {.name = userName.toUtf8().left(MaxNameLength), .localizeKeys = localizeKeys},
                         .contextName = contextName.toUtf8().left(MaxNameLength),
                         .timeWindow = timeWindow};
    // Stays empty under discovery; UsmSession::Encode() then puts in the engine ID of the agent.
    if (!autoDiscoverEngineId)
        params.contextEngineId =
            (hexEngineId ? HexBytes(contextEngineId) : contextEngineId.toUtf8()).left(MaxEngineIdLength);
    // SNMPv3 has no privacy without authentication, so a privacy protocol that is set alone is not
    // passed on.
    if (authProtocol == AuthProtocol::None)
        return params;

    // A password is hashed here but not yet bound to an engine, which UsmSession does once it
    // knows the engine ID. With localization off the text is the finished key in hex. The privacy
    // key is hashed with the authentication protocol too, as RFC 3414 lays down.
    const auto keyOf = [this](const QString& password) {
        return localizeKeys ? PwdToKU(authProtocol, password.toUtf8()) : HexBytes(password).left(MaxKeyLength);
    };
    params.user.authProtocol = authProtocol;
    params.user.authKey = keyOf(authPassword);
    if (privProtocol != PrivProtocol::None) {
        params.user.privProtocol = privProtocol;
        params.user.privKey = keyOf(privPassword);
    }
    return params;
}

QString SnmpV3Settings::Check() const
{
    if (userName.size() > MaxNameLength)
        return QString("User Name cannot be longer than %1 characters.").arg(MaxNameLength);
    QString fault;
    if (!autoDiscoverEngineId)
        fault = CheckEngineId(contextEngineId.trimmed(), hexEngineId);
    if (fault.isEmpty() && !localizeKeys && authProtocol != AuthProtocol::None)
        fault = CheckKey(authPassword.trimmed(), "Authentication Password");
    if (fault.isEmpty() && !localizeKeys && privProtocol != PrivProtocol::None)
        fault = CheckKey(privPassword.trimmed(), "Privacy Password");
    return fault;
}
