// SPDX-License-Identifier: GPL-3.0-or-later
// Texts and utilisation of a design check.
#include "checks/CComprobacion.h"

#include <algorithm>
#include <cmath>

#include "checks/Comprobaciones.h"

namespace talvero {

namespace {

thread_local bool sinTextos = false;

}  // namespace

CSinTextosComprobaciones::CSinTextosComprobaciones() : anterior_(sinTextos) { sinTextos = true; }

CSinTextosComprobaciones::~CSinTextosComprobaciones() { sinTextos = anterior_; }

bool FormaTextosComprobaciones() { return !sinTextos; }

bool CumpleLimite(double valor, double limite, bool minimo) {
  if (minimo ? valor >= limite : valor <= limite) return true;
  if (!std::isfinite(valor) || !std::isfinite(limite)) return false;
  // Only a value that fails near its limit is printed: two numbers with the same six significant
  // digits differ by less than 1e-5 of the larger, and the many that fail by more cannot print
  // alike (sizing judges thousands of failing candidates).
  if (std::fabs(valor - limite) > 1e-4 * std::max(std::fabs(valor), std::fabs(limite)))
    return false;
  return TextoNumeroComprobacion(valor) == TextoNumeroComprobacion(limite);
}

std::string CComprobacion::Unidad() const {
  return unidad != nullptr ? std::string(unidad) : UnidadComprobacion(id);
}

std::string CComprobacion::Nombre() const {
  std::string nombre = NombreComprobacion(id);
  if (!combinacion.empty())
    nombre.append(", combinación ").append(combinacion);
  else if (hipotesis)
    nombre.append(", hipótesis ").append(std::to_string(hipotesis));
  return nombre;
}

const char* TextoEstado(EstadoComprobacion estado) {
  switch (estado) {
    case EstadoComprobacion::Cumple:
      return "cumple";
    case EstadoComprobacion::NoCumple:
      return "no cumple";
    case EstadoComprobacion::NoAplica:
      return "no aplica";
  }
  return "no aplica";
}

std::optional<double> CComprobacion::Utilizacion(bool minimo) const {
  if (!valor || !limite) return std::nullopt;
  const double num = minimo ? *limite : *valor;
  const double den = minimo ? *valor : *limite;
  if (den == 0 || !std::isfinite(num / den)) return std::nullopt;
  return std::fabs(num / den);
}

}  // namespace talvero
