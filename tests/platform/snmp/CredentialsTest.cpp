#include "support/TestEnvironment.h"
#include "support/Waiting.h"
#include "support/Widgets.h"

#include <platform/widgets/EditHex.h>
#include <platform/widgets/SnmpCredentialsWidget.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

const SnmpV3Settings WithKeys{"ann",
                              AuthProtocol::Md5,
                              "00 11 22 33 44 55 66 77",
                              PrivProtocol::Des,
                              "88 99 AA BB CC DD EE FF",
                              false,
                              false,
                              true,
                              "80 00 01",
                              20};

QStringList EnabledFields(const QWidget& widget)
{
    QStringList enabled;
    for (const char* name :
         {"userName", "contextEngineId", "authPassword", "privProtocol", "privPassword", "timeWindow"}) {
        if (Find<QWidget>(widget, name).isEnabled())
            enabled << name;
    }
    return enabled;
}

/// Where a field begins in its window.
int FieldX(const QWidget& window, const QString& name)
{
    return Find<QWidget>(window, name).mapTo(&window, QPoint()).x();
}

} // namespace

TEST(Credentials, GiveTheParametersThatApply)
{
    SnmpV3Settings settings = WithKeys;
    SNMPv3_PARAMS params = settings.InitSNMPv3Params("vlan-7");
    EXPECT_EQ(params.contextName, "vlan-7");
    EXPECT_EQ(params.contextEngineId.toHex(), "800001");
    EXPECT_EQ(params.user.privKey.toHex(), "8899aabbccddeeff");

    settings.autoDiscoverEngineId = true;
    settings.authProtocol = AuthProtocol::None;
    params = settings.InitSNMPv3Params({});
    EXPECT_EQ(params.contextEngineId, "");
    EXPECT_EQ(params.user.privProtocol, PrivProtocol::None);
}

TEST(Credentials, AreRefusedWithTheirFirstFault)
{
    const struct {
        const char* name;
        QString SnmpV3Settings::*field;
        QString text;
        QString message;
    } cases[] = {
        {"the longest user name", &SnmpV3Settings::userName, QString(256, 'u'), ""},
        {"a user name too long", &SnmpV3Settings::userName, QString(257, 'u'),
         "User Name cannot be longer than 256 characters."},
        {"a context engine id that is no hex", &SnmpV3Settings::contextEngineId, "8",
         "Context Engine ID is not a HEX string."},
        {"the longest context engine id", &SnmpV3Settings::contextEngineId, QString("00 ").repeated(256), ""},
        {"a context engine id too long", &SnmpV3Settings::contextEngineId, QString("00 ").repeated(257),
         "Context Engine ID cannot be longer than 256 characters."},
        {"an authentication key too short", &SnmpV3Settings::authPassword, "00 11 22 33 44 55 66",
         "Authentication Password must be at least 8 characters long."},
        {"a privacy key that is no hex", &SnmpV3Settings::privPassword, "secret",
         "Privacy Password must be a HEX string when the key localization is turned off."},
    };
    for (const auto& [name, field, text, message] : cases) {
        SCOPED_TRACE(name);
        SnmpV3Settings settings = WithKeys;
        settings.*field = text;
        EXPECT_EQ(settings.Check(), message);
    }
}

TEST(Credentials, TheWidgetEnablesWhatAppliesAndMasksKeys)
{
    SnmpCredentialsWidget widget;
    widget.show();
    EXPECT_EQ(EnabledFields(widget), QStringList());
    widget.SetCredentials(SnmpVersion::V3, "context", {.privProtocol = PrivProtocol::Des});
    EXPECT_EQ(EnabledFields(widget), QStringList{"userName"});
    widget.SetCredentials(SnmpVersion::V3, "context", WithKeys);
    EXPECT_EQ(EnabledFields(widget).size(), 6);
    EXPECT_EQ(widget.V3Settings(), WithKeys);
    EXPECT_TRUE(widget.Validate());

    auto& localize = Find<QCheckBox>(widget, "localizeKeys");
    localize.click();
    EXPECT_EQ(widget.V3Settings().authPassword, WithKeys.authPassword);
    localize.click();
    auto& key = Find<CEditHex>(widget, "authPassword");
    QTest::keyClicks(&key, "0a:x1b2c");
    EXPECT_EQ(key.text(), "0A 1B 2C");
    EXPECT_FALSE(key.displayText().contains("0A"));
    EXPECT_FALSE(widget.Validate());
    EXPECT_EQ(Prompted().TakeMessages(), QStringList{"Authentication Password must be at least 8 characters long."});
}

TEST(Credentials, TheWidgetKeepsAPasswordLongerThanOneCanType)
{
    SnmpCredentialsWidget widget;
    const SnmpV3Settings stored{.authProtocol = AuthProtocol::Sha1, .authPassword = QString(400, 'a')};
    widget.SetCredentials(SnmpVersion::V3, {}, stored);
    EXPECT_EQ(widget.V3Settings().authPassword, stored.authPassword);
}

TEST(Credentials, TheFieldsLineUpWithThoseOfTheHostForm)
{
    // A host label shorter than the widget's, and one longer than all of them.
    for (const QString& hostLabel : {QString("IP:"), QString(60, 'w') + ':'}) {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* host = new QFormLayout;
        auto* address = new QLineEdit;
        address->setObjectName("address");
        host->addRow(hostLabel, address);
        column->addLayout(host);
        auto* credentials = new SnmpCredentialsWidget;
        credentials->AlignWith(*host);
        column->addWidget(credentials);
        window.show();
        DeliverEvents();

        const int x = FieldX(window, "address");
        for (const char* name : {"address", "version", "community", "userName", "contextEngineId", "timeWindow"}) {
            const auto& field = Find<QWidget>(window, name);
            EXPECT_EQ(FieldX(window, name), x) << name << " beside " << hostLabel.size() << " characters";
            EXPECT_GE(field.width(), field.sizeHint().width())
                << name << " beside " << hostLabel.size() << " characters";
        }
    }
}
