#include "core/FlashScreenDlg.h"

#include "ui_FlashScreenDlg.h"

#include <platform/system/Files.h>

#include <QScopeGuard>

#include <future>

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
    CFlashScreenDlg dialog(parent, text);
    auto result = std::async(std::launch::async, [&] {
        // Queued, so that it also ends a dialog that opens only after the job is over.
        const auto close = qScopeGuard([&] { QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection); });
        return job();
    });
    dialog.exec();
    return result.get();
}

void CFlashScreenDlg::reject()
{
    // Neither Escape nor the window manager may end the dialog before the job has ended.
}
