// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/NombresComprobaciones.h"

#include <array>

#include "sheets/Verifica.h"

namespace talvero {

namespace {

using Id = IdComprobacion;

struct CDefinicion {
  Id id;
  const char* texto;
  const char* nombre;
  const char* unidad;
  bool porHipotesis;
  bool barras;  // a bar line can mend it
};

// One row per id, in the order of IdComprobacion. The units are those the checks compare in (see
// Comprobaciones.h and CZapataFlexible.h).
constexpr std::array<CDefinicion, kNumComprobaciones> kDefiniciones = {{
    {Id::Equilibrio, "equilibrio", "equilibrio", "", true, false},
    {Id::TensionBorde, "tension_borde", "tensión en el borde", "kN/m2", true, false},
    {Id::TensionMedia, "tension_media", "tensión media", "kN/m2", true, false},
    {Id::Vuelco, "vuelco", "vuelco", "", true, false},
    {Id::Deslizamiento, "deslizamiento", "deslizamiento", "", true, false},
    {Id::VuelcoX, "vuelco_x", "vuelco alrededor de x", "", true, false},
    {Id::ArmaduraInferiorZ, "armadura_inferior_z", "armadura inferior en z", "cm2", false, true},
    {Id::DiametroMinimoZ, "diametro_minimo_z", "diámetro mínimo en z", "mm", false, true},
    {Id::SeparacionMaximaZ, "separacion_maxima_z", "separación máxima en z", "mm", false, true},
    {Id::SeparacionMinimaZ, "separacion_minima_z", "separación libre mínima en z", "mm", false,
     true},
    {Id::AnclajeZ, "anclaje_z", "anclaje en z", "mm", false, true},
    {Id::Rigidez, "rigidez", "rigidez (vuelo frente a 2 h)", "m", false, false},
    {Id::ArmaduraInferior, "armadura_inferior", "armadura inferior", "cm2", false, true},
    {Id::DiametroMinimo, "diametro_minimo", "diámetro mínimo", "mm", false, true},
    {Id::SeparacionMaxima, "separacion_maxima", "separación máxima", "mm", false, true},
    {Id::SeparacionMinima, "separacion_minima", "separación libre mínima", "mm", false, true},
    {Id::Anclaje, "anclaje", "anclaje", "mm", false, true},
    {Id::FlexionX, "flexion_x", "flexión en x", "kN·m", true, true},
    {Id::FlexionZ, "flexion_z", "flexión en z", "kN·m", true, true},
    {Id::Cortante, "cortante", "cortante", "kN", true, true},
    {Id::Punzonamiento, "punzonamiento", "punzonamiento", "N/mm2", true, true},
    {Id::PunzonamientoCara, "punzonamiento_cara", "cortante en el perímetro del pedestal", "N/mm2",
     true, true},
    {Id::CompresionLocal, "compresion_local", "compresión bajo el pedestal", "N/mm2", true, false},
    {Id::AnclajeEsperas, "anclaje_esperas", "anclaje de las esperas", "mm", false, true},
    {Id::CantoBorde, "canto_borde", "canto en el borde", "m", false, false},
    {Id::Hundimiento, "hundimiento", "hundimiento", "kN/m2", false, false},
    {Id::HundimientoC1, "hundimiento_c1", "hundimiento (DA1, combinación 1)", "kN/m2", false,
     false},
    {Id::HundimientoC2, "hundimiento_c2", "hundimiento (DA1, combinación 2)", "kN/m2", false,
     false},
    {Id::DeslizamientoC1, "deslizamiento_c1", "deslizamiento (DA1, combinación 1)", "kN", false,
     false},
    {Id::DeslizamientoC2, "deslizamiento_c2", "deslizamiento (DA1, combinación 2)", "kN", false,
     false},
    {Id::Asiento, "asiento", "asiento", "mm", false, false},
    {Id::Veredicto, "veredicto", "veredicto", "", false, false},
}};

constexpr bool EnOrden() {
  for (std::size_t i = 0; i < kDefiniciones.size(); ++i)
    if (static_cast<std::size_t>(kDefiniciones[i].id) != i) return false;
  return true;
}
static_assert(EnOrden(), "kDefiniciones en el orden de IdComprobacion");

const CDefinicion& Definicion(Id id) {
  const auto i = static_cast<std::size_t>(id);
  VERIFICA(i < kDefiniciones.size(), "identificador de comprobación fuera de la tabla");
  return kDefiniciones[i];
}

}  // namespace

const char* TextoId(IdComprobacion id) { return Definicion(id).texto; }

const char* TextoId(const std::optional<IdComprobacion>& id) { return id ? TextoId(*id) : ""; }

std::optional<IdComprobacion> IdDeTexto(std::string_view texto) {
  for (const CDefinicion& d : kDefiniciones)
    if (texto == d.texto) return d.id;
  return std::nullopt;
}

const char* NombreComprobacion(IdComprobacion id) { return Definicion(id).nombre; }

const char* UnidadComprobacion(IdComprobacion id) { return Definicion(id).unidad; }

bool EsPorHipotesis(IdComprobacion id) { return Definicion(id).porHipotesis; }

bool ArreglanBarras(IdComprobacion id) { return Definicion(id).barras; }

}  // namespace talvero
