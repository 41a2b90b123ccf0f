#pragma once

#include <QDialog>

#include <functional>

/// The please-wait dialog, which is shown for as long as a job runs on a worker thread. The user cannot close it.
class CFlashScreenDlg : public QDialog {
public:
    static inline const QString CopyingText = "Copying MIB branch(es)\n\nPlease wait...";
    static inline const QString PreloadingText = "Pre-loading compiled MIBs.\n\nPlease wait...";
    static inline const QString SavingText = "Saving compiled MIB.\n\nPlease wait...";
    static QString ConvertingText(const QString& path);

    /// Gives the job's result, or throws what it threw. The job touches no widget, but may use Prompts.
    static bool Run(QWidget* parent, const QString& text, const std::function<bool()>& job);

    void reject() override;

private:
    CFlashScreenDlg(QWidget* parent, const QString& text);
};
