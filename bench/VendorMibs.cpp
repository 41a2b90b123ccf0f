/*
 * Generates MIB modules as text and writes them one file at a time. The index of a file chooses
 * its maker and its kind: the first 13 are the makers' root modules, the next 13 their textual
 * conventions, and the rest product modules that import from both. Each module is put together
 * from pieces of SMI text, with descriptions and sizes drawn from a generator seeded by that
 * index. Labels are composed anew wherever they are mentioned, so a name spelled in one function
 * has to match its use in another.
 */
#include "VendorMibs.h"

#include <platform/system/Files.h>

#include <array>
#include <random>

namespace {

constexpr int Makers = 13;
// The maker's index is added to it, so the 13 makers take 64500 to 64512 under enterprises.
constexpr int FirstEnterprise = 64500;
constexpr int CommonModulesPerMaker = 2;

// No word may hold a quotation mark, which would end the DESCRIPTION it lands in, or a percent
// sign before a digit, which a later arg() would take for a placeholder. None may be empty, since
// Description writes to the first letter.
constexpr std::array Words = {
    "the",      "agent",    "counts",   "each",       "frame",       "that",      "arrives",  "on",
    "this",     "port",     "and",      "is",         "discarded",   "because",   "its",      "buffer",
    "was",      "full",     "when",     "value",      "reaches",     "threshold", "a",        "notification",
    "sent",     "to",       "managers", "configured", "in",          "table",     "entry",    "row",
    "created",  "by",       "setting",  "status",     "which",       "remains",   "until",    "device",
    "restarts", "interval", "seconds",  "between",    "samples",     "of",        "power",    "supply",
    "fan",      "module",   "slot",     "chassis",    "temperature", "sensor",    "reported", "as",
    "tenths",   "degree",   "celsius",  "zero",       "means",       "unknown",   "not",      "present",
};

/// Sentences of made-up but plausible text, as long as the descriptions of real tables.
class TextMaker {
public:
    // Keeps a reference, so the generator must outlive this object. Text and sizes draw from the
    // same sequence, and one more draw changes whatever follows it in that file.
    explicit TextMaker(std::mt19937& random) : m_random(random) {}

