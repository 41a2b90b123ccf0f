#pragma once

#include <QColor>

class QWidget;

/// The dark blue in which property pages write their explanatory notes.
inline const QColor NoteColor(0, 0, 128);

/// Writes the text of `note` in the note colour, whatever the desktop's palette.
void ShowAsNote(QWidget& note);
