/*
 * Makes the window of a list or combo on a running form and keeps it filled. Create() picks a
 * drop-down combo or a list, which gets an edit on top when it stands for a combo, then fills in
 * the lines and last the caption. Lines carry their place in SetLines() as item data, and Select()
 * and SelectedPosition() work through that number, whatever sorting does. Text that matches no
 * line is shown too, and Input() gives it back until a line is chosen.
 */
#include "devicewindow/forms/LiveChoice.h"

#include "model/forms/CtrlRectTracker.h"
#include "model/forms/FormNumbers.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

/// One more than the position, so that a line without it reads as -1.
constexpr int OrdinalRole = Qt::UserRole;

// Whole lines are compared, without regard to case: "UP" finds "up".
constexpr Qt::MatchFlags ExactLine = Qt::MatchFixedString;

/// A list; with an edit above it, a combo of the simple style.
class LiveList : public LiveChoice {
public:
    LiveList(const CCtrlRectTracker& control, QWidget* parent)
    {
        auto* layout = new QVBoxLayout(&MakeWindow<QWidget>(parent));
        layout->setContentsMargins({});
        layout->setSpacing(0);
        if (control.m_kind == ControlKind::Combo) {
            m_edit = new QLineEdit(control.m_caption);
            layout->addWidget(m_edit);
            QObject::connect(m_list, &QListWidget::itemSelectionChanged, m_edit, [list = m_list, edit = m_edit] {
                for (const QListWidgetItem* selected : list->selectedItems())
                    edit->setText(selected->text());
            });
        }
        layout->addWidget(m_list);
        m_list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_list->setSortingEnabled(control.Has(ListOption::Sort));
        // Unlike QComboBox::activated, this signal also fires when code moves the current row, as
        // Select() and ShowText() do.
        m_connection = QObject::connect(m_list, &QListWidget::currentRowChanged, m_list, [this] { activated(); });

        QRect rect = control.m_rect;
        if (control.Has(ListOption::WholeLines))
            rect.setHeight(HeightOfWholeLines(rect.height()));
        Window().setGeometry(rect);
    }

    // The window outlives this class's part, as the base class destroys it. Cutting the connection
    // first keeps a row change during that teardown from reaching a half-destroyed object.
    ~LiveList() override { QObject::disconnect(m_connection); }

    void ShowText(const QString& text) override
    {
        const QList<QListWidgetItem*> found = m_list->findItems(text, ExactLine);
        // Without a match the pointer is null and no line stays selected; Input() then falls back
        // on m_shown.
        m_list->setCurrentItem(found.value(0));
        if (m_edit)
            m_edit->setText(text);
        else if (found.isEmpty())
            m_list->addItem(text);
        m_shown = text;
    }

    std::optional<QString> Input() const override
    {
        if (m_edit)
            return m_edit->text();
        // A new value is listed without being selected.
        const QList<QListWidgetItem*> selected = m_list->selectedItems();
        return selected.isEmpty() ? m_shown : selected.first()->text();
    }

    void SetLines(const QStringList& lines) override
    {
        m_list->clear();
        for (int position = 0; position < lines.size(); ++position) {
            auto* item = new QListWidgetItem(lines[position]);
            // With "b" and "a" in a sorted list, "a" moves to the top but keeps ordinal 2, so it
            // is still position 1.
            item->setData(OrdinalRole, position + 1);
            m_list->addItem(item);
        }
    }

    void Select(int position) override
    {
        for (int line = 0; line < m_list->count(); ++line) {
            if (m_list->item(line)->data(OrdinalRole) == position + 1)
                m_list->setCurrentRow(line);
        }
    }

    int SelectedPosition() const override { return m_list->currentIndex().data(OrdinalRole).toInt() - 1; }

private:
    int HeightOfWholeLines(int height)
    {
        // The sample puts itself into the still empty list so that row 0 can be measured, and
        // leaves it on going out of scope.
        const QListWidgetItem sample("0", m_list);
        const int line = m_list->sizeHintForRow(0);
        const int rest = 2 * m_list->frameWidth() + (m_edit ? m_edit->sizeHint().height() : 0);
        // Rounds down to whole lines, but to no less than one. A height of 90 with a rest of 4 and
        // lines of 16 gives 4 + 5 * 16 = 84; a height of 10 gives 20.
        return rest + std::max(1, (height - rest) / line) * line;
    }

