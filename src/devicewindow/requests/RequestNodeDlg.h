#pragma once

#include <QDialog>

class LTreeNode;

/// "Request Properties" of a list or table request: its name, its kind and its MIB objects. It is accepted when the
/// user wants to edit the request.
class CRequestNodeDlg : public QDialog {
public:
    /// `type` is "List" or "Table".
    CRequestNodeDlg(const LTreeNode& request, const QString& type, bool editEnabled, QWidget* parent = nullptr);
};
