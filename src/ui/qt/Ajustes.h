// The per-user settings the program reads (never writes).
#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace talvero {

// Top and left of the main window from "Settings"/"MainTop" and "MainLeft" (twips, 1000 when
// missing), in logical pixels.
QPoint PosicionPrincipal();
// Moves `ventana` to that position.
void ColocaEnPosicionPrincipal(QWidget& ventana);
// The address shown by the reminder dialog ("Settings"/"Web").
QString DireccionWeb();

}  // namespace talvero
