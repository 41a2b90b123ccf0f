/*
 * Damages a single file in a way that depends only on the seed and the file's content. MutateFile
 * finds out what kind of container it has and passes it on to the function for that kind, which
 * picks a record and changes it through the container's own interface. The changes to bytes all
 * come from Mutated, which the raw file gets as well. All choices draw from one generator in turn,
 * so an added, removed or reordered draw changes what every seed does.
 */
#include "Mutator.h"

#include "storage/Sqlite.h"
#include "support/TestEnvironment.h"

#include <platform/storage/CompoundFile.h>

#include <QRegularExpression>

#include <cmath>
#include <map>

namespace {

struct Record {
    qint64 id;
    QString name;
    QByteArray content;
};

// The statement must give a number, a text and bytes, in this order. It should also sort its rows,
// since records are chosen by position and a seed must find the same one again.
std::vector<Record> Select(Sqlite& database, const char* sql)
{
    std::vector<Record> records;
    database.Run(sql, {}, [&](const Sqlite::Row& row) {
        records.push_back({row.Number(0), row.Text(1), row.Bytes(2)});
    });
    return records;
}

qsizetype SizeOf(const Record& record)
{
    return record.content.size();
}

// Collects the leaves at every depth. The pointers belong to the document and are valid only as
// long as it is.
void CollectStreams(const CompoundElement& storage, std::vector<CompoundElement*>& streams)
{
    for (const auto& child : storage.Children()) {
        if (child->IsStorage())
            CollectStreams(*child, streams);
        else
            streams.push_back(child.get());
    }
}

template <typename T>
QByteArray BytesOf(T number)
{
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

// Values on both sides of the limits of one, two and four bytes, signed and unsigned, and some
// small counts.
constexpr qint64 Boundaries[] = {0,      1,      2,       3,          7,          -1,         -2,         0x7F, 0x80,
                                 0x7FFF, 0x8000, 0x10000, 0x00FFFFFF, 0x10000000, 0x7FFFFFFF, 0x80000000, 0xFF, 1000};

} // namespace

template <typename T>
const T& Mutator::ChooseBySize(const std::vector<T>& records, auto sizeOf)
{
    // Two independent draws, which may hit the same record. Of two records, the larger is chosen
    // in 3 cases out of 4, as the smaller wins only if both draws hit it. An empty list makes at()
    // throw.
    const T& first = records.at(Below(std::ssize(records)));
    const T& second = records.at(Below(std::ssize(records)));
    return sizeOf(first) >= sizeOf(second) ? first : second;
}

QString Mutator::MutateFile(const QString& path)
{
    const QByteArray bytes = ReadFile(path);
    // Three times out of four the container is kept intact. A file that is neither a compound file
    // nor a database falls through to the raw bytes in any case.
    if (Below(4) != 0) {
        if (const auto document = CompoundFile::Open(path)) {
            const QString change = MutateStream(*document);
            // Without this the reader would get an undamaged file and the mutation would pass for
            // nothing.
            if (!document->Commit())
                throw std::runtime_error("the compound file was not written");
            return change;
        }
        if (bytes.startsWith("SQLite format 3")) {
            const auto database = Sqlite::Open(path);
            // Spares the waiting for the disk. Durability does not matter, as the file is replaced
            // before the next mutation.
            database->RunScript("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY");
            // Both kinds of database are SQLite files. The one with records in an element table is
            // a storage, the other a settings file.
            return database->Run("SELECT 1 FROM element") ? MutateElement(*database) : MutateSetting(*database);
        }
    }
    WriteFile(path, Mutated(bytes));
    return "the file's bytes";
}

QString Mutator::MutateElement(Sqlite& storage)
{
    const std::vector<Record> all = Select(storage, "SELECT id, name, content FROM element ORDER BY id");

    // By name first: a request's one record must not drown among the numbered streams of all the objects.
    static const QRegularExpression digit("[0-9]");
    // The key is the name up to its first digit, so "Item7" and "Item12" would share the key
    // "Item". Each key then sends one candidate into the final choice.
    std::map<QString, std::vector<Record>> byName;
    for (const Record& record : all) {
        if (!record.content.isEmpty())
            byName[record.name.section(digit, 0, 0)].push_back(record);
    }
    std::vector<Record> candidates;
    for (const auto& [name, records] : byName)
        candidates.push_back(ChooseBySize(records, SizeOf));

    // Drawn from all records, also the empty ones, since the first five cases change the structure
    // and not just the content. These make up 5 of 24, and the other 19 change content.
    const Record& any = all[Below(std::ssize(all))];
    const Record& other = all[Below(std::ssize(all))];
    switch (Below(24)) {
    case 0:
        storage.Run("DELETE FROM element WHERE id = ?", {any.id});
        return "no " + any.name;
    case 1:
        storage.Run("UPDATE element SET kind = 1 - kind WHERE id = ?", {any.id});
        return "the kind of " + any.name;
    case 2:
        storage.Run("UPDATE element SET name = ? WHERE id = ?", {QString(Mutated(any.name.toUtf8())), any.id});
        return "the name of " + any.name;
    case 3:
        // The new parent may be the record itself or one beneath it, so readers can meet a loop.
        storage.Run("UPDATE element SET parent = ? WHERE id = ?", {other.id, any.id});
        return "the place of " + any.name;
    case 4:
        storage.Run("UPDATE element SET content = ? WHERE id = ?", {other.content, any.id});
        return any.name + " holds " + other.name;
    default:
        const Record& record = ChooseBySize(candidates, SizeOf);
        storage.Run("UPDATE element SET content = ? WHERE id = ?", {Mutated(record.content), record.id});
        return "the content of " + record.name;
    }
}

QString Mutator::MutateSetting(Sqlite& settings)
{
    const std::vector<Record> all = Select(settings, "SELECT id, name, value FROM setting ORDER BY id");
    const Record& record = ChooseBySize(all, SizeOf);
    if (Below(16) == 0) {
        settings.Run("UPDATE setting SET type = ? WHERE id = ?", {qint64{Below(4)}, record.id});
        return "the type of " + record.name;
    }
    const qint64 number = Boundaries[Below(std::ssize(Boundaries))];
    // A row of type 0 gets the number, any other the changed bytes. Both are drawn every time, so
    // the sequence of draws does not depend on the type.
    settings.Run("UPDATE setting SET value = iif(type = 0, ?, ?) WHERE id = ?",
                 {number, Mutated(record.content), record.id});
    return "the value of " + record.name;
}

QString Mutator::MutateStream(CompoundElement& document)
{
    std::vector<CompoundElement*> streams;
    CollectStreams(document, streams);
    CompoundElement* stream = streams.at(Below(std::ssize(streams)));
    stream->Data() = Mutated(stream->Data());
    return "the content of " + stream->Name();
}

// At least one change, then another with even odds each time, which makes two on average. The
// array is a copy, so the caller's record stays as it was.
QByteArray Mutator::Mutated(QByteArray bytes)
{
    do
        MutateOnce(bytes);
    while (Below(2) == 0);
    return bytes;
}

void Mutator::MutateOnce(QByteArray& bytes)
{
    const qsizetype place = ChoosePlace(bytes);
    // Near the end the new bytes may reach past the old ones, and the array grows: four bytes
    // written at the last position add three.
    const auto overwrite = [&](const QByteArray& with) { bytes.replace(place, with.size(), with); };
    switch (Below(16)) {
    case 0:
        bytes.truncate(place);
        break;
    case 1:
        bytes.remove(place, 1 + Below(8));
        break;
    case 2:
        bytes.insert(place, bytes.mid(ChoosePlace(bytes), 32));
        break;
    case 3:
    case 4:
        overwrite(BytesOf(static_cast<quint8>(m_random())));
        break;
    case 5:
    case 6:
        // Flips one bit, so 0x05 with bit 3 becomes 0x0D. In an empty array the place is 0, where
        // constData() has its terminating zero.
        overwrite(BytesOf(static_cast<quint8>(bytes.constData()[place] ^ (1 << Below(8)))));
        break;
    // Nine of the sixteen cases end here, so a boundary number is the most frequent change.
    default:
        overwrite(BoundaryNumber());
    }
}

/// Prefers what is neither padding nor the middle of a text, where the counts and lengths are.
qsizetype Mutator::ChoosePlace(const QByteArray& bytes)
{
    qsizetype place = 0;
    // Draws up to eight places and stops at the first with a byte below the space character and
    // something other than zeros around it. If none fits, the last one drawn is used, so text and
    // padding are damaged too, only less often.
    for (qsizetype tries = 1 + Below(8); tries > 0; --tries) {
        place = Below(bytes.size());
        const QByteArray around = bytes.mid(place - 4, 12);
        if (around.count('\0') != around.size() && bytes.constData()[place] < ' ')
            break;
    }
    return place;
}

QByteArray Mutator::BoundaryNumber()
{
    constexpr double Reals[] = {NAN, INFINITY, -INFINITY, 1e308, -1e308, 5e-324, 1e19, -1};
    if (Below(8) == 0)
        return BytesOf(Reals[Below(std::ssize(Reals))]);
    const qint64 number = Boundaries[Below(std::ssize(Boundaries))];
    // Keeps 1, 2 or 4 of the eight bytes. On a little-endian machine these are the low ones, so -2
    // cut to two bytes is FE FF.
    return BytesOf(number).first(1 << Below(3));
}
