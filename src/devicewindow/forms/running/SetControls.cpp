#include "devicewindow/forms/running/SetControls.h"

#include "devicewindow/forms/FormLayout.h"

#include <QFontMetrics>

namespace {

constexpr int LabelLeft = 10;
constexpr int ValueLeft = 220;
constexpr int ColumnWidth = 200;
constexpr int Gap = 4;

CCtrlRectTracker ValueControl(const CMibNode& object, const QString& value, const QRect& rect)
{
    const bool isEnumerated = !object.m_enums.empty() && object.m_type != MibType::Bits;
    const qsizetype parenthesis = isEnumerated ? value.lastIndexOf('(') : -1;
    const QString text = parenthesis > 0 ? value.left(parenthesis - 1) : value;

    CCtrlRectTracker control(ControlKind::Edit, rect, text);
    if (isEnumerated && IsWritable(object.m_access))
        control = {ControlKind::Combo, rect, text, ListOption::DropDownList};
    control.SetMibNode(object);
    control.m_valueText = text;
    return control;
}

} // namespace

void AddSetControls(CCtrlRectTrackerList& controls, const CMibNodeArray& objects, const QStringList& values,
                    const QFontMetrics& font)
{
    const int textHeight = font.height();
    const int width = std::max(19 * font.averageCharWidth(), ColumnWidth);
    int y = controls.GetExtent().height() + Gap;
    for (int i = 0; i < std::ssize(objects); ++i) {
        const CMibNode& object = objects[i];
        if (!HasDisplayableValue(object.m_type))
            continue;
        controls.Add({ControlKind::Text, QRect(LabelLeft, y + 2, ColumnWidth, textHeight), object.m_label + ':'});
        controls.Add(ValueControl(object, values.value(i), {ValueLeft, y, width, textHeight + Gap}));
        y += textHeight + 2 * Gap;
    }
    controls.Add({ControlKind::Button, QRect(ValueLeft, y, width, textHeight + 2 * Gap), "SET", ButtonOption::SnmpSet});
}
