/*
 * Edits the label, description and fill of a chart item. A change of fill goes into the item at
 * once and updates the preview, while the texts are taken over only when validatePage() accepts
 * the label. The page works on the caller's item by reference, so the item must outlive it.
 */
#include "charts/pages/ChItem0Page.h"

#include "charts/window/ChartPalette.h"
#include "ui_ChItem0Page.h"

#include <platform/system/Prompts.h>
#include <zusnmp/ChItPr.h>

namespace {

/// A longer text, such as the full label of a MIB object, is not cut merely by being shown.
void ShowLimited(QLineEdit& field, const QString& text)
{
    field.setMaxLength(std::max(field.maxLength(), static_cast<int>(text.size())));
    field.setText(text);
}

} // namespace

CChItem0Page::CChItem0Page(CChItPr& item, QStringList labels, bool isNew)
    : m_ui(std::make_unique<Ui::ChItem0Page>()), m_item(item), m_takenLabels(std::move(labels))
{
    m_ui->setupUi(this);
    setTitle(isNew ? "New Chart Item Properties - General" : "Chart Item Properties - General");
    // An existing item may keep its own label, which would otherwise count as taken.
    if (!isNew)
        m_takenLabels.removeAll(item.m_strLabel);

    ShowLimited(*m_ui->label, item.m_strLabel);
    ShowLimited(*m_ui->description, item.m_strDescription.startsWith("<Your description") ? CChItPr::DefaultDescription
                                                                                          : item.m_strDescription);
    m_ui->label->selectAll();
    // An index beyond the palette wraps round to an entry of the list.
    m_ui->fillColor->setCurrentIndex(item.m_nColor % ChartPaletteSize);
    m_ui->patternColor->setCurrentIndex(item.m_nPatternColor % ChartPaletteSize);
    m_ui->patternStyle->SetHatchMode();
    m_ui->patternStyle->SetHatch(item.m_nHatch);
    StoreFill();
    // Connected only after all three lists are set: StoreFill() reads them together, and an
    // earlier signal would overwrite fields of the item that are not shown yet.
    for (CHatchColorList* list : {m_ui->fillColor, m_ui->patternColor, m_ui->patternStyle})
        connect(list, &QComboBox::currentIndexChanged, this, &CChItem0Page::StoreFill);
}

CChItem0Page::~CChItem0Page() = default;

void CChItem0Page::StoreFill()
{
    m_item.m_nColor = m_ui->fillColor->currentIndex();
    m_item.m_nPatternColor = m_ui->patternColor->currentIndex();
    m_item.m_nHatch = m_ui->patternStyle->Hatch();
    m_ui->preview->SetFill(FillOf(m_item));
}

bool CChItem0Page::validatePage()
{
    if (m_takenLabels.contains(m_ui->label->text())) {
        Prompts::Warning(this, "Please choose a different label!");
        m_ui->label->setFocus();
        return false;
    }
    m_item.m_strLabel = m_ui->label->text();
    m_item.m_strDescription = m_ui->description->text();
    return true;
}
