#pragma once

#include <platform/snmp/SnmpPacket.h>
#include <platform/snmp/SnmpV3Settings.h>

#include <QPointer>
#include <QWidget>

#include <memory>

class QFormLayout;

namespace Ui {
class SnmpCredentialsWidget;
}

/// The SNMP version, the community or context name and the group "SNMPv3 Security", of which only the fields
/// that apply are enabled. It has no margins; promote a QWidget to it in a form. Disable it for a read-only page.
///
/// Object names: version, community, userName, autoDiscover, contextEngineId, hexEngineId, localizeKeys,
/// authProtocol, authPassword, privProtocol, privPassword, timeWindow.
class SnmpCredentialsWidget : public QWidget {
    Q_OBJECT

    /// The label of the authentication password, which a form that names it otherwise sets (stdset="0").
    Q_PROPERTY(QString authPasswordLabel READ AuthPasswordLabel WRITE SetAuthPasswordLabel)

public:
    explicit SnmpCredentialsWidget(QWidget* parent = nullptr);
    ~SnmpCredentialsWidget() override;

    void SetCredentials(SnmpVersion version, const QString& community, const SnmpV3Settings& v3);

    SnmpVersion Version() const;
    QString Community() const;

    /// With the engine ID and hexadecimal keys trimmed.
    SnmpV3Settings V3Settings() const;

    /// With SNMPv3 chosen, shows the first fault of the settings in an error box and returns false.
    bool Validate();

    /// Lines all fields up, those in the group included, with the fields of `host`, a form above this widget in the
    /// same column. The labels are widened each time the widget is shown, once the layouts have placed them.
    void AlignWith(QFormLayout& host);

    QString AuthPasswordLabel() const;
    void SetAuthPasswordLabel(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateFields();
    void AlignFields();

    std::unique_ptr<Ui::SnmpCredentialsWidget> m_ui;
    QPointer<QFormLayout> m_host;
};
