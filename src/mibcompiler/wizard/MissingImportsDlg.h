#pragma once

#include "mibcompiler/CompileObserver.h"

#include <QDialog>

/// Asks whether to stop a compile for modules that its sources import but that are neither compiled nor selected.
/// However many they are, the modules are a list that scrolls, so that the answers stay on the screen.
class CMissingImportsDlg : public QDialog {
public:
    /// True for Yes: stop, so that the modules can be added first.
    static bool Ask(QWidget* parent, const MissingImportsQuestion& missing);

private:
    CMissingImportsDlg(QWidget* parent, const MissingImportsQuestion& missing);
};
