#pragma once

#include <platform/archive/Archive.h>

#include <QString>

/// One entry of a control's value list: an interval, a single value, or the default for all other values.
class CRange : public CSerializable {
public:
    enum class Kind : qint32 { Interval = 0, Value = 1, Default = 2 };

    static const ArchiveClass Class;
    static inline const QString UndefinedValueText = " <undefined value>";

    CRange() = default;
    CRange(Kind kind, const QString& lowText, const QString& comment, const QString& bitmapFile);

    /// To be called after a change of either text.
    void ParseBounds();

    /// The default entry covers no value by itself.
    bool Covers(qint64 value) const;
    bool Covers(double value) const;

    QString Format() const;

    [[nodiscard]] bool Load(zuStream& stream);
    void Save(zuStream& stream) const;
    const ArchiveClass& GetArchiveClass() const override { return Class; }
    void Serialize(CArchive& archive) override;

    /// The fields of both stored forms, for a FieldExchange.
    template <typename Exchange, typename Range>
    static void ExchangeFields(Exchange& io, Range& range);

    QString m_comment;
    QString m_bitmapFile; ///< A name in the bitmap folder.
    Kind m_kind = Kind::Interval;
    QString m_lowText; ///< Also the single value.
    QString m_highText;

private:
    qint64 m_low = -1;
    qint64 m_high = -1;
};
