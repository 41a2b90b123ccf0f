#include "StockForm.h"

#include "model/forms/FormNode.h"

#include <QSet>

namespace {

struct ControlWord {
    const char* word;
    ControlKind kind;
    quint16 options = 0;
};

constexpr ControlWord ControlWords[] = {
    {"text", ControlKind::Text, TextOption::Transparent},
    {"caption", ControlKind::Text, TextOption::Transparent | TextOption::Centered},
    {"group", ControlKind::Group},
    {"button", ControlKind::Button, ButtonOption::SnmpSet},
    {"edit", ControlKind::Edit},
    {"memo", ControlKind::Edit, EditOption::Multiline},
    {"combo", ControlKind::Combo, ListOption::DropDownList},
    {"light", ControlKind::EnumBitmap, BitmapOption::Transparent},
    {"dial", ControlKind::Dial},
};

CCtrlRectTracker ReadControl(const Outline& line)
{
    const QStringList words = line.key.split(u' ');
    const auto* known = std::ranges::find_if(ControlWords, [&](const auto& each) { return words[0] == each.word; });
    if (words.size() != 5 || known == std::end(ControlWords))
        throw line.Error("expected \"kind left top width height: what it shows\"");
    const QRect rect(words[1].toInt(), words[2].toInt(), words[3].toInt(), words[4].toInt());
    return {known->kind, rect, line.value, known->options};
}

void AddPictures(CCtrlRectTracker& control, const Outline& line)
{
    control.m_caption = line.Get("default");
    control.AddDefaultRange(control.m_caption);
    for (const Outline& value : line.children) {
        if (value.key != "default")
            control.m_ranges.emplace_back(CRange::Kind::Value, value.key, QString(), value.value);
    }
}

} // namespace

void AddForm(LTreeNode& folder, const Outline& source, const ObjectCatalog& catalog)
{
    const auto form = std::make_shared<CFormNode>();
    form->m_title = source.value;
    LTreeNode& request = folder.AddChild(ItemKind::Form, source.value, form);

    QSet<QString> added;
    for (const Outline& line : source.children) {
        if (line.key == "frequency") {
            form->m_polling.frequency = line.value.toInt();
            continue;
        }
        CCtrlRectTracker& control = form->m_controls.Add(ReadControl(line));
        const bool showsValue = control.HasRanges() || control.m_kind == ControlKind::Dial;
        const QString name = showsValue ? line.value : line.Get("object", {});
        if (catalog.Has(name)) {
            const CMibNode object = catalog.Get(name, line);
            control.m_valueName = object.GetFullLabel();
            control.m_tableColumn = object.m_tableColumn ? 0 : -1;
            if (!added.contains(name))
                request.AddChild(ItemKind::MibObject, {}, std::make_shared<CMibNode>(object));
            added.insert(name);
        } else if (showsValue) {
            control.m_valueName = name;
            control.m_isExpression = true;
            control.SetOption(EditOption::ReadOnly, control.m_kind == ControlKind::Edit);
        }
        if (control.m_kind == ControlKind::EnumBitmap)
            AddPictures(control, line);
        else if (showsValue)
            control.m_caption = control.m_valueName;
    }
}
