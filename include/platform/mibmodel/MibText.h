#pragma once

#include <platform/mibmodel/MibTextStore.h>

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class zuStream;

/// A long text of a MIB definition, such as its description. It is held as UTF-8, which for the ASCII of most MIBs
/// takes half the room of a QString, or put aside in a CMibTextStore until it is read. Widgets take it as a QString.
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

    /// Bytes already known to be UTF-8, such as ASCII, are held as they are, without a check.
    static CMibText FromValidUtf8(QByteArray utf8);

    bool IsEmpty() const { return Held() && Held()->isEmpty(); }
    void Clear() { m_text = QByteArray(); }

    /// Empty when a text that was put aside can no longer be read.
    QString ToString() const;
    std::optional<QByteArray> ToUtf8() const;
    /// Hands the UTF-8 to `use` where it lies, without a copy; false, and no call, when a text put aside can no
    /// longer be read.
    bool UseUtf8(const std::function<void(QByteArrayView)>& use) const;

    /// Moves the text into the store and keeps only where it went. A text that the store cannot take stays here.
    void PutAside(const std::shared_ptr<CMibTextStore>& store);

    bool operator==(const CMibText& other) const { return ToUtf8() == other.ToUtf8(); }

private:
    struct Aside {
        QExplicitlySharedDataPointer<const CMibTextStore> store; ///< Lives as long as the texts in it.
        qint64 offset = 0;
        qsizetype size = 0;
    };

    const QByteArray* Held() const { return std::get_if<QByteArray>(&m_text); }

    std::variant<QByteArray, Aside> m_text;
};

/// The form of a QString: its length in bytes (32 bits) and its UTF-8. A text put aside that can no longer be read
/// fails the stream.
zuStream& operator<<(zuStream& stream, const CMibText& text);
zuStream& operator>>(zuStream& stream, CMibText& text);
