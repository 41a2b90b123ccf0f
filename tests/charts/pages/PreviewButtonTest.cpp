/*
 * Grabs the preview button as an image and compares three sample pixels in its plain, framed and
 * pressed states.
 */
#include "charts/pages/MyRButton.h"
#include "support/TestEnvironment.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr QRgb LightGrey = 0xFFC0C0C0;

/// The colours at the button's corner, on its rounded frame, and in the middle of its swatch.
struct Look {
    QRgb corner;
    QRgb frame;
    QRgb swatch;
    bool operator==(const Look&) const = default;
};

Look LookOf(QWidget& button)
{
    const QImage image = button.grab().toImage();
    const int middle = image.height() / 2;
    // Column 1 at half height lies on the frame, away from the rounded corners. A grab of 120 by
    // 60 pixels has its swatch sampled at (60, 30).
    return {image.pixel(0, 0), image.pixel(1, middle), image.pixel(image.width() / 2, middle)};
}

} // namespace

TEST(PreviewButton, ShowsTheFillInAFrameThatChangesWhenPressedOrFramed)
{
    CMyRButton button;
    button.resize(120, 60);
    button.SetFill({Qt::red, Qt::black, ChartFill::Solid});
    EXPECT_EQ(LookOf(button), (Look{LightGrey, LightGrey, qRgb(255, 0, 0)}));
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);

    button.SetFramed(true);
    EXPECT_EQ(LookOf(button), (Look{LightGrey, qRgb(0, 0, 0), qRgb(255, 0, 0)}));
    EXPECT_TRUE(button.focusPolicy() & Qt::TabFocus);

    // Pressed while still framed: the frame turns white, the swatch stays.
    button.setDown(true);
    EXPECT_EQ(LookOf(button), (Look{LightGrey, qRgb(255, 255, 255), qRgb(255, 0, 0)}));
}
