#pragma once

#include <QByteArray>
#include <QString>

class zuStream;

/// A long text of a MIB definition, such as its description. It is held as UTF-8, which for the ASCII of most MIBs
/// takes half the room of a QString. Widgets take it as a QString.
class CMibText {
public:
    CMibText() = default;

    /// Implicit, so that a text from a widget, a QString field or a literal is assigned as it is.
    CMibText(const QString& text) // NOLINT(google-explicit-constructor)
        : m_text(text.toUtf8())
    {}
    CMibText(const char* text) // NOLINT(google-explicit-constructor)
        : CMibText(QString(text))
    {}

    /// Bytes that are not UTF-8 are taken as a QString takes them.
    static CMibText FromUtf8(QByteArray utf8);

    bool IsEmpty() const { return m_text.isEmpty(); }
    void Clear() { m_text.clear(); }

    QString ToString() const { return QString::fromUtf8(m_text); }
    const QByteArray& ToUtf8() const { return m_text; }

    bool operator==(const CMibText& other) const = default;

private:
    QByteArray m_text;
};

/// The form of a QString: its length in bytes (32 bits) and its UTF-8.
zuStream& operator<<(zuStream& stream, const CMibText& text);
zuStream& operator>>(zuStream& stream, CMibText& text);
