#pragma once

class QString;
class QWidget;
class ReportList;

/// Fills a view of a device window with one list of that object name, which takes the view's focus. The view owns it.
ReportList* AddViewList(QWidget& view, const QString& name);
