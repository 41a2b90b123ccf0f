#pragma once

#include <QFileInfo>
#include <QString>

// What the MIB editor of mib_editor_saver saves, in the stock files of a data folder.
namespace EditorSaves {

/// Names $ZUSNMP_SAVING_HOME, the data folder in which the program saves.
inline constexpr auto HomeVariable = "ZUSNMP_SAVING_HOME";

/// Each round adds the list of the next generation to the device type and saves it.
inline const QString DeviceType = QStringLiteral("RFC1213.MIR");
inline const QString ListPrefix = QStringLiteral("Generation ");

/// Each round locks or unlocks the compiled MIB in place, and saves it as the copy, which it replaces.
inline const QString CompiledMib = QStringLiteral("rfc1213.mic");
inline const QString Copy = QStringLiteral("Copy.mic");

/// The text of a file's item in the editor's trees.
inline QString RootText(const QString& file)
{
    return QFileInfo(file).completeBaseName();
}

} // namespace EditorSaves
