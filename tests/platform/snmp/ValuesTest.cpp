/*
 * Checks how SNMP values pass between three forms, the typed value, the text shown to the user and
 * the BER bytes on the wire, and what is refused on the way. Most tests are tables whose rows run
 * through the same few checks, so a new case is usually a new row. Broken input is treated in two
 * ways: bytes with a sound frame but an impossible number become a malformed value that keeps its
 * bytes, while a broken frame gives no value at all. The last tests cut whole messages short and
 * measure that decoding leaves no memory behind.
 */
#include "snmp/Ber.h"
#include "snmp/SnmpCodec.h"
#include "snmp/UsmSession.h"
#include "support/HeldBytes.h"
#include "support/SnmpPeers.h"
#include "support/TestEnvironment.h"

#include <platform/mibmodel/MibTypes.h>
#include <platform/snmp/Snmp.h>

#include <gtest/gtest.h>

TEST(SnmpValues, HaveTheirTextAndBytesAndComeBackFromBoth)
{
    // Each row must hold in four directions, so a text that reads back as another value fails even
    // if it looks right. A row therefore needs a text from which the value can be recovered
    // without loss.
    const struct {
        const char* name;
        // Strings that contain a NUL are given with their length, since a plain literal would end
        // at the first NUL: "Port 1" with carriage return, line feed and NUL makes 6 + 2 + 1 = 9.
        // Octets() puts bytes of any length behind a type and so builds the malformed values.
        AsnAny value;
        // A readable string is shown as it is, with a final line break or NUL written as an
        // escape. If the string itself could be taken for hexadecimal or for such an escape, it is
        // put in quotes: the four characters 0x1F would otherwise read back as one byte. Strings
        // with other control characters, or that are no UTF-8, are shown in hexadecimal.
        QString text;
        // Type, length and content in hexadecimal. 128 needs the two bytes 00 80, because 80 alone
        // would be -128. The OID 2.999 packs its first two numbers into 2 * 40 + 999 = 1079 = 8 *
        // 128 + 55, which gives 88 37, where the high bit of 88 says that another byte follows.
        const char* bytes;
    } cases[] = {
        {"zero", AsnAny::Integer(0), "0", "020100"},
        {"an integer of two bytes", AsnAny::Integer(128), "128", "02020080"},
        {"a negative integer of two bytes", AsnAny::Integer(-129), "-129", "0202ff7f"},
        {"the least integer", AsnAny::Integer(INT32_MIN), "-2147483648", "020480000000"},
        {"the greatest counter", AsnAny::Counter32(UINT32_MAX), "4294967295", "410500ffffffff"},
        {"time ticks", AsnAny::TimeTicks(300), "300", "4302012c"},
        {"the greatest 64-bit counter", AsnAny::Counter64(UINT64_MAX), "18446744073709551615",
         "460900ffffffffffffffff"},
        {"an IP address", AsnAny::IpAddress(0xC0000201), "192.0.2.1", "4004c0000201"},
        {"an OID with subidentifiers of several bytes", AsnAny::ObjectIdentifier({1, 3, 128, UINT32_MAX}),
         "1.3.128.4294967295", "06082b81008fffffff7f"},
        {"an OID whose first two numbers share a byte", AsnAny::ObjectIdentifier({2, 999}), "2.999", "06028837"},
        {"an empty string", AsnAny::OctetString(""), "", "0400"},
        {"a printable string with a line end", AsnAny::OctetString(" 12\r\n"), " 12\\r\\n", "04052031320d0a"},
        {"a printable string with a final line feed", AsnAny::OctetString("ok\n"), "ok\\n", "04036f6b0a"},
        {"a printable string with a final carriage return", AsnAny::OctetString("ok\r"), "ok\\r", "04036f6b0d"},
        {"a line break alone", AsnAny::OctetString("\n"), "\\n", "04010a"},
        {"a text that looks like hex before its line break", AsnAny::OctetString("0x1F\n"), "\"0x1F\"\\n",
         "0405307831460a"},
        {"a line break and a NUL", AsnAny::OctetString({"Port 1\r\n\0", 9}), "Port 1\\r\\n\\0",
         "0409506f727420310d0a00"},
        {"a string that ends as if in a line break", AsnAny::OctetString("C:\\n"), "\"C:\\n\"", "0404433a5c6e"},
        {"a line break behind what reads as one", AsnAny::OctetString("a\\r\n"), "\"a\\r\"\\n", "0404615c720a"},
        {"a string in quotes that ends as if in a line break", AsnAny::OctetString("\"\\r\"\n"), "\"\"\\r\"\"\\n",
         "0405225c72220a"},
        {"a MAC address that happens to be UTF-8", AsnAny::OctetString("\xD4\xAE\x52\x0D\x31\x37"),
         "0xD4 AE 52 0D 31 37", "0406d4ae520d3137"},
        {"a string with a tab inside", AsnAny::OctetString("a\tb"), "0x61 09 62", "0403610962"},
        {"a string with a line break inside", AsnAny::OctetString("a\r\nb"), "0x61 0D 0A 62", "0404610d0a62"},
        {"a string with two final line breaks", AsnAny::OctetString("a\n\n"), "0x61 0A 0A", "0403610a0a"},
        {"a UTF-8 string", AsnAny::OctetString("é"), "é", "0402c3a9"},
        {"a string that is no UTF-8", AsnAny::OctetString("\xE9"), "0xE9", "0401e9"},
        {"a string with control characters", AsnAny::OctetString({"\0\x1B,", 3}), "0x00 1B 2C", "0403001b2c"},
        {"a string that looks like hex", AsnAny::OctetString("0x1F"), "\"0x1F\"", "040430783146"},
        {"a quoted string that looks like hex", AsnAny::OctetString("\"0x\""), "\"\"0x\"\"", "040422307822"},
        {"a string ending in a NUL", AsnAny::OctetString({"Port 1\0", 7}), "Port 1\\0", "0407506f7274203100"},
        {"a string that ends as if in a NUL", AsnAny::OctetString("Port 1\\0"), "\"Port 1\\0\"",
         "0408506f727420315c30"},
        {"opaque", AsnAny::Octets(AsnType::Opaque, "ab"), "0x61 62", "44026162"},
        {"a counter of five bytes", AsnAny::Octets(AsnType::Counter32, "\xFF\xFF\xFF\xFF\xFF"),
         "Malformed: 0xFF FF FF FF FF", "4105ffffffffff"},
        {"an integer beyond 32 bits", AsnAny::Octets(AsnType::Integer, {"\0\xFF\xFF\xFF\xFF", 5}),
         "Malformed: 0x00 FF FF FF FF", "020500ffffffff"},
        {"an integer of nine bytes", AsnAny::Octets(AsnType::Integer, QByteArray(9, '\xFF')),
         "Malformed: 0xFF FF FF FF FF FF FF FF FF", "0209ffffffffffffffffff"},
        {"a 64-bit counter of nine bytes", AsnAny::Octets(AsnType::Counter64, QByteArray(9, '\x01')),
         "Malformed: 0x01 01 01 01 01 01 01 01 01", "4609010101010101010101"},
        {"time ticks of ten bytes", AsnAny::Octets(AsnType::TimeTicks, QByteArray(10, '\0')),
         "Malformed: 0x00 00 00 00 00 00 00 00 00 00", "430a00000000000000000000"},
        {"an IP address of five bytes", AsnAny::Octets(AsnType::IpAddress, {"\x0A\0\0\1\5", 5}),
         "Malformed: 0x0A 00 00 01 05", "40050a00000105"},
        {"an empty IP address", AsnAny::Octets(AsnType::IpAddress, ""), "Malformed: 0x", "4000"},
        {"null", AsnAny(), "", "0500"},
        {"noSuchObject", AsnAny::Empty(AsnType::NoSuchObject), "noSuchObject", "8000"},
        {"noSuchInstance", AsnAny::Empty(AsnType::NoSuchInstance), "noSuchInstance", "8100"},
        {"endOfMibView", AsnAny::Empty(AsnType::EndOfMibView), "endOfMibView", "8200"},
    };
    for (const auto& [name, value, text, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CSnmp::AsnAnyToString(value), text);
        // The type has to be passed along, as a text such as "300" fits time ticks as well as a
        // counter.
        EXPECT_EQ(CSnmp::StringToAsnAny(text, value.Type()), value);
        EXPECT_EQ(Ber::Value(value).toHex(), bytes);
        EXPECT_EQ(Ber::Reader(QByteArray::fromHex(bytes)).Value(), value);
    }
    // The symbol that texts of earlier versions showed for a final NUL, which fonts seldom have.
    EXPECT_EQ(CSnmp::StringToAsnAny("Port 1\\r\\n␀", AsnType::OctetString), AsnAny::OctetString({"Port 1\r\n\0", 9}));
    // Four bytes with the highest bit set would be negative by the rules of BER. For an unsigned
    // type they are read as the large number, though the encoder itself puts a zero in front.
    EXPECT_EQ(Ber::Reader(QByteArray::fromHex("4104ffffffff")).Value(), AsnAny::Counter32(UINT32_MAX));
    // Zeros in front of a number that fits are only long-winded.
    EXPECT_EQ(Ber::Reader(QByteArray::fromHex("4206000000000001")).Value(), AsnAny::Gauge32(1));
    // The four leading FF bytes merely repeat the sign, so five bytes still hold a number that
    // fits into 32 bits. It is the value that decides, not the length alone.
    EXPECT_EQ(Ber::Reader(QByteArray::fromHex("0205ffffffff80")).Value(), AsnAny::Integer(-128));
    // Real line breaks in a text are kept as they are, beside the escaped form that is produced
    // today.
    EXPECT_EQ(CSnmp::StringToAsnAny("up\r\n", AsnType::OctetString), AsnAny::OctetString("up\r\n"))
        << "as stored traps hold it";
}

