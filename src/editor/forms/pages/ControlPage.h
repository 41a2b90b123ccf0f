#pragma once

#include "editor/forms/EditFormDoc.h"
#include <zusnmp/HelpTopics.h>

#include <platform/widgets/PropertySheet.h>

class QAbstractButton;
class QComboBox;
class QLineEdit;

/// The property page of one kind of control. It changes the control as the user goes, so it is given a copy.
class ControlPage : public PropertyPage {
protected:
    explicit ControlPage(CCtrlRectTracker& control);

    void BindOption(QAbstractButton* button, quint16 option);

    /// The edit shows each `lineBreak` of the caption as a backslash and an n.
    void BindCaption(QLineEdit* edit, const QString& lineBreak = "\n");

    /// Offers an empty line and the objects, and selects the control's own.
    void ListObjects(QComboBox* combo, const CMibNodeList& objects) const;
    void StoreObject(const QComboBox* combo);

    CCtrlRectTracker& m_control;
};
