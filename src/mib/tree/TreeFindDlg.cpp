#include "mib/tree/TreeFindDlg.h"

#include "mib/tree/MibTreeItem.h"
#include "mib/tree/MibTreePaths.h"
#include "ui/PngImageList.h"
#include "ui_TreeFindDlg.h"

#include <platform/mibmodel/TrapNode.h>
#include <platform/registry/RegistryKey.h>
#include <platform/registry/Utility.h>
#include <platform/system/Prompts.h>
#include <zusnmp/MibTree.h>
#include <zusnmp/NodeDialogs.h>

namespace {

constexpr int HistorySize = 10;
constexpr int ItemColumnWidth = 125;
constexpr int LocationColumnWidth = 275;
constexpr auto PlacementValue = "FindDlgPlacement";

RegistryKey Profile()
{
    return RegistryKey::Tarvenor("MIB");
}

QString HistoryValue(int index)
{
    return QString("FindItem%1").arg(index);
}

} // namespace

CTreeFindDlg::CTreeFindDlg(const QTreeWidgetItem* start, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TreeFindDlg>()), m_itemPath(MibTreePaths::GetItemPath(start)),
      m_mibPath(MibTreePaths::GetMibPath(start)), m_images(LoadPngImageList(MibTreeImageList))
{
    m_ui->setupUi(this);
    m_ui->findText->setCompleter(nullptr);
    m_ui->results->setColumnWidth(0, ItemColumnWidth);
    m_ui->results->setColumnWidth(1, LocationColumnWidth);
    LoadSettings();

    connect(m_ui->findButton, &QPushButton::clicked, this,
            [this] { m_finder.IsRunning() ? m_finder.Stop() : StartSearch(); });
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->results, &QTreeWidget::itemDoubleClicked, this, &CTreeFindDlg::ShowProperties);
}

CTreeFindDlg::~CTreeFindDlg() = default;

void CTreeFindDlg::done(int result)
{
    if (m_finder.IsRunning()) {
        Prompts::Beep();
        return;
    }
    SaveSettings();
    QDialog::done(result);
}

void CTreeFindDlg::LoadSettings()
{
    const RegistryKey profile = Profile();
    m_ui->matchCase->setChecked(profile.GetInt("FindCase"));
    m_ui->wholeWord->setChecked(profile.GetInt("FindWords"));
    m_ui->trapsOnly->setChecked(profile.GetInt("FindTraps"));
    for (int i = 0; i < HistorySize; ++i) {
        const QString text = profile.GetString(HistoryValue(i));
        if (text.isEmpty())
            break;
        m_ui->findText->addItem(text);
    }

    const QStringList widths = profile.GetString("FindDlgColumns").split(u';');
    if (CUtility::RestoreWindowPlacement(*this, PlacementValue) && widths.size() == m_ui->results->columnCount()) {
        for (int column = 0; column < widths.size(); ++column)
            m_ui->results->setColumnWidth(column, widths[column].toInt());
    }
}

void CTreeFindDlg::SaveSettings() const
{
    const Registry::Batch batch;
    const RegistryKey profile = Profile();
    profile.SetInt("FindCase", m_ui->matchCase->isChecked());
    profile.SetInt("FindWords", m_ui->wholeWord->isChecked());
    profile.SetInt("FindTraps", m_ui->trapsOnly->isChecked());
    // The empty text behind the last one ends the list.
    for (int i = 0; i <= m_ui->findText->count(); ++i)
        profile.SetString(HistoryValue(i), m_ui->findText->itemText(i));
    CUtility::SaveWindowPlacement(*this, PlacementValue);
    profile.SetString("FindDlgColumns",
                      QString("%1;%2").arg(m_ui->results->columnWidth(0)).arg(m_ui->results->columnWidth(1)));
}

void CTreeFindDlg::StartSearch()
{
    const MibQuery query{m_ui->findText->currentText(), m_ui->matchCase->isChecked(), m_ui->wholeWord->isChecked(),
                         m_ui->trapsOnly->isChecked()};
    m_ui->results->clear();
    m_ui->status->clear();
    m_matches.clear();
    m_searched = 0;
    RememberText(query);

    if (StoragePlace branch = GetStorageByPath(m_itemPath)) {
        m_finder.Start(std::move(branch), m_mibPath, query);
        ShowSearchState();
    }
}

void CTreeFindDlg::ShowProgress(const CMibFinder::Progress& progress)
{
    QList<QTreeWidgetItem*> rows;
    for (const MibMatch& match : progress.matches) {
        rows << new QTreeWidgetItem({match.name, match.location});
        rows.back()->setIcon(0, m_images.value(static_cast<int>(match.kind)));
        m_matches.push_back(match);
    }
    if (!rows.isEmpty()) {
        m_ui->results->addTopLevelItems(rows);
        m_ui->results->scrollToBottom();
    }
    m_searched += progress.searched;
    m_ui->status->setText(QString("Searched %1 nodes, found %2 matches").arg(m_searched).arg(m_matches.size()));
    if (progress.finished)
        ShowSearchState();
}

void CTreeFindDlg::ShowSearchState()
{
    const bool running = m_finder.IsRunning();
    m_ui->findButton->setText(running ? "&Stop" : "&Find");
    m_ui->cancelButton->setEnabled(!running);
}

void CTreeFindDlg::RememberText(const MibQuery& query)
{
    QComboBox& history = *m_ui->findText;
    const int known = history.findText(query.text, Qt::MatchFixedString);
    // An empty text would end the stored list.
    if (query.text.isEmpty() || (known >= 0 && query.matchCase && history.itemText(known) != query.text))
        return;
    history.removeItem(known);
    history.insertItem(0, query.text);
    history.removeItem(HistorySize);
    history.setCurrentIndex(0);
}

void CTreeFindDlg::ShowProperties(QTreeWidgetItem* row)
{
    // A copy, since a running search goes on adding matches while the dialog is open.
    const MibMatch match = m_matches.at(m_ui->results->indexOfTopLevelItem(row));
    if (auto* trap = dynamic_cast<CTrapNode*>(match.data.get()))
        DoPropertiesDialog_TrapNode(this, *trap);
    else if (auto* object = dynamic_cast<CMibNode*>(match.data.get()))
        DoPropertiesDialog_MibNode(this, *object, {.oid = match.location, .readOnly = true});
}
