#pragma once

#include "charts/pages/ChItem5Page.h"

/// "Chart Item Alarms": the triggers of all the new items, which it writes into the item that they are copied from.
class CWzChart6Page : public CChItem5Page {
public:
    explicit CWzChart6Page(CChItPr& sharedItem);
};
