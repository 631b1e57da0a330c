// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing sheet of the main window's last calculation, as the PDF and the DXF carry it.
#pragma once

#include <string>

#include "drawing/CPlano.h"

namespace talvero {

struct CParametrosDiseno;
class CProbZap;

// The footing's sheet (PlanoZapata, anchoMm x altoMm) with its title block: the kind of
// footing, the project's file name (empty: "(sin guardar)") and the date as dd/mm/aaaa; the
// notes add the materials the checks take. The problem must have a footing.
CPlano PlanoProyecto(const CProbZap& prob, const CParametrosDiseno& parametros,
                     const std::string& proyecto, const std::string& fecha, double anchoMm = 180.0,
                     double altoMm = 267.0);

// Today's date as dd/mm/aaaa, local time.
std::string FechaDeHoy();

}  // namespace talvero
