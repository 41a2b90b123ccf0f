/*
 * Edits a text control's caption, options, alignment, colour and font. Caption and simple options
 * are bound through ControlPage, while alignment, colour and font are read in the constructor and
 * written back by OnApply().
 */
#include "editor/forms/pages/TextCtrlPage.h"

#include "devicewindow/forms/ControlLooks.h"
#include "ui/LogFont.h"
#include "ui_TextCtrlPage.h"

#include <platform/system/Prompts.h>

namespace {

// Used as indexes of the alignment box, so the order must match its entries.
enum Alignment { Left, Centered, Right };

} // namespace

CTextCtrlPage::CTextCtrlPage(CCtrlRectTracker& control)
    : ControlPage(control), m_ui(std::make_unique<Ui::TextCtrlPage>())
{
    m_ui->setupUi(this);
    BindCaption(m_ui->caption);
    BindOption(m_ui->wrap, TextOption::Wrap);
    BindOption(m_ui->clip, TextOption::Clip);
    BindOption(m_ui->transparent, TextOption::Transparent);
    // Two options encode three choices. Right alignment wins if both are set; OnApply() leaves at
    // most one set, and none for Left.
    m_ui->alignment->setCurrentIndex(control.Has(TextOption::AlignRight) ? Right
                                     : control.Has(TextOption::Centered) ? Centered
                                                                         : Left);

    const TextLook look = TextLook::FromStrings(control.m_strings);
    m_ui->color->SetColor(look.color);
    m_fontText = look.fontText;
    connect(m_ui->chooseFont, &QPushButton::clicked, this, &CTextCtrlPage::ChooseFont);
    // An empty text stands for the default font. It reaches the control with OnApply().
    connect(m_ui->defaultFont, &QPushButton::clicked, this, [this] { m_fontText.clear(); });
}

CTextCtrlPage::~CTextCtrlPage() = default;

void CTextCtrlPage::ChooseFont()
{
    // Text that cannot be read as a font opens the chooser with the default dialog font.
    // Cancelling keeps m_fontText.
    const LogFont current = StringToLogFont(m_fontText).value_or(CreateDefaultDialogFont());
    if (const std::optional<QFont> font = Prompts::ChooseFont(this, current.ToFont()))
        m_fontText = LogFontToString(LogFont::FromFont(*font));
}

bool CTextCtrlPage::OnApply()
{
    m_control.SetOption(TextOption::Centered, m_ui->alignment->currentIndex() == Centered);
    m_control.SetOption(TextOption::AlignRight, m_ui->alignment->currentIndex() == Right);
    m_control.m_strings = TextLook{m_ui->color->Color(), m_fontText}.ToStrings();
    return true;
}
