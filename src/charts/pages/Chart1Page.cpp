/*
 * Edits a working copy of a chart's settings, with one set of appearance controls shared by all
 * chart types. The controls are read back into m_settings when the type changes and when
 * OnKillActive() accepts the page; other changes only update what is enabled and mark the page
 * modified. OnApply() reads no controls, so OnKillActive() has to succeed first for the latest
 * entries to reach the chart view. The check marks of the separate items page are shown or hidden
 * from here.
 */
#include "charts/pages/Chart1Page.h"

#include "charts/pages/ChartItemsPage.h"
#include "charts/pages/ChartPropertiesEditing.h"
#include "charts/pages/NumberField.h"
#include "charts/pages/SaveChartAsDlg.h"
#include "charts/pages/WzPropPage.h"
#include "charts/window/ChartTypes.h"
#include "core/NameRules.h"
#include "ui_Chart1Page.h"

#include <platform/system/Prompts.h>

#include <QCoreApplication>

#include <array>

namespace {

using Choices = std::array<QRadioButton*, 3>;

Choices ShowItemsChoices(const Ui::Chart1Page& ui)
{
    // The order is the numeric order of ShowItems, because Choose() and Chosen() turn a position
    // into an enum value and back.
    return {ui.allItems, ui.largestItems, ui.checkedItems};
}

Choices ScalingChoices(const Ui::Chart1Page& ui)
{
    // As above, the positions stand for the values of YScaling, so reordering them would change
    // what is stored.
    return {ui.scaleVisible, ui.scaleAll, ui.scaleFixed};
}

template <typename Enum>
void Choose(const Choices& choices, Enum value)
{
    const auto index = static_cast<std::size_t>(value);
    // A value outside the three choices, such as 7 from damaged settings, selects the first
    // button. A negative one becomes a huge index in the cast and ends up there too.
    choices[index < choices.size() ? index : 0]->setChecked(true);
}

template <typename Enum>
Enum Chosen(const Choices& choices)
{
    // The distance from the start is the enum value: with the second button checked, the result is
    // the value 1.
    return static_cast<Enum>(std::ranges::find_if(choices, &QRadioButton::isChecked) - choices.begin());
}

void ShowField(QLabel& label, bool shown)
{
    label.setVisible(shown);
    // Each label passed here needs a buddy set in the form, since the pointer is used without a
    // test.
    label.buddy()->setVisible(shown);
}

/// With every type's appearance within its ranges.
ChartSettings Repaired(ChartSettings settings)
{
    // The loop below overwrites the chart type, so it is remembered first.
    const auto type = static_cast<unsigned>(settings.m_nChartType);
    for (int other = 0; other < ChartTypeCount; ++other) {
        settings.m_nChartType = static_cast<ChartType>(other);
        // Appearance() and SetAppearance() work on the current type, so each type in turn is made
        // current and its values written back through the setter.
        settings.SetAppearance(settings.Appearance());
    }
    // The type goes through the ChartTypeOf() table, so the settings end up with a type taken from
    // an entry there.
    settings.m_nChartType = ChartTypeOf(static_cast<ChartType>(type)).type;
    return settings;
}

} // namespace

CChart1Page::CChart1Page(const CChartProperties& chart, CChartItemsPage& itemsPage)
    : m_ui(std::make_unique<Ui::Chart1Page>()), m_itemsPage(itemsPage), m_settings(Repaired(chart)),
      m_strTitle(chart.m_strTitle)
{
    m_ui->setupUi(this);
    for (const ChartTypeInfo& type : ChartTypes)
        m_ui->chartType->addItem(type.sheetName);
    SetHelpTopic(ChartsHelpTopic);
    ShowSettings();
    UpdateTypeControls();
    // Connected last, so that filling the controls neither marks the page modified nor runs
    // OnTypeChanged() on half-filled controls.
    WatchControls();
}

CChart1Page::~CChart1Page() = default;

const ChartItems& CChart1Page::Items() const
{
    return m_itemsPage.Items();
}