TEST(SnmpValues, AMalformedValueIsNoNumberAndItsTextIsReadAsTheDecoderReadsItsBytes)
{
    // Five bytes of FF exceed 32 bits without a leading zero to excuse the fifth. The value keeps
    // its type and bytes but is no number, so code that calculates must ask IsNumber() first.
    const AsnAny tooLong = Ber::Reader(QByteArray::fromHex("4105ffffffffff")).Value();
    EXPECT_TRUE(tooLong.IsMalformed());
    EXPECT_FALSE(tooLong.IsNumber());
    EXPECT_FALSE(AsnAny::Counter32(UINT32_MAX).IsMalformed());
    EXPECT_FALSE(AsnAny::IpAddress(Loopback).IsMalformed());
    // Opaque has no prescribed length, so even no bytes at all are well formed, unlike an IP
    // address, which needs four.
    EXPECT_FALSE(AsnAny::Octets(AsnType::Opaque, "").IsMalformed());

    // The bytes behind the prefix are judged anew for the type. 00 05 is a proper counter, so the
    // result is the plain number 5 and not a malformed value.
    EXPECT_EQ(CSnmp::StringToAsnAny("Malformed: 0x00 05", AsnType::Counter32), AsnAny::Counter32(5));
    EXPECT_EQ(CSnmp::StringToAsnAny("Malformed: 0x7F 00 00 01", AsnType::IpAddress), AsnAny::IpAddress(Loopback));
    // Any bytes make a valid string, so for this type the prefix has no special meaning and stays
    // part of the text.
    EXPECT_EQ(CSnmp::StringToAsnAny("Malformed: 0x41", AsnType::OctetString), AsnAny::OctetString("Malformed: 0x41"));
    // The first has no bytes, which a number cannot do without, though an IP address can be kept
    // that way as malformed. The second lacks the 0x and the third lacks the prefix.
    for (const char* text : {"Malformed: 0x", "Malformed: FF", "0xFF FF FF FF FF"})
        EXPECT_FALSE(CSnmp::StringToAsnAny(text, AsnType::Counter32)) << text;
}

