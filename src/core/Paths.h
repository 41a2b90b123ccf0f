#pragma once

#include <QString>

/// The native path of `name` in `folder`. Either may use either separator; an empty folder gives the name.
QString CombinePath(const QString& folder, const QString& name);

/// Without the trailing separator; empty when the path names no folder.
QString GetFolderOfPath(const QString& path);

/// A text that names a file and then a place inside it.
struct FileAndPlace {
    QString file;
    QString place; ///< "/"-separated; empty for the file's top.
};

/// Splits a relative text at its first '/', an absolute one after the first element that ends in .mir or .mic.
FileAndPlace SplitFileAndPlace(const QString& text);

/// The folders of the trending logs, the device types and the compiled MIBs. They need not exist.
QString GetTrendingDir();
QString GetRequestsDir();
QString GetCompiledDir();

/// What a "/"-separated path is after `from`, which may be the path itself or one of its folders, became `to`.
QString FollowRename(const QString& path, const QString& from, const QString& to);
