#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

/// A storage or a stream of an OLE compound file. Names are compared without regard to case, as the
/// format demands. A pointer to a child is valid until that child is replaced or destroyed.
class CompoundElement {
public:
    static constexpr int MaxNameLength = 31;

    const QString& Name() const { return m_name; }
    bool IsStorage() const { return m_isStorage; }

    /// A stream's bytes. A CArchive works on them directly.
    QByteArray& Data() { return m_data; }
    const QByteArray& Data() const { return m_data; }

    const std::vector<std::unique_ptr<CompoundElement>>& Children() const { return m_children; }
    CompoundElement* OpenStream(const QString& name) const;
    CompoundElement* OpenStorage(const QString& name) const;

    /// Both replace an element of that name. Null when the format does not allow the name.
    CompoundElement* CreateStream(const QString& name);
    CompoundElement* CreateStorage(const QString& name);

    /// False when there is no such child.
    bool DestroyElement(const QString& name);

protected:
    CompoundElement(QString name, bool isStorage);

private:
    CompoundElement* Find(const QString& name) const;
    CompoundElement* Create(const QString& name, bool isStorage);

    QString m_name;
    bool m_isStorage;
    QByteArray m_data;
    std::vector<std::unique_ptr<CompoundElement>> m_children;
};

/// An OLE compound file, held in memory as its root storage. The file changes only with Commit().
class CompoundFile : public CompoundElement {
public:
    /// Null when the file is missing, damaged or of another format.
    static std::unique_ptr<CompoundFile> Open(const QString& path);

    /// An empty document, to be stored at `path`.
    explicit CompoundFile(QString path);

    /// Writes the document beside the file and renames it over it. False leaves the file as it was.
    [[nodiscard]] bool Commit() const;

private:
    QString m_path;
};
