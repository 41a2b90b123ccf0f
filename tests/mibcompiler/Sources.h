#pragma once

#include "support/TestEnvironment.h"

/// Writes a module into the scratch folder and gives the file's path.
inline QString WriteSource(const QString& name, const QString& body)
{
    const QString path = ScratchPath(name + ".mib");
    WriteFile(path, (name + " DEFINITIONS ::= BEGIN\n" + body + "\nEND\n").toUtf8());
    return path;
}

/// An OBJECT-TYPE on one line.
inline QString Object(const QString& label, const QString& syntax, const QString& oid)
{
    return QString("%1 OBJECT-TYPE SYNTAX %2 MAX-ACCESS read-only STATUS current ::= { %3 }\n").arg(label, syntax, oid);
}
