/*
 * Stores one parsed module as a structured storage file and reads it back. The name and the
 * imports are single streams that begin with a version number; conventions, traps and objects are
 * folders with one stream per record. Overloaded Save and Load pairs define the layout of each
 * type, and the list and folder templates pick among them by element type, so both halves of a
 * pair must handle the same fields in the same order. Writing stops at the first failure and
 * commits last, while loading keeps whatever can be read. The functions share nothing but
 * constants, so ModuleLibrary can run several writes at once.
 */
#include "mibcompiler/ModuleFile.h"

#include <platform/storage/zuStorage.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace {

// Leads the name and imports streams only; the record streams carry no version.
constexpr qint32 Version = 0;

// These names are part of the file format: after a change, the entries of existing files are no
// longer found and load as empty.
const QString NameStream = "ModuleName";
const QString ImportsStream = "Imports";
const QString ConventionsFolder = "TextualConventions";
const QString TrapsFolder = "Traps";
const QString ObjectsFolder = "MibNodes";

void Save(zuStream& stream, const QString& text)
{
    stream << text;
}

void Load(zuStream& stream, QString& text)
{
    stream >> text;
}

void Save(zuStream& stream, const SymbolRef& symbol)
{
    stream << symbol.label << symbol.module;
}

void Load(zuStream& stream, SymbolRef& symbol)
{
    stream >> symbol.label >> symbol.module;
}

void Save(zuStream& stream, const Subid& step)
{
    stream << step.label << step.number;
}

void Load(zuStream& stream, Subid& step)
{
    stream >> step.label >> step.number;
}

// The count goes first, as 64 bits whatever the size type of the list: two imports become the
// number 2 and then two strings.
template <typename List>
void SaveList(zuStream& stream, const List& list)
{
    stream << static_cast<qint64>(list.size());
    for (const auto& element : list)
        Save(stream, element);
}

template <typename List>
void LoadList(zuStream& stream, List& list)
{
    // A zero or negative count reads nothing. A count larger than the data ends at the first
    // element that fails, which is not added; those before it stay.
    for (auto count = stream.Read<qint64>(); count > 0; --count) {
        typename List::value_type element;
        Load(stream, element);
        if (!stream.Good())
            break;
        list.push_back(std::move(element));
    }
}

void Save(zuStream& stream, const OidValue& oid)
{
    Save(stream, oid.parent);
    SaveList(stream, oid.steps);
}

void Load(zuStream& stream, OidValue& oid)
{
    Load(stream, oid.parent);
    LoadList(stream, oid.steps);
    // An object must have at least one step, and a trap takes its specific number from the last.
    // Failing the stream makes LoadFolder drop the whole record.
    if (oid.steps.empty())
        stream.SetFailed();
}

void Save(zuStream& stream, const ObjectDefinition& object)
{
    // Both enums are stored by number, so renumbering their enumerators would change the meaning
    // of existing files.
    stream << object.label << static_cast<qint32>(object.type) << static_cast<qint32>(object.access)
           << object.convention << object.description << object.enums;
    Save(stream, object.oid);
}

void Load(zuStream& stream, ObjectDefinition& object)
{
    stream >> object.label;
    object.type = static_cast<TokenCode>(stream.Read<qint32>());
    object.access = static_cast<MibAccess>(stream.Read<qint32>());
    stream >> object.convention >> object.description >> object.enums;
    Load(stream, object.oid);
}

void Save(zuStream& stream, const TrapDefinition& trap)
{
    stream << trap.name << trap.description << trap.reference;
    SaveList(stream, trap.variables);
    Save(stream, trap.oid);
}

void Load(zuStream& stream, TrapDefinition& trap)
{
    stream >> trap.name >> trap.description >> trap.reference;
    LoadList(stream, trap.variables);
    Load(stream, trap.oid);
}

void Save(zuStream& stream, const CTextualConvention& convention)
{
    convention.Save(stream);
}

void Load(zuStream& stream, CTextualConvention& convention)
{
    convention.Load(stream);
}

