#include "mibcompiler/BuiltIns.h"
#include "mibcompiler/ModuleParser.h"
#include "mibcompiler/TreeBuilder.h"

#include <cstdint>
#include <cstdlib>

/// Takes a source through the compiler's three readings and into a tree.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TypeCatalog types;
    CompileLog unheard;
    ModuleParser(text, types, unheard).ParseHeader();
    types.ResolveAll(ModuleParser(text, types, unheard).CollectTypes());

    CompileLog log;
    if (const std::optional<MibModule> module = ModuleParser(text, types, log).Parse()) {
        LTreeNode root;
        TreeBuilder({{&*module, true}, {&BuiltInModule(), false}}, log).Populate(root);
    } else if (log.Lines().isEmpty()) {
        std::abort(); // Every refusal gives its reason.
    }
    return 0;
}
