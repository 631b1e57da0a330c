// SPDX-License-Identifier: GPL-3.0-or-later
// The soil judged by its own parameters: bearing resistance (EN 1997-1 Annex D, CTE DB SE-C
// Anejo F.1), sliding from the soil (EN 1997-1 6.5.3) and settlement (elastic on a layer of finite
// thickness plus 1-D consolidation of a clay layer).
#pragma once

#include <string>
#include <vector>

#include "checks/CComprobacion.h"
#include "checks/CParametrosDiseno.h"
#include "checks/CParametrosTerreno.h"

namespace talvero {

class CElem2D;
class CProbZap;

// Bearing capacity factors for a friction angle.
struct CFactoresCapacidad {
  double Nq = 1, Nc = 0, Ngamma = 0;
};
// EN 1997-1 D.4: Nq = e^(pi tan phi) tan^2(45 + phi/2), Nc = (Nq - 1) cot phi (pi + 2 at 0),
// Ngamma = 2 (Nq - 1) tan phi.
CFactoresCapacidad FactoresEN1997(double phiGrados);
// CTE DB SE-C F.1: Nq and Nc as above, Ngamma = 1.5 (Nq - 1) tan phi.
CFactoresCapacidad FactoresCTE(double phiGrados);

// Loads at the centre of the base, kN and kN·m: V downwards, Hx and Hz the horizontal loads along
// x and z, M the moment about z (it moves the resultant along x, over the side a) and Mx the
// moment about x (along z, over the side b). Signs of H and M do not matter.
struct CCargasBase {
  double V = 0, Hx = 0, Hz = 0, M = 0, Mx = 0;
};

// The footing as the soil sees it: base a (along x) by b (along z), depth D from the ground
// (the top of the backfill) to the base, m.
struct CGeometriaTerreno {
  double a = 0, b = 0, D = 0;
};

// The effective foundation (EN 1997-1 D.1, 6.5.4): each side reduced by twice its own
// eccentricity, a' = a - 2 |M|/V, b' = b - 2 |Mx|/V, and B' the shorter of the two.
struct CAreaEfectiva {
  bool valida = false;  // V > 0 and the resultant inside the base
  double ex = 0, ez = 0;
  double aEf = 0, bEf = 0;
  double B = 0, L = 0;   // B' <= L'
  bool largoEnX = true;  // L' lies along x
  double Area() const { return B * L; }
};
CAreaEfectiva AreaEfectiva(const CGeometriaTerreno& g, const CCargasBase& c);

// What the bearing formulas need besides the loads: design strengths (already divided by any
// partial factor), weights and water. zw is the depth of the water table below the ground (NaN
// when deep); gammaW the water's unit weight.
struct CSueloHundimiento {
  bool drenado = true;
  bool cte = false;  // CTE DB SE-C Anejo F.1 instead of EN 1997-1 Annex D
  double phi = 0;    // degrees
  double c = 0;      // c' (drained) or cu (undrained), kN/m2
  double gamma = 18, gammaSumergido = 8, zw = 0, gammaW = 10;
};

// The bearing resistance over the effective area and its factors.
struct CResultadoHundimiento {
  bool valido = false;
  std::string motivo;  // why there is no resistance (valido false)
  CAreaEfectiva area;
  double q = 0;           // overburden at the base (effective when drained), kN/m2
  double gammaBase = 0;   // unit weight in the Ngamma term, kN/m3
  double subpresion = 0;  // uplift on the base deducted from V, kN (drained)
  double V = 0, H = 0;    // effective vertical load and horizontal resultant, kN
  CFactoresCapacidad N;
  double sq = 1, sc = 1, sg = 1, iq = 1, ic = 1, ig = 1, dq = 1, dc = 1, m = 0;
  double resistencia = 0;  // R/A' before the resistance factor, kN/m2
};
// The resistance R/A' of the base under `cargas` (those that give the effective area and the
// inclination): EN 1997-1 D.3 (undrained) or D.4 (drained), or CTE DB SE-C F.1.
CResultadoHundimiento ResistenciaHundimiento(const CGeometriaTerreno& g, const CCargasBase& cargas,
                                             const CSueloHundimiento& suelo);

// The overburden at depth z below the ground, kN/m2: effective (gamma' below the water table) or
// total (gamma' + gammaW below it).
double TensionVertical(const CSueloHundimiento& suelo, double z, bool efectiva);

// Elastic settlement at the centre of a flexible rectangle a x b on a layer H thick (NaN: of
// great thickness) under the uniform pressure q (kN/m2), modulus E (kN/m2) and Poisson ratio nu,
// by Steinbrenner's influence factors over four corner rectangles; m.
double AsientoElasticoCentro(double a, double b, double H, double q, double E, double nu);
// Boussinesq's vertical stress under the centre of a rectangle a x b loaded with q, at depth z.
double IncrementoTensionCentro(double a, double b, double z, double q);
// 1-D consolidation of a normally consolidated clay layer H thick: Cc H / (1 + e0) log10((s0 +
// ds) / s0), m.
double AsientoConsolidacion(double Cc, double e0, double H, double sigma0, double incremento);

// One design situation for the soil checks: the design loads at the base of one GEO combination,
// and how to judge them.
struct CSituacionTerreno {
  int hipotesis = 0;    // 1..3 or 0
  int combinacion = 0;  // 1 or 2 under DA1, else 0
  bool m2 = false;      // the soil strengths are divided by the M2 factors
  double gammaRv = 1, gammaRh = 1;
  CCargasBase diseno;          // design loads, weights included
  CCargasBase caracteristica;  // characteristic loads: DA2* geometry and inclination, CTE loads
  double vFavorable = 0;       // favourable vertical load for sliding (weights at 1.0, no variable)
  std::string descripcion;     // how the combination was formed, for the sentences
  std::string combinacionId;   // the code's combination it comes from ("ELU2"), or ""
  // How vFavorable was formed, for the sliding sentence; "" for the direct hypotheses' wording.
  std::string comoFavorable;
};

// A service situation for the settlement: the quasi-permanent vertical load at the base, kN.
struct CSituacionAsiento {
  int hipotesis = 0;
  double V = 0;
  std::string descripcion;
  std::string combinacionId;  // the quasi-permanent combination ("CP1"), or ""
};

// The GEO situations of the three hypotheses of the load dialog, whose loads carry no type: the
// applied loads are taken as variable and unfavourable, the weights as permanent. A1 puts
// coefPP on the weights and coefSC on the applied loads, A2 1.0 and 1.3; DA3 puts A1 on the
// pedestal's loads and the concrete, A2 on the soil's own weight. Under CTE one characteristic
// situation per hypothesis.
std::vector<CSituacionTerreno> SituacionesHipotesis(const std::vector<CCargasBase>& aplicadas,
                                                    double pesoHormigon, double pesoTierra,
                                                    double coefPP, double coefSC,
                                                    const CParametrosTerreno& pt);

// Everything the soil checks found, for the report.
struct CDetalleHundimiento {
  CSituacionTerreno situacion;
  CResultadoHundimiento resultado;
  double presion = 0, resistenciaDiseno = 0;  // V_d/A' and R_d/A', kN/m2
};
struct CDetalleAsiento {
  int hipotesis = 0;
  std::string combinacionId;
  double presionNeta = 0;                             // kN/m2
  double elastico = 0, consolidacion = 0, total = 0;  // mm
};
struct CCalculoTerreno {
  std::vector<CComprobacion> filas;
  std::vector<CDetalleHundimiento> hundimiento;
  std::vector<CDetalleAsiento> asiento;
};

// The id of a soil row (Hundimiento or Deslizamiento) of combination 1 or 2 of design approach 1
// (HundimientoC1, ...), or of no combination (0): the row itself.
IdComprobacion IdConCombinacion(IdComprobacion id, int combinacion);

// The rows "hundimiento" per situation (ids "hundimiento_c1" and "hundimiento_c2" under DA1),
// "deslizamiento" per situation under an EN 1997-1 approach, and "asiento" per service
// situation; p gives phi' (anguloRozamiento) and c' (cohesion).
CCalculoTerreno CalculaTerreno(const CGeometriaTerreno& g,
                               const std::vector<CSituacionTerreno>& situaciones,
                               const std::vector<CSituacionAsiento>& servicio,
                               const CParametrosTerreno& pt, const CParametrosDiseno& p);

// The soil checks of a footing problem under its three hypotheses (their unfactored loads are
// the characteristic and quasi-permanent ones).
CCalculoTerreno CalculaTerrenoProblema(const CProbZap& prob, const CElem2D& elem,
                                       const CParametrosTerreno& pt, const CParametrosDiseno& p);

// `lista` (CompruebaZapata's, the verdict last) with the soil judged by its parameters: the
// allowable-pressure rows "tension_borde" and "tension_media" do not apply, the rows of
// `calculo` join before the verdict (its "deslizamiento" rows replacing the list's), and the
// verdict is formed again. Unchanged under the allowable-pressure model.
void AnyadeComprobacionesTerreno(std::vector<CComprobacion>& lista, const CCalculoTerreno& calculo,
                                 const CParametrosTerreno& pt);

// CompruebaZapata with the soil checks of `pt`.
std::vector<CComprobacion> CompruebaZapataTerreno(const CProbZap& prob, const CElem2D& elem,
                                                  const CParametrosDiseno& p,
                                                  const CParametrosTerreno& pt);

}  // namespace talvero
