#pragma once

#include <QString>

#include <map>

class RegistryKey;

/// The names of the values of ifType.
class CIfTypes {
public:
    /// The well-known types, and those that the sub-key "IfTypes" of `settings` adds or renames: texts named by number.
    explicit CIfTypes(const RegistryKey& settings);

    /// "Unknown" for a number that has no name.
    QString GetName(int type) const;

private:
    std::map<int, QString> m_names;
};
