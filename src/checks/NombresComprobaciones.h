// SPDX-License-Identifier: GPL-3.0-or-later
// The design checks by id: the text each id is written as, its plain Spanish name and the unit of
// its value and limit, in one table.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace talvero {

// Every check, in the order the list of a footing first gives them (Comprobaciones.h), then the
// soil's by its parameters and the verdict. The list of each set of load combinations keeps this
// order (CCalculoCombinaciones).
enum class IdComprobacion : unsigned char {
  Equilibrio,
  TensionBorde,
  TensionMedia,
  Vuelco,
  Deslizamiento,
  VuelcoX,
  ArmaduraInferiorZ,
  DiametroMinimoZ,
  SeparacionMaximaZ,
  SeparacionMinimaZ,
  AnclajeZ,
  Rigidez,
  ArmaduraInferior,
  DiametroMinimo,
  SeparacionMaxima,
  SeparacionMinima,
  Anclaje,
  FlexionX,
  FlexionZ,
  Cortante,
  Punzonamiento,
  PunzonamientoCara,
  CompresionLocal,
  AnclajeEsperas,
  CantoBorde,
  Hundimiento,
  HundimientoC1,  // design approach 1, combination 1
  HundimientoC2,  // design approach 1, combination 2
  DeslizamientoC1,
  DeslizamientoC2,
  Asiento,
  Veredicto,
};

inline constexpr std::size_t kNumComprobaciones =
    static_cast<std::size_t>(IdComprobacion::Veredicto) + 1;

// The id as every output writes it: "tension_borde" for TensionBorde.
const char* TextoId(IdComprobacion id);
// TextoId, "" for none.
const char* TextoId(const std::optional<IdComprobacion>& id);
// The id written as `texto`; none for a text that names no check.
std::optional<IdComprobacion> IdDeTexto(std::string_view texto);
// "tensión en el borde" for TensionBorde.
const char* NombreComprobacion(IdComprobacion id);
// The unit its value and limit are given in ("kN/m2", "cm2", "mm", ...); "" for a ratio (a
// safety factor) and for a check without a value.
const char* UnidadComprobacion(IdComprobacion id);
// Whether the check comes once per hypothesis (1..3) in a footing's list.
bool EsPorHipotesis(IdComprobacion id);
// Whether another bottom bar line can mend its failure: the bars' own checks, and those whose
// resistance grows with the bars (bending, shear and punching through the reinforcement ratio).
bool ArreglanBarras(IdComprobacion id);

}  // namespace talvero
