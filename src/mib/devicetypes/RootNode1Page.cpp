#include "mib/devicetypes/RootNode1Page.h"

#include "ui_RootNode1Page.h"

#include <platform/mibmodel/RootNode.h>

CRootNode1Page::CRootNode1Page(const CRootNode& root, bool locked)
{
    Ui::RootNode1Page ui;
    ui.setupUi(this);
    ui.path->setText(root.m_path);
    m_author = ui.author;
    m_author->setText(root.m_author);
    m_author->setReadOnly(locked);
    m_description = ui.description;
    m_description->setPlainText(root.m_description);
    m_description->setReadOnly(locked);
}

QString CRootNode1Page::Author() const
{
    return m_author->text();
}

QString CRootNode1Page::Description() const
{
    return m_description->toPlainText();
}
