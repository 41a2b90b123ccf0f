/*
 * Recolours a widget's text through a copy of its palette, changing its foreground role alone.
 */
#include "ui/widgets/Note.h"

#include <QWidget>

void ShowAsNote(QWidget& note)
{
    QPalette palette = note.palette();
    palette.setColor(note.foregroundRole(), NoteColor);
    note.setPalette(palette);
}
