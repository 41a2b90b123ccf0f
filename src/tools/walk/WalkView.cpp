#include "tools/walk/WalkView.h"

#include "tools/walk/WalkStatusDlg.h"
#include "ui_WalkView.h"

#include <platform/widgets/Icons.h>

namespace {

constexpr int ImageSize = 16;

// The bar that shows the dialog at work fills in steps. The style's own animation of a bar without end repaints it
// some thirty times a second, which took a sixth of the processor time of a long walk; and a bar paints each step at
// once, apart from the list, which at four steps a second still took 6 per cent. So the bar takes its step with each
// batch of rows that a walk shows, and is painted with it; on its own only after a while without one.
constexpr int ActivitySteps = 8;
constexpr std::chrono::milliseconds QuietStepInterval(1500);

} // namespace

CWalkView::CWalkView() : m_ui(std::make_unique<Ui::WalkView>()), m_dialog(new CWalkStatusDlg(this))
{
    m_ui->setupUi(this);
    m_ui->layout->addWidget(m_dialog, 1);
    setFocusProxy(m_dialog);

    QFont bold;
    bold.setBold(true);
    m_ui->status->setFont(bold);
    m_ui->count->setFont(bold);
    // As high as the status, so that the header keeps its height when they show.
    m_ui->activity->setFixedHeight(fontMetrics().height());
    m_ui->cancel->setFixedHeight(std::max(fontMetrics().height(), ImageSize));
    m_ui->activity->setRange(0, ActivitySteps);
    m_activityTimer.setInterval(QuietStepInterval);
    connect(&m_activityTimer, &QTimer::timeout, this, &CWalkView::StepActivity);

    connect(m_ui->cancel, &QPushButton::clicked, m_dialog, &CWalkStatusDlg::CancelListJob);
    connect(m_dialog, &CWalkStatusDlg::StateChanged, this, &CWalkView::UpdateViewHeader);
    UpdateViewHeader();
}

CWalkView::~CWalkView() = default;

void CWalkView::UpdateViewHeader()
{
    using enum WalkStatusImage;
    const CWalkStatusDlg::StatusImage image = m_dialog->Image();
    const bool ended = image == Failure || image == Success;
    if (ended)
        m_ui->statusImage->setPixmap(LoadIcon(image == Failure ? "error" : "ok").pixmap(ImageSize));
    m_ui->statusImage->setVisible(ended);
    m_ui->activity->setVisible(image == Working);
    const bool rowsCame = m_dialog->RowCount() != std::exchange(m_shownRowCount, m_dialog->RowCount());
    if (image != Working)
        m_activityTimer.stop();
    else if (rowsCame && m_dialog->IsWalking())
        StepActivity();
    else if (!m_activityTimer.isActive())
        m_activityTimer.start();
    m_ui->cancel->setVisible(m_dialog->IsListJobRunning());
    m_ui->status->setText(m_dialog->StatusText());
    m_ui->count->setText(m_dialog->RowCount() > 0 ? QString::number(m_dialog->RowCount()) : "-  -  -");
}

void CWalkView::StepActivity()
{
    m_ui->activity->setValue((m_ui->activity->value() + 1) % (ActivitySteps + 1));
    m_activityTimer.start(); // The next step is due after as long again.
}
