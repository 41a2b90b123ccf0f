#pragma once

class QWidget;

/// Runs the sheet "Tarvenor General Options" and stores what it holds. False when the user cancelled.
bool EditOptions(QWidget* parent);
