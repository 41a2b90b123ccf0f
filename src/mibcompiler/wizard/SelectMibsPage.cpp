#include "mibcompiler/wizard/SelectMibsPage.h"

#include "core/NameRules.h"
#include "core/Paths.h"
#include "mibcompiler/wizard/CompileWizard.h"
#include "ui_SelectMibsPage.h"

#include <platform/registry/RegistryKey.h>
#include <platform/system/Prompts.h>

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

enum Column { NameColumn, FolderColumn };

constexpr int DefaultNameWidth = 200;

RegistryKey ColumnsKey()
{
    return RegistryKey::Tarvenor("MIB").SubKey("SelectMibsListColumns");
}

QStringList PathsOf(const QTreeWidget& list)
{
    QStringList paths;
    for (int index = 0; index < list.topLevelItemCount(); ++index) {
        const QTreeWidgetItem* row = list.topLevelItem(index);
        paths << CombinePath(row->text(FolderColumn), row->text(NameColumn));
    }
    return paths;
}

/// In the order of names that every list and tree shows, which also decides which of two sources of one module is
/// used: the first.
void SortByName(QTreeWidget& list)
{
    QList<QTreeWidgetItem*> rows;
    while (list.topLevelItemCount() > 0)
        rows << list.takeTopLevelItem(0);
    std::ranges::stable_sort(rows, NameSortsBefore, [](const QTreeWidgetItem* row) { return row->text(NameColumn); });
    list.addTopLevelItems(rows);
}

} // namespace

CSelectMibsPage::CSelectMibsPage(CompileOrder& order)
    : m_ui(std::make_unique<Ui::SelectMibsPage>()), m_order(order), m_folder(GetCompiledDir())
{
    m_ui->setupUi(this);
    QTreeWidget* files = m_ui->files;
    QPushButton* remove = m_ui->remove;
    files->setColumnWidth(NameColumn, ColumnsKey().GetInt("Name", DefaultNameWidth));
    connect(m_ui->add, &QPushButton::clicked, this, &CSelectMibsPage::OnAdd);
    connect(remove, &QPushButton::clicked, files, [files] { qDeleteAll(files->selectedItems()); });
    connect(files, &QTreeWidget::itemSelectionChanged, remove,
            [files, remove] { remove->setEnabled(files->selectionModel()->hasSelection()); });
}

CSelectMibsPage::~CSelectMibsPage()
{
    ColumnsKey().SetInt("Name", m_ui->files->columnWidth(NameColumn));
}

bool CSelectMibsPage::validatePage()
{
    m_order.sources = PathsOf(*m_ui->files);
    if (m_order.sources.isEmpty())
        Prompts::Error(this, "Select the MIB files to compile");
    return !m_order.sources.isEmpty();
}

void CSelectMibsPage::OnAdd()
{
    const QStringList chosen =
        Prompts::OpenFiles(this, "Select MIBs to Compile", m_folder, "MIB Sources (*.mib *.MIB);;All Files (*)");
    QSet<QString> listed;
    for (const QString& path : PathsOf(*m_ui->files))
        listed.insert(path.toLower());

    for (const QString& path : chosen) {
        const QFileInfo file(path);
        m_folder = file.path();
        if (const QString key = CombinePath(m_folder, file.fileName()).toLower(); !listed.contains(key)) {
            listed.insert(key);
            m_ui->files->addTopLevelItem(new QTreeWidgetItem({file.fileName(), m_folder}));
        }
    }
    SortByName(*m_ui->files);
}
