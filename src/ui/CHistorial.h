// SPDX-License-Identifier: GPL-3.0-or-later
// The undo history of the main window's inputs, and which of its states was saved last.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "checks/Combinaciones.h"
#include "ui/UnidadesCargas.h"

namespace talvero {

// What the user set: the typed fields' texts, the nine hypothesis loads and the two bar lines.
struct CEstadoEntradas {
  std::vector<std::string> campos;
  std::array<float, 15> cargas{};     // N, M, V of hypotheses 1..3, then their MT, VT
  std::array<std::string, 3> lineas;  // bottom face, top face, bottom across z
  // The part a project file holds (the typed bar-layout areas are not kept in it).
  std::vector<std::string> camposProyecto;
  // The load cases by type, their code and factors.
  CAccionesTipo acciones;
  // The units the window shows loads in (the project keeps them).
  UnidadesCargas unidades = kUnidadesProyecto;

  bool operator==(const CEstadoEntradas&) const = default;
};

// A line of states: the current one, those before it (undo) and those undone (redo).
class CHistorial {
 public:
  // Forgets every step; `estado` is the current and saved state.
  void Inicia(const CEstadoEntradas& estado);
  // A new current state; the states undone are dropped. False (nothing kept) when it equals
  // the current state.
  bool Registra(const CEstadoEntradas& estado);
  // The state to restore, now current; none when there is nothing to undo or redo.
  std::optional<CEstadoEntradas> Deshaz();
  std::optional<CEstadoEntradas> Rehaz();
  bool PuedeDeshacer() const { return actual_ > 0; }
  bool PuedeRehacer() const { return actual_ + 1 < estados_.size(); }

  const CEstadoEntradas& Actual() const { return estados_.at(actual_); }
  // The current state is the saved one from now on.
  void MarcaGuardado();
  // Whether the project part of the current state differs from the one saved (or opened).
  bool Modificado() const;

 private:
  std::vector<CEstadoEntradas> estados_{CEstadoEntradas{}};
  std::size_t actual_ = 0;
  CEstadoEntradas guardado_;
};

}  // namespace talvero
