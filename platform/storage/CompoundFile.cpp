#include <platform/storage/CompoundFile.h>

#include <platform/system/Files.h>

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <mutex>

// GLib has a field of this name, which Qt defines as a keyword.
#undef signals
#include <gsf/gsf.h>

namespace {

constexpr qint64 MaxFileBytes = qint64{512} << 20;
constexpr int MaxDepth = 200;
constexpr QByteArrayView Signature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");

/// Whether the root entry of a compound file has siblings, which the format forbids. The library would take each of
/// them for another root, and never free it. A file whose root entry cannot be found is left to the library.
bool RootHasSiblings(const QByteArray& bytes)
{
    constexpr qsizetype SectorShiftAt = 0x1E;
    constexpr qsizetype FirstDirectorySectorAt = 0x30;
    constexpr qsizetype SiblingsAt = 0x44; // in a directory entry: the left sibling, then the right one
    constexpr int MostSectorShift = 16;
    constexpr quint32 NoStream = 0xFFFFFFFF;
    constexpr qsizetype Word = sizeof(quint32);
    if (bytes.size() < FirstDirectorySectorAt + Word)
        return false;
    const int shift = qFromLittleEndian<quint16>(bytes.constData() + SectorShiftAt);
    if (shift > MostSectorShift)
        return false;
    // The header takes the place of sector -1.
    const qint64 sector = qFromLittleEndian<quint32>(bytes.constData() + FirstDirectorySectorAt);
    const qint64 siblings = ((sector + 1) << shift) + SiblingsAt;
    if (siblings + 2 * Word > bytes.size())
        return false;
    return qFromLittleEndian<quint32>(bytes.constData() + siblings) != NoStream ||
           qFromLittleEndian<quint32>(bytes.constData() + siblings + Word) != NoStream;
}

template <typename T>
using GPointer = std::unique_ptr<T, decltype([](T* object) { g_object_unref(object); })>;

/// The library is not made for several threads, and comments on every damaged file on standard error.
std::unique_lock<std::mutex> EnterLibrary()
{
    static std::mutex mutex;
    static std::once_flag silenced;
    std::call_once(silenced, [] {
        for (const char* domain : {"libgsf", "libgsf:msole", static_cast<const char*>(nullptr)})
            g_log_set_handler(
                domain, static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL),
                [](const char*, GLogLevelFlags, const char*, gpointer) {}, nullptr);
    });
    return std::unique_lock(mutex);
}

/// `budget` is what the streams may still hold: together never more than the file, unless they overlap.
bool ReadStream(GsfInput* input, CompoundElement& stream, qint64& budget)
{
    const gsf_off_t size = gsf_input_size(input);
    if (size < 0 || size > budget)
        return false;
    budget -= size;
    stream.Data().resize(size);
    return size == 0 || gsf_input_read(input, size, reinterpret_cast<guint8*>(stream.Data().data()));
}

bool ReadStorage(GsfInfile* input, CompoundElement& storage, int depth, qint64& budget)
{
    if (depth > MaxDepth)
        return false;
    for (int index = 0, count = gsf_infile_num_children(input); index < count; ++index) {
        const GPointer<GsfInput> child(gsf_infile_child_by_index(input, index));
        if (!child)
            return false;
        const QString name = QString::fromUtf8(gsf_input_name(child.get()));
        auto* folder = GSF_INFILE(child.get());
        const bool isStorage = gsf_infile_num_children(folder) >= 0;
        CompoundElement* element = isStorage ? storage.CreateStorage(name) : storage.CreateStream(name);
        if (!element ||
            !(isStorage ? ReadStorage(folder, *element, depth + 1, budget) : ReadStream(child.get(), *element, budget)))
            return false;
    }
    return true;
}

bool WriteAndClose(GsfOutput* output, const CompoundElement& element)
{
    bool written =
        element.Data().isEmpty() ||
        gsf_output_write(output, element.Data().size(), reinterpret_cast<const guint8*>(element.Data().constData()));
    for (const auto& child : element.Children()) {
        const GPointer<GsfOutput> childOutput(
            gsf_outfile_new_child(GSF_OUTFILE(output), qUtf8Printable(child->Name()), child->IsStorage()));
        written = childOutput && WriteAndClose(childOutput.get(), *child) && written;
    }
    return gsf_output_close(output) && written;
}

} // namespace

CompoundFile::CompoundFile(QString path) : CompoundElement({}, true), m_path(std::move(path)) {}

std::unique_ptr<CompoundFile> CompoundFile::Open(const QString& path)
{
    QFile file(Files::Resolve(path));
    if (!QFileInfo(file).isFile() || file.size() > MaxFileBytes || !file.open(QIODevice::ReadOnly) ||
        file.peek(Signature.size()) != Signature)
        return nullptr;
    const QByteArray bytes = file.readAll();
    if (RootHasSiblings(bytes))
        return nullptr;

    const auto lock = EnterLibrary();
    const GPointer<GsfInput> input(
        gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.constData()), bytes.size(), FALSE));
    const GPointer<GsfInfile> root(gsf_infile_msole_new(input.get(), nullptr));
    auto document = std::make_unique<CompoundFile>(file.fileName());
    qint64 budget = bytes.size();
    return root && ReadStorage(root.get(), *document, 0, budget) ? std::move(document) : nullptr;
}

bool CompoundFile::Commit() const
{
    const auto lock = EnterLibrary();
    const GPointer<GsfOutput> memory(gsf_output_memory_new());
    const GPointer<GsfOutfile> root(gsf_outfile_msole_new(memory.get()));
    if (!root || !WriteAndClose(GSF_OUTPUT(root.get()), *this))
        return false;
    const auto* bytes = reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get())));
    return Files::WriteWhole(m_path, QByteArray::fromRawData(bytes, gsf_output_size(memory.get())));
}
