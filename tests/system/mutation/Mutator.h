#pragma once

#include <QByteArray>
#include <QString>

#include <random>

class CompoundElement;
class Sqlite;

/// Damages a file, the same way for the same seed.
class Mutator {
public:
    explicit Mutator(quint32 seed) : m_random(seed) {}

    /// Mostly changes one record inside a storage, a settings file or a compound file, and leaves the container
    /// intact, so that the damage reaches the record's reader. Else it changes the file's bytes. Says what it did.
    QString MutateFile(const QString& path);

private:
    QString MutateElement(Sqlite& storage);
    QString MutateSetting(Sqlite& settings);
    QString MutateStream(CompoundElement& document);
    QByteArray Mutated(QByteArray bytes);
    void MutateOnce(QByteArray& bytes);
    qsizetype ChoosePlace(const QByteArray& bytes);
    QByteArray BoundaryNumber();

    qsizetype Below(qsizetype limit) { return static_cast<qsizetype>(m_random() % std::max<qsizetype>(limit, 1)); }

    /// The larger of two, since large records have more to go wrong.
    template <typename T>
    const T& ChooseBySize(const std::vector<T>& records, auto sizeOf);

    std::mt19937 m_random;
};
