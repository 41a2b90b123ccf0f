#pragma once

class CFormNode;
class CMibTree;
class QTreeWidgetItem;
class QWidget;

/// Lets the user change the form's title and polling settings. True when the user changed the title or a setting.
bool DoFormPropertiesDialog(CFormNode& form, QWidget* parent, bool locked, bool titleEditable);

/// The same for a request item, whose text follows the title. Tree and item may be null.
bool EditFormProperties(CFormNode& form, CMibTree* tree, QTreeWidgetItem* item, bool titleEditable);
