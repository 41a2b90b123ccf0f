/*
 * Declares a modal-style window that takes its convention at construction.
 */
#pragma once

#include <QDialog>

class CTextualConvention;

/// Shows a textual convention.
class CTextualConventionDlg : public QDialog {
public:
    CTextualConventionDlg(QWidget* parent, const CTextualConvention& convention);
};
