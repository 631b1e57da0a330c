// SPDX-License-Identifier: GPL-3.0-or-later
// talvero-calc --obra: a whole building's footings from a column table.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "checks/CParametrosDiseno.h"
#include "ui/CCuadroObra.h"

namespace talvero {

struct COrdenObra {
  std::string tabla;                  // the column table (CSV)
  int tipos = 0;                      // --tipos K; 0 for the fewest within 10 % of the cost
  std::optional<std::string> salida;  // --salida-obra: the schedule also to this file
  std::optional<std::string> dxf;     // --dxf-obra: the building plan
  std::optional<std::string> datos;   // --datos: the shared data from a project
  std::vector<std::pair<std::string, std::string>> campos;  // main-window tag, text
  std::vector<std::pair<const CParametrosDiseno::CDefinicion*, std::string>> parametros;
  std::vector<std::pair<std::string, std::string>> terreno;  // soil parameter tag, text
  CCodigoCargas codigoCargas;  // normaCargas, categoriaUso, nieveAltitud and factor tags
};

// Exit status: 0 done, 1 a column without a complying footing (named), 2 a parameter refused,
// 3 an output that cannot be written, 4 the table or the --datos project cannot be read.
int CalculaObra(const COrdenObra& orden);

}  // namespace talvero
