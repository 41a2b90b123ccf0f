/*
 * Compiles small modules from scratch files and checks the saved tree, the log and the module
 * files. Compile() runs the compiler with the fixture as its observer and then reads the result
 * back from disk, so most checks are on what was saved. `existing`, `stopForImports` and
 * `cancelAt` decide how the observer answers and must be set before the call. Module files stay in
 * settings.mimDir between the compiles of a test, so a later one can import or replace them. The
 * remaining tests drive the parser, the tree builder, the OID resolver and the module library
 * directly.
 */
#include "Sources.h"

#include "mibcompiler/BuiltIns.h"
#include "mibcompiler/MibCompiler.h"
#include "mibcompiler/ModuleParser.h"
#include "model/mibfiles/CompiledMibFile.h"
#include "support/StockData.h"

#include <platform/system/Files.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QMap>

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

using testing::Contains;
using testing::ElementsAre;
using Outcome = CMibCompiler::Outcome;

namespace {

// Ends in a dot, so the rest can be appended: Enterprises + "99.2" is 1.3.6.1.4.1.99.2.
const QString Enterprises = "1.3.6.1.4.1.";

class Compiler : public testing::Test, public CompileObserver {
protected:
    // Tests import from RFC1213-MIB without passing this file to Compile(), so it has to be in
    // place beforehand.
    Compiler() { InstallStockFile("rfc1213.mib"); }

    /// Fills `log`, and `objects` and `traps` from the saved file.
    Outcome Compile(const QStringList& sources)
    {
        // A result left by an earlier call must not be read as the result of this one.
        QFile::remove(target);
        CMibCompiler compiler(settings, *this, cancel);
        const Outcome outcome = compiler.CompileToFile(sources, target);
        log = compiler.GetLogLines();
        // The results are replaced by each call, but `questions` and `compiling` keep growing over
        // the calls of a test.
        objects.clear();
        names.clear();
        traps.clear();
        if (const auto root = ReadCompiledMib(target))
            Collect(*root, {});
        // Checked after every compile: the file exists exactly when the outcome counts as saved.
        // Tests that expect a cancelled compile rely on this to show that nothing was left.
        EXPECT_EQ(QFile::exists(target), CMibCompiler::WasSaved(outcome));
        return outcome;
    }

    // Being const, this uses the operator[] that returns a default node for an unknown OID. The
    // non-const one, which tests use on `objects`, adds an entry, and a later contains() would see
    // it.
    QString LabelAt(const QString& belowEnterprises) const { return objects[Enterprises + belowEnterprises].m_label; }

    CompilerSettings settings = CompilerSettings::Load();
    QString target = ScratchPath("Result.mic");
    // Shared with the running compiler, so setting it from OnStep() stops a compile that is under
    // way.
    std::atomic<bool> cancel = false;
    // When empty it equals no step, so nothing is cancelled.
    std::optional<CompileStep> cancelAt;
    bool stopForImports = false;
    Existing existing = Existing::Recompile;
    QStringList questions;
    QStringList log;
    QMap<QString, CMibNode> objects; ///< By OID, the first of its names.
    QMap<QString, QStringList> names;
    QMap<QString, CTrapNode> traps;             ///< By name.
    std::vector<std::pair<int, int>> compiling; ///< The lines read of each source while compiling, and its lines.

private:
    // The step announced last, by which OnDetailProgress() tells the progress of compiling from
    // that of other steps.
    CompileStep step = CompileStep::Initializing;

    // Files a whole subtree, depth first. `prefix` is empty or ends in a dot: with "1.3." a child
    // numbered 6 is filed under "1.3.6" and its own children get "1.3.6." as their prefix. Traps
    // are filed by name and not descended into.
    void Collect(const LTreeNode& parent, const QString& prefix)
    {
        for (const auto& child : parent.m_children) {
            if (const auto* trap = child->Data<CTrapNode>()) {
                traps[trap->m_name] = *trap;
            } else {
                const QString oid = prefix + QString::number(child->Data<CMibNode>()->m_subId);
                names[oid] << child->Data<CMibNode>()->m_label;
                // value() returns the node that is already filed, or else the new one, so
                // inserting it keeps the first of several names. `names` has them all, in the
                // order of the file.
                objects.insert(oid, objects.value(oid, *child->Data<CMibNode>()));
                Collect(*child, oid + '.');
            }
        }
    }

