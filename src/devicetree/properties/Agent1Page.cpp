/*
 * Shows a device's general settings, checks what was entered and writes it back. OnKillActive
 * tests the name and asks whether the open window may be closed; OnApply tests the address, type
 * and credentials. The settings are written only at the end of OnApply, so a refusal leaves them
 * as they were, and until then they serve as the old values for comparison. A disabled page passes
 * both steps without writing.
 */
#include "devicetree/properties/Agent1Page.h"

#include "core/AddressRules.h"
#include "core/NameRules.h"
#include "mib/devicetypes/DeviceTypeChooser.h"
#include "model/mibfiles/RequestFiles.h"
#include "ui/AgentTreeItems.h"
#include "ui_Agent1Page.h"

#include <platform/snmp/Ipv4.h>
#include <platform/system/Prompts.h>
#include <zusnmp/HelpTopics.h>
#include <zusnmp/PadDoc.h>

#include <QTreeWidget>

namespace {

/// Without folder and extension.
QString ShownDeviceType(const QString& deviceType)
{
    // A type with the base name "router" and the place "ports" is shown as "router/ports", and
    // without a place as "router".
    const QString subtypes = SplitFileAndPlace(deviceType).place;
    return RequestFileBaseName(deviceType) + (subtypes.isEmpty() ? QString() : '/' + subtypes);
}

} // namespace

CAgent1Page::CAgent1Page(AgentSettings& settings, const AgentSheetOptions& options, const QTreeWidgetItem& item)
    : m_ui(std::make_unique<Ui::Agent1Page>()), m_settings(settings), m_item(item),
      m_mustAskBeforeClosing(options.windowOpen)
{
    m_ui->setupUi(this);
    SetHelpTopic(DevicesHelpTopic);
    m_ui->name->setText(settings.m_name);
    m_ui->address->setText(settings.m_address);
    m_ui->deviceType->setText(ShownDeviceType(settings.m_deviceType));
    m_ui->comment->setText(settings.m_comment);
    // A comment longer than the field then shows its beginning, not its end.
    m_ui->comment->setCursorPosition(0);
    m_ui->credentials->SetCredentials(settings.m_snmpVersion, settings.m_community, settings.m_v3);
    m_ui->credentials->AlignWith(*m_ui->fields);
    connect(m_ui->chooseDeviceType, &QToolButton::clicked, this, &CAgent1Page::ChooseDeviceType);

    setEnabled(options.editable);
    // The call is queued so that it runs from the event loop, after the sheet has been shown and
    // has set its own first focus.
    if (options.newDevice)
        QMetaObject::invokeMethod(m_ui->deviceType, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
}

CAgent1Page::~CAgent1Page() = default;

QString CAgent1Page::Name() const
{
    return m_ui->name->text().trimmed();
}

QString CAgent1Page::Address() const
{
    return m_ui->address->text().trimmed();
}

/// The field leaves the type's folder out, which must not get lost when the field was not touched.
QString CAgent1Page::DeviceType() const
{
    const QString text = m_ui->deviceType->text();
    // Text that differs is returned as it stands. Since an untouched field gives the stored type,
    // ConfirmClosing does not take the shortened display for a change.
    return text == ShownDeviceType(m_settings.m_deviceType) ? m_settings.m_deviceType : text;
}

bool CAgent1Page::OnKillActive()
{
    // The name is tested first, so that nobody is asked about closing the window for a name that
    // is then refused.
    return !isEnabled() || (CheckName() && ConfirmClosing());
}

bool CAgent1Page::CheckName()
{
    const QString name = Name();
    if (name.isEmpty())
        return Refuse(*m_ui->name, "Please provide a device name.");
    // A name of exactly MaxNameLength characters is still accepted.
    if (HasForbiddenNameCharacter(name) || name.size() > MaxNameLength)
        return Refuse(*m_ui->name, NameRuleMessage());

    // A top-level item has no parent item; its siblings are the children of the tree's invisible
    // root.
    const QTreeWidgetItem* parent = m_item.parent() ? m_item.parent() : m_item.treeWidget()->invisibleRootItem();
    if (HasChildNamed(*parent, name, &m_item)) {
        return Refuse(*m_ui->name,
                      "The object with the name \"" + name +
                          "\"\nis already present in the same directory.\nPlease choose a different name.");
    }
    return true;
}

bool CAgent1Page::ConfirmClosing()
{
    // Only another address or device type requires the window to close. A new name, comment or new
    // credentials raise no question.
    if (!m_mustAskBeforeClosing || (Address() == m_settings.m_address && DeviceType() == m_settings.m_deviceType))
        return true;
    // A yes clears the flag, so the question does not return while this sheet is open. A no keeps
    // it set and returns false, and the next attempt asks again.
    m_mustAskBeforeClosing =
        !Prompts::Confirm(this, "For the changes to the agent properties to take\neffect, the agent "
                                "window will be closed.\n\nDo you wish to continue?");
    return !m_mustAskBeforeClosing;
}

bool CAgent1Page::OnApply()
{
    if (!isEnabled())
        return true;
    // Tested ahead of the general address check, so that an address with a port gets the message
    // about ports.
    if (HasPort(Address()))
        return Refuse(*m_ui->address, PortRefusal());
    // A host name is looked up when the device is opened; a dotted address must be one.
    if (Address().isEmpty() || (!CPadDoc::IsIpDomainName(Address()) && !ParseAgentAddress(Address())))
        return Refuse(*m_ui->address, "Please provide a valid device IP address.");
    if (DeviceType().isEmpty())
        return Refuse(*m_ui->deviceType, "Please specify a device type.");
    if (!m_ui->credentials->Validate())
        return false;

    // All checks have passed by now. The sheet reads these values only when it is accepted.
    m_settings.m_name = Name();
    m_settings.m_address = Address();
    m_settings.m_deviceType = DeviceType();
    m_settings.m_comment = m_ui->comment->text();
    m_settings.m_snmpVersion = m_ui->credentials->Version();
    m_settings.m_community = m_ui->credentials->Community();
    m_settings.m_v3 = m_ui->credentials->V3Settings();
    return true;
}

bool CAgent1Page::Refuse(QWidget& field, const QString& message)
{
    Prompts::Error(this, message);
    field.setFocus();
    // The result is always false, so that a check can refuse and return in one statement.
    return false;
}

void CAgent1Page::ChooseDeviceType()
{
    const std::optional<QString> chosen = AskForDeviceType(this, m_ui->deviceType->text());
    if (chosen && !chosen->isEmpty())
        m_ui->deviceType->setText(*chosen);
}
