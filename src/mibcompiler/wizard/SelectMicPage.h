#pragma once

#include <QWizardPage>

#include <memory>

struct CompileOrder;

namespace Ui {
class SelectMicPage;
}

class CSelectMicPage : public QWizardPage {
public:
    explicit CSelectMicPage(CompileOrder& order);
    ~CSelectMicPage() override;

    bool validatePage() override;

private:
    std::unique_ptr<Ui::SelectMicPage> m_ui;
    CompileOrder& m_order;
};
