#pragma once

class CAgentNode;
class LTreeNode;
class QWidget;

/// Shows the properties of a request of an open device. A changed chart or form is passed to the device's window.
void ShowRequestProperties(QWidget* parent, const CAgentNode& device, LTreeNode& request);
