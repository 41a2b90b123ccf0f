#pragma once

#include <QDialog>

class QDialogButtonBox;
class QTabWidget;

/// One tab of a PropertySheet, titled with its window title.
class PropertyPage : public QWidget {
public:
    using QWidget::QWidget;

    /// The page is about to be shown.
    virtual void OnSetActive() {}

    /// The page is about to be left, for another page or with OK or Apply. False keeps the user on it.
    virtual bool OnKillActive() { return true; }

    /// OK or Apply was pressed; called for each page that has been shown. False keeps the sheet open on this page.
    virtual bool OnApply() { return true; }

    /// Enables the sheet's Apply button.
    void SetModified();

    /// What F1 and the sheet's Help button open while this page is shown.
    void SetHelpTopic(int topic) { m_helpTopic = topic; }
    int HelpTopic() const { return m_helpTopic; }

private:
    int m_helpTopic = 0;
};

/// A tabbed dialog with OK and Cancel, Help when a page has a topic, and Apply on request.
class PropertySheet : public QDialog {
public:
    explicit PropertySheet(const QString& title, QWidget* parent = nullptr);

    /// Makes a page, which the sheet owns, and adds it behind the others.
    template <typename Page, typename... Arguments>
    Page* AddPage(Arguments&&... arguments)
    {
        auto* page = new Page(std::forward<Arguments>(arguments)...);
        AdoptPage(page);
        return page;
    }

    void AdoptPage(PropertyPage* page);
    void SetActivePage(PropertyPage* page);

    void ShowApplyButton();
    void EnableApplyButton(bool enabled);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    PropertyPage* PageAt(int index) const;
    void PutButtonsBehind(const QWidget& page);
    void OnTabChanged(int index);
    void Activate(PropertyPage* page);
    void ShowHelp() const;
    bool Apply();

    QTabWidget* m_tabs;
    QDialogButtonBox* m_buttons;
    PropertyPage* m_active = nullptr;
    QList<PropertyPage*> m_shown;
};