    void OnStep(CompileStep step) override
    {
        // Once set, the flag stays set for later steps and compiles until the test clears it.
        cancel = cancel || step == cancelAt;
        this->step = step;
    }

    void OnDetailProgress(int done, int total) override
    {
        if (step == CompileStep::Compiling && total > 0)
            compiling.push_back({done, total});
    }

    bool AskToStopForImports(const MissingImportsQuestion& missing) override
    {
        questions << missing.Question();
        return stopForImports;
    }

    Existing AskAboutExistingModule(const QString& question) override
    {
        questions << question;
        return existing;
    }
};

// Writes one definition on one line, which the line numbers expected in the log count on.
// Node("lab", "enterprises 9") gives "lab OBJECT IDENTIFIER ::= { enterprises 9 }".
QString Node(const QString& label, const QString& oid)
{
    return QString("%1 OBJECT IDENTIFIER ::= { %2 }\n").arg(label, oid);
}

} // namespace

TEST_F(Compiler, PutsEverythingAtTheOidItNames)
{
    // The objects come before `lab`, which they are defined by, so the order in the source must
    // not matter. A step may be a bare number, a name with a number, or a known name: "iso org(3)
    // dod internet(1) 4 1 99" is 1.3.6.1.4.1.99. "group(2)" also names that step, so "group 6"
    // becomes 99.2.6.
    const QString body = "IMPORTS ifIndex, snmp FROM RFC1213-MIB enterprises FROM SNMPv2-SMI;\n" +
                         Object("deep", "Counter64", "lab 0 1") + Object("named", "Gauge32", "lab group(2) 5") +
                         Node("lab", "iso org(3) dod internet(1) 4 1 99") + Node("belowStep", "group 6") +
                         "v2 NOTIFICATION-TYPE OBJECTS { ifIndex, deep } STATUS current ::= { lab 7 0 3 }\n"
                         "v1 TRAP-TYPE ENTERPRISE snmp ::= 2";
    EXPECT_EQ(Compile({WriteSource("LAB-MIB", body)}), Outcome::Clean) << qPrintable(log.join('\n'));

    EXPECT_EQ(objects[Enterprises + "99.0.1"].m_type, MibType::Counter64);
    // A step with no definition of its own still gets a node, as an object identifier.
    EXPECT_EQ(objects[Enterprises + "99.2"].m_type, MibType::ObjectIdentifier);
    EXPECT_EQ(objects[Enterprises + "99.2.5"].m_type, MibType::Gauge);
    EXPECT_EQ(LabelAt("99.2.6"), "belowStep");
    EXPECT_EQ(traps["v2"].Key(), Enterprises + "99.7.0.3");
    EXPECT_EQ(traps["v2"].m_variables.at(0).m_oid, "1.3.6.1.2.1.2.2.1.1");
    // A TRAP-TYPE has the number after its enterprise: snmp is 1.3.6.1.2.1.11 and the trap is 2.
    // The key of the notification above is the OID as written, with its 0.
    EXPECT_EQ(traps["v1"].Key(), "1.3.6.1.2.1.11.2");
    EXPECT_FALSE(objects.contains("1.3.6.1.2.1.2")) << "an imported branch that holds nothing of the module";
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(Compiler, ANameMeansTheOwnDefinitionOrElseTheImportedOne)
{
    // USER takes `base` and `Level` from NEW, though OLD, from which it also imports, defines
    // both. So "base 7" is enterprises.2.7, and Wide leads through NEW's Level to Gauge. Inside
    // OLD and NEW their own definitions count.
    const QStringList sources = {
        WriteSource("USER", "IMPORTS x FROM OLD base, Level FROM NEW;\nWide ::= Level\n" +
                                Object("user", "Wide (0..5)", "base 7")),
        WriteSource("OLD",
                    "Level ::= OCTET STRING\n" + Node("base", "enterprises 1") + Object("old", "Level", "base 1")),
        WriteSource("NEW", "Level ::= Gauge\n" + Node("base", "enterprises 2") + Object("new", "Level", "base 1")),
    };
    EXPECT_EQ(Compile(sources), Outcome::Clean) << qPrintable(log.join('\n'));
    EXPECT_EQ(objects[Enterprises + "1.1"].m_type, MibType::OctetString);
    EXPECT_EQ(objects[Enterprises + "2.1"].m_type, MibType::Gauge);
    EXPECT_EQ(objects[Enterprises + "2.7"].m_type, MibType::Gauge);
}

TEST_F(Compiler, FollowsImportsThroughModuleFiles)
{
    const QString top = WriteSource("TOP", Node("top", "enterprises 5") + Node("unused", "top 9"));
    const QString middle = WriteSource("MIDDLE", "IMPORTS top FROM TOP;\nPct ::= Gauge\n" + Node("middle", "top 1"));
    const QString leaf = WriteSource("LEAF", "IMPORTS middle, Pct FROM middle;\n" + Object("leaf", "Pct", "middle 1"));

    // `middle` hasn't been compiled yet, so the import is missing and the answer stops the
    // compile, leaving a single entry in the log.
    stopForImports = true;
    EXPECT_EQ(Compile({leaf}), Outcome::MissingImports);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains(":\n  middle\nPlease add"));

    // This leaves module files for both, so that `leaf` can then be compiled alone. MIDDLE is
    // listed before TOP, from which it imports, and LEAF spells the module's name in lower case.
    ASSERT_EQ(Compile({middle, top}), Outcome::Clean);
    EXPECT_EQ(Compile({leaf}), Outcome::Clean);
    // leaf is "middle 1", middle is "top 1" and top is "enterprises 5", so TOP is reached through
    // MIDDLE's own imports. `unused` isn't needed for that and stays out.
    EXPECT_EQ(objects[Enterprises + "5.1.1"].m_type, MibType::Gauge);
    EXPECT_FALSE(objects.contains(Enterprises + "5.9"));
}