TEST(SnmpValues, OfAnObjectWhoseSyntaxShowsBytesInHexadecimalAreAlwaysHexadecimal)
{
    const AsnAny printable = AsnAny::OctetString("ABCDEF");
    EXPECT_EQ(CSnmp::AsnAnyToString(printable), "ABCDEF");
    // Without the request for hexadecimal, a hardware address whose bytes all happen to be letters
    // would appear as a word. An empty string stays empty, without a lone 0x, and a number is not
    // affected.
    EXPECT_EQ(CSnmp::AsnAnyToString(printable, CSnmp::OctetDisplay::Hex), "0x41 42 43 44 45 46");
    EXPECT_EQ(CSnmp::AsnAnyToString(AsnAny::OctetString(""), CSnmp::OctetDisplay::Hex), "");
    EXPECT_EQ(CSnmp::AsnAnyToString(AsnAny::Integer(7), CSnmp::OctetDisplay::Hex), "7");

    // The base type alone is enough here, whereas a plain OctetString depends on the name of its
    // textual convention.
    EXPECT_TRUE(HasHexadecimalDisplay(MibType::PhysAddress, {}));
    for (const char* convention : {"MacAddress", "PhysAddress", "Ipv6Address", "UUID"})
        EXPECT_TRUE(HasHexadecimalDisplay(MibType::OctetString, convention)) << convention;
    // The comparison respects case, so "macaddress" does not count. DateAndTime holds bytes too,
    // yet is not among the conventions shown in hexadecimal.
    for (const char* convention : {"", "DisplayString", "SnmpAdminString", "DateAndTime", "macaddress"})
        EXPECT_FALSE(HasHexadecimalDisplay(MibType::OctetString, convention)) << convention;
}

