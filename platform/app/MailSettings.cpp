#include <platform/app/MailSettings.h>
#include <platform/registry/PasswordProtection.h>
#include <platform/registry/RegistryKey.h>
#include <platform/system/Notices.h>

#include <algorithm>
#include <stdexcept>

namespace {

using Security = MailSettings::Security;

RegistryKey Section()
{
    return RegistryKey::Tarvenor("General");
}

Security LoadSecurity(const QString& port)
{
    if (Section().GetInt("SmtpPortType", -1) != -1)
        return static_cast<Security>(std::clamp(Section().GetInt("MailServerSSL"), 0, 2));
    if (port.toInt() == 465)
        return Security::Tls;
    return port.toInt() == 587 ? Security::StartTls : Security::None;
}

} // namespace

MailSettings MailSettings::Load()
{
    const RegistryKey section = Section();
    const QString port = section.GetString("MailPort", "25");
    return {
        .senderAddress = section.GetString("MailSender"),
        .senderName = section.GetString("MailSenderName", "Tarvenor"),
        .server = section.GetString("MailServer"),
        .userName = section.GetString("MailSenderUser"),
        .password = UnprotectPassword(section.GetString("MailSenderPwd")),
        .port = port,
        .authenticate = section.GetInt("MailAuth") != 0,
        .security = LoadSecurity(port),
    };
}

bool MailSettings::Save() const
{
    const RegistryKey section = Section();
    try {
        return section.SetString("MailSenderPwd", ProtectPassword(password)) &&
               section.SetString("MailSender", senderAddress) && section.SetString("MailSenderName", senderName) &&
               section.SetString("MailServer", server) && section.SetString("MailSenderUser", userName) &&
               section.SetString("MailPort", port) && section.SetInt("MailAuth", authenticate) &&
               section.SetInt("MailServerSSL", static_cast<int>(security)) && section.SetInt("SmtpPortType", 0);
    } catch (const std::runtime_error&) {
        return false;
    }
}

void WarnIfMailIsNotConfigured(QWidget* parent)
{
    if (MailSettings::Load().IsComplete())
        return;
    Prompts::Warning(parent, "To be able to send e-mail notifications, you must first configure E-mail Settings. To do "
                             "that,\ngo to the \"Options-Tarvenor General Options\" menu, and choose the "
                             "\"Notifications\" tab.");
}
