#include "devicewindow/forms/FormCanvas.h"

#include "core/Reversed.h"
#include "devicewindow/forms/ControlPainter.h"
#include "devicewindow/forms/EnumBmp2Page.h"
#include "devicewindow/forms/LiveControl.h"
#include "devicewindow/forms/LiveValues.h"
#include "ui/LogFont.h"

#include <zusnmp/NodeDialogs.h>

#include <QApplication>
#include <QContextMenuEvent>

QScrollArea* MakeFormScrollArea(QWidget* form)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(form);
    return area;
}

FormCanvas::FormCanvas(QWidget* parent) : QWidget(parent)
{
    setFont(CreateDefaultDialogFont().ToFont());
}

FormCanvas::~FormCanvas() = default;

void FormCanvas::CreateControls()
{
    DestroyControls();
    for (const auto& control : m_controls)
        CreateControl(*control);
    InitEnumBitmaps();
    setMinimumSize(m_controls.GetExtent());
}

void FormCanvas::CreateControl(CCtrlRectTracker& control)
{
    if (control.m_kind == ControlKind::Picture && !control.m_strings.isEmpty())
        control.m_caption = control.m_strings.first();

    std::unique_ptr<LiveControl> live = LiveControl::Create(control, this);
    if (!live)
        return;
    live->activated = [this, &control] { OnActivated(control); };
    QWidget& window = live->Window();
    window.setObjectName(control.m_kind == ControlKind::Button ? control.m_caption : control.m_valueName);
    window.setAccessibleName(window.objectName());
    window.setVisible(!(control.IsChoice() && control.Has(ListOption::Hidden)));
    control.m_rect = window.geometry();
    control.m_live = m_live.emplace_back(std::move(live)).get();
}

void FormCanvas::DestroyControls()
{
    for (const auto& control : m_controls)
        control->m_live = nullptr;
    m_live.clear();
}

void FormCanvas::InitEnumBitmaps()
{
    for (const auto& control : m_controls) {
        const CRange* fallback = control->m_ranges.FindDefault();
        if (control->m_kind == ControlKind::EnumBitmap && fallback)
            control->m_caption = fallback->m_bitmapFile;
    }
    update();
}

void FormCanvas::EnableSetButton(bool enable)
{
    for (const auto& live : m_live)
        live->SetFrozen(!enable);
}

void FormCanvas::OnActivated(const CCtrlRectTracker& control)
{
    if (control.m_kind == ControlKind::Button) {
        emit ButtonClicked(control);
    } else {
        ShowTableRow(control);
        update();
    }
}

bool FormCanvas::event(QEvent* event)
{
    // F1 on a control explains its object, and takes precedence over the window's help.
    const auto* key = dynamic_cast<QKeyEvent*>(event);
    CCtrlRectTracker* control = key && key->key() == Qt::Key_F1 ? FocusedObjectControl() : nullptr;
    if (!control)
        return QWidget::event(event);
    event->accept();
    if (event->type() == QEvent::KeyPress)
        OnMyHelp(*control);
    return true;
}

CCtrlRectTracker* FormCanvas::FocusedObjectControl() const
{
    const auto found = std::ranges::find_if(m_controls, [this](const auto& control) {
        const auto* live = dynamic_cast<const LiveControl*>(control->m_live);
        return live && live->Window().isAncestorOf(focusWidget());
    });
    return found == m_controls.end() || (*found)->m_mibNode.m_oid.isEmpty() ? nullptr : found->get();
}

void FormCanvas::OnMyHelp(CCtrlRectTracker& control)
{
    DoPropertiesDialog_MibNode(this, control.m_mibNode, {.oid = control.m_mibNode.m_oid, .absoluteMode = true});
}

void FormCanvas::paintEvent(QPaintEvent*)
{
    ControlPainter(*this).DrawRunning(m_controls);
}

void FormCanvas::contextMenuEvent(QContextMenuEvent* event)
{
    for (const auto& control : Reversed(m_controls)) {
        if (control->m_kind == ControlKind::EnumBitmap && control->m_rect.contains(event->pos())) {
            PropertySheet sheet("Control Properties", this);
            sheet.AddPage<CEnumBmp2Page>(*control);
            sheet.exec();
            return;
        }
    }
    event->ignore();
}
