#include "tools/discovery/DiscSnmpDevTaskManager.h"

#include "core/DiscoverySettings.h"

#include <platform/system/Prompts.h>

#include <system_error>
#include <utility>

CDiscSnmpDevTaskManager::~CDiscSnmpDevTaskManager()
{
    CancelAll();
    WaitForEnd();
}

bool CDiscSnmpDevTaskManager::Start(CIpRangeArray ranges, const CSnmpCredentialsArray& credentials)
{
    WaitForEnd();
    if (!m_engine.Open())
        return false;
    m_engine.SetAgentPort(quint16(Settings::AgentPort.Get()));
    const int workers = DiscoverySettings::PoolSize.Get();

    // Held until all workers are started, so that none of them can take itself for the last.
    std::unique_lock lock(m_lock);
    m_credentials = std::vector<PreparedCredential>(credentials.begin(), credentials.end());
    m_stop = {};
    m_addresses = AddressQueue(std::move(ranges));
    m_progress.Take(); // What the run before left unread.
    m_workers.emplace(workers);
    try {
        for (; m_activeWorkers < workers; ++m_activeWorkers)
            m_workers->Add([this, stop = m_stop.get_token()] { DiscoveryTaskProc(stop); });
    } catch (const std::system_error&) {
        // Fewer workers only take longer.
    }
    const bool started = m_activeWorkers > 0;
    lock.unlock();

    if (!started)
        Prompts::Error(nullptr, "Unable to create the discovery threads.");
    return started;
}

void CDiscSnmpDevTaskManager::WaitForEnd()
{
    m_workers.reset();
    m_engine.CloseSnmpSocket();
}

void CDiscSnmpDevTaskManager::DiscoveryTaskProc(const std::stop_token& stop)
{
    for (auto address = NextAddress(); address && !stop.stop_requested(); address = NextAddress())
        ReportTested(CDiscSnmpDevTask(m_engine, *address).Run(m_credentials, stop));
    ReportWorkerEnded();
}

std::optional<quint32> CDiscSnmpDevTaskManager::NextAddress()
{
    const std::scoped_lock lock(m_lock);
    return m_addresses.Next();
}

void CDiscSnmpDevTaskManager::ReportTested(std::optional<CSnmpDevice> device)
{
    m_progress.Update([&device](Progress& progress) {
        if (device)
            progress.found.push_back(std::move(*device));
        ++progress.tested;
    });
}

void CDiscSnmpDevTaskManager::ReportWorkerEnded()
{
    const std::scoped_lock lock(m_lock);
    if (--m_activeWorkers == 0)
        m_progress.Update([](Progress& progress) { progress.ended = true; });
}
