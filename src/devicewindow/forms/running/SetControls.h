#pragma once

#include <QStringList>

class CCtrlRectTrackerList;
class CMibNodeArray;
class QFontMetrics;

/// Adds a row for each object that has a value, and below them the "SET" button. The values are texts as lists and
/// tables show them.
void AddSetControls(CCtrlRectTrackerList& controls, const CMibNodeArray& objects, const QStringList& values,
                    const QFontMetrics& font);
