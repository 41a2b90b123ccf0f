#include <platform/registry/RegistryKey.h>
#include <platform/registry/Utility.h>

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

namespace {

/// The screens for a window of its own, the parent's area for one that lies in another.
bool IsInSight(const QWidget& window, const QRect& rectangle)
{
    if (!window.isWindow())
        return window.parentWidget()->rect().intersects(rectangle);
    return std::ranges::any_of(QGuiApplication::screens(),
                               [&](const QScreen* screen) { return screen->geometry().intersects(rectangle); });
}

} // namespace

QString CUtility::WriteWindowPlacement(const QWidget& window)
{
    const bool knowsNormal = window.isWindow() && window.isMaximized() && window.normalGeometry().isValid();
    const QRect place = knowsNormal ? window.normalGeometry() : window.geometry();
    return QString::asprintf("%d,%d,%d,%d,%d", place.x(), place.y(), place.width(), place.height(),
                             window.isMaximized());
}

bool CUtility::ReadWindowPlacement(QWidget& window, const QString& placement)
{
    static const QRegularExpression form(R"(\A(-?\d{1,5}),(-?\d{1,5}),(\d{1,4}),(\d{1,4}),([01])\z)");
    const QRegularExpressionMatch match = form.match(placement);
    const auto field = [&match](int index) { return match.captured(index).toInt(); };
    const QRect place(field(1), field(2), field(3), field(4));
    if (place.isEmpty() || !IsInSight(window, place))
        return false;
    window.setGeometry(place);
    if (field(5))
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    return true;
}

void CUtility::SaveWindowPlacement(const QWidget& window, const QString& valueName)
{
    RegistryKey::Tarvenor("MIB").SetString(valueName, WriteWindowPlacement(window));
}

bool CUtility::RestoreWindowPlacement(QWidget& window, const QString& valueName)
{
    return ReadWindowPlacement(window, RegistryKey::Tarvenor("MIB").GetString(valueName));
}
