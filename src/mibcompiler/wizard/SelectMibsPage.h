#pragma once

#include <QWizardPage>

#include <memory>

struct CompileOrder;

namespace Ui {
class SelectMibsPage;
}

class CSelectMibsPage : public QWizardPage {
public:
    explicit CSelectMibsPage(CompileOrder& order);
    ~CSelectMibsPage() override;

    bool validatePage() override;

private:
    void OnAdd();

    std::unique_ptr<Ui::SelectMibsPage> m_ui;
    CompileOrder& m_order;
    QString m_folder; ///< Where the user last added files from.
};