    QListWidget* m_list = new QListWidget;
    QLineEdit* m_edit = nullptr;
    QMetaObject::Connection m_connection;
    std::optional<QString> m_shown;
};

class LiveDropDown : public LiveChoice {
public:
    LiveDropDown(const CCtrlRectTracker& control, QWidget* parent)
        : m_combo(MakeWindow<QComboBox>(parent)), m_sorted(control.Has(ListOption::Sort))
    {
        constexpr int DroppedLines = 5;
        m_combo.setEditable(control.Has(ListOption::DropDown));
        m_combo.setInsertPolicy(QComboBox::NoInsert);
        m_combo.setMaxVisibleItems(DroppedLines);
        // The rest of the control's rectangle stands for the list, which drops down only when it is wanted.
        m_combo.setGeometry(control.m_rect);
        m_combo.resize(m_combo.width(), std::min(m_combo.height(), m_combo.sizeHint().height()));
        QObject::connect(&m_combo, &QComboBox::activated, &m_combo, [this] { activated(); });
    }

    void ShowText(const QString& text) override
    {
        // An unlisted text makes the index -1. The edit is written after that, as a change of
        // index overwrites it; a combo without an edit shows the text as its placeholder, where
        // Input() finds it.
        m_combo.setCurrentIndex(m_combo.findText(text, ExactLine));
        if (m_combo.isEditable())
            m_combo.setEditText(text);
        else
            m_combo.setPlaceholderText(text);
    }

    std::optional<QString> Input() const override
    {
        return m_combo.isEditable() || m_combo.currentIndex() >= 0 ? m_combo.currentText() : m_combo.placeholderText();
    }

    void SetLines(const QStringList& lines) override
    {
        m_combo.clear();
        m_combo.setPlaceholderText({});
        // addItem() stores its data under Qt::UserRole, the same role as OrdinalRole, so the
        // ordinals move with their lines in the sort below.
        for (int position = 0; position < lines.size(); ++position)
            m_combo.addItem(lines[position], position + 1);
        if (m_sorted)
            m_combo.model()->sort(0);
    }

    // findData() gives -1 for a position that no line has, which deselects, whereas LiveList keeps
    // its selection.
    void Select(int position) override { m_combo.setCurrentIndex(m_combo.findData(position + 1, OrdinalRole)); }

    int SelectedPosition() const override { return m_combo.currentData(OrdinalRole).toInt() - 1; }

private:
    QComboBox& m_combo;
    bool m_sorted;
};

/// The labels of the object's values; without any, the values of the control's own list.
QStringList ChoicesOf(const CCtrlRectTracker& control)
{
    QStringList choices;
    for (const CMibEnum& value : control.m_mibNode.m_enums)
        choices << value.m_label;
    // Labels of the object take precedence over the control's ranges, but only a combo lists them;
    // a list gets no lines here.
    if (!choices.isEmpty())
        return control.m_kind == ControlKind::Combo ? choices : QStringList();
    for (const CRange& range : control.m_ranges) {
        if (range.m_kind == CRange::Kind::Value)
            choices << range.m_lowText;
    }
    return choices;
}

} // namespace

std::unique_ptr<LiveChoice> LiveChoice::Create(const CCtrlRectTracker& control, QWidget* parent)
{
    const bool isCombo = control.m_kind == ControlKind::Combo;
    std::unique_ptr<LiveChoice> choice;
    if (isCombo && control.Has(ListOption::DropDown | ListOption::DropDownList))
        choice = std::make_unique<LiveDropDown>(control, parent);
    else
        choice = std::make_unique<LiveList>(control, parent);
    // A row selector gets its lines later, from the rows of its table. Other combos need them
    // before ShowText(), which looks for the caption among them.
    if (!control.IsRowSelector())
        choice->SetLines(ChoicesOf(control));
    if (isCombo)
        choice->ShowText(control.m_caption);
    return choice;
}

void LiveChoice::ShowNumber(double value)
{
    ShowText(QString::number(TruncateToInteger(value)));
}
