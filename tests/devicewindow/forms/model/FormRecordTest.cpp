#include "model/forms/FormNode.h"

#include "support/RequestObjects.h"
#include "support/TestEnvironment.h"

#include <zusnmp/ConnectLayers.h>

#include <gtest/gtest.h>

namespace {

// Stored texts are a 32-bit length and the characters; archived ones have an 8-bit length.

const QByteArray FormHead = "0bfc 0100  01000000 46  0100  05000000 07000000 01000000";

/// An edit at (10, 20)-(74, 40), no table column, read-only, with the caption "c" and the string "s".
const QByteArray EditHead = "0a00 1400 4a00 2800  0200 ffff 0400  01000000 63  0100 01000000 73";
const QByteArray ValueName = "01000000 76";
const QByteArray OneInterval = "0100  0dfc 0000 00000000  02000000 6f6b  01000000 42  01000000 31  02000000 3130";

const QByteArray CurrentForm = FormHead + "0cfc 0000 0400" + EditHead + ValueName + "01000000" + OneInterval;

std::optional<CFormNode> Load(const QByteArray& bytes)
{
    zuStream2 stream(bytes);
    CFormNode form;
    return form.Load(stream) && stream.AtEnd() ? std::optional(form) : std::nullopt;
}

QByteArray Saved(const auto& record)
{
    zuStream2 stream;
    record.Save(stream);
    return stream.Detach();
}

TEST(FormRecord, IsReadAndWrittenByteForByte)
{
    const CFormNode form = Load(QByteArray::fromHex(CurrentForm)).value();
    EXPECT_EQ(form.m_title, "F");
    EXPECT_EQ(form.m_polling, (PollingSettings{5, 7, PollingMode::NumberOfTimes}));

    const CCtrlRectTracker& edit = *form.m_controls.at(0);
    EXPECT_EQ(edit.m_rect, QRect(10, 20, 64, 20));
    EXPECT_EQ(edit.m_kind, ControlKind::Edit);
    EXPECT_EQ(edit.m_tableColumn, -1);
    EXPECT_EQ(edit.m_options, EditOption::ReadOnly);
    EXPECT_EQ(edit.m_caption + edit.m_strings.join(',') + edit.m_valueName, "csv");
    EXPECT_TRUE(edit.m_isExpression);
    EXPECT_EQ(edit.m_ranges.at(0).Format(), "[1..10] (ok)");
    EXPECT_EQ(edit.m_ranges.at(0).m_bitmapFile, "B");
    EXPECT_EQ(form.m_controls.GetExtent(), QSize(79, 45));

    EXPECT_EQ(Saved(form), QByteArray::fromHex(CurrentForm));
}

TEST(FormRecord, OlderControlsAreWrittenBackInTheCurrentVersion)
{
    const QByteArray written = FormHead + "0cfc 0000 0400" + EditHead + ValueName + "00000000";
    const struct {
        const char* name;
        QByteArray old, current;
    } cases[] = {
        {"version 1", FormHead + "0cfc 0000 0100" + EditHead + ValueName, written + "0000"},
        {"version 3", FormHead + "0cfc 0000 0300" + EditHead + ValueName + OneInterval, written + OneInterval},
    };
    for (const auto& [name, old, current] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Saved(Load(QByteArray::fromHex(old)).value()), QByteArray::fromHex(current));
        EXPECT_TRUE(Load(QByteArray::fromHex(current)));
    }
}

TEST(FormRecord, PictureWithEmbeddedObjectBecomesEnumeratedBitmap)
{
    CMibNode status = ScalarObject("status", "1.3.9.1.1");
    status.m_enums = {CMibEnum("up", 1), CMibEnum("down", 2)};
    const QByteArray picture = "0cfc 0000 0000  0000 0000 2000 2000  0600 0000 0000  00000000";
    CFormNode form =
        Load(QByteArray::fromHex(FormHead + picture + "0200 01000000 41 01000000 42") + Saved(status)).value();

    const CCtrlRectTracker& control = *form.m_controls.at(0);
    EXPECT_EQ(control.m_kind, ControlKind::EnumBitmap);
    QStringList entries;
    for (const CRange& range : control.m_ranges)
        entries << range.Format() + '=' + range.m_bitmapFile;
    EXPECT_EQ(entries.join('|'), "[..]=| <undefined value>=A|1 (up)=B|2 (down)=A");
    EXPECT_EQ(control.m_valueName, "status[i]");
    EXPECT_EQ(form.m_controls.TakeEmbeddedNodes().at(0).GetFullLabel(), "status[i]");
}

