#pragma once

#include <QString>

class QWidget;

/// The account through which notifications are mailed.
struct MailSettings {
    enum class Security { None, Tls, StartTls };

    QString senderAddress;
    QString senderName;
    QString server;
    QString userName;
    QString password;
    QString port;
    bool authenticate = false;
    Security security = Security::None;

    /// From and to the profile section "General". Until a kind of security is saved, it follows the port.
    static MailSettings Load();
    bool Save() const;

    bool IsComplete() const { return !senderAddress.isEmpty() && !server.isEmpty(); }
};

/// Tells the user where to configure mail, unless the saved settings are complete.
void WarnIfMailIsNotConfigured(QWidget* parent);
