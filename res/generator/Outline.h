#pragma once

#include <QStringList>

#include <stdexcept>
#include <vector>

/// A source file of "key: value" lines, each the child of the last one that is indented less. Empty lines and those
/// that begin with '#' are passed over.
struct Outline {
    /// Throws std::runtime_error, as do all the functions here when something is missing.
    static Outline Read(const QString& path);

    /// The value of the one child with that key.
    QString Get(const QString& childKey) const;
    QString Get(const QString& childKey, const QString& fallback) const;

    /// The blank-separated words of all children with that key.
    QStringList Words(const QString& childKey) const;

    /// An error that names this line.
    std::runtime_error Error(const QString& text) const;

    QString key;
    QString value;
    QString place; ///< File and line.
    std::vector<Outline> children;
};
