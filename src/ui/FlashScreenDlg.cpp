#include "ui/FlashScreenDlg.h"

#include "ui_FlashScreenDlg.h"

#include <platform/system/BackgroundJob.h>
#include <platform/system/Files.h>

#include <exception>

CFlashScreenDlg::CFlashScreenDlg(QWidget* parent, const QString& text)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Ui::FlashScreenDlg ui;
    ui.setupUi(this);
    ui.message->setText(text);
}

QString CFlashScreenDlg::ConvertingText(const QString& path)
{
    return QString("Converting %1 to new file format.\n\nPlease wait...").arg(Files::ToNative(path).section(u'/', -1));
}

bool CFlashScreenDlg::Run(QWidget* parent, const QString& text, const std::function<bool()>& job)
{
    struct Outcome {
        bool result = false;
        std::exception_ptr error;
    };

    CFlashScreenDlg dialog(parent, text);
    Outcome outcome;
    BackgroundJob<Outcome> worker(dialog);
    // Handed back in the dialog's own loop, so that it also ends a dialog that opens only after the job is over.
    worker.Start(
        [&job](const std::stop_token&) {
            try {
                return Outcome{job(), nullptr};
            } catch (...) {
                return Outcome{false, std::current_exception()};
            }
        },
        [&](Outcome ended) {
            outcome = std::move(ended);
            dialog.accept();
        });
    dialog.exec();
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    return outcome.result;
}

void CFlashScreenDlg::reject()
{
    // Neither Escape nor the window manager may end the dialog before the job has ended.
}
