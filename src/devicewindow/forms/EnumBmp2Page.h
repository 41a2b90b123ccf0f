#pragma once

#include <platform/widgets/PropertySheet.h>

#include <memory>

class CCtrlRectTracker;

namespace Ui {
class EnumBmp2Page;
}

/// Shows what the pictures of an enumerated bitmap on a running form stand for.
class CEnumBmp2Page : public PropertyPage {
public:
    explicit CEnumBmp2Page(const CCtrlRectTracker& control);
    ~CEnumBmp2Page() override;

private:
    std::unique_ptr<Ui::EnumBmp2Page> m_ui;
};
