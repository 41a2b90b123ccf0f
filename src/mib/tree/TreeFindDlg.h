#pragma once

#include "model/mibfiles/MibFinder.h"

#include <QDialog>

class QTreeWidgetItem;

namespace Ui {
class TreeFindDlg;
}

/// Finds objects and traps in a compiled MIB, at and below an item of a CMibTree.
class CTreeFindDlg : public QDialog {
public:
    CTreeFindDlg(const QTreeWidgetItem* start, QWidget* parent);
    ~CTreeFindDlg() override;

    void done(int result) override;

private:
    void LoadSettings();
    void SaveSettings() const;
    void StartSearch();
    void ShowProgress(const CMibFinder::Progress& progress);
    void ShowSearchState();
    void RememberText(const MibQuery& query);
    void ShowProperties(QTreeWidgetItem* row);

    std::unique_ptr<Ui::TreeFindDlg> m_ui;
    QString m_itemPath;
    QString m_mibPath;
    QList<QIcon> m_images;
    std::vector<MibMatch> m_matches; ///< One for each row.
    int m_searched = 0;
    CMibFinder m_finder{*this, [this](const CMibFinder::Progress& progress) { ShowProgress(progress); }};
};
