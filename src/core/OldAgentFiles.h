#pragma once

#include "core/MyObjList.h"

#include <zusnmp/AgentNode.h>

/// The devices of an older installation: those of "Agents.da2", or else of "Agents.dat", in the default SNMP folder.
CMyObjList<CAgentNode> ImportOldAgentFiles();
