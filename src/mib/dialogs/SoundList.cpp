#include "mib/dialogs/SoundList.h"

#include <QListWidget>

namespace {

struct Sound {
    const char* name;
    int number;
};

constexpr Sound Sounds[] = {
    {"standard beep", StandardBeep}, {"system asterisk", 64}, {"system default", 0},
    {"system exclamation", 48},      {"system hand", 16},     {"system question", 32},
};

} // namespace

void FillSoundCombo(QListWidget& list)
{
    for (const Sound& sound : Sounds)
        (new QListWidgetItem(sound.name, &list))->setData(Qt::UserRole, sound.number);
}

void SelectSoundComboItem(QListWidget& list, int sound)
{
    list.setCurrentRow(0);
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->data(Qt::UserRole) == sound)
            list.setCurrentRow(row);
    }
}

int SelectedSound(const QListWidget& list)
{
    return list.currentItem() ? list.currentItem()->data(Qt::UserRole).toInt() : StandardBeep;
}
