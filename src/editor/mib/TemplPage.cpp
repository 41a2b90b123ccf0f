#include "editor/mib/TemplPage.h"

#include "core/Paths.h"
#include "editor/mib/PadFiles.h"
#include "editor/mib/PadTree.h"
#include "mib/dialogs/FileNames.h"
#include "mib/tree/MibTreeLoader.h"
#include "ui_TemplPage.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/mibmodel/RootNode.h>
#include <platform/registry/RegistryKey.h>
#include <platform/system/Prompts.h>

namespace {

QString TemplateFolder(bool ofDeviceTypes)
{
    const QString standard =
        CombinePath(ZuCWinApp::GetDefSnmpPath(), ofDeviceTypes ? "__ModelRequestFiles" : "__ModelCompiledMibs");
    return RegistryKey::Tarvenor("MIB").GetString(ofDeviceTypes ? "mirTemplates" : "micTemplates", standard);
}

QString FilePath(const QString& base, const QTreeWidgetItem* folder, const QString& fileName)
{
    return CombinePath(base, CombinePath(CMibTree::GetDirectory(folder), fileName));
}

} // namespace

CTemplPage::CTemplPage(PadTree& tree, PadFiles& files)
    : m_ui(std::make_unique<Ui::TemplPage>()), m_tree(tree), m_files(files),
      m_templateFolder(TemplateFolder(tree.IsRequestSide()))
{
    m_ui->setupUi(this);
    setWindowTitle(tree.IsRequestSide() ? "Device Types" : "Compiled MIBs");
    if (!tree.IsRequestSide())
        m_ui->modelsLabel->setText("Compiled MIBs:");
    m_ui->models->SetSide(tree.Side());
    m_ui->models->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ui->models->Loader().LoadDirectoryTree(nullptr, m_templateFolder);

    connect(m_ui->models, &QTreeWidget::itemSelectionChanged, this, &CTemplPage::ShowTemplate);
    connect(m_ui->add, &QPushButton::clicked, this, &CTemplPage::Add);
}

CTemplPage::~CTemplPage()
{
    // The tree outlives the members that its signals would reach.
    m_ui->models->disconnect(this);
}

const QTreeWidgetItem* CTemplPage::SelectedTemplate() const
{
    const QTreeWidgetItem* item = m_ui->models->selectedItems().value(0);
    return CMibTree::IsFolderItem(item) ? nullptr : item;
}

void CTemplPage::ShowTemplate()
{
    const QTreeWidgetItem* item = SelectedTemplate();
    const auto* file = CMibTree::Data<CRootNode>(item);
    m_ui->addAs->setText(item ? item->text(0) : QString());
    m_ui->description->setPlainText(file ? file->m_description : QString());
    m_ui->author->setText(file ? file->m_author : QString());
}

void CTemplPage::Add()
{
    const QTreeWidgetItem* model = SelectedTemplate();
    const QString name = m_ui->addAs->text().trimmed();
    if (!model || name.isEmpty()) {
        Prompts::Beep();
        if (model)
            Prompts::Warning(this, "Specify the \"add as\" name of the file!");
        return;
    }
    const QString extension = m_tree.IsRequestSide() ? ".MIR" : ".MIC";
    QTreeWidgetItem* folder = TargetFolderItem(m_tree.Selection());
    const QString path = FilePath(m_tree.GetBaseDirectory(), folder, name + extension);
    if (CheckNewFileName(this, name, path, m_tree, folder) &&
        m_files.AddCopyOfModel(FilePath(m_templateFolder, model->parent(), model->text(0) + extension), path, folder))
        m_ui->addAs->clear();
}
