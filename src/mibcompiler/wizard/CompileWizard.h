#pragma once

#include <QWizard>

#include <functional>

class CCompileMibsPage;

/// What the pages of the wizard tell each other, and what they ask of the MIB editor.
struct CompileOrder {
    std::function<void(const QString& path)> showCompiledMib;

    /// Reports its own failure.
    std::function<bool(const QString& folder, const QString& path, bool withDefaultRequests)> newRequestFile;

    QStringList sources = {};
    QString name = {}; ///< Of the compiled MIB, without folder and extension.
};

/// Compiles MIB sources into a new compiled MIB, and offers a device type for it.
class CompileWizard : public QWizard {
public:
    CompileWizard(QWidget* parent, CompileOrder order);

    /// Ends a compilation that still runs, and waits for it.
    void reject() override;

private:
    void OnPageChanged();

    CompileOrder m_order;
    CCompileMibsPage* m_compilePage;
};
