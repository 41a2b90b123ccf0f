#pragma once

#include "Outline.h"

#include <platform/mibmodel/MibNode.h>

#include <QHash>

/// The MIB objects that stock requests can name.
class ObjectCatalog {
public:
    explicit ObjectCatalog(const Outline& source);

    /// The object of "sysName", "ifInOctets[i]" or "ifInOctets[2]". `user` is blamed for an unknown one.
    CMibNode Get(const QString& fullLabel, const Outline& user) const;

    /// The same for a chart or an expression, where a counter is wanted as a rate.
    CMibNode GetPolled(const QString& fullLabel, const Outline& user) const;

    bool Has(const QString& fullLabel) const;

private:
    QHash<QString, CMibNode> m_objects;
};