TEST_F(Compiler, AsksBeforeItReplacesAModule)
{
    const QStringList sources = {WriteSource("A", Node("old", "enterprises 1")),
                                 WriteSource("B", Node("b", "enterprises 2"))};
    Compile(sources);
    WriteSource("A", Node("new", "enterprises 1"));

    // One question is asked for the two modules, for KeepAll answers for the second as well. The
    // result has the old label, although the source on disk already has the new one.
    existing = Existing::KeepAll;
    EXPECT_EQ(Compile(sources), Outcome::Clean);
    EXPECT_EQ(questions.size(), 1);
    EXPECT_THAT(log, Contains(" - Skipping compilation of the existing MIB module \"B\"."));
    EXPECT_EQ(LabelAt("1"), "old");

    existing = Existing::Recompile;
    Compile(sources);
    EXPECT_EQ(LabelAt("1"), "new");
}

TEST_F(Compiler, NoDefinitionDisappearsWithoutALine)
{
    // Holds the ways in which a definition can fail to be placed: an unknown parent, two that are
    // each other's parent, an unknown type and a trap with an unknown enterprise. Each must leave
    // a line in the log.
    QString body = Node("lab", "enterprises 9") + Node("orphan", "nobody 4") + Node("hen", "egg 1") +
                   Node("egg", "hen 1") + Object("odd", "Unheard", "lab 1") +
                   "lost TRAP-TYPE ENTERPRISE nobody ::= 1\nkept TRAP-TYPE ENTERPRISE lab ::= 2\n";
    // Writes a chain of 20,000 links backwards, so that each link names one defined after it and
    // n0 comes last. Its far end, n20000, has to be reported like any other definition that isn't
    // placed.
    for (int link = 20'000; link > 0; --link)
        body += Node(QString("n%1").arg(link), QString("n%1 1").arg(link - 1));
    EXPECT_EQ(Compile({WriteSource("LAB", body + Node("n0", "lab 2"))}), Outcome::Remarks);

    for (const char* line :
         {"orphan ::= { nobody 4 } (type=1)", "hen ::= { egg 1 } (type=1)", "n20000 ::= { n19999 1 } (type=1)",
          "  - undecoded LABEL \"odd\" (child of 1.3.6.1.4.1.9). Possibly unrecognized SYNTAX clause.",
          "Warning: 1 undecoded LABEL, child of 1.3.6.1.4.1.9",
          "Can't locate trap enterprise \"nobody\" for trap \"lost\""})
        EXPECT_TRUE(log.contains(line)) << line;
    EXPECT_THAT(traps.keys(), ElementsAre("kept"));
}

TEST_F(Compiler, UsesTheFirstOfTwoSourcesOfOneModuleAndSaysSo)
{
    const QString first = WriteSource("TWIN", Node("first", "enterprises 1"));
    const QString second = ScratchPath("later/TWIN.mib");
    // The name is in lower case here, yet it counts as the same module as "TWIN". The first of the
    // two in the list is used.
    WriteFile(second, "twin DEFINITIONS ::= BEGIN\n" + Node("second", "enterprises 2").toUtf8() + "END\n");

    EXPECT_EQ(Compile({first, second}), Outcome::Remarks);
    EXPECT_THAT(log,
                ElementsAre("Compiling " + first + " ....", "Compiling " + second + " ....",
                            " - The MIB module \"twin\" is defined by " + first + "; " + second + " is not used."));
    EXPECT_EQ(LabelAt("1"), "first");
    EXPECT_FALSE(objects.contains(Enterprises + "2"));
}

TEST_F(Compiler, PlacesWhatItCanOfAModuleThatImportsFromAModuleThatIsNotThere)
{
    const QString source = WriteSource(
        "LAB", "IMPORTS RcLongDisplayString FROM RC-TC-MIB;\n" + Node("lab", "enterprises 9") +
                   Object("long", "RcLongDisplayString (SIZE(0..1000))", "lab 1") + Node("nowhere", "lab unknown") +
                   Object("after", "Integer32", "lab 2") +
                   "LabName ::= TEXTUAL-CONVENTION STATUS current DESCRIPTION \"d\" SYNTAX RcLongDisplayString\n" +
                   Object("named", "LabName", "lab 3"));
    EXPECT_EQ(Compile({source}), Outcome::Remarks);
    EXPECT_EQ(questions.size(), 1);
    EXPECT_THAT(log,
                Contains("Warning: the constraint of the unknown type 'RcLongDisplayString' is skipped on line 4"));
    EXPECT_THAT(log, Contains("Not placed: the definition of 'nowhere' in " + source +
                              ", whose value ends in 'unknown' without a number on line 5"));
    EXPECT_EQ(objects[Enterprises + "9.1"].m_label, "long");
    // An unknown type doesn't remove the object: it keeps its place and label and is marked as
    // undecoded.
    EXPECT_EQ(objects[Enterprises + "9.1"].m_type, MibType::UndecodedLabel);
    EXPECT_EQ(LabelAt("9.2"), "after");
    EXPECT_EQ(objects[Enterprises + "9.3"].m_type, MibType::UndecodedLabel);
    // The convention is known although the type below it isn't, so its name is kept while the type
    // stays undecoded.
    EXPECT_EQ(objects[Enterprises + "9.3"].m_convention, "LabName");
    EXPECT_FALSE(objects.contains(Enterprises + "9.0")) << "no number is made up for the one that has none";
}

TEST_F(Compiler, TakesNoTypeFromTheBodyOfAMacro)
{
    // `Level` is assigned inside the body of the macro, where it belongs to the macro's notation.
    // Taken for a type of the module, it would make `level` an octet string.
    const QString source =
        WriteSource("LAB", "LAB-TYPE MACRO ::= BEGIN\n  TYPE NOTATION ::= \"LEVEL\" Level\n  Level ::= OCTET STRING\n"
                           "  VALUE NOTATION ::= value(VALUE INTEGER)\nEND\n" +
                               Node("lab", "enterprises 9") + Object("level", "Level", "lab 1"));
    EXPECT_EQ(Compile({source}), Outcome::Remarks);
    EXPECT_THAT(log, Contains("Warning: MACRO 'LAB-TYPE' skipped (the built-in macros serve) on line 2"));
    EXPECT_EQ(objects[Enterprises + "9.1"].m_type, MibType::UndecodedLabel);
}

TEST_F(Compiler, KeepsEveryNameOfAnOid)
{
    // `lab` and `twin` are two names of enterprises.9. What is defined below either of them must
    // end up under the same OID: `below` through `twin` at 9.1, `under` through `lab` at 9.2.
    const QString body = "IMPORTS sysName FROM RFC1213-MIB;\n" + Node("lab", "enterprises 9") +
                         Node("twin", "enterprises 9") + Node("below", "twin 1") + Node("under", "lab 2") +
                         Object("column", "Integer32", "below 1") + Object("hostName", "DisplayString", "system 5") +
                         Object("other", "Gauge", "system 5");
    EXPECT_EQ(Compile({WriteSource("LAB", body)}), Outcome::Clean) << qPrintable(log.join('\n'));

    EXPECT_THAT(names[Enterprises + "9"], ElementsAre("lab", "twin"));
    EXPECT_THAT(names[Enterprises + "9.1"], ElementsAre("below"));
    EXPECT_EQ(LabelAt("9.1.1"), "column");
    EXPECT_EQ(LabelAt("9.2"), "under");
    // RFC1213-MIB calls this OID sysName, but as the compiled module names it twice itself, the
    // imported name is left out. The type is that of the first, hostName.
    EXPECT_THAT(names["1.3.6.1.2.1.1.5"], ElementsAre("hostName", "other")) << "a selected module names it itself";
    EXPECT_EQ(objects["1.3.6.1.2.1.1.5"].m_type, MibType::OctetString);
}

TEST_F(Compiler, ReadsEachSourceWithTheTypesThatTheSourcesBeforeItAdded)
{
    const QString enterprises = "IMPORTS enterprises FROM SNMPv2-SMI;\n";
    // A row type that only a SEQUENCE OF names becomes known as its module is parsed.
    const QString rows = WriteSource("ROWS", enterprises + Object("rowTable", "SEQUENCE OF Row", "enterprises 1"));
    const QString rowUser = WriteSource("ROW-USER", enterprises + Object("rowUser", "Row", "enterprises 2"));
    // A type that names a SEQUENCE type becomes one as the types are collected, if that SEQUENCE type came first.
    const QString entry = WriteSource("ENTRY", "Entry ::= SEQUENCE { entryIndex INTEGER }");
    const QString alias = WriteSource("ALIAS", "Alias ::= Entry");
    const QString aliasUser = WriteSource("ALIAS-USER", enterprises + Object("aliasUser", "Alias", "enterprises 3"));

    // ROWS has to come before the module that uses its row type. For the alias, ENTRY has to come
    // before ALIAS, but ALIAS-USER may stand before ALIAS, as the third case shows.
    const struct {
        QStringList sources;
        QString user;
        bool decoded;
    } cases[] = {
        {{rows, rowUser}, "rowUser", true},
        {{rowUser, rows}, "rowUser", false},
        {{entry, aliasUser, alias}, "aliasUser", true},
        {{aliasUser, alias, entry}, "aliasUser", false},
    };
    for (const auto& [sources, user, decoded] : cases) {
        // The module files of the case before are still there, and `existing` is Recompile by
        // default, so the sources are compiled afresh in the new order.
        Compile(sources);
        const bool undecoded = log.join('\n').contains(QString("undecoded LABEL \"%1\"").arg(user));
        EXPECT_EQ(undecoded, !decoded) << qPrintable(sources.join(' ') + '\n' + log.join('\n'));
    }
}

TEST_F(Compiler, ShowsEachSourceReadToItsLastLine)
{
    const QString enterprises = "IMPORTS enterprises FROM SNMPv2-SMI;\n";
    const QString rows = WriteSource("ROWS", enterprises + Object("rowTable", "SEQUENCE OF Row", "enterprises 1"));
    // Read again in its turn, with its progress shown, for it uses a type that the source before it adds.
    const QString rowUser =
        WriteSource("ROW-USER", enterprises + "-- a comment\n\n" + Object("rowUser", "Row", "enterprises 2"));
    const QString unended = ScratchPath("UNENDED.mib");
    WriteFile(unended, "UNENDED DEFINITIONS ::= BEGIN\nx OBJECT IDENTIFIER ::= { enterprises 3 }\n\"a\nb\"\nEND");

    Compile({rows, rowUser, unended});
    const auto lines = [](const QString& path) {
        const QByteArray text = ReadFile(path);
        // A last line without a line break counts too: UNENDED has four breaks and five lines.
        return static_cast<int>(text.count('\n')) + !text.endsWith('\n');
    };
    for (const QString& path : {rows, rowUser, unended}) {
        SCOPED_TRACE(path.toStdString());
        // A pair of equal numbers means that the progress reached the last line of the source.
        EXPECT_THAT(compiling, Contains(std::pair(lines(path), lines(path))));
    }
    // A pair below the total shows that progress was also reported on the way, not just at the
    // end.
    EXPECT_THAT(compiling, Contains(testing::Pair(testing::Lt(lines(rowUser)), lines(rowUser))));
}

TEST(TreeBuilder, LetsEachModuleGoOnceTheTreeHasItsObjects)
{
    TypeCatalog types;
    CompileLog log;
    const auto parse = [&](const std::string& text) {
        return std::make_shared<const MibModule>(ModuleParser(text, types, log).Parse().value());
    };
    auto base = parse("BASE DEFINITIONS ::= BEGIN\nlab OBJECT-IDENTITY STATUS current DESCRIPTION \"The lab.\" "
                      "::= { iso 3 9 }\nunused OBJECT IDENTIFIER ::= { iso 3 10 }\nEND\n");
    auto top = parse("TOP DEFINITIONS ::= BEGIN\nIMPORTS lab FROM BASE;\n" +
                     (Object("load", "Gauge", "lab 1") + Object("twin", "Integer32", "lab 1")).toStdString() +
                     "hot TRAP-TYPE ENTERPRISE lab DESCRIPTION \"Too hot.\" ::= 4\nEND\n");
    // Weak pointers watch the modules without keeping them alive. The strong ones are moved into
    // the inputs below, so the builder is then the one owner.
    const std::weak_ptr<const MibModule> baseLeft = base;
    const std::weak_ptr<const MibModule> topLeft = top;
    // Initialisers in braces are evaluated from left to right, so get() is read before the pointer
    // is moved away.
    std::vector<TreeBuilder::Input> inputs{{top.get(), true, std::move(top)}, {base.get(), false, std::move(base)}};
    inputs.push_back({&BuiltInModule(), false});

    TreeBuilder builder(std::move(inputs), log);
    LTreeNode root;
    builder.Populate(root);
    EXPECT_TRUE(baseLeft.expired() && topLeft.expired()) << "while the builder is still there";

    const LTreeNode* lab = &root;
    for (const quint32 subId : {1, 3, 9}) {
        // Goes down 1, 3, 9 from the root. The projection reads the data of an object, which a
        // trap node doesn't have; there is no trap on the levels passed here.
        const auto child = std::ranges::find(lab->m_children, subId,
                                             [](const auto& node) { return node->template Data<CMibNode>()->m_subId; });
        ASSERT_NE(child, lab->m_children.end());
        lab = child->get();
    }
    const auto* labData = lab->Data<CMibNode>();
    EXPECT_EQ(labData->m_label, "lab");
    // The texts are read after the modules are gone, so the tree must hold them itself.
    EXPECT_EQ(labData->m_description.ToString(), "The lab.");
    ASSERT_EQ(lab->m_children.size(), 3) << "both names of 9.1, and the trap";
    EXPECT_EQ(lab->m_children[0]->Data<CMibNode>()->m_label, "load");
    EXPECT_EQ(lab->m_children[1]->Data<CMibNode>()->m_label, "twin");
    EXPECT_EQ(lab->m_children[1]->Data<CMibNode>()->m_type, MibType::Integer);
    EXPECT_EQ(lab->m_children[2]->Data<CTrapNode>()->m_description.ToString(), "Too hot.");
}

TEST(OidResolver, FindsTheSamePlaceUnderAPlaceOfManyChildren)
{
    QString body = Node("lab", "iso 3 9");
    for (int number = 1; number <= 40; ++number)
        body += Node(QString("c%1").arg(number), QString("lab %1").arg(number));
    // These four name places that exist already, but from the top down by number. They must lead
    // to the very same Place objects as "lab 1" to "lab 40", not to copies.
    for (const int number : {1, 16, 17, 40})
        body += Node(QString("twin%1").arg(number), QString("iso 3 9 %1").arg(number));
    TypeCatalog types;
    CompileLog log;
    const std::string text = ("LAB DEFINITIONS ::= BEGIN\n" + body + "END\n").toStdString();
    const MibModule module = ModuleParser(text, types, log).Parse().value();

    OidResolver resolver({&module});
    // Gives null for a label that the module doesn't define, and otherwise what the resolver
    // returns for it.
    const auto placeOf = [&](const QString& label) {
        const auto object = std::ranges::find(module.objects, label, &ObjectDefinition::label);
        return object == module.objects.end() ? nullptr : resolver.Resolve(module, object->oid);
    };
    std::vector<const OidResolver::Place*> children;
    for (int number = 1; number <= 40; ++number)
        children.push_back(placeOf(QString("c%1").arg(number)));
    for (const int number : {1, 16, 17, 40}) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(children[number - 1]);
        EXPECT_EQ(placeOf(QString("twin%1").arg(number)), children[number - 1]);
        EXPECT_EQ(resolver.OidOf(*children[number - 1]), QString("1.3.9.%1").arg(number));
    }
    // Compares pointers in order: the forty children, sorted by number, with the twins adding
    // none. This needs `children` to be filled in the order 1 to 40, with number n at index n - 1.
    EXPECT_TRUE(std::ranges::equal(resolver.ChildrenOf(*placeOf("lab")), children));
}

