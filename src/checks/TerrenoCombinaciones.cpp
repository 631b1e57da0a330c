// SPDX-License-Identifier: GPL-3.0-or-later
// The soil's design situations from the code's combinations (EN 1997-1 2.4.7.3.4, Annex A;
// CTE DB SE-C 2.4.2, tabla 2.1).
#include "checks/TerrenoCombinaciones.h"

#include <algorithm>
#include <cmath>

#include "checks/CCalculoCombinaciones.h"
#include "checks/Comprobaciones.h"

namespace talvero {

namespace {

// A factor in the sentences, with a decimal comma.
std::string Coef(double v) {
  std::string t = TextoNumeroComprobacion(std::round(v * 1000) / 1000);
  std::replace(t.begin(), t.end(), '.', ',');
  return t;
}

// Which set feeds a design situation, and how it is judged.
struct CFuente {
  FamiliaCombinacion familia;
  int combinacion;  // 1 or 2 under DA1
  bool m2;
  bool r2;
  const char* nombre;
};

std::vector<CFuente> Fuentes(EnfoqueTerreno enfoque) {
  using F = FamiliaCombinacion;
  switch (enfoque) {
    case EnfoqueTerreno::DA1:
      return {{F::EluPersistente, 1, false, false, "DA1 combinación 1 (A1+M1+R1)"},
              {F::Geotecnica, 2, true, false, "DA1 combinación 2 (A2+M2+R1)"}};
    case EnfoqueTerreno::DA2:
      return {{F::EluPersistente, 0, false, true, "DA2 (A1+M1+R2)"}};
    case EnfoqueTerreno::DA2Asterisco:
      return {{F::EluPersistente, 0, false, true, "DA2* (A1+M1+R2)"}};
    case EnfoqueTerreno::DA3:
      return {{F::EluPersistente, 0, true, false,
               "DA3 (A1 en las cargas de la pilastra y el hormigón, A2 en el peso del terreno, "
               "M2, R3)"}};
    case EnfoqueTerreno::CTE:
      return {{F::Caracteristica, 0, false, false, "CTE (cargas características)"}};
  }
  return {};
}

// The characteristic counterpart of a design combination: G at 1 and each variable's factor
// over its partial factor (1 when leading, ψ0 when accompanying).
std::array<double, kNumTiposAccion> FactoresCaracteristicos(const CCombinacion& c,
                                                            const CCoeficientesCarga& coef) {
  if (c.familia == FamiliaCombinacion::Caracteristica) return c.factores;
  const double gQ = c.familia == FamiliaCombinacion::Geotecnica ? coef.gQGeo : coef.gQ;
  std::array<double, kNumTiposAccion> f{};
  for (TipoAccion t : kTiposAccion) {
    const double factor = c.factores[Indice(t)];
    if (t == TipoAccion::G)
      f[Indice(t)] = factor != 0 ? 1 : 0;
    else
      f[Indice(t)] = gQ > 0 ? factor / gQ : 0;
  }
  return f;
}

}  // namespace

CCargasBase CargasBaseCombinacion(const std::array<double, kNumTiposAccion>& factores,
                                  const CCargasBasePorTipo& porTipo) {
  CCargasBase suma;
  for (TipoAccion t : kTiposAccion) {
    const double f = factores[Indice(t)];
    if (f == 0) continue;
    const CCargasBase& c = porTipo[Indice(t)];
    suma.V += f * c.V;
    suma.Hx += f * c.Hx;
    suma.Hz += f * c.Hz;
    suma.M += f * c.M;
    suma.Mx += f * c.Mx;
  }
  return suma;
}

std::vector<CSituacionTerreno> SituacionesCombinaciones(const std::vector<CCombinacion>& lista,
                                                        const CCargasBasePorTipo& porTipo,
                                                        const CPesosTerreno& pesos,
                                                        const CCoeficientesCarga& coef,
                                                        const CParametrosTerreno& pt) {
  std::vector<CSituacionTerreno> situaciones;
  const bool da3 = pt.enfoque == EnfoqueTerreno::DA3;
  for (const CFuente& fuente : Fuentes(pt.enfoque)) {
    for (const CCombinacion& c : CombinacionesDe(lista, fuente.familia)) {
      CSituacionTerreno s;
      s.combinacion = fuente.combinacion;
      s.combinacionId = c.id;
      s.m2 = fuente.m2;
      s.gammaRv = fuente.r2 ? static_cast<double>(pt.gammaRv) : 1.0;
      s.gammaRh = fuente.r2 ? static_cast<double>(pt.gammaRh) : 1.0;
      // DA3: A2's γG on the backfill's own weight, A1's (the combination's) on the concrete.
      const double gHormigon = c.factorPesos;
      const double gTierra = da3 ? coef.gGGeo : c.factorPesos;
      s.diseno = CargasBaseCombinacion(c.factores, porTipo);
      s.diseno.V += gHormigon * pesos.hormigon + gTierra * pesos.tierra;
      s.caracteristica = CargasBaseCombinacion(FactoresCaracteristicos(c, coef), porTipo);
      s.caracteristica.V += pesos.Total();
      s.vFavorable = s.diseno.V;
      std::string pesosTexto = "pesos con γG " + Coef(gHormigon);
      if (gTierra != gHormigon) pesosTexto += ", terreno " + Coef(gTierra);
      s.descripcion =
          std::string(fuente.nombre) + "; " + c.id + " = " + c.expresion + ", " + pesosTexto;
      s.comoFavorable =
          "la carga vertical de " + c.id + ", " + pesosTexto + ", menos la subpresión";
      situaciones.push_back(std::move(s));
    }
  }
  return situaciones;
}

std::vector<CSituacionAsiento> ServicioCombinaciones(const std::vector<CCombinacion>& lista,
                                                     const CCargasBasePorTipo& porTipo,
                                                     const CPesosTerreno& pesos) {
  std::vector<CSituacionAsiento> servicio;
  for (const CCombinacion& c : CombinacionesDe(lista, FamiliaCombinacion::CasiPermanente)) {
    CSituacionAsiento s;
    s.combinacionId = c.id;
    s.V = CargasBaseCombinacion(c.factores, porTipo).V + pesos.Total();
    s.descripcion = "combinación casi permanente " + c.id + " = " + c.expresion + ", pesos con 1";
    servicio.push_back(std::move(s));
  }
  return servicio;
}

CCalculoTerreno CalculaTerrenoCombinaciones(
    const CGeometriaTerreno& g, const std::vector<CCombinacion>& lista,
    const CCargasBasePorTipo& porTipo, const CPesosTerreno& pesos, const CCoeficientesCarga& coef,
    const CParametrosTerreno& pt, const CParametrosDiseno& p) {
  CCalculoTerreno todo =
      CalculaTerreno(g, SituacionesCombinaciones(lista, porTipo, pesos, coef, pt),
                     ServicioCombinaciones(lista, porTipo, pesos), pt, p);
  CCalculoTerreno calculo;
  // Each check once, the combination that governs it kept, in the order they first appear.
  for (CComprobacion& c : todo.filas) {
    const auto it = std::find_if(calculo.filas.begin(), calculo.filas.end(),
                                 [&](const CComprobacion& k) { return k.id == c.id; });
    if (it == calculo.filas.end())
      calculo.filas.push_back(std::move(c));
    else if (GobiernaSobre(c, *it))
      *it = std::move(c);
  }
  const auto gobierna = [&](IdComprobacion id, const std::string& combinacion) {
    return std::any_of(calculo.filas.begin(), calculo.filas.end(), [&](const CComprobacion& k) {
      return k.id == id && k.combinacion == combinacion;
    });
  };
  for (CDetalleHundimiento& d : todo.hundimiento) {
    const IdComprobacion id =
        IdConCombinacion(IdComprobacion::Hundimiento, d.situacion.combinacion);
    if (gobierna(id, d.situacion.combinacionId)) calculo.hundimiento.push_back(std::move(d));
  }
  for (CDetalleAsiento& d : todo.asiento)
    if (gobierna(IdComprobacion::Asiento, d.combinacionId)) calculo.asiento.push_back(std::move(d));
  // A check with nothing to judge (no horizontal load, no modulus) is not named by one.
  for (CComprobacion& c : calculo.filas)
    if (c.estado == EstadoComprobacion::NoAplica) c.combinacion.clear();
  return calculo;
}

}  // namespace talvero
