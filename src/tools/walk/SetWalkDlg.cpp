/*
 * Lets the user change the value of one object and sends it as an SNMP SET through the shared
 * engine. SendSetRequest() checks the input and blocks further sending; the reply or the failure
 * arrives as an event in customEvent(), and either one unblocks the dialog with a final status.
 * The listener hears of a value only when the device answered for the OID that was sent.
 */
#include "tools/walk/SetWalkDlg.h"

#include "mibcompiler/preload/ReceivedValues.h"
#include "model/requests/ReplyTexts.h"
#include "ui_SetWalkDlg.h"

#include <platform/app/Settings.h>
#include <platform/system/Prompts.h>
#include <zusnmp/EventRecord.h>

#include <QPushButton>

CSetWalkDlg::CSetWalkDlg(QWidget* parent, WalkTarget target, const WalkRow& row, Listener listener)
    : QDialog(parent), m_ui(std::make_unique<Ui::SetWalkDlg>()), m_target(std::move(target)), m_type(row.type),
      m_listener(std::move(listener))
{
    m_ui->setupUi(this);
    m_ui->device->setText(m_target.deviceText);
    m_ui->oid->setText(row.oid);
    m_ui->valueType->setText(CSnmp::ValueTypeToString(row.type));
    m_ui->value->setText(row.value);
    m_ui->value->selectAll();
    m_ui->value->setFocus();

    m_setButton = m_ui->buttons->addButton("Set Value", QDialogButtonBox::AcceptRole);
    m_setButton->setDefault(true);
    // Accepting sends instead of closing, so the dialog stays open for another value.
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &CSetWalkDlg::SendSetRequest);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

CSetWalkDlg::~CSetWalkDlg()
{
    // Replies are addressed to this window, so the engine has to forget it before it is gone.
    if (CSnmp::m_pSnmpManager)
        CSnmp::m_pSnmpManager->ForgetNotifyWnd(this);
}

void CSetWalkDlg::customEvent(QEvent* event)
{
    if (const auto* reply = SnmpReplyEvent::From(event))
        ProcessSetReply(reply->payload);
    else if (const auto* timeout = SnmpTimeoutEvent::From(event))
        OnSetTimeout(timeout->payload);
}

void CSetWalkDlg::SendSetRequest()
{
    CSnmp* engine = CSnmp::m_pSnmpManager;
    if (!engine)
        return;
    const std::optional<AsnAny> oid = CSnmp::StringToAsnAny(m_ui->oid->text(), AsnType::ObjectIdentifier);
    if (!oid)
        return Prompts::Error(this, "Wrong syntax! Please specify correct OID.");
    const std::optional<AsnAny> value = CSnmp::StringToAsnAny(m_ui->value->text(), m_type);
    if (!value)
        return Prompts::Error(this, QString("The value is not a valid %1.").arg(CSnmp::ValueTypeToString(m_type)));

    m_sentOid = oid->Oid();
    // Must come before the send: a request that cannot be sent calls OnSetTimeout() at once, and
    // the waiting state would then overwrite the final one.
    SetState("Waiting for response...", true);
    const SNMP_PACKET request = m_target.Request(PduType::Set, engine->AgentPort(), {m_sentOid, *value});
    if (!engine->SendSnmpPacket2(request, Settings::SnmpTimeout.Get(), Settings::SnmpRetries.Get(), this, m_target.v3))
        OnSetTimeout({request.requestId, SnmpFailure::Reason::NotSent});
}

void CSetWalkDlg::ProcessSetReply(const SNMP_PACKET& reply)
{
    const bool refused = reply.errorStatus != SnmpError::NoError;
    // A reply without an error may still hold no binding, and front() below needs one.
    if (refused || reply.bindings.empty()) {
        SetState("Failed!");
        return Prompts::Error(this, refused ? DescribeErrorReply(reply) : "The device answered without an object.");
    }

    const SnmpVarBind& binding = reply.bindings.front();
    const QString oid = CSnmp::OidToString(binding.name);
    const QString value = ReceivedValueText(binding);
    m_ui->oid->setText(oid);
    m_ui->value->setText(value);
    SetState("Done.");
    // An answer for another OID fills the fields too, but it is reported to the user instead of
    // the listener.
    if (binding.name == m_sentOid)
        m_listener(binding);
    else
        Prompts::Message(this, QMessageBox::NoIcon, "Returned OID is different from the initial OID: " + oid,
                         QMessageBox::Ok);
}

void CSetWalkDlg::OnSetTimeout(const SnmpFailure& failure)
{
    const QString text =
        failure.Explain(QString("SNMP WALK: SET request to \"%1\" timed out.").arg(m_target.addressText));
    PostSnmpEvent(SnmpEventSeverity, EventCode::TimedOut, NoAgentId, text);
    SetState("Timed out.");
    Prompts::Message(this, QMessageBox::NoIcon, text, QMessageBox::Ok);
}

// While waiting, the OID and the button are locked, so the dialog has one request out at a time
// and m_sentOid belongs to it. The value stays editable.
void CSetWalkDlg::SetState(const QString& status, bool waiting)
{
    m_ui->status->setText(status);
    m_ui->oid->setEnabled(!waiting);
    m_setButton->setEnabled(!waiting);
}
