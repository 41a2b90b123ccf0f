/*
 * Works the property pages of form controls as a user would and checks what ends up in the
 * control, on the painted form or in the tree. Edited places one control and opens its page,
 * EditedAgain reopens the page of that control, and both return the control for checking. Dialogs
 * opened from a page are modal, so OnNextDialog registers their handler before the click that
 * opens them.
 */
#include "DesignerTest.h"

#include "devicewindow/forms/ControlLooks.h"
#include "devicewindow/forms/FormProperties.h"

#include <platform/app/ZuCWinApp.h>
#include <platform/system/Files.h>

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

class ControlProperties : public DesignerTest {
protected:
    /// Places a control alone, and works its page.
    CCtrlRectTracker& Edited(const QString& tool, const std::function<void(QWidget&)>& use)
    {
        // With the other controls gone, the click in EditedAgain can only hit the new one. It also
        // means that a reference returned by an earlier call must not be used any more.
        Controls().clear();
        Place(frame, tool, {20, 20});
        return EditedAgain([&](QWidget& sheet) {
            use(sheet);
            Screenshot(sheet, "form-page-" + tool);
        });
    }

    CCtrlRectTracker& EditedAgain(const std::function<void(QWidget&)>& use)
    {
        // The point lies (10, 8) inside a control placed at (20, 20), so the control must still
        // cover it when its page is reopened.
        EditProperties(frame, {30, 28}, use);
        return Top();
    }

    static void Choose(QWidget& page, const QString& combo, const QString& text)
    {
        Find<QComboBox>(page, combo).setCurrentText(text);
    }

    // Returns void because ASSERT_TRUE requires it. A failure ends this helper but not the test
    // that called it.
    static void WriteBitmap(const QString& name)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(Files::CreateFolderPath(ZuCWinApp::GetBitmapPath()));
        ASSERT_TRUE(image.save(ZuCWinApp::GetBitmapPath() + '/' + name, "BMP"));
    }

    // Paints the surface anew at each call, so a change made directly to a control is visible at
    // once.
    QColor PixelAt(const QPoint& point) { return Surface(frame).grab().toImage().pixelColor(point); }
};

TEST_F(ControlProperties, OfTextsGroupsAndButtons)
{
    // The font that the prompt behind "Font..." will return, so it is set before the page opens.
    Prompted().font = QFont("Sans", 20, QFont::Bold);
    const CCtrlRectTracker& text = Edited("Text", [](QWidget& page) {
        // The page receives a backslash and an n, and stores them as a real line break.
        Type(page, "caption", "two\\nlines");
        Click(page, "wrap");
        Choose(page, "alignment", "Right");
        Choose(page, "color", "Navy");
        Click(page, "Font...");
    });
    EXPECT_EQ(text.m_caption, "two\nlines");
    EXPECT_EQ(text.m_options, TextOption::Wrap | TextOption::AlignRight);
    // Navy is red 0, green 0, blue 128. Colors are stored with blue in the third byte, so the
    // number is 128 * 65536 = 8388608.
    EXPECT_EQ(text.m_strings.at(0), "8388608");
    EXPECT_TRUE(TextLook::FromStrings(text.m_strings).Font().value().bold());
    Trigger(frame, "Undo");
    EXPECT_EQ(Top().m_caption, "Text");

    EXPECT_EQ(Edited("Group Box", [](QWidget& page) { Click(page, "alignRight"); }).m_options, GroupOption::AlignRight);

    const CCtrlRectTracker& button = Edited("Button", [](QWidget& page) {
        Choose(page, "action", "SNMP Set");
        EXPECT_EQ(Find<QComboBox>(page, "object").count(), 2) << "none, and the one table entry";
        Choose(page, "object", "ifEntry");
    });
    EXPECT_EQ(button.m_options, ButtonOption::SnmpSet);
    EXPECT_EQ(button.m_valueName, "ifEntry");
}

