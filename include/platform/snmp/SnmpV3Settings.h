#pragma once

#include <QByteArray>
#include <QString>

/// The numbers are stored, and are the positions in the dialogs' lists.
enum class AuthProtocol { None, Md5, Sha1 };
enum class PrivProtocol { None, Des, Aes128, Aes192, Aes256, TripleDes };

/// The user and keys of an SNMPv3 request.
struct UsmUser {
    QByteArray name{};
    AuthProtocol authProtocol = AuthProtocol::None;
    QByteArray authKey{};
    PrivProtocol privProtocol = PrivProtocol::None;
    QByteArray privKey{};
    bool localizeKeys = true; ///< False: the keys already are those of the agent's engine.

    bool operator==(const UsmUser&) const = default;
};

/// What the engine needs for an SNMPv3 request. It holds no address and no state, so it is copied freely.
struct SNMPv3_PARAMS {
    UsmUser user{};
    QByteArray contextName{};
    QByteArray contextEngineId{}; ///< Empty: the agent's own, which the engine discovers.
    int timeWindow = 150;         ///< Seconds by which a reply may lag behind the agent's clock.

    bool operator==(const SNMPv3_PARAMS&) const = default;
};

/// The SNMPv3 settings of a device, profile or credential, as the user entered them.
struct SnmpV3Settings {
    static constexpr int UserBasedSecurityModel = 3;
    static constexpr int MaxTimeWindow = 150;

    QString userName{};
    AuthProtocol authProtocol = AuthProtocol::None;
    QString authPassword{};
    PrivProtocol privProtocol = PrivProtocol::None;
    QString privPassword{};
    bool localizeKeys = true; ///< False: the two passwords are keys in hexadecimal.
    bool autoDiscoverEngineId = true;
    bool hexEngineId = false;
    QString contextEngineId{};
    int timeWindow = MaxTimeWindow;

    /// Derives the keys, which takes some milliseconds: keep the result rather than call this per request.
    SNMPv3_PARAMS InitSNMPv3Params(const QString& contextName) const;

    /// The message with which a dialog refuses these settings; empty when they are acceptable.
    QString Check() const;

    bool operator==(const SnmpV3Settings&) const = default;
};

/// The password-to-key derivation of RFC 3414. Empty for an empty password or without a protocol.
QByteArray PwdToKU(AuthProtocol protocol, const QByteArray& password);