void CChart1Page::AllowNewTitle(QStringList folderNames)
{
    m_otherNames = std::move(folderNames);
    // The chart's present title is no neighbour. With it removed, the user can also return to it
    // after another title has been accepted.
    m_otherNames.removeOne(m_strTitle);
    m_ui->title->setEnabled(true);
}

void CChart1Page::ShowSettings()
{
    m_ui->title->setText(m_strTitle);
    m_ui->pollInterval->setValue(m_settings.m_nPollInterval);
    m_ui->samplesPerPage->setValue(m_settings.m_nSamplesPerPage);
    Choose(ShowItemsChoices(*m_ui), m_settings.m_nShowItems);
    m_ui->pageSize->setValue(m_settings.m_nPageSize);
    m_ui->largestCount->setValue(m_settings.m_nLargestItems);
    Choose(ScalingChoices(*m_ui), m_settings.m_nYScaling);
    ShowNumber(*m_ui->scaleTo, m_settings.m_dScaleTo);
    m_ui->chartType->setCurrentIndex(static_cast<int>(m_settings.m_nChartType));
    m_ui->gradient->setChecked(m_settings.m_bGradient);
}

void CChart1Page::WatchControls()
{
    for (QSpinBox* box : findChildren<QSpinBox*>())
        connect(box, &QSpinBox::valueChanged, this, &CChart1Page::OnControlChanged);
    // A radio button emits clicked for the user's action but not for setChecked(), so choosing one
    // in code does not count as a change.
    for (QRadioButton* choice : findChildren<QRadioButton*>())
        connect(choice, &QRadioButton::clicked, this, &CChart1Page::OnControlChanged);
    connect(m_ui->gradient, &QCheckBox::toggled, this, &CChart1Page::OnControlChanged);
    connect(m_ui->scaleTo, &QLineEdit::textChanged, this, &CChart1Page::OnControlChanged);
    connect(m_ui->transparency, &QComboBox::currentIndexChanged, this, &CChart1Page::OnControlChanged);
    connect(m_ui->chartType, &QComboBox::currentIndexChanged, this, &CChart1Page::OnTypeChanged);
    connect(m_ui->defaults, &QPushButton::clicked, this, &CChart1Page::OnDefaults);
}

// Loads the current type's appearance into the shared controls and shows the fields that type
// uses. Once the controls are watched, each setValue() here can run OnControlChanged(). That is
// harmless to m_settings because the handler does not read the controls, which at that point may
// be a mix of two types.
void CChart1Page::UpdateTypeControls()
{
    using enum ChartType;
    const ChartType type = m_settings.m_nChartType;
    const Chart3DSettings appearance = m_settings.Appearance();
    m_ui->depth->setValue(appearance.nDepth);
    m_ui->angle->setValue(appearance.nAngle);
    m_ui->gap->setValue(appearance.nGap);
    m_ui->transparency->setCurrentIndex(appearance.nTransparency);
    m_ui->lineWidth->setValue(type == Lines3D ? m_settings.m_nLineWidth3D : m_settings.m_nLineWidth2D);

    const unsigned fields = ChartTypeOf(type).fields;
    ShowField(*m_ui->depthLabel, fields & DepthField);
    ShowField(*m_ui->angleLabel, fields & AngleField);
    ShowField(*m_ui->gapLabel, fields & GapField);
    ShowField(*m_ui->lineWidthLabel, fields & LineWidthField);
    ShowField(*m_ui->transparencyLabel, fields & TransparencyField);
    UpdateEnabledControls();
}

void CChart1Page::UpdateEnabledControls()
{
    // A pie has no axes, so samples, item choice and scaling are disabled for it, and the item
    // check marks are hidden even if "checked items" is still selected.
    const bool hasAxes = m_settings.m_nChartType != ChartType::Pie3D;
    m_ui->samplesPerPage->setEnabled(hasAxes);
    m_ui->showItemsGroup->setEnabled(hasAxes);
    m_ui->scalingGroup->setEnabled(hasAxes);
    m_ui->pageSize->setEnabled(m_ui->allItems->isChecked());
    m_ui->largestCount->setEnabled(m_ui->largestItems->isChecked());
    m_itemsPage.SetCheckMode(hasAxes && m_ui->checkedItems->isChecked());
}

