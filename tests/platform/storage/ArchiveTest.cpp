/*
 * Pins the bytes that CArchive writes for texts and objects, and the cause it reports for damaged
 * input. The expected bytes are spelled out in hex, so a change made to writing and reading alike
 * still fails here. Link, a chain of named nodes, is the object used, registered as "L" and, with
 * a fixed schema, as "F".
 */
#include "support/TestEnvironment.h"

#include <platform/archive/Archive.h>

#include <gtest/gtest.h>

using Cause = CArchiveException::Cause;

namespace {

struct Link : CSerializable {
    static const ArchiveClass Class;

    const ArchiveClass& GetArchiveClass() const override { return Class; }

    // Serves both directions, so the order of the calls is the order of the bytes: name first,
    // then the rest of the chain, which calls this method again for the next node.
    void Serialize(CArchive& archive) override
    {
        archive.Exchange(name);
        if (archive.IsStoring())
            archive.WriteObject(next.get());
        else
            next = archive.ReadObject<Link>();
        // Asked after the nested object has been read, so the archive must by then report this
        // object's schema again.
        schema = archive.GetObjectSchema();
    }

    QString name;
    std::unique_ptr<Link> next;
    int schema = 0;
};

const ArchiveClass Link::Class = ArchiveClass::Of<Link>("L", 2);
const ArchiveClass FixedLink = ArchiveClass::Of<Link>("F", 2, ArchiveClass::FixedSchema);

TEST(Archive, TextsHaveTheirStoredByteForm)
{
    // Lengths up to 254 take one byte. 255 becomes ff and 16 bits. 65534 is 0xFFFE, which after ff
    // marks a Unicode text, so it has to move on to 32 bits. Blanks in the hex are skipped by
    // fromHex.
    const struct {
        const char* name;
        QString text;
        QByteArray expected;
    } cases[] = {
        {"empty", "", QByteArray::fromHex("00")},
        {"Western characters in 8 bits", "é€", QByteArray::fromHex("02 e9 80")},
        {"other characters in Unicode", "Ωa", QByteArray::fromHex("ff feff 02 a903 6100")},
        {"a 16-bit length", QString(255, 'x'), QByteArray::fromHex("ff ff00") + QByteArray(255, 'x')},
        {"a 32-bit length", QString(65534, 'x'), QByteArray::fromHex("ff ffff feff0000") + QByteArray(65534, 'x')},
    };
    for (const auto& [name, text, expected] : cases) {
        SCOPED_TRACE(name);
        QByteArray bytes;
        CArchive(bytes, CArchive::Store) << text;
        EXPECT_EQ(bytes, expected);
        EXPECT_EQ(CArchive(bytes, CArchive::Load).Read<QString>(), text);
    }
}

TEST(Archive, AClassIsNamedOnceAndKeepsItsSchema)
{
    Link link;
    link.name = "a";
    link.next = std::make_unique<Link>();
    zuStream2 stream;
    CArchive(stream, CArchive::Store).WriteObject(&link);
    // ffff announces a new class: schema 2, a name of 1 byte, "L". Then come the text "a" and
    // 0x8001, the first class again by its index, with an empty text. The closing 0000 is the null
    // pointer that ends the chain.
    EXPECT_EQ(stream.Detach(), QByteArray::fromHex("ffff 0200 0100 4c  0161  0180 00  0000"));

    // The same layout with schema 1, which a class without the fixed schema still reads.
    QByteArray older = QByteArray::fromHex("ffff 0100 0100 4c  0161  0180 0162  0000");
    const auto loaded = CArchive(older, CArchive::Load).ReadObject<Link>();
    EXPECT_EQ(loaded->next->name, "b");
    EXPECT_EQ(loaded->schema, 1);
    EXPECT_EQ(loaded->next->schema, 1);
}

TEST(Archive, DamagedDataThrows)
{
    const struct {
        const char* name;
        QByteArray hex;
        Cause cause;
    } cases[] = {
        {"a text cut short", "ffff 0200 0100 4c 05 61", Cause::EndOfFile},
        {"a text longer than the data", "ffff 0200 0100 4c ff ffff ffffff7f", Cause::EndOfFile},
        {"an unknown class", "ffff 0200 0100 58", Cause::BadClass},
        {"an unknown schema", "ffff 0300 0100 46 00 0000", Cause::BadSchema},
        {"a class that was never read", "0580", Cause::BadIndex},
        {"an object that was never read", "ffff 0200 0100 4c 00 0200", Cause::BadIndex},
        {"objects nested too deep", "ffff 0200 0100 4c 00" + QByteArray("0180 00").repeated(100'000), Cause::BadData},
    };
    for (const auto& [name, hex, cause] : cases) {
        SCOPED_TRACE(name);
        QByteArray bytes = QByteArray::fromHex(hex);
        try {
            CArchive(bytes, CArchive::Load).ReadObject();
            ADD_FAILURE() << "accepted " << hex.left(60).data();
        } catch (const CArchiveException& error) {
            EXPECT_EQ(error.m_cause, cause) << hex.left(60).data();
        }
    }
}

} // namespace
