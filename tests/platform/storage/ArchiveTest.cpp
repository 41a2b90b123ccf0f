#include "support/TestEnvironment.h"

#include <platform/archive/Archive.h>

#include <gtest/gtest.h>

using Cause = CArchiveException::Cause;

namespace {

struct Link : CSerializable {
    static const ArchiveClass Class;

    const ArchiveClass& GetArchiveClass() const override { return Class; }

    void Serialize(CArchive& archive) override
    {
        archive.Exchange(name);
        if (archive.IsStoring())
            archive.WriteObject(next.get());
        else
            next = archive.ReadObject<Link>();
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
    const std::pair<QString, QByteArray> cases[] = {
        {"", QByteArray::fromHex("00")},
        {"é€", QByteArray::fromHex("02 e9 80")},
        {"Ωa", QByteArray::fromHex("ff feff 02 a903 6100")},
        {QString(255, 'x'), QByteArray::fromHex("ff ff00") + QByteArray(255, 'x')},
        {QString(65534, 'x'), QByteArray::fromHex("ff ffff feff0000") + QByteArray(65534, 'x')},
    };
    for (const auto& [text, expected] : cases) {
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
    EXPECT_EQ(stream.Detach(), QByteArray::fromHex("ffff 0200 0100 4c  0161  0180 00  0000"));

    QByteArray older = QByteArray::fromHex("ffff 0100 0100 4c  0161  0180 0162  0000");
    const auto loaded = CArchive(older, CArchive::Load).ReadObject<Link>();
    EXPECT_EQ(loaded->next->name, "b");
    EXPECT_EQ(loaded->schema, 1);
    EXPECT_EQ(loaded->next->schema, 1);
}

TEST(Archive, DamagedDataThrows)
{
    const std::pair<QByteArray, Cause> cases[] = {
        {"ffff 0200 0100 4c 05 61", Cause::EndOfFile},
        {"ffff 0200 0100 4c ff ffff ffffff7f", Cause::EndOfFile},
        {"ffff 0200 0100 58", Cause::BadClass},
        {"ffff 0300 0100 46 00 0000", Cause::BadSchema},
        {"0580", Cause::BadIndex},
        {"ffff 0200 0100 4c 00 0200", Cause::BadIndex},
        {"ffff 0200 0100 4c 00" + QByteArray("0180 00").repeated(100'000), Cause::BadData},
    };
    for (const auto& [hex, cause] : cases) {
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
