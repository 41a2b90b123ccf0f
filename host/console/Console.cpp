#include "console/Console.h"

#include "console/DeviceTree.h"
#include "console/EventList.h"
#include "console/StockFiles.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/registry/RegistryKey.h>
#include <platform/system/Prompts.h>
#include <zusnmp/Agents.h>
#include <zusnmp/DiscSnmpDevFrm.h>
#include <zusnmp/Preload.h>
#include <zusnmp/Walk.h>

Console::Console()
{
    ZuCWinApp::Get().Attach({&m_window, &m_window.MdiArea(), &m_window.Devices(), &m_mail});
    QObject::connect(&m_mail, &CSmtpManager::Failed, &m_window.Events(), &EventList::AddError);
    QObject::connect(&m_window, &MainWindow::OptionsChanged, [this] { ApplySettings(); });
    m_window.show();

    if (const QString error = Registry::LoadError(); !error.isEmpty()) {
        Prompts::Error(&m_window, "The settings could not be read:\n" + error +
                                      "\n\nTheir file is left as it is, and no change to them will be saved.");
    }
    for (const QString& file : InstallStockFiles())
        m_window.Events().AddError("The stock file \"" + file + "\" could not be copied to the SNMP folder.");

    m_engine.Open();
    CSnmp::m_pSnmpManager = &m_engine;
    ApplySettings();

    RegisterWalkDocTemplate();
    RegisterDiscSnmpDevDocTemplate();
    InitPreloadMic();
    LoadAgents();
    m_window.Devices().ListDevices();
}

Console::~Console()
{
    m_window.DeleteFrames();
    UnLoadAgents();
    ShutdownPreloadMic();
    ZuCWinApp::Get().Detach();
}

void Console::ApplySettings()
{
    m_engine.SetAgentPort(static_cast<quint16>(Settings::AgentPort.Get()));
    m_mail.SetLocalEndEx(MailSettings::Load());
}
