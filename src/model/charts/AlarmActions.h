#pragma once

#include <QString>

class CAgentNode;
class CAlarmResponse;

/// Sends the e-mail, pages, beeps and starts the command, as far as the response asks for them. The subject and the
/// body are those of the e-mail; nothing of them reaches the pager or the command.
void RunAlarmActions(const CAlarmResponse& response, const CAgentNode& agent, const QString& subject,
                     const QString& body);
