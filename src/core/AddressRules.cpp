/*
 * Recognises an address typed with a port and words the refusal.
 */
#include "core/AddressRules.h"

#include <QRegularExpression>

bool HasPort(const QString& address)
{
    // The host part admits no colon, so "fe80::1:161" does not match.
    static const QRegularExpression hostAndPort(QRegularExpression::anchoredPattern("[^:]+:[0-9]+"));
    return hostAndPort.match(address.trimmed()).hasMatch();
}

QString PortRefusal()
{
    return "Please give the address without a port.\n"
           "The agent port is set for all devices in Options > Tarvenor General Options.";
}
