#pragma once

#include <platform/mibmodel/ItemData.h>
#include <zusnmp/ChItPr.h>
#include <zusnmp/ChartSettings.h>

#include <QDateTime>

#include <memory>
#include <optional>
#include <vector>

class CompoundElement;

using ChartItems = std::vector<std::unique_ptr<CChItPr>>;

/// The model of a chart request: its items, its polling and its appearance.
class ZUSNMP_EXPORT CChartProperties : public CItemData, public CSerializable, public ChartSettings {
public:
    static const ArchiveClass Class;

    CChartProperties() = default;

    /// Both copy the title, the settings and the items, but not the log folder. Only the constructor takes over
    /// m_bSaveAsNew.
    CChartProperties(const CChartProperties& other);
    CChartProperties& operator=(const CChartProperties& other);

    /// Compares the settings and the items.
    bool operator==(const CChartProperties& other) const;
    bool ItemsChanged(const CChartProperties& other) const;

    /// Whether values logged for this chart would mean something else for those items.
    bool ItemValuesDifferent(const ChartItems& items) const;

    int ItemCount() const { return static_cast<int>(m_Items.size()); }

    /// Null when there is no such item.
    CChItPr* GetItemProperties(int index) const;

    /// Replaces the items by copies of these.
    void SetColorList(const ChartItems& items);

    void RenameExpressions(const QString& oldName, const QString& newName);

    /// Deletes the items with that source and returns their number.
    int DeleteItems(ChartItemKind kind, const QString& source);

    void ResetAlarmCounters();

    /// The "Chart Properties" stream of a device type. A failed Load() leaves the model as it was.
    bool Save(zuStream& stream) const;
    bool Load(zuStream& stream);

    /// The form in which trending logs hold the model.
    const ArchiveClass& GetArchiveClass() const override { return Class; }
    void Serialize(CArchive& archive) override;

    /// The fields of both stored forms, for a FieldExchange of the record's version.
    template <typename Exchange, typename Chart>
    static void ExchangeFields(Exchange& io, Chart& chart);

    // The readers give null for whatever cannot be read.

    /// The model of a log in the old layout.
    static std::unique_ptr<CChartProperties> GetChartProperties(const CompoundElement& storage);
    static std::unique_ptr<CChartProperties> GetChartProperties(const QString& path);

    /// The model of a daily data file.
    static std::unique_ptr<CChartProperties> GetChartProperties_New(const QString& path);

    /// A plain file that holds one archived model.
    static std::unique_ptr<CChartProperties> LoadChartProperties(const QString& path);

    /// The day of a log in the old layout.
    static std::optional<QDateTime> GetChartDate(const CompoundElement& storage);

    /// Notes in the log folder which items are logged from now on, and removes logs of other items.
    void LogChartProp() const;

    bool m_bSaveAsNew = false; ///< The user asked the last sheet to keep the edited chart under its new title.
    QString m_strTitle;
    QString m_strLogDir; ///< Set by the owner before logging starts.
    ChartItems m_Items;

private:
    void SynchronizeLogs() const;
};
