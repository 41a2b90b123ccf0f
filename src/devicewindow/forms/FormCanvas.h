#pragma once

#include "model/forms/CtrlRectTrackerList.h"

#include <QScrollArea>

class LiveControl;

/// Puts a form into a frameless scroll area, which it fills at least.
QScrollArea* MakeFormScrollArea(QWidget* form);

/// A form with live controls, whether it runs or is only being tested.
class FormCanvas : public QWidget {
    Q_OBJECT

public:
    explicit FormCanvas(QWidget* parent = nullptr);
    ~FormCanvas() override;

    /// To be changed only while there are no live controls.
    CCtrlRectTrackerList& Controls() { return m_controls; }

    void CreateControls();
    void DestroyControls();

    /// Gives every enumerated bitmap its default picture.
    void InitEnumBitmaps();

    /// False freezes all live controls, so that nothing is changed or sent while a request is out.
    void EnableSetButton(bool enable);

signals:
    void ButtonClicked(const CCtrlRectTracker& button);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void CreateControl(CCtrlRectTracker& control);
    void OnActivated(const CCtrlRectTracker& control);
    CCtrlRectTracker* FocusedObjectControl() const;
    void OnMyHelp(CCtrlRectTracker& control);

    CCtrlRectTrackerList m_controls;
    CMyObjList<LiveControl> m_live;
};
