#pragma once

#include <zusnmp/MibTree.h>

#include <QHash>

#include <memory>
#include <optional>

class CAgentNode;
class CompoundElement;

/// A tree for the console, which holds either devices in folders, as a device-tree file does, or the logs of the
/// trending folder.
class ZUSNMP_EXPORT CAgentTree : public CMibTree {
public:
    static constexpr quint32 CurrentFileVersion = 2;

    explicit CAgentTree(QWidget* parent = nullptr);

    using CMibTree::Insert;

    Item* Insert(Item* parent, std::shared_ptr<CAgentNode> device, int position = Last);

    /// Deletes the first top-level item.
    void ClearAgentTree();

    // The device-tree file: a storage for each folder and a stream for each device.

    /// 0 for a file that names none.
    static quint32 GetAgentFileVersion(const CompoundElement& storage);
    static void SetAgentFileVersion(CompoundElement& storage, quint32 version);

    /// False, with an earlier file left as it was, when any folder or device cannot be stored.
    [[nodiscard]] bool SaveAgentsToFile(const QString& path) const;

    /// Inserts the folders and devices of a file, passing over what cannot be read. False when it inserted nothing.
    /// A null storage is a file that could not be read, and the user is told.
    bool LoadAgents(Item* parent, const CompoundElement* storage);

    /// The loaded devices that were to be opened at the start.
    const QList<Item*>& AgentsToOpen() const { return m_agentsToOpen; }

    // The logs. A day or month item holds a CStringObject with the name that it has on disk.

    /// Whether a chart's logs are listed by month, by day or not at all.
    enum class ChartLogs { ByDay, ByMonth, Hidden };
    void SetChartLogs(ChartLogs listing) { m_chartLogs = listing; }

    /// Makes the tree show the logs in a device's folder, unless it does. No folder reads the present one again.
    void LoadLogTree(const QString& deviceFolder);
    void ReloadLogTree();

    /// Inserts the devices that have logs in and below a folder.
    void LoadLoggedAgents(Item* parent, const QString& folder);

private:
    void LoadLevel(Item* parent, const CompoundElement& storage, quint32 fileVersion);
    void LoadAgent(Item* parent, const CompoundElement& stream, quint32 fileVersion);
    bool SaveLevel(const Item* parent, CompoundElement& storage) const;

    Item* InsertLeaf(ItemKind kind, Item* parent, const QString& text, int position = Last);
    void InsertLog(Item* parent, const std::optional<QString>& text, const QString& name);
    void InitLogTree(Item* device, const QString& folder);
    void LoadCharts(Item* parent, const QString& folder);
    void AddChartLogs(Item* chart, const QString& folder);
    void AddChartMonths(Item* chart, const QString& folder);

    ChartLogs m_chartLogs = ChartLogs::ByDay;
    QList<Item*> m_agentsToOpen;
    QHash<quint16, Item*> m_ids;
};
