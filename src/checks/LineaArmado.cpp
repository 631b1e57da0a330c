// SPDX-License-Identifier: GPL-3.0-or-later
// The fit of an equal-bar row on a footing face (EHE-08 art. 69.4.1; EN 1992-1-1 8.2(2)).
#include "checks/LineaArmado.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "checks/CComprobacion.h"
#include "checks/CEntradaComprobaciones.h"
#include "rebar/Cdiametro.h"

namespace talvero {

namespace {

constexpr double kSeparacionLibre = 20;  // mm

}  // namespace

double SeparacionLibreMinima(double phi) { return std::max(kSeparacionLibre, phi); }

double SeparacionLibre(int numBarras, double phi, double tramo) {
  return tramo / (numBarras - 1) - phi;
}

bool CabenBarras(int numBarras, double phi, double tramo) {
  if (numBarras < 2) return numBarras == 1 && tramo >= 0;
  return CumpleLimite(SeparacionLibre(numBarras, phi, tramo), SeparacionLibreMinima(phi), true);
}

bool CabeLineaArmado(const Cdiametro& diametros, const std::string& linea, float ancho,
                     float recub) {
  std::int32_t numArma = 0;
  std::string_view referencia;
  if (!Cdiametro::LeeLineaArma(std::string_view(linea), numArma, referencia)) return false;
  if (diametros.BuscaReferencia(referencia) == 0) return false;
  int numBarras = 0;
  double phi = 0;
  if (!CEntradaComprobaciones::LeeLineaBarras(linea, numBarras, phi)) return false;
  return CabenBarrasCara(numBarras, phi, ancho, recub);
}

bool DiametroDeZapata(double phi) { return CumpleLimite(phi, kDiametroMinimoZapata, true); }

bool LineaDeZapata(const Cdiametro& diametros, const std::string& linea, float ancho, float recub) {
  int numBarras = 0;
  double phi = 0;
  return CabeLineaArmado(diametros, linea, ancho, recub) &&
         CEntradaComprobaciones::LeeLineaBarras(linea, numBarras, phi) && DiametroDeZapata(phi);
}

bool CabenBarrasCara(int numBarras, double phi, float ancho, float recub) {
  if (2 * recub > ancho) return false;
  // In the checks' own numbers: the sides and the cover as doubles, the diameter as written.
  const double tramo = (static_cast<double>(ancho) - 2 * static_cast<double>(recub)) * 1000;
  return CabenBarras(numBarras, phi, tramo);
}

std::optional<double> DiametroLineaArmado(const Cdiametro& diametros, std::int32_t indiDiam) {
  // The count does not change how the rest of a line reads: one bar stands for any.
  const std::string linea = "1 " + diametros.GetRefGener() + " " + diametros.GetDiamRefer(indiDiam);
  std::int32_t numArma = 0;
  std::string_view referencia;
  if (!Cdiametro::LeeLineaArma(std::string_view(linea), numArma, referencia)) return std::nullopt;
  if (diametros.BuscaReferencia(referencia) == 0) return std::nullopt;
  int numBarras = 0;
  double phi = 0;
  if (!CEntradaComprobaciones::LeeLineaBarras(linea, numBarras, phi)) return std::nullopt;
  return phi;
}

}  // namespace talvero