/// Makes `name`, which starts with a prefix of that size, the prefix and the number, in the memory that it holds.
void SetRecordName(QString& name, qsizetype prefixSize, size_t number)
{
    // Room for the largest value: digits10 is 19 for a 64-bit size_t, whose maximum has 20 digits.
    std::array<char, std::numeric_limits<size_t>::digits10 + 1> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    // For "node" and 12, the size becomes 4 + 2 and the digits overwrite whatever followed the
    // prefix, giving "node12".
    name.resize(prefixSize + (end - digits.begin()));
    std::ranges::copy(digits.begin(), end, name.begin() + prefixSize);
}

template <typename Record>
bool SaveFolder(zuStream& file, const QString& name, const QString& prefix, const std::vector<Record>& records)
{
    // Every name is new to the new file. The name and the bytes of each record are made in the memory of the one
    // before, which a file built in memory has copied by then.
    const zuStreamPtr folder = file.AddNewFolder(name);
    if (!folder)
        return false;
    QString recordName = prefix;
    recordName.reserve(prefix.size() + std::numeric_limits<size_t>::digits10 + 1);
    zuStream2 record;
    for (size_t index = 0; index < records.size(); ++index) {
        record.Clear();
        Save(record, records[index]);
        SetRecordName(recordName, prefix.size(), index);
        if (!record.Good() || !folder->AddNewStream(recordName, record.Detach()))
            return false;
    }
    return true;
}

template <typename Record>
void LoadFolder(const zuStream& file, const QString& name, std::vector<Record>& records)
{
    const zuStreamPtr folder = file.OpenStream(name);
    if (!folder)
        return;
    // The stream names are not looked at, so the records come in the order in which the folder
    // lists them.
    for (const zuStreamPtr& stream : folder->Children()) {
        Record record;
        Load(*stream, record);
        if (stream->Good())
            records.push_back(std::move(record));
    }
}

template <typename Write>
bool AddVersioned(zuStream& file, const QString& name, const Write& write)
{
    zuStream2 stream;
    stream << Version;
    write(stream);
    return stream.Good() && file.AddNewStream(name, stream.Detach());
}

zuStreamPtr OpenVersioned(const zuStream& file, const QString& name)
{
    // Reading the version also moves past it, so the caller goes on at the content. A missing
    // stream and one of another version both give null.
    zuStreamPtr stream = file.OpenStream(name);
    return stream && stream->Read<qint32>() == Version ? std::move(stream) : nullptr;
}

} // namespace

bool CreateMimModule(const QString& path, const MibModule& module)
{
    const zuStoragePtr file = zuStorage::CreateInSweptFolder(path);
    return file && AddVersioned(*file, NameStream, [&](zuStream& stream) { stream << module.name; }) &&
           AddVersioned(*file, ImportsStream, [&](zuStream& stream) { SaveList(stream, module.imports); }) &&
           SaveFolder(*file, ConventionsFolder, "TC", module.conventions) &&
           SaveFolder(*file, TrapsFolder, "trap", module.traps) &&
           SaveFolder(*file, ObjectsFolder, "node", module.objects) && file->Commit();
}

std::optional<MibModule> LoadMimModule(const QString& path)
{
    const zuStoragePtr file = zuStorage::Open(path);
    if (!file)
        return std::nullopt;

    const auto lock = file->LockForReading();
    MibModule module;
    // Without a usable name stream the name stays empty, and ModuleLibrary::Find then fills in the
    // name it was asked for.
    if (const zuStreamPtr stream = OpenVersioned(*file, NameStream))
        *stream >> module.name;
    if (const zuStreamPtr stream = OpenVersioned(*file, ImportsStream))
        LoadList(*stream, module.imports);
    LoadFolder(*file, ConventionsFolder, module.conventions);
    LoadFolder(*file, TrapsFolder, module.traps);
    LoadFolder(*file, ObjectsFolder, module.objects);
    // Asked after all the reads. Damage discards the whole module, whereas a record that fails to
    // load costs only itself.
    return file->IsDamaged() ? std::nullopt : std::optional(std::move(module));
}