TEST_F(ControlProperties, OfDrawingsShowOnTheForm)
{
    const CCtrlRectTracker& drawing = Edited("Drawing", [](QWidget& page) {
        EXPECT_FALSE(Find<QSpinBox>(page, "cornerWidth").isEnabled());
        // Enables the corner width, so it has to come before the value typed there.
        Click(page, "Rounded rectangle");
        Type(page, "cornerWidth", "9");
        Type(page, "borderWidth", "3");
        Choose(page, "fillColor", "Red");
    });
    // 255 is red, in the lowest byte of the color; 3 is the border width and 9 the corner width.
    EXPECT_EQ(drawing.m_strings.join(' '), "255l 0l 1l 3l 9l");
    // The first point lies in the fill. The second is in the second pixel row of the control,
    // inside the border of width 3.
    EXPECT_EQ(PixelAt({38, 32}), Qt::red);
    EXPECT_EQ(PixelAt({30, 21}), Qt::black);
}

TEST_F(ControlProperties, EditShowsAnObjectOrAnExpression)
{
    EXPECT_EQ(Edited("Edit Field", [](QWidget& page) { Choose(page, "object", "ifMtu[i]"); }).m_valueName, "ifMtu[i]");
    EditedAgain([](QWidget& page) {
        Click(page, "Arithmetic expression");
        SetExpression(page, "Bits in", "7");
    });
    const CCtrlRectTracker& edit = EditedAgain([](QWidget& page) {
        // Switching to the object and back must bring up the same expression and its index again.
        Click(page, "MIB object");
        Click(page, "Arithmetic expression");
        EXPECT_EQ(Find<QPlainTextEdit>(page).toPlainText(),
                  "Path:\tBits in\nExpr.:\t ifInOctets[i] * 8\nIndexes:\t i=7;");
        Screenshot(page, "form-page-expression");
    });
    EXPECT_TRUE(edit.m_isExpression);
    // The name of the expression goes to m_valueName, and its indexes go to m_strings as "i=7".
    EXPECT_EQ(edit.m_valueName + '/' + edit.m_strings.join(';'), "Bits in/i=7");
    EXPECT_EQ(edit.m_mibNode.m_label, "");

    Edited("Edit Field", [](QWidget& page) { Choose(page, "object", "ifAdminStatus[i]"); });
    EXPECT_EQ(EditedAgain([](QWidget& page) { Click(page, "Arithmetic expression"); }).m_mibNode.m_label, "")
        << "a SET button would still send the object";

    // The graph adds 30 to the height of the dial; the second click on the option takes it away
    // again.
    EXPECT_EQ(Edited("Dial", [](QWidget& page) { Click(page, "Display graph"); }).m_rect.size(), QSize(60, 90));
    EXPECT_EQ(EditedAgain([](QWidget& page) { Click(page, "Display graph"); }).m_rect.size(), QSize(60, 60));
}

TEST_F(ControlProperties, ValueListIsKeptOnlyWithOk)
{
    const auto addValue = [](QWidget& page, const QString& button) {
        // Capturing by reference works because the handler runs during the click below, while
        // button and page still exist.
        OnNextDialog([&](QWidget& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Edit Available Values");
            Click(dialog, "Remove");
            EXPECT_FALSE(Find<QPushButton>(dialog, "remove").isEnabled()) << "the default entry stays";
            Click(dialog, "Add new");
            Type(dialog, "value", "1500");
            Type(dialog, "comment", "Ethernet");
            Click(dialog, button);
        });
        Click(page, "Edit List...");
    };
    // The entry was completely typed, but Cancel discards it.
    EXPECT_TRUE(Edited("Listbox", [&](QWidget& page) { addValue(page, "Cancel"); }).m_ranges.empty());

    const CCtrlRectTracker& combo = Edited("Combo Box", [&](QWidget& page) {
        Click(page, "Dropdown");
        addValue(page, "OK");
    });
    EXPECT_EQ(combo.m_options, ListOption::DropDown);
    EXPECT_EQ(combo.m_ranges.FindValue(qint64{1500})->Format(), "1500 (Ethernet)");
}