TEST(OidResolver, WritesTheOidOfAPlaceFromTheTopDown)
{
    // 4294967295 is the largest number that fits in 32 bits, so it would come out wrong if it were
    // handled as signed.
    const QString body = Node("high", "iso 4294967295 0") + Node("deep", "high 7 10 200 3000");
    TypeCatalog types;
    CompileLog log;
    const std::string text = ("LAB DEFINITIONS ::= BEGIN\n" + body + "END\n").toStdString();
    const MibModule module = ModuleParser(text, types, log).Parse().value();

    OidResolver resolver({&module});
    EXPECT_EQ(resolver.OidOf(*resolver.Resolve(module, module.objects.at(0).oid)), "1.4294967295.0");
    EXPECT_EQ(resolver.OidOf(*resolver.Resolve(module, module.objects.at(1).oid)), "1.4294967295.0.7.10.200.3000");
    const OidResolver::Place* high = resolver.Resolve(module, module.objects.at(0).oid);
    // `high` is 1.4294967295.0, and two levels above it is iso, "1". The top place itself has no
    // number and is written as "0".
    EXPECT_EQ(resolver.OidOf(*resolver.ParentOf(*resolver.ParentOf(*high))), "1");
    EXPECT_EQ(resolver.OidOf(resolver.Top()), "0");
}

