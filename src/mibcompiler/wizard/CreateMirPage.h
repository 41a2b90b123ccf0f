/*
 * A wizard page that takes its proposed name from the shared order and creates the device type
 * when it is validated.
 */
#pragma once

#include <QWizardPage>

#include <memory>

struct CompileOrder;

namespace Ui {
class CreateMirPage;
}

class CCreateMirPage : public QWizardPage {
public:
    explicit CCreateMirPage(const CompileOrder& order);
    ~CCreateMirPage() override;

    void initializePage() override;
    bool validatePage() override;

private:
    std::unique_ptr<Ui::CreateMirPage> m_ui;
    const CompileOrder& m_order;
};
