#pragma once

#include <platform/widgets/PropertySheet.h>

/// A sheet whose pages act at once, so that "Close" is its only button.
class CCloseSheet : public PropertySheet {
public:
    CCloseSheet(const QString& title, QWidget* parent);
};
