/*
 * Joins, splits and renames paths as plain text, and works out the configured folders. The folder
 * getters read the registry at each call and use a default when the value is empty.
 */
#include "core/Paths.h"

#include <platform/registry/RegistryKey.h>
#include <platform/system/DataFolder.h>
#include <platform/system/Files.h>

#include <QRegularExpression>

namespace {

QString ConfiguredFolder(const QString& valueName, const QString& fallback)
{
    const QString folder = RegistryKey::Tarvenor("MIB").GetString(valueName);
    return folder.isEmpty() ? fallback : Files::ToNative(folder);
}

qsizetype EndOfFileName(const QString& text)
{
    // Only an absolute path needs the extension, since its first '/' does not end a file name.
    // Both searches give -1 when nothing is found.
    if (!Files::ToNative(text).startsWith('/'))
        return text.indexOf('/');
    // The lookahead wants a '/' or the end after the extension, so "/a.mics/b.mir/c" is split
    // after "b.mir".
    static const QRegularExpression extension(R"(\.mi[rc](?=/|\z))", QRegularExpression::CaseInsensitiveOption);
    return extension.match(text).capturedEnd();
}

} // namespace

QString CombinePath(const QString& folder, const QString& name)
{
    QString path = Files::ToNative(folder);
    if (path.isEmpty())
        return Files::ToNative(name);
    if (!path.endsWith('/'))
        path += '/';
    const QString rest = Files::ToNative(name);
    // One leading separator of the name is dropped, so "/a" and "/b" give "/a/b" without a doubled
    // '/'.
    return path + (rest.startsWith('/') ? rest.sliced(1) : rest);
}

QString GetFolderOfPath(const QString& path)
{
    const QString native = Files::ToNative(path);
    const qsizetype separator = native.lastIndexOf('/');
    // "/x" keeps its '/' as the folder; without any separator the index -1 is raised to 0, which
    // gives an empty text.
    return separator == 0 ? "/" : native.first(std::max<qsizetype>(separator, 0));
}

FileAndPlace SplitFileAndPlace(const QString& text)
{
    const qsizetype end = EndOfFileName(text);
    return end < 0 ? FileAndPlace{text, {}} : FileAndPlace{text.first(end), text.mid(end + 1)};
}

QString GetTrendingDir()
{
    const QString home = RegistryKey::Tarvenor("General").GetString("TarvenorFolder");
    // The order is the configured folder, then "SNMP" under the Tarvenor folder, then the SNMP
    // data folder.
    return ConfiguredFolder("TrendingDir", home.isEmpty() ? DataFolder::SnmpPath() : CombinePath(home, "SNMP"));
}

QString GetRequestsDir()
{
    return ConfiguredFolder("RequestsDir", DataFolder::SnmpPath());
}

QString GetCompiledDir()
{
    return ConfiguredFolder("CompiledDir", DataFolder::SnmpPath());
}

QString FollowRename(const QString& path, const QString& from, const QString& to)
{
    // The '/' is added before comparing so that renaming "a/b" leaves "a/bc" alone, while "a/b/c"
    // follows it.
    const bool concerned = path == from || path.startsWith(from.endsWith('/') ? from : from + '/');
    return concerned ? to + path.mid(from.size()) : path;
}
