#pragma once

class QWidget;

/// Lets the user choose the compiled MIBs that are pre-loaded, and loads them.
void ConfigureMibs(QWidget* parent);
