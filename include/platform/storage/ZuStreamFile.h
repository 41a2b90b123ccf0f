#pragma once

#include <QIODevice>

class zuStream;

/// An open device that reads and writes at a stream's own position, so that a CArchive can work on it.
class CZuStreamFile : public QIODevice {
public:
    explicit CZuStreamFile(zuStream& stream);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    zuStream& m_stream;
};