TEST(FormRecord, DamagedRecordIsRefusedWhole)
{
    const QByteArray whole = QByteArray::fromHex(CurrentForm);
    QByteArrayList damaged;
    for (const char* magic : {"0bfc", "0cfc", "0dfc"})
        damaged << QByteArray::fromHex(QByteArray(CurrentForm).replace(magic, "0000"));
    for (int size = 0; size < whole.size(); ++size)
        damaged << whole.left(size);

    for (const QByteArray& bytes : damaged) {
        zuStream2 stream(bytes);
        CFormNode form;
        EXPECT_FALSE(form.Load(stream)) << bytes.toHex().constData();
        EXPECT_EQ(Saved(form), Saved(CFormNode()));
    }
}

TEST(FormArchive, HasTheSameContentAndPollingFromSchemaOne)
{
    ConnectLayers(); // as the console does, so that a damaged form is reported
    const QByteArray name = "0900" + QByteArray("CFormNode").toHex();
    const QByteArray content = "01 46  0100  0400  0a00 1400 4a00 2800  0200 ffff 0400  01 63  0100 01 73  01 76"
                               "01000000  01000000  00000000 02 6f6b 01 42 01 31 02 3130";
    const auto read = [](const QByteArray& hex) {
        QByteArray bytes = QByteArray::fromHex(hex);
        return CArchive(bytes, CArchive::Load).ReadObject<CFormNode>();
    };

    const QByteArray current = "ffff 0100" + name + content + "05000000 07000000 01000000";
    const auto form = read(current);
    EXPECT_EQ(Saved(*form), QByteArray::fromHex(CurrentForm));
    QByteArray written;
    CArchive(written, CArchive::Store).WriteObject(form.get());
    EXPECT_EQ(written, QByteArray::fromHex(current));

    EXPECT_EQ(read("ffff 0000" + name + content)->m_polling, PollingSettings());
    EXPECT_EQ(Prompted().TakeMessages(), QStringList());

    EXPECT_EQ(read("ffff 0100" + name + content)->m_controls.size(), 1U);
    EXPECT_EQ(Prompted().TakeMessages(), QStringList{"Failed to read in a form from the archive"});
}

TEST(FormArchive, ControlWithEmbeddedObjectIsConverted)
{
    CMibNode status = ScalarObject("status", "1.3.9.1.1");
    status.m_enums = {CMibEnum("up", 1)};
    const auto archived = [](const QByteArray& object) {
        QByteArray bytes = QByteArray::fromHex("0000  0000 0000 2000 2000  0600 0000 0000  00  0200 01 41 01 42");
        CArchive(bytes, CArchive::Store).WriteCount(object.size());
        return bytes + object;
    };
    const auto read = [](QByteArray bytes) {
        CArchive archive(bytes, CArchive::Load);
        CCtrlRectTracker control;
        control.Serialize(archive);
        return control;
    };

    const CCtrlRectTracker control = read(archived(Saved(status)));
    EXPECT_EQ(control.m_kind, ControlKind::EnumBitmap);
    EXPECT_EQ(control.m_valueName, "status[i]");
    EXPECT_EQ(control.m_ranges.back().Format() + '=' + control.m_ranges.back().m_bitmapFile, "1 (up)=B");
    EXPECT_THROW(read(archived(Saved(status).chopped(1))), CArchiveException);
}

TEST(FormControl, EnumeratedBitmapShowsThePictureOfItsValue)
{
    CCtrlRectTracker light = CCtrlRectTracker::WithDefaults(ControlKind::EnumBitmap, {});
    light.m_ranges = {{CRange::Kind::Interval, "0;4", "%", "R"},
                      {CRange::Kind::Default, "", "", "other"},
                      {CRange::Kind::Value, "2", "", "two"},
                      {CRange::Kind::Interval, "1", "", "low"}};
    light.m_ranges.back().m_highText = "10";
    light.m_ranges.back().ParseBounds();

    const struct {
        const char* name;
        double value;
        const char* picture;
    } cases[] = {
        {"a fraction, matched by its whole part", 2.9, "two"},
        {"the high bound of an interval", 10, "low"},
        {"above every range", 10.5, "other"},
        {"zero, which no range covers", 0, "other"},
    };
    for (const auto& [name, value, picture] : cases) {
        SCOPED_TRACE(name);
        light.SetNumericValue(value);
        EXPECT_EQ(light.m_caption, picture) << value;
    }

    light.m_mibNode.m_enums = {CMibEnum("down", 2)};
    light.SetValue(AsnAny::Integer(2));
    EXPECT_EQ(light.m_caption + '/' + light.m_valueText, "two/down");
}

TEST(FormNode, FollowsRenamedExpressionsByWholeName)
{
    CFormNode form;
    for (const char* name : {"Load", "Load/In", "Load 5 min"}) {
        CCtrlRectTracker& control = form.m_controls.Add({});
        control.m_valueName = name;
        control.m_isExpression = true;
    }
    form.m_controls.Add({}).m_valueName = "Load";

    form.RenameExpressions("Load", "Use");
    QStringList names;
    for (const auto& control : form.m_controls)
        names << control->m_valueName;
    EXPECT_EQ(names.join('|'), "Use|Use/In|Load 5 min|Load");
}

} // namespace
