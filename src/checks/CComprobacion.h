// SPDX-License-Identifier: GPL-3.0-or-later
// One design check of a footing: what was compared, against what, and the verdict.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "checks/NombresComprobaciones.h"

namespace talvero {

enum class EstadoComprobacion { Cumple, NoCumple, NoAplica };

// "cumple", "no cumple" or "no aplica".
const char* TextoEstado(EstadoComprobacion estado);

// The one rule every check compares with: value <= limit (value >= limit with `minimo`), and a
// value that prints as its limit with the six significant digits of every output meets it, so
// that no text reads "20 mm, es menor que 20 mm".
bool CumpleLimite(double valor, double limite, bool minimo);

// While one lives, the checks formed on its thread may leave their sentence (`texto`) and the
// result fields they mark (`campos`) empty (those of Comprobaciones.cpp, formed for every
// candidate, do); ids, hypotheses, values, limits and states are formed as always, by the same
// rules. For a caller that reads nothing else, as sizing's quick "does it comply?"
// (CEvaluadorZapata::EvaluaSiCumple), which judges thousands of candidates.
class CSinTextosComprobaciones {
 public:
  CSinTextosComprobaciones();
  ~CSinTextosComprobaciones();
  CSinTextosComprobaciones(const CSinTextosComprobaciones&) = delete;
  CSinTextosComprobaciones& operator=(const CSinTextosComprobaciones&) = delete;

 private:
  bool anterior_;
};

// False while a CSinTextosComprobaciones lives on this thread.
bool FormaTextosComprobaciones();

// A check's result as every surface shows it; the rule cites the code article applied.
struct CComprobacion {
  IdComprobacion id = IdComprobacion::Veredicto;  // written as TextoId: "tension_borde", ...
  int hipotesis = 0;                              // 1..3, or 0 when the check is not per hypothesis
  std::string combinacion;      // the governing combination's id ("ELU3"), or "" without one
  std::optional<double> valor;  // none when there is nothing to compare
  std::optional<double> limite;
  EstadoComprobacion estado = EstadoComprobacion::NoAplica;
  std::string texto;                // Spanish sentence for the user
  const char* regla = "";           // article of the code applied (a text that lives for ever)
  bool minimo = false;              // the value must reach its limit from above (a safety factor)
  std::vector<std::string> campos;  // result fields of the window this check judges

  // The utilisation as the check reads it (Utilizacion with this check's `minimo`).
  std::optional<double> UtilizacionPropia() const { return Utilizacion(minimo); }

  // valor / limite as a share (1 = at the limit), none without both or with a zero limit; for
  // checks whose value must stay above its limit the caller passes `minimo`.
  std::optional<double> Utilizacion(bool minimo = false) const;

  // NombreComprobacion with the hypothesis or combination: "tensión en el borde, hipótesis 1".
  std::string Nombre() const;
  // The unit of value and limit: `unidad` when the check sets it, else the one of its id.
  const char* unidad = nullptr;
  std::string Unidad() const;
};

}  // namespace talvero
