// The designs of the main window, the loads dialog and the results dialog, defined once.
#pragma once

#include "ui/CDefVentana.h"

namespace talvero {

const CDefVentana& VentanaZapata();  // frmZapata
const CDefVentana& VentanaCargas();  // frmCargas
const CDefVentana& VentanaResul();   // frmResul

}  // namespace talvero
