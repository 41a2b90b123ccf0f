#include "editor/forms/pages/EditRangesDlg.h"

#include "ui_EditRangesDlg.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/system/Prompts.h>

#include <QFileInfo>
#include <QScopedValueRollback>

using Kind = CRange::Kind;

CEditRangesDlg::CEditRangesDlg(const CRangeList& ranges, Mode mode, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::EditRangesDlg>()), m_ranges(ranges), m_mode(mode)
{
    m_ui->setupUi(this);
    if (mode == Mode::ValuesOnly) {
        setWindowTitle("Edit Available Values");
        m_ui->fields->setRowVisible(m_ui->bitmapRow, false);
        m_ui->preview->hide();
    }
    if (m_ranges.empty())
        m_ranges.AddDefault({});

    connect(m_ui->ranges, &QListWidget::currentRowChanged, this, &CEditRangesDlg::ShowSelected);
    for (QLineEdit* edit : {m_ui->value, m_ui->from, m_ui->to, m_ui->bitmap, m_ui->comment})
        connect(edit, &QLineEdit::textChanged, this, &CEditRangesDlg::StoreSelected);
    connect(m_ui->valueMode, &QRadioButton::toggled, this, &CEditRangesDlg::StoreSelected);
    connect(m_ui->bitmap, &QLineEdit::textChanged, m_ui->preview, &BitmapPreview::ShowBitmap);
    connect(m_ui->add, &QPushButton::clicked, this, &CEditRangesDlg::Add);
    connect(m_ui->remove, &QPushButton::clicked, this, &CEditRangesDlg::Remove);
    connect(m_ui->browse, &QToolButton::clicked, this, &CEditRangesDlg::BrowseForBitmap);
    BitmapPreview::ListRanges(*m_ui->ranges, m_ranges);
}

CEditRangesDlg::~CEditRangesDlg() = default;

CRange* CEditRangesDlg::Selected()
{
    const int row = m_ui->ranges->currentRow();
    return row >= 0 && row < std::ssize(m_ranges) ? &m_ranges[row] : nullptr;
}

void CEditRangesDlg::ShowSelected()
{
    const QScopedValueRollback filling(m_filling, true);
    const CRange range = Selected() ? *Selected() : CRange(Kind::Value, {}, {}, {});
    const bool isInterval = range.m_kind != Kind::Value && range.m_kind != Kind::Default;
    (isInterval ? m_ui->rangeMode : m_ui->valueMode)->setChecked(true);
    m_ui->value->setText(range.m_kind == Kind::Default ? CRange::UndefinedValueText
                         : isInterval                  ? QString()
                                                       : range.m_lowText);
    m_ui->from->setText(isInterval ? range.m_lowText : QString());
    m_ui->to->setText(isInterval ? range.m_highText : QString());
    m_ui->bitmap->setText(range.m_bitmapFile);
    m_ui->comment->setText(range.m_comment);
    EnableFields();
}

void CEditRangesDlg::StoreSelected()
{
    CRange* range = Selected();
    if (m_filling || !range)
        return;
    range->m_comment = m_ui->comment->text();
    range->m_bitmapFile = m_ui->bitmap->text();
    if (range->m_kind != Kind::Default) {
        const bool isValue = m_ui->valueMode->isChecked();
        range->m_kind = isValue ? Kind::Value : Kind::Interval;
        range->m_lowText = (isValue ? m_ui->value : m_ui->from)->text();
        range->m_highText = isValue ? QString() : m_ui->to->text();
        range->ParseBounds();
    }
    m_ui->ranges->currentItem()->setText(range->Format());
    EnableFields();
}

void CEditRangesDlg::EnableFields()
{
    const bool isEditable = Selected() && Selected()->m_kind != Kind::Default;
    const bool mayBeInterval = isEditable && m_mode != Mode::ValuesOnly;
    m_ui->remove->setEnabled(isEditable);
    m_ui->value->setEnabled(isEditable && m_ui->valueMode->isChecked());
    m_ui->rangeMode->setEnabled(mayBeInterval);
    m_ui->from->setEnabled(mayBeInterval && m_ui->rangeMode->isChecked());
    m_ui->to->setEnabled(m_ui->from->isEnabled());
}

void CEditRangesDlg::Add()
{
    m_ranges.emplace_back(Kind::Value, QString(), QString(), QString());
    m_ui->ranges->addItem(QString());
    m_ui->ranges->setCurrentRow(m_ui->ranges->count() - 1);
    m_ui->valueMode->setFocus();
}

void CEditRangesDlg::Remove()
{
    const int row = m_ui->ranges->currentRow();
    m_ranges.erase(m_ranges.begin() + row);
    BitmapPreview::ListRanges(*m_ui->ranges, m_ranges);
    m_ui->ranges->setCurrentRow(std::max(row - 1, 0));
}

void CEditRangesDlg::BrowseForBitmap()
{
    const QString path = Prompts::OpenFile(this, "Select Bitmap File", ZuCWinApp::GetBitmapPath(),
                                           "Bitmap Files(*.bmp;*.dib) (*.bmp *.dib);;All Files (*)");
    if (!path.isEmpty())
        m_ui->bitmap->setText(QFileInfo(path).fileName());
}
