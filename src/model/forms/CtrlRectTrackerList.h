#pragma once

#include "core/MyObjList.h"
#include "model/forms/CtrlRectTracker.h"

/// The controls of a form, from the bottom one to the top one. A copy of the list has copies of the controls.
class CCtrlRectTrackerList : public CMyObjList<CCtrlRectTracker> {
public:
    CCtrlRectTrackerList() = default;
    CCtrlRectTrackerList(const CCtrlRectTrackerList& other);
    CCtrlRectTrackerList(CCtrlRectTrackerList&&) = default;
    CCtrlRectTrackerList& operator=(CCtrlRectTrackerList other);

    /// Adds a top control.
    CCtrlRectTracker& Add(CCtrlRectTracker control);

    void SetMinTrackSizes(int textHeight);

    /// Takes the MIB objects out of the controls, which go on referring to them by name.
    CMibNodeList TakeEmbeddedNodes();

    /// The room that the controls need, with a small margin; at least 1 by 1.
    QSize GetExtent() const;
};
