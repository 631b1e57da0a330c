// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation report as tables for the PDF's annex: one per object of the report, each value
// with what it is and its unit.
#pragma once

#include <string>
#include <vector>

#include "ui/UnidadesCargas.h"

namespace talvero {

struct CFilaAnexo {
  std::string descripcion;  // in words ("tensión s1, hipótesis 2"); the tag when unknown
  std::string etiqueta;     // the report's tag
  std::string valor;        // the report's own text; "no aplica" for "no-op"
  std::string unidad;       // "m", "kN/m2", "—" for a ratio; empty for a text or an unknown tag
};

struct CTablaAnexo {
  std::string titulo;
  std::vector<CFilaAnexo> filas;
  std::vector<std::string> notas;  // the report's lines of free text inside the object
};

// The report's objects in the order they open, each with its values in the order they come
// (a value after a nested object still belongs to the outer one) and its free text; objects
// with neither are left out. The hypotheses' loads, which the report keeps in t and t·m, are
// given in `unidades`.
std::vector<CTablaAnexo> TablasInforme(const std::string& informe,
                                       UnidadesCargas unidades = kUnidadesProyecto);

}  // namespace talvero