    QString Description(int minWords, int maxWords)
    {
        const int count = std::uniform_int_distribution(minWords, maxWords)(m_random);
        QString text = "        \"";
        int column = 0;
        for (int index = 0; index < count; ++index) {
            QString word = Words[std::uniform_int_distribution<size_t>(0, Words.size() - 1)(m_random)];
            if (index == 0 || text.endsWith(". "))
                word[0] = word[0].toUpper();
            const bool sentenceEnds = index + 1 == count || m_random() % 11 == 0;
            text += word + (sentenceEnds ? ". " : " ");
            // Breaks the line once its words and spaces pass 64 characters; the nine spaces put
            // the next line under the first letter after the quotation mark. No break follows the
            // last word, so the text still ends in a full stop and a space.
            if ((column += static_cast<int>(word.size()) + 1) > 64 && index + 1 < count) {
                text += "\n         ";
                column = 0;
            }
        }
        // Drops the space after the last full stop. This needs at least one word: with none it
        // would cut off the opening quotation mark.
        text.chop(1);
        return text + "\"";
    }

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

private:
    std::mt19937& m_random;
};

QString MakerName(int maker)
{
    return QString("VENDOR%1").arg(maker + 1, 2, 10, QChar('0'));
}

QString MakerPrefix(int maker)
{
    return QString("vendor%1").arg(maker + 1, 2, 10, QChar('0'));
}

// SMI wants type names to start with a capital and the labels of objects with a small letter,
// hence this form beside that of MakerPrefix.
QString MakerTcPrefix(int maker)
{
    return QString("Vendor%1").arg(maker + 1, 2, 10, QChar('0'));
}

QString Header(const QString& module, const QString& imports)
{
    return module + " DEFINITIONS ::= BEGIN\n\nIMPORTS\n" + imports + ";\n\n";
}

QString Identity(const QString& label, const QString& parent, int number, TextMaker& text)
{
    return label +
           " MODULE-IDENTITY\n    LAST-UPDATED \"202405140000Z\"\n    ORGANIZATION \"Network Devices Engineering\"\n"
           "    CONTACT-INFO \"Customer support, mib-support@example.com\"\n    DESCRIPTION\n" +
           text.Description(40, 90) + "\n    REVISION \"202405140000Z\"\n    DESCRIPTION\n" + text.Description(8, 20) +
           QString("\n    ::= { %1 %2 }\n\n").arg(parent).arg(number);
}

QString SmiModule(int maker, TextMaker& text)
{
    const QString prefix = MakerPrefix(maker);
    return Header(MakerName(maker) + "-SMI", "    MODULE-IDENTITY, OBJECT-IDENTITY, enterprises FROM SNMPv2-SMI") +
           Identity(prefix, "enterprises", FirstEnterprise + maker, text) +
           QString("%1Products OBJECT-IDENTITY\n    STATUS current\n    DESCRIPTION\n%2\n    ::= { %1 1 }\n\n")
               .arg(prefix, text.Description(10, 30)) +
           QString("%1Mibs OBJECT IDENTIFIER ::= { %1 2 }\n%1Experiment OBJECT IDENTIFIER ::= { %1 3 }\n\nEND\n")
               .arg(prefix);
}

// Takes number 1 under the maker's Mibs node. The three types defined here are the ones that
// Columns names with %1, so a type renamed here must be renamed there and in the imports of
// ProductModule.
QString TcModule(int maker, TextMaker& text)
{
    const QString prefix = MakerTcPrefix(maker);
    QString source =
        Header(MakerName(maker) + "-TC", "    MODULE-IDENTITY FROM SNMPv2-SMI\n"
                                         "    TEXTUAL-CONVENTION FROM SNMPv2-TC\n    " +
                                             MakerPrefix(maker) + "Mibs FROM " + MakerName(maker) + "-SMI") +
        Identity(MakerPrefix(maker) + "TcMIB", MakerPrefix(maker) + "Mibs", 1, text);
    source += prefix + "Status ::= TEXTUAL-CONVENTION\n    STATUS current\n    DESCRIPTION\n" +
              text.Description(20, 50) +
              "\n    SYNTAX INTEGER { ok(1), warning(2), critical(3), failed(4), absent(5) }\n\n";
    source += prefix + "Percent ::= TEXTUAL-CONVENTION\n    DISPLAY-HINT \"d\"\n    STATUS current\n    DESCRIPTION\n" +
              text.Description(10, 30) + "\n    SYNTAX Integer32 (0..100)\n\n";
    source += prefix + "Name ::= TEXTUAL-CONVENTION\n    DISPLAY-HINT \"255a\"\n    STATUS current\n    DESCRIPTION\n" +
              text.Description(10, 30) + "\n    SYNTAX OCTET STRING (SIZE (0..32))\n\n";
    return source + "END\n";
}

struct Column {
    const char* suffix;
    // A range or an enumeration must follow a space and its opening bracket, which is where
    // AddTable cuts it off for the SEQUENCE.
    const char* syntax;
    const char* access;
};

/// What the columns of a table are made of, the index first.
constexpr std::array Columns = {
    Column{"Index", "Integer32 (1..2147483647)", "not-accessible"},
    Column{"Name", "%1Name", "read-only"},
    Column{"Descr", "DisplayString (SIZE (0..255))", "read-only"},
    Column{"AdminState", "INTEGER { up(1), down(2), testing(3) }", "read-write"},
    Column{"OperStatus", "%1Status", "read-only"},
    Column{"InOctets", "Counter64", "read-only"},
    Column{"OutOctets", "Counter64", "read-only"},
    Column{"Errors", "Counter32", "read-only"},
    Column{"Load", "%1Percent", "read-only"},
    Column{"Address", "IpAddress", "read-create"},
    Column{"LastChange", "TimeTicks", "read-only"},
    Column{"Level", "Gauge32", "read-only"},
    Column{"Mode", "INTEGER { auto(1), manual(2), disabled(3), standby(4), maintenance(5) }", "read-create"},
    Column{"Enabled", "TruthValue", "read-create"},
    Column{"RowStatus", "RowStatus", "read-create"},
};

struct Product {
    QString module;
    QString prefix; ///< Of its labels.
    QString tcPrefix;
    // Accessible objects only, because neither an OBJECT-GROUP nor a NOTIFICATION-TYPE may name
    // one that is not-accessible.
    QStringList objects = {};
    QString source = {};
};

// Does not list the label in product.objects; that is left to the caller, because tables, entries
// and index columns must stay out. The description comes already quoted and indented, and the
// place is a parent and a number, as in "v1p1Scalars 1".
void AddObject(Product& product, const QString& label, const QString& syntax, const QString& access,
               const QString& description, const QString& place)
{
    product.source += QString("%1 OBJECT-TYPE\n    SYNTAX %2\n    MAX-ACCESS %3\n    STATUS current\n"
                              "    DESCRIPTION\n%4\n    ::= { %5 }\n\n")
                          .arg(label, syntax, access, description, place);
}

// Gives the labels of the columns that can be read. For v1p1 and number 1 it defines v1p1Table1,
// v1p1Entry1 and the row type V1p1Entry1, which differs from the entry in the case of its first
// letter alone.
QStringList AddTable(Product& product, int number, TextMaker& text)
{
    const QString table = product.prefix + QString("Table%1").arg(number);
    const QString entry = product.prefix + QString("Entry%1").arg(number);
    const QString type = product.prefix.left(1).toUpper() + product.prefix.mid(1) + QString("Entry%1").arg(number);
    // The first 8 to 15 of Columns are taken, so the index is always among them, while RowStatus
    // comes only with all 15.
    const int columns = text.Between(8, static_cast<int>(Columns.size()));

    // Number 1 under Objects belongs to the scalars, so table 1 sits at 2.
    AddObject(product, table, "SEQUENCE OF " + type, "not-accessible", text.Description(30, 80),
              QString("%1Objects %2").arg(product.prefix).arg(number + 1));
    // The INDEX clause rides on the end of the description, which puts it where SMI wants it,
    // between DESCRIPTION and the assignment.
    AddObject(product, entry, type, "not-accessible",
              text.Description(20, 50) + "\n    INDEX { " + entry + Columns[0].suffix + " }", table + " 1");
    QStringList fields;
    QStringList labels;
    for (int column = 0; column < columns; ++column) {
        const QString label = entry + Columns[column].suffix;
        const QString syntax = QString(Columns[column].syntax).replace("%1", product.tcPrefix);
        // A SEQUENCE names the bare type: "DisplayString (SIZE (0..255))" becomes DisplayString.
        // The cut at a round bracket leaves enumerations whole, as up(1) has no space before it,
        // and the cut at the brace then reduces them to INTEGER.
        fields << QString("    %1 %2").arg(label, syntax.section(" (", 0, 0).section(" {", 0, 0));
        AddObject(product, label, syntax, Columns[column].access, text.Description(25, 110),
                  QString("%1 %2").arg(entry).arg(column + 1));
        if (column > 0)
            labels << label;
    }
    product.source += type + " ::= SEQUENCE {\n" + fields.join(",\n") + "\n}\n\n";
    return labels;
}

// Needs at least three objects, or the upper bound for the start turns negative. Four scalars and
// three tables of seven labels already make 25, so the start lies between 0 and 22 at the least
// and mid() finds three names.
void AddNotifications(Product& product, const QStringList& objects, TextMaker& text)
{
    const int count = text.Between(2, 5);
    QStringList names;
    for (int number = 1; number <= count; ++number) {
        const QString name = product.prefix + QString("Alarm%1").arg(number);
        const QStringList variables = objects.mid(text.Between(0, static_cast<int>(objects.size()) - 3), 3);
        product.source += QString("%1 NOTIFICATION-TYPE\n    OBJECTS { %2 }\n    STATUS current\n    DESCRIPTION\n"
                                  "%3\n    ::= { %4Notifications %5 }\n\n")
                              .arg(name, variables.join(", "), text.Description(20, 60), product.prefix)
                              .arg(number);
        names << name;
    }
    product.source += QString("%1NotificationGroup NOTIFICATION-GROUP\n    NOTIFICATIONS { %2 }\n    STATUS current\n"
                              "    DESCRIPTION\n%3\n    ::= { %1Groups 2 }\n\n")
                          .arg(product.prefix, names.join(", "), text.Description(8, 20));
}

// Lists product.objects in full, so it has to run after the scalars and tables have been added.
void AddConformance(Product& product, TextMaker& text)
{
    product.source += QString("%1ObjectGroup OBJECT-GROUP\n    OBJECTS { %2 }\n    STATUS current\n    DESCRIPTION\n"
                              "%3\n    ::= { %1Groups 1 }\n\n")
                          .arg(product.prefix, product.objects.join(",\n        "), text.Description(8, 20));
    product.source += QString("%1Compliance MODULE-COMPLIANCE\n    STATUS current\n    DESCRIPTION\n%2\n"
                              "    MODULE\n    MANDATORY-GROUPS { %1ObjectGroup, %1NotificationGroup }\n"
                              "    ::= { %1Compliances 1 }\n\n")
                          .arg(product.prefix, text.Description(8, 20));
}

QString ProductModule(int maker, int number, TextMaker& text)
{
    const QString smi = MakerName(maker) + "-SMI";
    Product product{QString("%1-P%2-MIB").arg(MakerName(maker)).arg(number, 4, 10, QChar('0')),
                    QString("v%1p%2").arg(maker + 1).arg(number), MakerTcPrefix(maker)};
    // Identity gets number + 1 because the maker's textual conventions hold place 1 under Mibs;
    // product 1 sits at 2.
    product.source =
        Header(product.module,
               "    MODULE-IDENTITY, OBJECT-TYPE, NOTIFICATION-TYPE, Integer32, Counter32, Counter64, Gauge32,\n"
               "    IpAddress, TimeTicks FROM SNMPv2-SMI\n    DisplayString, TruthValue, RowStatus FROM SNMPv2-TC\n"
               "    MODULE-COMPLIANCE, OBJECT-GROUP, NOTIFICATION-GROUP FROM SNMPv2-CONF\n    " +
                   MakerPrefix(maker) + "Mibs FROM " + smi + "\n    " + product.tcPrefix + "Status, " +
                   product.tcPrefix + "Percent, " + product.tcPrefix + "Name FROM " + MakerName(maker) + "-TC") +
        Identity(product.prefix + "MIB", MakerPrefix(maker) + "Mibs", number + 1, text);
    // Each string holds the name of a branch and its number. Notifications hang from 0, the SMIv2
    // custom that lets them be converted to SNMPv1 traps and back.
    for (const char* branch : {"Notifications 0", "Objects 1", "Conformance 2"})
        product.source += QString("%1%2 OBJECT IDENTIFIER ::= { %1MIB %3 }\n")
                              .arg(product.prefix, QString(branch).section(' ', 0, 0), QString(branch).section(' ', 1));
    product.source += QString("%1Scalars OBJECT IDENTIFIER ::= { %1Objects 1 }\n"
                              "%1Groups OBJECT IDENTIFIER ::= { %1Conformance 1 }\n"
                              "%1Compliances OBJECT IDENTIFIER ::= { %1Conformance 2 }\n\n")
                          .arg(product.prefix);

    // The place is the size of the list plus one, so each label must be appended before the next
    // scalar is added: Uptime gets 1 and Version 4. Tables added first would shift them.
    for (const char* scalar : {"Uptime", "Temperature", "FanSpeed", "Version"}) {
        AddObject(product, product.prefix + scalar, "Gauge32", "read-only", text.Description(15, 60),
                  product.prefix + "Scalars " + QString::number(product.objects.size() + 1));
        product.objects << product.prefix + scalar;
    }
    for (int table = 1, tables = text.Between(3, 7); table <= tables; ++table)
        product.objects << AddTable(product, table, text);
    AddNotifications(product, product.objects, text);
    AddConformance(product, text);
    return product.source + "END\n";
}

} // namespace