TEST(SnmpValues, ATextThatIsNoValueOfTheTypeIsRefused)
{
    const struct {
        const char* name;
        AsnType type;
        // Many lie just beyond a limit: 2147483648 is one more than the greatest integer, and
        // 4294967296 one more than the greatest Gauge32. In an OID the first number ends at 2, and
        // below a first 0 or 1 the second ends at 39, as 1.40 would share the byte 80 with 2.0.
        // The long OID has 1 + 128 = 129 numbers, one too many.
        QStringList texts;
    } cases[] = {
        {"Integer", AsnType::Integer, {"", "up", "1.5", "12 ports", "2147483648"}},
        {"Gauge32", AsnType::Gauge32, {"-1", "4294967296"}},
        {"Counter64", AsnType::Counter64, {"18446744073709551616"}},
        {"IpAddress", AsnType::IpAddress, {"10.0.0", "10.0.0.256", "10.0.0.+1", "router"}},
        {"ObjectIdentifier",
         AsnType::ObjectIdentifier,
         {"", "1..3", "1.3.", "3.1", "1.40", "1.3.4294967296", "1" + QString(".1").repeated(128)}},
        {"Opaque", AsnType::Opaque, {"text", "0x123"}},
        {"Null", AsnType::Null, {"5"}},
    };
    for (const auto& [name, type, texts] : cases) {
        SCOPED_TRACE(name);
        for (const QString& text : texts)
            EXPECT_FALSE(CSnmp::StringToAsnAny(text, type)) << qPrintable(text);
    }
}

