#include <platform/mibmodel/MibText.h>

#include <platform/storage/zuStream.h>

CMibText CMibText::FromUtf8(QByteArray utf8)
{
    CMibText text;
    text.m_text = QByteArrayView(utf8).isValidUtf8() ? std::move(utf8) : QString::fromUtf8(utf8).toUtf8();
    return text;
}

zuStream& operator<<(zuStream& stream, const CMibText& text)
{
    stream << static_cast<quint32>(text.ToUtf8().size());
    stream.WriteBytes(text.ToUtf8());
    return stream;
}

zuStream& operator>>(zuStream& stream, CMibText& text)
{
    text = CMibText::FromUtf8(stream.ReadBytes(stream.Read<quint32>()));
    return stream;
}
