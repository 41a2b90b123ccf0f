#pragma once

#include <QWidget>

#include <memory>

class ChartPanel;
class LogLoader;
class QLabel;
class QProgressBar;
class QStackedWidget;
class ReportList;

/// Shows one stored log: a chart's days, or a day of a device's events.
class LogView : public QWidget {
    Q_OBJECT

public:
    LogView();
    ~LogView() override;

    // Each of these ends a load that is under way.
    void ShowHint(const QString& text);
    void ShowChart(const QString& title, const QStringList& dataFiles);
    void ShowEvents(const QString& title, const QString& path);

    bool IsLoading() const { return m_loading; }
    bool HasChart() const;
    bool HasEvents() const;

    /// Shows what has been loaded so far.
    void Stop();
    void Export();
    void Print();

signals:
    void StateChanged();

private:
    void Reset(const QString& title);
    void ShowPage(QWidget* page);
    void OnLoaded(bool aborted);
    void Warn(const QString& text);

    QLabel* m_warning;
    QStackedWidget* m_pages;
    QLabel* m_hint;
    ChartPanel* m_panel;
    ReportList* m_events;
    QProgressBar* m_progress;
    QString m_title;
    bool m_loading = false;
    std::unique_ptr<LogLoader> m_loader;
};
