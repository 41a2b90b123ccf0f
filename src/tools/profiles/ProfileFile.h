#pragma once

#include <platform/archive/Archive.h>
#include <platform/snmp/SnmpV3Settings.h>

#include <functional>
#include <optional>

class CompoundFile;

/// A compound file in the default SNMP folder that holds one archived object for each profile, in a stream of the
/// profile's name, and the name of the profile last chosen.
///
/// Each change is one atomic rewrite. False means that the file is as it was; a damaged one is never replaced.
class ProfileFile {
public:
    /// What an editor says of a name that AllowName() refuses.
    static constexpr auto NameRefusal =
        "Please provide a different name!\nIt must be unique and cannot contain \\ / : or !";

    explicit ProfileFile(const QString& fileName);

    const QString& Path() const { return m_path; }

    /// Whether there is a file that does not open.
    bool IsDamaged() const;

    /// Sorted by name. `Profile` is an archive class with a member m_name. What cannot be read is left out.
    template <typename Profile>
    std::vector<Profile> LoadAllProfiles() const
    {
        std::vector<Profile> profiles;
        ForEachProfile([&](const QString& name, CArchive& archive) {
            if (const auto profile = archive.ReadObject<Profile>())
                profiles.emplace_back(*profile).m_name = name;
        });
        return profiles;
    }

    template <typename Profile>
    std::optional<Profile> LoadProfile(const QString& name) const
    {
        for (Profile& profile : LoadAllProfiles<Profile>()) {
            if (profile.m_name == name)
                return std::move(profile);
        }
        return std::nullopt;
    }

    /// Whether the format takes the name and no other record has it, in any letter case. `oldName` is the
    /// profile's present name; empty for a new one.
    bool AllowName(const QString& name, const QString& oldName) const;

    /// Stores the profile under `name` in the place of `oldName`.
    [[nodiscard]] bool SaveProfileToFile(const CSerializable& profile, const QString& name,
                                         const QString& oldName = {}) const;
    [[nodiscard]] bool DeleteProfileFromFile(const QString& name) const;

    QString LastProfile() const;
    [[nodiscard]] bool RecordLastProfile(const QString& name) const;

private:
    void ForEachProfile(const std::function<void(const QString& name, CArchive& archive)>& read) const;
    bool Change(const std::function<bool(CompoundFile&)>& change) const;

    QString m_path;
};

/// A community or a password, stored protected.
void SerializeProtected(CArchive& archive, QString& secret);

/// The SNMPv3 fields with which the record of a profile ends. Schema 0 has none, and schema 1 lacks auto-discovery.
void SerializeProfileSecurity(CArchive& archive, int schema, SnmpV3Settings& v3);
