#pragma once

#include <platform/app/BaseChildFrame.h>

#include <functional>

class CWalkStatusDlg;
class CWalkView;

/// The window "SNMP MIB Walker", with the walk's commands. Several may be open, each with an engine of its own.
class CWalkFrm : public CBaseChildFrame {
public:
    CWalkFrm();

    CWalkStatusDlg& Dialog() const;

protected:
    void OnClose() override;

private:
    using Rule = std::function<bool()>;

    /// A command with `checked` shows pressed, or with a check mark, while that holds.
    void AddCommand(QWidget& bar, const QString& icon, const QString& text, std::function<void()> run, Rule enabled = {},
                    Rule checked = {});
    void AddWalkCommands();
    void AddResultCommands();
    void AddPrintCommands();

    CWalkView* m_view;
};
