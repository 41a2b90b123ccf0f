/*
 * Runs a tabbed dialog whose pages are told when they are entered, left and applied, and may
 * refuse the last two. Activate makes a page the active one and records it as shown. A change of
 * tab first asks the active page for leave, while OK and Apply both go through Apply, which then
 * applies the pages shown so far. Until the first showing there is no active page, and tabs change
 * without questions.
 */
#include <platform/widgets/PropertySheet.h>

#include <platform/system/Prompts.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

void PropertyPage::SetModified()
{
    // Does nothing while the page is not inside a sheet.
    if (auto* sheet = dynamic_cast<PropertySheet*>(window()))
        sheet->EnableApplyButton(true);
}

PropertySheet::PropertySheet(const QString& title, QWidget* parent)
    : QDialog(parent), m_tabs(new QTabWidget),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setWindowTitle(title);
    m_tabs->setObjectName("tabs");
    m_tabs->setUsesScrollButtons(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);

    connect(m_tabs, &QTabWidget::currentChanged, this, &PropertySheet::OnTabChanged);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &PropertySheet::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &PropertySheet::reject);
    connect(m_buttons, &QDialogButtonBox::helpRequested, this, &PropertySheet::ShowHelp);
    new QShortcut(QKeySequence::HelpContents, this, this, [this] { ShowHelp(); });
}

void PropertySheet::AdoptPage(PropertyPage* page)
{
    m_tabs->addTab(page, page->windowTitle());
    // The Help button appears with the first page that has a topic other than 0.
    if (page->HelpTopic() != 0 && !m_buttons->button(QDialogButtonBox::Help))
        m_buttons->addButton(QDialogButtonBox::Help);
    PutButtonsBehind(*page);
}

/// A page joins the focus chain behind the buttons, which Tab must reach after its fields.
void PropertySheet::PutButtonsBehind(const QWidget& page)
{
    QWidget* previous = nullptr;
    // Follows the focus chain until it leaves the page, so previous ends up as the last field that
    // accepts focus.
    for (QWidget* next = page.nextInFocusChain(); page.isAncestorOf(next); next = next->nextInFocusChain()) {
        if (next->focusPolicy() != Qt::NoFocus)
            previous = next;
    }
    if (!previous)
        return;
    for (QAbstractButton* button : m_buttons->buttons()) {
        setTabOrder(previous, button);
        previous = button;
    }
}

void PropertySheet::SetActivePage(PropertyPage* page)
{
    m_tabs->setCurrentWidget(page);
}

void PropertySheet::ShowApplyButton()
{
    QPushButton* apply = m_buttons->addButton(QDialogButtonBox::Apply);
    apply->setEnabled(false);
    connect(apply, &QPushButton::clicked, this, &PropertySheet::Apply);
}

void PropertySheet::EnableApplyButton(bool enabled)
{
    // Sheets without an Apply button are left as they are.
    if (QPushButton* apply = m_buttons->button(QDialogButtonBox::Apply))
        apply->setEnabled(enabled);
}

void PropertySheet::accept()
{
    if (Apply())
        QDialog::accept();
}

void PropertySheet::showEvent(QShowEvent* event)
{
    // Waits for the first showing because pages are added after construction; SetActivePage can
    // choose the first page before that.
    if (!m_active && m_tabs->count() > 0)
        Activate(PageAt(m_tabs->currentIndex()));
    QDialog::showEvent(event);
}

PropertyPage* PropertySheet::PageAt(int index) const
{
    // The cast relies on AdoptPage being what fills the tabs. An index without a tab gives null.
    return static_cast<PropertyPage*>(m_tabs->widget(index));
}

void PropertySheet::OnTabChanged(int index)
{
    PropertyPage* wanted = PageAt(index);
    if (!m_active || !wanted || wanted == m_active)
        return;
    // Back to the page that is being left, so that a refusal points at its field.
    const QSignalBlocker blocker(m_tabs);
    m_tabs->setCurrentWidget(m_active);
    // The blocker is still in force here, so the change of tab inside Activate does not come back
    // to this method.
    if (m_active->OnKillActive())
        Activate(wanted);
}

void PropertySheet::Activate(PropertyPage* page)
{
    // Set before the tab changes, so that OnTabChanged finds the wanted page already active and
    // does not ask it for leave.
    m_active = page;
    m_tabs->setCurrentWidget(page);
    if (!m_shown.contains(page))
        m_shown << page;
    page->OnSetActive();
}

void PropertySheet::ShowHelp() const
{
    Prompts::Help(m_active ? m_active->HelpTopic() : 0);
}

bool PropertySheet::Apply()
{
    if (m_active && !m_active->OnKillActive())
        return false;
    for (int index = 0; index < m_tabs->count(); ++index) {
        PropertyPage* page = PageAt(index);
        // Pages never shown are skipped. If the second of two shown pages refuses, the first has
        // already been applied and stays so.
        if (m_shown.contains(page) && !page->OnApply()) {
            // The active page agreed to be left at the top of this method, so it is not asked
            // again.
            if (page != m_active)
                Activate(page);
            return false;
        }
    }
    EnableApplyButton(false);
    return true;
}
