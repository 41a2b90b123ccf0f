#include "mib/dialogs/NewMirDlg.h"

#include "core/Paths.h"
#include "mib/dialogs/FileNames.h"
#include "mib/tree/MibTreeLoader.h"
#include "ui/Refusals.h"
#include "ui_NewMirDlg.h"

#include <platform/system/Files.h>
#include <platform/system/Prompts.h>
#include <zusnmp/MibTree.h>

#include <QPushButton>

namespace {

using Mode = CNewMirDlg::Mode;

QString TitleOf(Mode mode)
{
    switch (mode) {
    case Mode::NewDeviceType:
        return "Add New Device Type";
    case Mode::CopyDeviceType:
        return "Copy Model Device Type As";
    case Mode::ChooseDeviceType:
        return "Choose device type";
    case Mode::SaveCompiledMib:
        return "Save Compiled MIB As";
    case Mode::CopyCompiledMib:
        return "Copy Model Compiled MIB As";
    case Mode::IdentifyWalkedNodes:
        return "Identify Walked MIB Nodes";
    }
    return {};
}

} // namespace

CNewMirDlg::CNewMirDlg(QWidget* parent, Mode mode)
    : QDialog(parent), m_ui(std::make_unique<Ui::NewMirDlg>()), m_mode(mode)
{
    m_ui->setupUi(this);
    setWindowTitle(TitleOf(mode));
    if (!IsDeviceTypeMode())
        m_ui->filesLabel->setText("Compiled MIBs:");
    if (mode == Mode::CopyDeviceType || mode == Mode::CopyCompiledMib)
        m_ui->nameLabel->setText("New name:");
    if (mode == Mode::NewDeviceType)
        m_ui->buttons->button(QDialogButtonBox::Ok)->setText("Create");
    m_ui->addDefaultRequests->hide();
    m_ui->name->setReadOnly(IsChooser());

    CMibTree& tree = *m_ui->files;
    tree.SetSide(IsDeviceTypeMode() ? TreeSide::DeviceTypes : TreeSide::CompiledMibs);
    tree.setSelectionMode(QAbstractItemView::SingleSelection);
    // The editor lists no file of a sub-folder, so a new one would not be seen again there.
    tree.Loader().Load1Directory(nullptr);
    m_ui->folder->setText(tree.GetBaseDirectory());

    if (IsChooser())
        connect(&tree, &QTreeWidget::itemSelectionChanged, this, &CNewMirDlg::ShowSelection);
    else
        m_ui->name->setFocus();
}

CNewMirDlg::~CNewMirDlg()
{
    // The tree outlives the members that its signals would reach.
    m_ui->files->disconnect(this);
}

void CNewMirDlg::SetName(const QString& name)
{
    m_ui->name->setText(name);
    m_ui->name->selectAll();
}

void CNewMirDlg::SetSkipMode()
{
    m_ui->buttons->button(QDialogButtonBox::Cancel)->setText("Skip");
}

void CNewMirDlg::OfferDefaultRequests()
{
    m_ui->addDefaultRequests->setChecked(true);
    m_ui->addDefaultRequests->show();
}

QString CNewMirDlg::Name() const
{
    return m_ui->name->text().trimmed();
}

bool CNewMirDlg::AddDefaultRequests() const
{
    return m_ui->addDefaultRequests->isChecked();
}

QString CNewMirDlg::Path() const
{
    const QString extension = m_mode == Mode::NewDeviceType ? ".MIR" : IsDeviceTypeMode() ? ".mir" : ".mic";
    return Files::Resolve(CombinePath(m_ui->files->GetBaseDirectory(), WithExtension(Name(), extension)));
}

bool CNewMirDlg::IsDeviceTypeMode() const
{
    return m_mode == Mode::NewDeviceType || m_mode == Mode::CopyDeviceType || m_mode == Mode::ChooseDeviceType;
}

bool CNewMirDlg::IsChooser() const
{
    return m_mode == Mode::ChooseDeviceType || m_mode == Mode::IdentifyWalkedNodes;
}

void CNewMirDlg::ShowSelection()
{
    const QTreeWidgetItem* item = m_ui->files->selectedItems().value(0);
    m_ui->name->setText(item ? item->text(0) : QString());
}

QString CNewMirDlg::MissingNameRefusal() const
{
    const QString kind = IsDeviceTypeMode() ? "device type" : "compiled MIB";
    return IsChooser() ? QString("Please choose a %1.").arg(kind)
                       : QString("Please type in a name for the %1.").arg(kind);
}

void CNewMirDlg::accept()
{
    if (Name().isEmpty())
        RefuseInput(IsChooser() ? static_cast<QWidget*>(m_ui->files) : m_ui->name, MissingNameRefusal());
    else if (IsChooser() || CheckNewFileName(this, Name(), Path(), *m_ui->files, nullptr))
        QDialog::accept();
}
