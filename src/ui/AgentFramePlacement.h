#pragma once

#include <zusnmp/AgentId.h>

class QWidget;

/// Remember and restore where a device's window stands. One that is minimised or maximised is not remembered.
void SaveAgentFramePlacement(const QWidget& frame, AgentId id);
void RestoreAgentFramePlacement(QWidget& frame, AgentId id);
