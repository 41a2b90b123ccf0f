/*
 * Makes the window that belongs to a control's kind and puts text and numbers into it. Create()
 * picks the class; edits and buttons then get their caption through ShowText(), while lists and
 * combos are left to LiveChoice. The two edits share LiveEdit, which remembers the text it was
 * given along with what the widget made of it. A number turns into text and goes through
 * ShowText(), except in a dial, which takes it as a number.
 */
#include "devicewindow/forms/LiveControl.h"

#include "devicewindow/forms/LiveChoice.h"
#include "model/forms/CtrlRectTracker.h"
#include "model/forms/FormNumbers.h"

#include <platform/widgets/DialGraphPctSmall.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextLayout>

namespace {

// An edit without an object stays open to typing unless its own option forbids it. LiveEdit asks
// once, in its constructor, so the object must be bound to the control before the window is made.
bool IsReadOnlyEdit(const CCtrlRectTracker& control)
{
    const CMibNode& node = control.m_mibNode;
    return control.Has(EditOption::ReadOnly) || (!node.m_oid.isEmpty() && !IsWritable(node.m_access));
}

/// What the two kinds of edit share. `Edit` is QLineEdit or QPlainTextEdit.
template <typename Edit>
class LiveEdit : public LiveControl {
public:
    LiveEdit(const CCtrlRectTracker& control, QWidget* parent)
        : m_edit(MakeWindow<Edit>(parent)), m_readOnly(IsReadOnlyEdit(control))
    {
        m_edit.setGeometry(control.m_rect);
        m_edit.setReadOnly(m_readOnly);

        // A form that polls is frozen all the time, and is there to be read.
        QPalette palette = m_edit.palette();
        palette.setBrush(QPalette::Disabled, QPalette::Text, palette.brush(QPalette::Active, QPalette::Text));
        if (m_readOnly)
            palette.setBrush(QPalette::Base, palette.window());
        m_edit.setPalette(palette);
    }

    void ShowText(const QString& text) override
    {
        // Reading the text back right after writing it is what lets Input() recognise an untouched
        // edit. A QPlainTextEdit given "a\r\nb" holds "a\nb"; as long as it still does, Input()
        // returns the text with "\r\n".
        Put(text);
        m_shown = text;
        m_shownAs = Get();
    }

    /// An edit does not keep every character, so an untouched one gives back exactly what it was given.
    std::optional<QString> Input() const override { return Get() == m_shownAs ? m_shown : Get(); }

    void SetFrozen(bool frozen) override
    {
        // The two cases must stay apart: setReadOnly(false) on thawing would open a read-only edit
        // to the user.
        if (m_readOnly)
            m_edit.setEnabled(!frozen);
        else
            m_edit.setReadOnly(frozen);
    }

protected:
    virtual void Put(const QString& text) = 0;
    virtual QString Get() const = 0;

    Edit& m_edit;

private:
    bool m_readOnly;
    QString m_shown;
    QString m_shownAs;
};

class LiveLineEdit : public LiveEdit<QLineEdit> {
public:
    LiveLineEdit(const CCtrlRectTracker& control, QWidget* parent) : LiveEdit(control, parent)
    {
        // Restrains typing only; ShowText() can still put other characters in.
        if (control.Has(EditOption::Number))
            m_edit.setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), &m_edit));
        if (control.Has(EditOption::AlignRight))
            m_edit.setAlignment(Qt::AlignRight);
    }

private:
    void Put(const QString& text) override
    {
        m_edit.setText(text);
        // Otherwise the end of a long text would show instead of its beginning.
        m_edit.setCursorPosition(0);
    }

    QString Get() const override { return m_edit.text(); }
};

class LiveTextEdit : public LiveEdit<QPlainTextEdit> {
public:
    LiveTextEdit(const CCtrlRectTracker& control, QWidget* parent) : LiveEdit(control, parent)
    {
        m_edit.setTabChangesFocus(true);
        m_edit.setLineWrapMode(control.Has(EditOption::Multiline) ? QPlainTextEdit::WidgetWidth
                                                                  : QPlainTextEdit::NoWrap);
        m_edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_edit.setVerticalScrollBarPolicy(control.Has(EditOption::ScrollBar) ? Qt::ScrollBarAlwaysOn
                                                                             : Qt::ScrollBarAlwaysOff);
    }

private:
    void Put(const QString& text) override { m_edit.setPlainText(text); }
    QString Get() const override { return m_edit.toPlainText(); }
};

