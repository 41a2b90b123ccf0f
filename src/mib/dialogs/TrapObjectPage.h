#pragma once

#include <platform/widgets/PropertySheet.h>

class CTrapNode;

/// Shows the definition of a trap.
class CTrapObjectPage : public PropertyPage {
public:
    explicit CTrapObjectPage(const CTrapNode& trap);
};