TEST(ModuleLibrary, AWrittenModuleGoesBeforeTheResultOfItsWriteIsTaken)
{
    ModuleLibrary library(ScratchPath("MIMS"));
    MibModule module;
    module.name = "LAB-MIB";
    module.objects.emplace_back().label = "lab";
    module.objects.back().oid.steps.push_back({{}, 1});
    library.Store(std::move(module));
    // The shared pointer that Find() returns is gone at the end of this statement. Once
    // ForgetModules() has dropped the library's own, just the pending write can still hold the
    // module.
    const std::weak_ptr<const MibModule> stored = library.Find("LAB-MIB");
    library.ForgetModules();

    const QDeadlineTimer deadline(std::chrono::seconds(10));
    // Ends when the module is gone or after ten seconds; the check below tells which. It has to
    // come before FinishWrites(), as the write itself must let go of the module, not the
    // collecting of its result.
    while (!stored.expired() && !deadline.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(stored.expired());
    EXPECT_TRUE(library.FinishWrites().empty());
    // The module in memory has expired, so this one is read from the file that was written.
    const ModuleLibrary::Module read = library.Find("LAB-MIB");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->objects.at(0).label, "lab");
}

TEST_F(Compiler, ABadFileLeavesTheOthersAlone)
{
    const QString good = WriteSource("GOOD", Node("good", "enterprises 1"));
    const QString bad = ScratchPath("bad.mib");
    // A folder under the name of the module file makes it impossible to create that file.
    QDir().mkpath(settings.mimDir + "/BLOCKED.MIM");
    // The content, with the line it must leave in the log. The binary case passes its length,
    // since it starts with a zero byte and would otherwise be taken for an empty string.
    const struct {
        const char* name;
        QByteArray content;
        QString line;
    } cases[] = {
        {"an empty file", "", "Invalid MIB file format: " + bad},
        {"a binary file", QByteArray("\0\1\2\xff", 4), "Invalid MIB file format: " + bad},
        {"a module name that leaves its folder", "../EVIL DEFINITIONS ::= BEGIN a OBJECT IDENTIFIER ::= { iso 9 } END",
         "Invalid MIB file format: " + bad},
        {"a module cut short", "CUT DEFINITIONS ::= BEGIN\na OBJECT-TYPE SYNTAX INTEGER {",
         "Bad parse of object type on line 2"},
        {"a module file that cannot be written", "BLOCKED DEFINITIONS ::= BEGIN a OBJECT IDENTIFIER ::= { iso 9 } END",
         "Could not create file: " + settings.mimDir + "/BLOCKED.MIM (Is a directory)"},
    };
    for (const auto& [name, content, line] : cases) {
        SCOPED_TRACE(name);
        WriteFile(bad, content);
        // Set again in each round, because the end of the round before turned it on. Without it
        // the good module is compiled and the outcome is Incomplete; with it the bad file ends the
        // compile, and its line is the last in the log.
        settings.breakOnError = false;
        EXPECT_EQ(Compile({bad, good}), Outcome::Incomplete);
        EXPECT_THAT(log, Contains(line));
        EXPECT_EQ(LabelAt("1"), "good");
        EXPECT_FALSE(objects.contains("1.9"));
        // The last module is still being written while the tree is put together.
        EXPECT_EQ(Compile({good, bad}), Outcome::Incomplete);
        EXPECT_FALSE(objects.contains("1.9"));

        settings.breakOnError = true;
        EXPECT_EQ(Compile({bad, good}), Outcome::Cancelled);
        // value() gives an empty string for an index out of range, so an empty log fails the check
        // instead of crashing the test.
        EXPECT_EQ(log.value(log.size() - 1), line);
    }
    // The module called "../EVIL" would have been written one level above the module folder.
    EXPECT_FALSE(QFile::exists(settings.mimDir + "/../EVIL.MIM"));
}

