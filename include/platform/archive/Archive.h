#pragma once

#include <platform/storage/zuStream.h>

#include <QIODevice>

#include <stdexcept>

class CArchive;
class CSerializable;

class CArchiveException : public std::runtime_error {
public:
    enum class Cause { EndOfFile, WriteFailed, BadIndex, BadClass, BadSchema, BadData };

    explicit CArchiveException(Cause cause);

    Cause m_cause;
};

/// Registers, for as long as it lives, a class that archives create by name:
///
///     const ArchiveClass CRange::Class = ArchiveClass::Of<CRange>("CRange", 0, ArchiveClass::FixedSchema);
class ArchiveClass {
public:
    enum SchemaRule { FixedSchema, Versionable };
    using Factory = std::unique_ptr<CSerializable> (*)();

    template <typename T>
    static ArchiveClass Of(const char* name, quint16 schema, SchemaRule rule = Versionable)
    {
        return {name, schema, rule, []() -> std::unique_ptr<CSerializable> { return std::make_unique<T>(); }};
    }

    static const ArchiveClass* Find(const QByteArray& name);

    ArchiveClass(const ArchiveClass&) = delete;
    ArchiveClass& operator=(const ArchiveClass&) = delete;
    ~ArchiveClass();

    const QByteArray name;
    const quint16 schema;
    const SchemaRule rule;
    const Factory create;

private:
    ArchiveClass(const char* name, quint16 schema, SchemaRule rule, Factory create);
};

class CSerializable {
public:
    virtual ~CSerializable() = default;

    virtual const ArchiveClass& GetArchiveClass() const = 0;

    /// Stores or loads the object's fields, as the archive's direction says.
    virtual void Serialize(CArchive& archive) = 0;
};

/// Reads or writes numbers, texts and objects in the archive byte form. It does not buffer, so it
/// may share a stream with other readers and writers. Every failure throws CArchiveException.
class CArchive {
public:
    enum Mode { Load, Store };

    CArchive(QIODevice& device, Mode mode);
    CArchive(zuStream& stream, Mode mode);

    /// Loads from the start of `bytes`, or stores behind their end.
    CArchive(QByteArray& bytes, Mode mode);

    bool IsStoring() const { return m_mode == Store; }
    bool IsLoading() const { return m_mode == Load; }
    qint64 Remaining() const { return m_device.bytesAvailable(); }

    void Read(void* buffer, qint64 count);
    void Write(const void* buffer, qint64 count);
    QByteArray ReadBytes(qint64 count);

    template <typename T>
    T Read()
    {
        T value{};
        *this >> value;
        return value;
    }

    template <StoredNumber T>
    CArchive& operator<<(T value)
    {
        Write(&value, sizeof value);
        return *this;
    }

    template <StoredNumber T>
    CArchive& operator>>(T& value)
    {
        Read(&value, sizeof value);
        return *this;
    }

    /// A text goes out in 8 bits (Windows-1252) when it can, and as UTF-16 otherwise.
    CArchive& operator<<(const QString& text);
    CArchive& operator>>(QString& text);

    /// Stores or loads the fields, so that Serialize() names them once.
    template <typename... Fields>
    void Exchange(Fields&... fields)
    {
        if (IsStoring())
            (*this << ... << fields);
        else
            (*this >> ... >> fields);
    }

    /// The same for flags, enumerations and numbers whose stored type is not their own.
    template <StoredNumber Stored, typename... Fields>
    void ExchangeAs(Fields&... fields)
    {
        if (IsStoring())
            (*this << ... << static_cast<Stored>(fields));
        else
            ((fields = static_cast<Fields>(Read<Stored>())), ...);
    }

    /// The size of a collection: 16 bits, or 0xFFFF and 32 bits. One above the bytes left is refused.
    quint32 ReadCount();
    void WriteCount(quint32 count);

    /// Writes the class tag and the object, or the null tag. Objects are never shared: each is written whole.
    void WriteObject(const CSerializable* object);

    /// Null for the null tag. An object of another class than T is refused.
    template <typename T = CSerializable>
    std::unique_ptr<T> ReadObject()
    {
        std::unique_ptr<CSerializable> object = ReadAnyObject();
        if (object && !dynamic_cast<T*>(object.get()))
            throw CArchiveException(CArchiveException::Cause::BadClass);
        return std::unique_ptr<T>(dynamic_cast<T*>(object.release()));
    }

    /// The schema of the object that ReadObject() is loading or WriteObject() is storing; else `fallback`.
    int GetObjectSchema(int fallback = -1) const { return m_schema < 0 ? fallback : m_schema; }

private:
    /// Classes and objects share one numbering; the slot of an object has no class.
    struct Slot {
        const ArchiveClass* type = nullptr;
        quint16 schema = 0;
    };

    CArchive(std::unique_ptr<QIODevice> device, Mode mode);
    std::unique_ptr<CSerializable> ReadAnyObject();
    Slot ReadClass(quint16 tag);
    void WriteClass(const ArchiveClass& type);
    void SerializeObject(CSerializable& object, quint16 schema);

    std::unique_ptr<QIODevice> m_ownedDevice;
    QIODevice& m_device;
    Mode m_mode;
    std::vector<Slot> m_slots{1};
    int m_schema = -1;
    int m_depth = 0;
};
