/*
 * Lets code that expects a QIODevice work on a zuStream; the device is open from construction and
 * unbuffered, so it holds back no bytes itself.
 */
#include <platform/storage/ZuStreamFile.h>

#include <platform/storage/zuStream.h>

CZuStreamFile::CZuStreamFile(zuStream& stream) : m_stream(stream)
{
    QIODevice::open(ReadWrite | Unbuffered);
}

qint64 CZuStreamFile::bytesAvailable() const
{
    return m_stream.Remaining();
}

qint64 CZuStreamFile::readData(char* data, qint64 size)
{
    return m_stream.Read(data, size);
}

qint64 CZuStreamFile::writeData(const char* data, qint64 size)
{
    return m_stream.Write(data, size);
}