/// The appearance goes to the type in m_settings, which the list may just have left.
void CChart1Page::ReadControls()
{
    m_settings.m_nPollInterval = m_ui->pollInterval->value();
    m_settings.m_nSamplesPerPage = m_ui->samplesPerPage->value();
    m_settings.m_nShowItems = Chosen<ShowItems>(ShowItemsChoices(*m_ui));
    m_settings.m_nPageSize = m_ui->pageSize->value();
    m_settings.m_nLargestItems = m_ui->largestCount->value();
    m_settings.m_nYScaling = Chosen<YScaling>(ScalingChoices(*m_ui));
    m_settings.m_bGradient = m_ui->gradient->isChecked();
    // The braces follow the member order of Chart3DSettings, with transparency before the gap; it
    // differs from the order in which UpdateTypeControls() fills the controls.
    m_settings.SetAppearance(
        {m_ui->depth->value(), m_ui->angle->value(), m_ui->transparency->currentIndex(), m_ui->gap->value()});
    (m_settings.m_nChartType == ChartType::Lines3D ? m_settings.m_nLineWidth3D : m_settings.m_nLineWidth2D) =
        m_ui->lineWidth->value();
}

void CChart1Page::OnControlChanged()
{
    UpdateEnabledControls();
    SetModified();
}

void CChart1Page::OnTypeChanged(int type)
{
    // Must run before the type changes. On a switch from Lines3D to Lines2D the line width on
    // screen still belongs in m_nLineWidth3D; read afterwards, it would overwrite m_nLineWidth2D.
    ReadControls();
    m_settings.m_nChartType = static_cast<ChartType>(type);
    UpdateTypeControls();
    SetModified();
}

void CChart1Page::OnDefaults()
{
    const ChartSettings defaults;
    // Resets the current type only; the appearance of the others, and settings such as the poll
    // interval, stay as they are. The line widths are separate members and are reset below for the
    // two line types.
    m_settings.SetAppearance({});
    if (m_settings.m_nChartType == ChartType::Lines2D)
        m_settings.m_nLineWidth2D = defaults.m_nLineWidth2D;
    if (m_settings.m_nChartType == ChartType::Lines3D)
        m_settings.m_nLineWidth3D = defaults.m_nLineWidth3D;
    UpdateTypeControls();
    SetModified();
}

bool CChart1Page::ValidateTitle()
{
    // A title that cannot be edited is not checked, so an existing name that breaks the rules does
    // not block the page.
    if (!m_ui->title->isEnabled())
        return true;
    const QString title = m_ui->title->text();
    if (title.size() > MaxNameLength || HasForbiddenNameCharacter(title))
        Prompts::Error(this, NameRuleMessage());
    else if (title == m_strTitle || CheckChartName(this, title.trimmed(), m_otherNames))
        return true;
    m_ui->title->setFocus();
    return false;
}

bool CChart1Page::OnKillActive()
{
    const std::optional<double> scaleTo = ReadNumber(*m_ui->scaleTo);
    // Both checks come before the first assignment, so a refused page leaves the stored settings
    // and title unchanged.
    if (!scaleTo || !ValidateTitle())
        return false;
    m_settings.m_dScaleTo = *scaleTo;
    m_strTitle = m_ui->title->text();
    ReadControls();
    return true;
}

bool CChart1Page::OnApply()
{
    if (m_pChartView) {
        ChartApplyEvent apply(this);
        // sendEvent() returns after the event has been handled, so the event can live on the
        // stack. It carries this page, from which the receiver can read the settings, title and
        // items.
        QCoreApplication::sendEvent(m_pChartView, &apply);
    }
    return true;
}
