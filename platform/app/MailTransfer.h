#pragma once

#include <platform/app/MailSettings.h>

#include <stop_token>

/// Hands one plain-text message to the account's server and waits for its answer. The result says why that failed,
/// and is empty when it did not.
QString TransferMail(const MailSettings& account, const QString& recipients, const QString& subject,
                     const QString& body, const std::stop_token& stop);
