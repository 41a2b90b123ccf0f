/*
 * Keeps text as UTF-8, either in memory or as an offset and size in a store, and hides from
 * readers which of the two applies.
 */
#include <platform/mibmodel/MibText.h>

#include <platform/storage/zuStream.h>

CMibText CMibText::FromUtf8(QByteArray utf8)
{
    // Invalid bytes are replaced by way of QString, so m_text receives valid UTF-8.
    return FromValidUtf8(QByteArrayView(utf8).isValidUtf8() ? std::move(utf8) : QString::fromUtf8(utf8).toUtf8());
}

// Skips the check; the caller vouches for the bytes.
CMibText CMibText::FromValidUtf8(QByteArray utf8)
{
    CMibText text;
    text.m_text = std::move(utf8);
    return text;
}

QString CMibText::ToString() const
{
    // A text that cannot be read becomes empty.
    return QString::fromUtf8(ToUtf8().value_or(QByteArray()));
}

std::optional<QByteArray> CMibText::ToUtf8() const
{
    if (const QByteArray* held = Held())
        return *held;
    const Aside& aside = std::get<Aside>(m_text);
    return aside.store->Read(aside.offset, aside.size);
}

void CMibText::PutAside(const std::shared_ptr<CMibTextStore>& store)
{
    const QByteArray* held = Held();
    if (!store || !held || held->isEmpty())
        return;
    // Without an offset the text stays in memory.
    if (const std::optional<qint64> offset = store->Append(*held))
        m_text = Aside{QExplicitlySharedDataPointer<const CMibTextStore>(store.get()), *offset, held->size()};
}

bool CMibText::UseUtf8(const std::function<void(QByteArrayView)>& use) const
{
    if (const QByteArray* held = Held()) {
        use(*held);
        return true;
    }
    const Aside& aside = std::get<Aside>(m_text);
    return aside.store->Use(aside.offset, aside.size, use);
}

zuStream& operator<<(zuStream& stream, const CMibText& text)
{
    const auto write = [&](QByteArrayView utf8) {
        stream << static_cast<quint32>(utf8.size());
        stream.WriteBytes(utf8);
    };
    if (!text.UseUtf8(write)) {
        // An empty text takes the place of one that cannot be read, which keeps size and bytes
        // consistent for what follows.
        write({});
        stream.SetFailed();
    }
    return stream;
}

zuStream& operator>>(zuStream& stream, CMibText& text)
{
    text = CMibText::FromUtf8(stream.ReadBytes(stream.Read<quint32>()));
    return stream;
}
