#pragma once

#include <platform/widgets/PropertySheet.h>

#include <memory>

class PadFiles;
class PadTree;
class QTreeWidgetItem;

namespace Ui {
class TemplPage;
}

/// Lists the template files of one side, and copies the chosen one into that pane of the editor.
class CTemplPage : public PropertyPage {
public:
    CTemplPage(PadTree& tree, PadFiles& files);
    ~CTemplPage() override;

private:
    /// Null when nothing, or a folder, is selected.
    const QTreeWidgetItem* SelectedTemplate() const;
    void ShowTemplate();
    void Add();

    std::unique_ptr<Ui::TemplPage> m_ui;
    PadTree& m_tree;
    PadFiles& m_files;
    QString m_templateFolder;
};
