#pragma once

#include "model/forms/RangeList.h"

#include <QDialog>

#include <memory>

namespace Ui {
class EditRangesDlg;
}

/// Edits a copy of a control's value list.
class CEditRangesDlg : public QDialog {
public:
    enum class Mode { ValuesOnly, RangesAndBitmaps };

    CEditRangesDlg(const CRangeList& ranges, Mode mode, QWidget* parent);
    ~CEditRangesDlg() override;

    const CRangeList& Ranges() const { return m_ranges; }

private:
    CRange* Selected();
    void ShowSelected();
    void StoreSelected();
    void EnableFields();
    void Add();
    void Remove();
    void BrowseForBitmap();

    std::unique_ptr<Ui::EditRangesDlg> m_ui;
    CRangeList m_ranges;
    Mode m_mode;
    bool m_filling = false; ///< The fields are being filled from an entry, not edited.
};
