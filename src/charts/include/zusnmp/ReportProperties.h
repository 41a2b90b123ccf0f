#pragma once

#include <zusnmp/ReportItem.h>

using CReportItemArray = std::vector<std::unique_ptr<CReportItem>>;

/// The console's report settings. The module only knows how they are stored, so the fields are named by that.
class ZUSNMP_EXPORT CReportProperties : public CSerializable {
public:
    static const ArchiveClass Class;
    static constexpr quint16 DefaultLaterWord = 60;

    const ArchiveClass& GetArchiveClass() const override { return Class; }
    void Serialize(CArchive& archive) override;

    CReportItemArray m_items;
    std::array<quint16, 3> m_words{5, DefaultLaterWord, DefaultLaterWord};
    std::array<quint32, 3> m_doubleWords{};
    std::array<quint16, 9> m_settings{15, 0, 0, 0, 5, 10, 0, 1, 1};
};
