#include "model/forms/CtrlRectTrackerList.h"

// NOLINTNEXTLINE(bugprone-copy-constructor-init): the base cannot be copied; the controls are cloned instead.
CCtrlRectTrackerList::CCtrlRectTrackerList(const CCtrlRectTrackerList& other) : CMyObjList<CCtrlRectTracker>()
{
    for (const auto& control : other)
        Add(*control);
}

CCtrlRectTrackerList& CCtrlRectTrackerList::operator=(CCtrlRectTrackerList other)
{
    swap(other);
    return *this;
}

CCtrlRectTracker& CCtrlRectTrackerList::Add(CCtrlRectTracker control)
{
    return *emplace_back(std::make_unique<CCtrlRectTracker>(std::move(control)));
}

void CCtrlRectTrackerList::SetMinTrackSizes(int textHeight)
{
    for (const auto& control : *this)
        control->SetMinTrackSize(textHeight);
}

CMibNodeList CCtrlRectTrackerList::TakeEmbeddedNodes()
{
    CMibNodeList nodes;
    for (const auto& control : *this) {
        if (!control->m_mibNode.m_oid.isEmpty())
            nodes.push_back(std::exchange(control->m_mibNode, {}));
    }
    return nodes;
}

QSize CCtrlRectTrackerList::GetExtent() const
{
    constexpr int Margin = 5;
    QSize extent(1, 1);
    for (const auto& control : *this) {
        const QRect& rect = control->m_rect;
        extent = extent.expandedTo({rect.x() + rect.width() + Margin, rect.y() + rect.height() + Margin});
    }
    return extent;
}