TEST(SnmpValues, ADeviceAddressMayBeShortButIsNoNameOrBroadcast)
{
    EXPECT_EQ(ParseAgentAddress("10.0.0"), 0x0A000000u);
    EXPECT_EQ(ParseAgentAddress("127.1"), Loopback);
    for (const char* text : {"", "router", "255.255.255.255"})
        EXPECT_FALSE(ParseAgentAddress(text)) << text;
}

TEST(SnmpCodec, RefusesEveryTruncationAndImpossibleLengths)
{
    // The 300 bytes force lengths above 127, which BER writes in several bytes (300 is 82 01 2C),
    // so the cuts below also fall inside a length. The request ID has its highest bit set and must
    // survive being encoded as a signed integer.
    const SNMP_PACKET packet{.pduType = PduType::Response,
                             .community = "public",
                             .requestId = 0x80000001,
                             .bindings = {{Oid("1.3.6.1"), AsnAny::OctetString(QByteArray(300, 'x'))}}};
    const QByteArray bytes = SnmpCodec::Encode(packet).value();
    EXPECT_EQ(SnmpCodec::Decode(bytes), packet);
    // Cuts at each possible place, from no bytes to all but the last. Each cut must give an empty
    // result and not an exception, since the codec reports failure through its optional.
    for (qsizetype length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(SnmpCodec::Decode(bytes.left(length))) << length;

    // In order: an indefinite length, a length far beyond the data, a length of five bytes, an
    // integer without content, an OID that ends while a further byte is announced, and a
    // subidentifier of 16 * 2^28 = 2^32, one more than 32 bits hold. The reader throws where the
    // codec returns nothing.
    for (const char* value : {"0480", "0484ffffffff00", "04850000000000", "0200", "06022b80", "06062b9080808000"})
        EXPECT_THROW(Ber::Reader(QByteArray::fromHex(value)).Value(), Ber::Error) << value;
}

TEST(SnmpCodec, KeepsNothingOfADatagramOnceItIsDecoded)
{
    // What the fuzzer feeds it, so that its memory shows what a sanitizer keeps rather than the decoder.
    const SNMP_PACKET trap{.pduType = PduType::TrapV1,
                           .version = SnmpProtocolVersion::V1,
                           .community = "public",
                           .bindings = {{Oid("1.3.6.1.2.1.1.5.0"), AsnAny::OctetString("core-1")}},
                           .trap = {.enterprise = Oid("1.3.6.1.4.1.9"), .generic = SnmpV1Trap::EnterpriseSpecific}};
    const QByteArray encoded = SnmpCodec::Encode(trap).value();
    // A whole trap, half of one, a probe of version 3 and a message that ends after its version
    // number, so that both successful and abandoned decoding are measured.
    const QList<QByteArray> datagrams{encoded, encoded.left(encoded.size() / 2), UsmSession::EncodeProbe(7),
                                      QByteArray::fromHex("3003020103")};
    const QByteArray key(20, 'k');
    const auto decodeAll = [&] {
        for (const QByteArray& datagram : datagrams) {
            // Version 3 is tried where the first decoder gives nothing. A probe that decodes goes
            // on to a session with a 20-byte key for AES-256, so the code that has to extend keys
            // is included.
            if (const auto packet = SnmpCodec::Decode(datagram))
                EXPECT_TRUE(SnmpCodec::Encode(*packet));
            else if (const auto message = SnmpCodec::DecodeV3(datagram))
                UsmSession({"ann", AuthProtocol::Sha1, key, PrivProtocol::Aes256, key}).JudgeProbeAnswer(*message, {});
        }
    };
    // Runs once before the measurement, so that whatever is allocated a single time, such as
    // static tables, already counts as held.
    decodeAll();
    const size_t before = HeldBytes();
    for (int round = 0; round < 10'000; ++round)
        decodeAll();
    // The allowance is far below one byte for each of the 10,000 rounds, so even the smallest
    // thing kept per round would exceed it, while a little noise in the heap does not.
    EXPECT_LE(HeldBytes(), before + 1024);
}
