// SPDX-License-Identifier: GPL-3.0-or-later
// Lookup of controls by name and by tag.
#include "sheets/IFormulario.h"

#include "sheets/Texto.h"

namespace talvero {

std::optional<int> IFormulario::PosicionDe(std::string_view nombre,
                                           std::optional<int> indice) const {
  for (int i = 0; i < NumControles(); ++i)
    if (GetNombreControl(i) == nombre && GetIndice(i) == indice) return i;
  return std::nullopt;
}

std::optional<int> PosicionControl(const IFormulario& frm, std::string_view nombre,
                                   std::optional<int> indice) {
  return frm.PosicionDe(nombre, indice);
}

std::vector<int> PosicionesPorTag(const IFormulario& frm, std::string_view tag) {
  std::vector<int> posiciones;
  for (int i = 0; i < frm.NumControles(); ++i)
    if (IgualesSinCaso(frm.GetTag(i), tag)) posiciones.push_back(i);
  return posiciones;
}

bool EsValorVerdadero(std::string_view valor) {
  return valor == "True" || valor == "true" || valor == "-1" || valor == "1";
}

}  // namespace talvero
