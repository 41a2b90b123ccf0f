#include "ui/AgentFramePlacement.h"

#include "core/AgentStore.h"

#include <QWidget>

void SaveAgentFramePlacement(const QWidget& frame, AgentId id)
{
    if (!frame.isMinimized() && !frame.isMaximized())
        StoreAgentFrameRect(id, frame.geometry());
}

void RestoreAgentFramePlacement(QWidget& frame, AgentId id)
{
    if (const std::optional<QRect> place = StoredAgentFrameRect(id))
        frame.setGeometry(*place);
}
