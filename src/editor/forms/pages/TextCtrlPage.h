/*
 * Property page of a text control, holding the chosen font until it is applied.
 */
#pragma once

#include "editor/forms/pages/ControlPage.h"

#include <memory>

namespace Ui {
class TextCtrlPage;
}

class CTextCtrlPage : public ControlPage {
public:
    explicit CTextCtrlPage(CCtrlRectTracker& control);
    ~CTextCtrlPage() override;

    bool OnApply() override;

private:
    void ChooseFont();

    std::unique_ptr<Ui::TextCtrlPage> m_ui;
    /* In the form of LogFontToString(); empty for the default font. */
    QString m_fontText;
};
