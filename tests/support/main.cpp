/*
 * Runs the tests in an offscreen Qt application, with temporary folders in place of the user's. A
 * listener builds a TestEnvironment before each test and tears it down afterwards. It then checks
 * that no window, changed quit setting or pending quit is left for the next test.
 */
#include "support/TestApplication.h"
#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <gmock/gmock.h>

namespace {

class FreshEnvironment : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { m_environment.emplace(); }

    void OnTestEnd(const testing::TestInfo&) override
    {
        CheckNoWindowIsExpected();
        // Pending events and deletions are delivered while the environment still exists, as their
        // handlers may use it.
        DeliverEvents();
        m_environment.reset();
        CheckTheApplicationIsAsFound();
    }

    /// So that the tests of a program run one after the other as each runs alone.
    static void CheckTheApplicationIsAsFound()
    {
        EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
        QStringList open;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                open << (window->objectName().isEmpty() ? window->metaObject()->className() : window->objectName());
        }
        EXPECT_TRUE(open.isEmpty()) << "left open: " << open.join(", ").toStdString();
        // A quit left behind ends every event loop that starts after it, and so every dialog and menu.
        QEventLoop next;
        QTimer::singleShot(0, &next, [&next] { next.exit(1); });
        // The timer ends the loop with 1; a waiting quit() would end it first with 0.
        EXPECT_EQ(next.exec(), 1) << "a quit is still waiting to be delivered";
    }

    std::optional<TestEnvironment> m_environment;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    qputenv("TARVENOR_HOME", runtimeFolder.path().toLocal8Bit());
    // The platform is chosen when the application is constructed, so this must come before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const TestApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    // Static, because a lambda that serves as a plain function pointer cannot capture a local.
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith("This plugin does not support"))
                print(type, context, text);
        });

    // GoogleTest owns the listener. End events run through the listeners in reverse, so failures
    // found in OnTestEnd() count before the default printer gives the test's result.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshEnvironment);
    return RUN_ALL_TESTS();
}