QStringList WriteVendorMibs(const QString& folder, int count)
{
    // A count of zero gives an empty list too, so an empty result means failure only when the
    // count is positive.
    if (!Files::CreateFolderPath(folder))
        return {};
    QStringList paths;
    for (int index = 0; index < count; ++index) {
        // A seed for each file makes its text depend on its index alone: a larger count adds files
        // and leaves the earlier ones as they were.
        std::mt19937 random(index);
        TextMaker text(random);
        const int maker = index % Makers;
        QString name;
        QString source;
        // Index 12 is the last -SMI module, 13 the first -TC and 26 the first product, so wherever
        // the count stops, what a file imports has been written before it.
        if (index < Makers * CommonModulesPerMaker) {
            name = MakerName(maker) + (index < Makers ? "-SMI" : "-TC");
            source = index < Makers ? SmiModule(maker, text) : TcModule(maker, text);
        } else {
            // Index 26 gives product 1 of maker 0, and index 40 product 2 of maker 1.
            const int number = (index - Makers * CommonModulesPerMaker) / Makers + 1;
            // ProductModule builds the same name for the module itself; change both together, or
            // the file is no longer named after its module.
            name = QString("%1-P%2-MIB").arg(MakerName(maker)).arg(number, 4, 10, QChar('0'));
            source = ProductModule(maker, number, text);
        }
        paths << folder + '/' + name + ".mib";
        // Files written before a failure stay in the folder. Latin-1 loses nothing here, as the
        // generated text is all ASCII.
        if (!Files::WriteWhole(paths.back(), source.toLatin1()))
            return {};
    }
    return paths;
}