TEST_F(ControlProperties, EnumeratedBitmapKeepsItsLabelEntryFirst)
{
    WriteBitmap("on.bmp");
    const CCtrlRectTracker& light = Edited("Enumerated Bitmap", [](QWidget& page) {
        // No file off.bmp is written by this test; the page keeps the name regardless.
        SetPictures(page, {{"", "on.bmp"}, {"2", "off.bmp"}});
        OnNextDialog([](QWidget& dialog) {
            Click(dialog, "reverse");
            // Reversed label text takes no color of its own.
            EXPECT_FALSE(Find<QComboBox>(dialog, "color").isEnabled());
            Type(dialog, "offsetY", "12");
            Type(dialog, "suffix", " %");
            Screenshot(dialog, "form-label");
            Click(dialog, "OK");
        });
        Click(page, "Edit Label...");
    });
    QStringList entries;
    for (const CRange& range : light.m_ranges)
        entries << range.Format() + '=' + range.m_bitmapFile;
    // The label settings occupy the first entry: offsets 0 and 12, the suffix, and R in the place
    // of a bitmap name. The pictures follow in their order.
    EXPECT_EQ(entries.join('|'), "[0;12..] ( %)=R| <undefined value>=on.bmp|2=off.bmp");
}

TEST_F(ControlProperties, PictureComesFromTheBitmapFolderOnly)
{
    WriteBitmap("Logo.BMP");
    // This file really exists, one level above the bitmap folder, so the grey expected below comes
    // from its location and not from a missing file.
    WriteBitmap("../outside.bmp");
    Edited("Picture", [](QWidget& page) {
        OnNextDialog([](QWidget& dialog) {
            Find<QListWidget>(dialog).setCurrentRow(0);
            Screenshot(dialog, "form-select-bitmap");
            Click(dialog, "OK");
        });
        Click(page, "browse");
        Click(page, "stretch");
    });
    EXPECT_EQ(PixelAt({45, 45}), Qt::blue);

    // The control now spans y from 20 to 119, so the point (45, 110) lies inside it.
    Top().m_rect.setHeight(100);
    const QString outside = ZuCWinApp::GetDefSnmpPath() + "/outside.bmp";
    // Tries a relative path with either kind of slash, an absolute path and a name without a file.
    // All of them must paint grey instead of the blue picture.
    for (const QString& name : QStringList{"../outside.bmp", "..\\outside.bmp", outside, "missing.bmp"}) {
        Top().m_caption = name;
        EXPECT_EQ(PixelAt({45, 110}), QColor(0xC0, 0xC0, 0xC0)) << qPrintable(name);
    }
}

TEST_F(ControlProperties, OfTheFormRenameItsItem)
{
    CFormNode& form = *CMibTree::Data<CFormNode>(item);
    OnNextDialog([](QWidget& dialog) { Click(dialog, "OK"); });
    // OK without any change returns false, so a caller can tell that nothing was edited.
    EXPECT_FALSE(EditFormProperties(form, &tree, item, true));

    OnNextDialog([](QWidget& dialog) {
        EXPECT_FALSE(Find<QSpinBox>(dialog, "polls").isEnabled());
        // The number of polls can be entered once this mode is chosen.
        Click(dialog, "numberOfTimes");
        Type(dialog, "polls", "9");
        // A slash separates the names in a request path such as "Forms/Interface", so a title
        // containing one is refused. The dialog shows one message and stays open for the next try.
        Type(dialog, "title", "a/b");
        Click(dialog, "OK");
        EXPECT_EQ(Prompted().TakeMessages().size(), 1);
        Type(dialog, "title", "Ports");
        Screenshot(dialog, "form-properties");
        Click(dialog, "OK");
    });
    EXPECT_TRUE(EditFormProperties(form, &tree, item, true));
    EXPECT_EQ(item->text(0), "Ports");
    // 9 is the number typed above; the 3 was not touched in the dialog.
    EXPECT_EQ(form.m_polling, (PollingSettings{3, 9, PollingMode::NumberOfTimes}));
}

} // namespace
