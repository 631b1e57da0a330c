// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo over whole snapshots of the inputs: each step restores exactly what was set.
#include "ui/CHistorial.h"

namespace talvero {

namespace {

bool MismoProyecto(const CEstadoEntradas& a, const CEstadoEntradas& b) {
  return a.camposProyecto == b.camposProyecto && a.cargas == b.cargas && a.lineas == b.lineas &&
         a.unidades == b.unidades;
}

}  // namespace

void CHistorial::Inicia(const CEstadoEntradas& estado) {
  estados_.assign(1, estado);
  actual_ = 0;
  guardado_ = estado;
}

bool CHistorial::Registra(const CEstadoEntradas& estado) {
  if (estado == Actual()) return false;
  estados_.resize(actual_ + 1);
  estados_.push_back(estado);
  ++actual_;
  return true;
}

std::optional<CEstadoEntradas> CHistorial::Deshaz() {
  if (!PuedeDeshacer()) return std::nullopt;
  --actual_;
  return Actual();
}

std::optional<CEstadoEntradas> CHistorial::Rehaz() {
  if (!PuedeRehacer()) return std::nullopt;
  ++actual_;
  return Actual();
}

void CHistorial::MarcaGuardado() { guardado_ = Actual(); }

bool CHistorial::Modificado() const { return !MismoProyecto(Actual(), guardado_); }

}  // namespace talvero