class LiveButton : public LiveControl {
public:
    LiveButton(const CCtrlRectTracker& control, QWidget* parent)
        : m_button(MakeWindow<QPushButton>(parent)), m_multiline(control.Has(ButtonOption::Multiline))
    {
        m_button.setGeometry(control.m_rect);
        m_button.setAutoDefault(false);
        QObject::connect(&m_button, &QPushButton::clicked, &m_button, [this] { activated(); });
    }

    void ShowText(const QString& text) override
    {
        // A button without the multiline option gets a single line: "Set\nall" becomes "Set all".
        QStringList lines;
        for (const QString& paragraph : text.split('\n'))
            lines << (m_multiline ? Wrap(paragraph) : QStringList{paragraph});
        m_button.setText(lines.join(m_multiline ? '\n' : ' '));
    }

private:
    QStringList Wrap(const QString& paragraph) const
    {
        constexpr int Padding = 8;
        QStringList lines;
        // QPushButton does not wrap text itself, so it is measured in the button's font at its
        // present width; the geometry must therefore be set first. An empty paragraph still yields
        // one empty line, which keeps blank lines.
        QTextLayout layout(paragraph, m_button.font());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(m_button.width() - Padding);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        return lines;
    }

    QPushButton& m_button;
    bool m_multiline;
};

class LiveDial : public LiveControl {
public:
    LiveDial(const CCtrlRectTracker& control, QWidget* parent)
        : m_hasGraph(control.Has(DialOption::Graph)),
          m_dial(m_hasGraph ? MakeWindow<CDialGraphPctSmall>(Qt::black, Qt::cyan, parent)
                            : MakeWindow<CDialPctSmall>(Qt::cyan, parent))
    {
        const QSize size(CDialPctSmall::Side, m_hasGraph ? control.m_rect.height() : CDialPctSmall::Side);
        m_dial.setGeometry({control.m_rect.topLeft(), size});
    }

    void ShowText(const QString& text) override { ShowInteger(LeadingInteger(text)); }

    void ShowNumber(double value) override
    {
        // The graph takes whole numbers. The plain dial gets a tenth of the value with its
        // fraction: 455 becomes position 45.5.
        if (m_hasGraph)
            ShowInteger(TruncateToInteger(value));
        else
            m_dial.SetPosition(value / 10);
    }

private:
    // Clamping comes before the cast, so 3000000000 is passed on as 2147483647 instead of wrapping
    // to a negative number.
    void ShowInteger(qint64 value) { m_dial.SetData(static_cast<int>(std::clamp<qint64>(value, INT_MIN, INT_MAX))); }

    // Must stay ahead of m_dial, whose initialiser reads it; members are initialised in the order
    // of declaration.
    bool m_hasGraph;
    CDialPctSmall& m_dial;
};

template <typename Live>
std::unique_ptr<LiveControl> MakeWithCaption(const CCtrlRectTracker& control, QWidget* parent)
{
    // ShowText() has to wait until the object is complete, as LiveEdit's version calls Put() and
    // Get(), which are still pure virtual while its constructor runs.
    auto live = std::make_unique<Live>(control, parent);
    live->ShowText(control.m_caption);
    return live;
}

} // namespace

std::unique_ptr<LiveControl> LiveControl::Create(const CCtrlRectTracker& control, QWidget* parent)
{
    switch (control.m_kind) {
    case ControlKind::Edit:
        // QLineEdit has a single line, so a caption with a line break gets the text edit even
        // without these options.
        if (control.Has(EditOption::Multiline | EditOption::ScrollBar) || control.m_caption.contains("\r\n"))
            return MakeWithCaption<LiveTextEdit>(control, parent);
        return MakeWithCaption<LiveLineEdit>(control, parent);
    case ControlKind::List:
    case ControlKind::Combo:
        return LiveChoice::Create(control, parent);
    case ControlKind::Button:
        return MakeWithCaption<LiveButton>(control, parent);
    case ControlKind::Dial:
        return std::make_unique<LiveDial>(control, parent);
    default:
        return nullptr;
    }
}

void LiveControl::ShowNumber(double value)
{
    ShowText(FormatDecimal(value));
}
