#include "mibcompiler/BuiltIns.h"
#include "mibcompiler/ModuleParser.h"
#include "mibcompiler/TreeBuilder.h"
#include "support/HeldBytes.h"

#include <gtest/gtest.h>

namespace {

/// A module with every kind of definition, its names and numbers made distinct by `variant`, as the fuzzer's are.
std::string Source(int variant)
{
    return QString(R"(SEED%1-MIB { iso 3 } DEFINITIONS ::= BEGIN
IMPORTS enterprises FROM SNMPv2-SMI DisplayString FROM SNMPv2-TC;
seed%1 MODULE-IDENTITY LAST-UPDATED "0" DESCRIPTION "A seed %1." ::= { enterprises %1 }
Mode%1 ::= TEXTUAL-CONVENTION STATUS current DESCRIPTION "A mode." SYNTAX INTEGER { on(1), off(%1) }
Row%1 ::= SEQUENCE { name%1 DisplayString, flags%1 BITS }
table%1 OBJECT-TYPE SYNTAX SEQUENCE OF Row%1 MAX-ACCESS not-accessible STATUS current ::= { seed%1 1 }
row%1 OBJECT-TYPE SYNTAX Row%1 MAX-ACCESS not-accessible STATUS current INDEX { name%1 } ::= { table%1 1 }
name%1 OBJECT-TYPE SYNTAX DisplayString MAX-ACCESS read-create STATUS current ::= { row%1 1 }
flags%1 OBJECT-TYPE SYNTAX BITS { a(0) } MAX-ACCESS read-only STATUS current ::= { row%1 2 }
mode%1 OBJECT-TYPE SYNTAX Mode%1 MAX-ACCESS read-write STATUS current ::= { seed%1 %1 }
lost%1 OBJECT-TYPE SYNTAX Unknown%1 MAX-ACCESS read-only STATUS current ::= { nowhere%1 1 }
old%1 TRAP-TYPE ENTERPRISE seed%1 VARIABLES { name%1 } DESCRIPTION "" ::= %1
new%1 NOTIFICATION-TYPE OBJECTS { flags%1 } STATUS current ::= { seed%1 0 2 }
END
)")
        .arg(variant)
        .toStdString();
}

/// The fuzzer's course: the header, the types, then the whole module and its tree.
void Compile(const std::string& text)
{
    TypeCatalog types;
    CompileLog unheard;
    ModuleParser(text, types, unheard).ParseHeader();
    types.ResolveAll(ModuleParser(text, types, unheard).CollectTypes());
    CompileLog log;
    const std::optional<MibModule> module = ModuleParser(text, types, log).Parse();
    ASSERT_TRUE(module);
    LTreeNode root;
    TreeBuilder({{&*module, true}, {&BuiltInModule(), false}}, log).Populate(root);
    ASSERT_FALSE(root.m_children.empty());
}

} // namespace

TEST(MibCompile, KeepsNothingOfASourceOnceItIsCompiled)
{
    // The MIB fuzzer's memory rises by tens of megabytes; this tells what the compiler holds from what the fuzzer and
    // the sanitizer keep.
    // The allocator keeps a few freed blocks of each size in its caches, which count as held, so the first compiles
    // fill those, and then a compile may leave a few bytes of bookkeeping, but not even one of the compiler's objects.
    constexpr int Compiles = 1'000;
    constexpr size_t MaxBytesPerCompile = 8;
    for (int variant = 0; variant < Compiles; ++variant)
        Compile(Source(variant));
    const size_t before = HeldBytes();
    for (int variant = Compiles; variant < 2 * Compiles; ++variant)
        Compile(Source(variant));
    EXPECT_LE(HeldBytes(), before + Compiles * MaxBytesPerCompile);
}
