#pragma once
// The property dialogs of a pane's items, and the designer windows of its forms.

#include <QList>
#include <QPointer>

class CEditFormFrame;
class PadTree;
class QTreeWidgetItem;
class RememberedItems;

class PadForms {
public:
    using Item = QTreeWidgetItem;

    struct EditedForm {
        Item* item;
        QPointer<CEditFormFrame> frame; ///< Null once the user has closed it.
    };

    /// The designer windows take the editor's remembered items as controls.
    PadForms(PadTree& tree, RememberedItems& remembered) : m_tree(tree), m_remembered(remembered) {}
    PadForms(const PadForms&) = delete;
    PadForms& operator=(const PadForms&) = delete;
    /// Closes the designer windows without asking.
    ~PadForms();

    /// Of the selection.
    void OnProperties();
    void DoPropertiesDialog(Item* item);
    /// Whether DoPropertiesDialog() has a dialog for the item, which Ctrl+Enter and the Properties command open.
    bool HasProperties(const Item* item) const;
    void OnFormProperties();
    void OnExprProperties();

    void OpenForm(Item* item);
    CEditFormFrame* IsFormOpen(const Item* item, bool activate = false);
    void SaveForm(Item* item);
    bool SaveRegisteredForms();

    /// The designer windows that are still open.
    const QList<EditedForm>& EditedForms();

    /// False, after telling the user, when a form among or below `items` has its window open.
    bool CheckNoFormIsOpen(const QList<Item*>& items);

private:
    void ShowMibObject(Item* item);
    void OnChartExprProperties(const Item* item);
    /// The formula of an expression request, over the objects attached to it.
    void EditExpression(Item* item);
    void RegisterEditedForm(CEditFormFrame* frame, Item* item);

    PadTree& m_tree;
    RememberedItems& m_remembered;
    QList<EditedForm> m_editedForms;
};
