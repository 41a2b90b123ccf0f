#pragma once

#include <QtGlobal>

using AgentId = quint16;

inline constexpr AgentId NoAgentId = 0xFFFF;

/// The number under which the console knows a device: in its tree, its events and its settings. It is never 0,
/// and its low 16 bits are the id.
constexpr qint32 AgentTag(AgentId id)
{
    return 0x10000 | id;
}
