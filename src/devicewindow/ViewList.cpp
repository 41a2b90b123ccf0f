/*
 * Builds a frameless report list that fills a view; adding it to the view's layout makes the view
 * its parent.
 */
#include "devicewindow/ViewList.h"

#include <platform/widgets/ReportList.h>

#include <QBoxLayout>

ReportList* AddViewList(QWidget& view, const QString& name)
{
    auto* list = new ReportList;
    list->setObjectName(name);
    list->setFrameShape(QFrame::NoFrame);
    view.setFocusProxy(list);

    auto* layout = new QVBoxLayout(&view);
    layout->setContentsMargins({});
    layout->addWidget(list);
    return list;
}