TEST_F(Compiler, RemovesWhatKilledWritersLeftAmongTheModuleFiles)
{
    const QString left = settings.mimDir + "/.tarvenor.new-Stale1";
    ASSERT_TRUE(Files::CreateFolderPath(settings.mimDir));
    WriteFile(left, "half a module");
    // An hour old, the file can't pass for one that is being written just now.
    std::filesystem::last_write_time(left.toStdString(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

    EXPECT_EQ(Compile({WriteSource("LAB", Node("lab", "enterprises 1"))}), Outcome::Clean);
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(QFile::exists(settings.mimDir + "/LAB.MIM"));
}

TEST_F(Compiler, LeavesNoFileWhenCancelledOrUnableToSave)
{
    const QString source = WriteSource("LAB", Node("lab", "enterprises 1"));
    for (const auto step :
         {CompileStep::Precompiling, CompileStep::Compiling, CompileStep::Sorting, CompileStep::Saving}) {
        // OnStep() keeps the flag set, so without this the next round would be cancelled from the
        // start and not at its own step.
        cancel = false;
        cancelAt = step;
        EXPECT_EQ(Compile({source}), Outcome::Cancelled);
    }

    cancel = false;
    cancelAt.reset();
    // `source` is a file and not a folder, so no file can be created below it, whatever the user's
    // rights.
    target = source + "/Result.mic";
    EXPECT_EQ(Compile({source}), Outcome::NotSaved);
    EXPECT_THAT(log, Contains("Could not create file: " + target));
}
