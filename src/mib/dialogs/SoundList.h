#pragma once

class QListWidget;

/// The number of the sound that stands first in the list.
inline constexpr int StandardBeep = -1;

/// Adds the sounds that an alarm can play, by name.
void FillSoundCombo(QListWidget& list);

/// Selects the sound of that number, or else the first.
void SelectSoundComboItem(QListWidget& list, int sound);

int SelectedSound(const QListWidget& list);
