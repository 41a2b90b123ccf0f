#pragma once

#include <QDialog>

class CChItPr;
class CMibNode;

/// "About Chart Item": what a legend entry stands for. It has no buttons; Esc or the close box ends it.
class CAboutChartItemDlg : public QDialog {
public:
    /// `object` is the polled object of a MIB-object item; null for an expression, or when it is not known.
    CAboutChartItemDlg(const CChItPr& item, const CMibNode* object, QWidget* parent = nullptr);
};
