#pragma once

#include <QList>

/// The ids of the requests whose replies are still welcome.
class ExpectedPacketIds {
public:
    static constexpr int Capacity = 63;

    /// The oldest id makes room when the ring is full.
    void AddToExpectedPacketIDs(quint32 id)
    {
        if (m_ids.size() == Capacity)
            m_ids.removeFirst();
        m_ids.append(id);
    }

    bool IsExpectedPacketID(quint32 id) const { return m_ids.contains(id); }
    void ResetExpectedPacketIDs() { m_ids.clear(); }

private:
    QList<quint32> m_ids;
};
