#pragma once

#include <platform/archive/Archive.h>
#include <zusnmp/Export.h>

#include <array>

/// An item of the console's report settings. The module only knows how it is stored.
class ZUSNMP_EXPORT CReportItem : public CSerializable {
public:
    static const ArchiveClass Class;

    const ArchiveClass& GetArchiveClass() const override { return Class; }
    void Serialize(CArchive& archive) override;

    QString m_text;
    std::array<qint32, 4> m_integers{0, 1, 0, 0};
    std::array<double, 2> m_values{};
};
