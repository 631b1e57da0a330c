// SPDX-License-Identifier: GPL-3.0-or-later
// Bearing, sliding and settlement of the soil from its parameters (EN 1997-1 6.5.2, 6.5.3,
// 6.6.2, Annexes A and D; CTE DB SE-C 2.4, 4.3, 4.4, Anejo F.1).
#include "checks/ResistenciaTerreno.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/CEntradaComprobaciones.h"
#include "checks/Comprobaciones.h"
#include "footing/CProbZap.h"
#include "footing/CZapata.h"
#include "sheets/Verifica.h"

namespace talvero {

namespace {

using Estado = EstadoComprobacion;
constexpr double kPi = std::numbers::pi;
constexpr double kGammaW = 10;         // kN/m3, the water's unit weight
constexpr double kFactorRigida = 0.8;  // rigid footing: settlement over the flexible centre's
constexpr double kSeguridadCTE = 3.0;  // CTE DB SE-C tabla 2.1, hundimiento, persistente

double Rad(double grados) { return grados * kPi / 180; }
std::string Num(double v) { return TextoNumeroComprobacion(v); }

// A whole-number or short decimal factor in the sentences, with a decimal comma.
std::string Coef(double v) {
  std::string t = TextoNumeroComprobacion(std::round(v * 1000) / 1000);
  std::replace(t.begin(), t.end(), '.', ',');
  return t;
}

}  // namespace

CFactoresCapacidad FactoresEN1997(double phiGrados) {
  CFactoresCapacidad f;
  const double phi = Rad(phiGrados);
  const double t = std::tan(phi);
  f.Nq = std::exp(kPi * t) * std::pow(std::tan(kPi / 4 + phi / 2), 2);
  f.Nc = t > 1e-9 ? (f.Nq - 1) / t : kPi + 2;
  f.Ngamma = 2 * (f.Nq - 1) * t;
  return f;
}

CFactoresCapacidad FactoresCTE(double phiGrados) {
  CFactoresCapacidad f = FactoresEN1997(phiGrados);
  f.Ngamma = 1.5 * (f.Nq - 1) * std::tan(Rad(phiGrados));
  return f;
}

CAreaEfectiva AreaEfectiva(const CGeometriaTerreno& g, const CCargasBase& c) {
  CAreaEfectiva r;
  if (!(c.V > 0)) return r;
  r.ex = std::fabs(c.M) / c.V;
  r.ez = std::fabs(c.Mx) / c.V;
  r.aEf = g.a - 2 * r.ex;
  r.bEf = g.b - 2 * r.ez;
  if (!(r.aEf > 0 && r.bEf > 0)) return r;
  r.largoEnX = r.aEf >= r.bEf;
  r.B = std::min(r.aEf, r.bEf);
  r.L = std::max(r.aEf, r.bEf);
  r.valida = true;
  return r;
}

double TensionVertical(const CSueloHundimiento& s, double z, bool efectiva) {
  if (!(z > 0)) return 0;
  if (std::isnan(s.zw) || s.zw >= z) return s.gamma * z;
  const double seco = s.gamma * std::max(0.0, s.zw);
  const double bajo = z - std::max(0.0, s.zw);
  return seco + (efectiva ? s.gammaSumergido : s.gammaSumergido + s.gammaW) * bajo;
}

CResultadoHundimiento ResistenciaHundimiento(const CGeometriaTerreno& g, const CCargasBase& cargas,
                                             const CSueloHundimiento& s) {
  CResultadoHundimiento r;
  const double area = g.a * g.b;
  const bool aguaSobreBase = !std::isnan(s.zw) && s.zw < g.D;
  // EN 1997-1 2.4.2(9): with the water table above the base the uplift on it takes off the load
  // the effective stresses carry; the undrained (total stress) analysis keeps the total load.
  r.subpresion = s.drenado && aguaSobreBase ? s.gammaW * (g.D - std::max(0.0, s.zw)) * area : 0;
  CCargasBase efectiva = cargas;
  efectiva.V = cargas.V - r.subpresion;
  r.V = efectiva.V;
  r.H = std::hypot(cargas.Hx, cargas.Hz);
  r.area = AreaEfectiva(g, efectiva);
  if (!r.area.valida) {
    r.motivo = efectiva.V > 0 ? "la resultante cae fuera de la base"
                              : "no hay carga vertical efectiva sobre la base";
    return r;
  }
  const double B = r.area.B, L = r.area.L, A = r.area.Area();
  const double BL = B / L;
  r.q = TensionVertical(s, g.D, s.drenado);
  // The unit weight below the base: gamma' with the water table at the base or above it, gamma
  // when it lies B' or more below it, linearly between (EN 1997-1 D.4 read with the water table).
  if (std::isnan(s.zw) || s.zw >= g.D + B)
    r.gammaBase = s.gamma;
  else if (s.zw <= g.D)
    r.gammaBase = s.gammaSumergido;
  else
    r.gammaBase = s.gammaSumergido + (s.gamma - s.gammaSumergido) * (s.zw - g.D) / B;

  const double phi = s.drenado ? Rad(s.phi) : 0;
  const double tanPhi = std::tan(phi), senPhi = std::sin(phi);
  const bool friccion = s.drenado && tanPhi > 1e-9;
  r.N = s.cte ? FactoresCTE(s.drenado ? s.phi : 0) : FactoresEN1997(s.drenado ? s.phi : 0);

  if (!friccion) {
    // EN 1997-1 D.3 (and a drained c' soil without friction alike): R/A' = (pi + 2) c bc sc ic
    // + q, ic = (1 + sqrt(1 - H/(A' c)))/2 with H <= A' c. CTE F.1 at phi = 0 alike, with its dc.
    r.sc = 1 + 0.2 * BL;
    if (r.H > A * s.c) {
      r.motivo = "la carga horizontal supera A'·c";
      return r;
    }
    r.ic = 0.5 * (1 + std::sqrt(1 - (s.c > 0 ? r.H / (A * s.c) : 0)));
    if (s.cte) r.dc = 1 + 2 / (kPi + 2) * std::atan(g.D / B);
    r.iq = r.sq = r.sg = r.ig = 1;
    r.resistencia = r.N.Nc * s.c * r.dc * r.sc * r.ic + r.q;
    r.valido = true;
    return r;
  }
  if (s.cte) {
    // CTE DB SE-C F.1: depth factors dq = dc = 1 + 2 (Nq/Nc)(1 - sin phi)^2 arctan(D/B*), dgamma
    // = 1; shape sc = 1 + 0.2 B*/L*, sq = 1 + 1.5 tan phi B*/L*, sgamma = 1 - 0.3 B*/L*;
    // inclination iq = (1 - 0.7 tan delta)^3, igamma = (1 - tan delta)^3, ic = (iq Nq - 1)/(Nq -
    // 1), tan delta = H/V.
    r.dq = r.dc = 1 + 2 * (r.N.Nq / r.N.Nc) * std::pow(1 - senPhi, 2) * std::atan(g.D / B);
    r.sc = 1 + 0.2 * BL;
    r.sq = 1 + 1.5 * tanPhi * BL;
    r.sg = 1 - 0.3 * BL;
    const double tanDelta = r.H / r.V;
    r.iq = std::pow(std::max(0.0, 1 - 0.7 * tanDelta), 3);
    r.ig = std::pow(std::max(0.0, 1 - tanDelta), 3);
    r.ic = (r.iq * r.N.Nq - 1) / (r.N.Nq - 1);
    if (r.ic < 0) r.ic = 0;
  } else {
    // EN 1997-1 D.4: sq = 1 + (B'/L') sin phi', sgamma = 1 - 0.3 B'/L', sc = (sq Nq - 1)/(Nq -
    // 1); iq = (1 - H/(V + A'c' cot phi'))^m, igamma = (...)^(m+1), ic = iq - (1 - iq)/(Nc tan
    // phi'); m = mL cos^2 theta + mB sin^2 theta, theta the angle of H to the direction of L'.
    r.sq = 1 + BL * senPhi;
    r.sg = 1 - 0.3 * BL;
    r.sc = (r.sq * r.N.Nq - 1) / (r.N.Nq - 1);
    const double mB = (2 + BL) / (1 + BL), mL = (2 + 1 / BL) / (1 + 1 / BL);
    const double hL = r.area.largoEnX ? std::fabs(cargas.Hx) : std::fabs(cargas.Hz);
    const double hB = r.area.largoEnX ? std::fabs(cargas.Hz) : std::fabs(cargas.Hx);
    const double theta = r.H > 0 ? std::atan2(hB, hL) : 0;
    r.m = mL * std::pow(std::cos(theta), 2) + mB * std::pow(std::sin(theta), 2);
    const double base = std::max(0.0, 1 - r.H / (r.V + A * s.c / tanPhi));
    r.iq = std::pow(base, r.m);
    r.ig = std::pow(base, r.m + 1);
    r.ic = r.iq - (1 - r.iq) / (r.N.Nc * tanPhi);
  }
  r.resistencia = s.c * r.N.Nc * r.dc * r.sc * r.ic + r.q * r.N.Nq * r.dq * r.sq * r.iq +
                  0.5 * r.gammaBase * B * r.N.Ngamma * r.sg * r.ig;
  r.valido = true;
  return r;
}

namespace {

// Steinbrenner's factors F1, F2 for the corner of a rectangle B1 <= L1 over a layer H thick.
void Steinbrenner(double B1, double L1, double H, double& F1, double& F2) {
  const double M = L1 / B1;
  const double raizM = std::sqrt(M * M + 1);
  if (std::isnan(H)) {
    F1 = (M * std::log((1 + raizM) / M) + std::log(M + raizM)) / kPi;
    F2 = 0;
    return;
  }
  const double N = H / B1;
  const double raizMN = std::sqrt(M * M + N * N);
  const double raiz = std::sqrt(M * M + N * N + 1);
  F1 = (M * std::log((1 + raizM) * raizMN / (M * (1 + raiz))) +
        std::log((M + raizM) * std::sqrt(1 + N * N) / (M + raiz))) /
       kPi;
  F2 = N / (2 * kPi) * std::atan(M / (N * raiz));
}

}  // namespace

double AsientoElasticoCentro(double a, double b, double H, double q, double E, double nu) {
  const double B1 = std::min(a, b) / 2, L1 = std::max(a, b) / 2;
  double F1 = 0, F2 = 0;
  Steinbrenner(B1, L1, H, F1, F2);
  const double influencia = F1 + (1 - 2 * nu) / (1 - nu) * F2;
  return 4 * q * B1 * (1 - nu * nu) / E * influencia;
}

double IncrementoTensionCentro(double a, double b, double z, double q) {
  if (!(z > 0)) return q;
  const double m = a / 2 / z, n = b / 2 / z;
  const double s = m * m + n * n + 1;
  const double raiz = std::sqrt(s);
  double angulo = std::atan2(2 * m * n * raiz, s - m * m * n * n);
  if (angulo < 0) angulo += kPi;
  const double esquina =
      (2 * m * n * raiz / (s + m * m * n * n) * (s + 1) / s + angulo) / (4 * kPi);
  return 4 * q * esquina;
}

double AsientoConsolidacion(double Cc, double e0, double H, double sigma0, double incremento) {
  if (!(sigma0 > 0) || !(incremento > 0) || !(H > 0)) return 0;
  return Cc * H / (1 + e0) * std::log10((sigma0 + incremento) / sigma0);
}

std::vector<CSituacionTerreno> SituacionesHipotesis(const std::vector<CCargasBase>& aplicadas,
                                                    double pesoHormigon, double pesoTierra,
                                                    double coefPP, double coefSC,
                                                    const CParametrosTerreno& pt) {
  std::vector<CSituacionTerreno> lista;
  const double pesos = pesoHormigon + pesoTierra;
  // gammaG on the concrete, on the soil and gammaQ on the pedestal's loads.
  struct CJuego {
    int combinacion;
    double gHormigon, gTierra, gQ;
    bool m2;
    const char* nombre;
  };
  std::vector<CJuego> juegos;
  switch (pt.enfoque) {
    case EnfoqueTerreno::DA1:
      juegos = {{1, coefPP, coefPP, coefSC, false, "DA1 combinación 1 (A1+M1+R1)"},
                {2, 1.0, 1.0, 1.3, true, "DA1 combinación 2 (A2+M2+R1)"}};
      break;
    case EnfoqueTerreno::DA2:
      juegos = {{0, coefPP, coefPP, coefSC, false, "DA2 (A1+M1+R2)"}};
      break;
    case EnfoqueTerreno::DA2Asterisco:
      juegos = {{0, coefPP, coefPP, coefSC, false, "DA2* (A1+M1+R2)"}};
      break;
    case EnfoqueTerreno::DA3:
      juegos = {{0, coefPP, 1.0, coefSC, true,
                 "DA3 (A1 en las cargas de la pilastra y el "
                 "hormigón, A2 en el peso del terreno, M2, R3)"}};
      break;
    case EnfoqueTerreno::CTE:
      juegos = {{0, 1.0, 1.0, 1.0, false, "CTE (cargas características)"}};
      break;
  }
  const bool r2 = pt.enfoque == EnfoqueTerreno::DA2 || pt.enfoque == EnfoqueTerreno::DA2Asterisco;
  for (std::size_t n = 0; n < aplicadas.size(); ++n) {
    const CCargasBase& c = aplicadas[n];
    CCargasBase caracteristica = c;
    caracteristica.V = c.V + pesos;
    for (const CJuego& j : juegos) {
      CSituacionTerreno s;
      s.hipotesis = static_cast<int>(n) + 1;
      s.combinacion = j.combinacion;
      s.m2 = j.m2;
      s.gammaRv = r2 ? pt.gammaRv : 1.0;
      s.gammaRh = r2 ? pt.gammaRh : 1.0;
      s.diseno = {j.gQ * c.V + j.gHormigon * pesoHormigon + j.gTierra * pesoTierra, j.gQ * c.Hx,
                  j.gQ * c.Hz, j.gQ * c.M, j.gQ * c.Mx};
      s.caracteristica = caracteristica;
      // Only the weights are permanent here: the favourable load leaves the applied ones out.
      s.vFavorable = pesos;
      s.descripcion = j.nombre;
      if (pt.enfoque != EnfoqueTerreno::CTE) {
        s.descripcion += "; pesos como permanentes (γG " + Coef(j.gHormigon) +
                         (j.gTierra != j.gHormigon ? ", terreno " + Coef(j.gTierra) : "") +
                         "), cargas de la pilastra como variables desfavorables (γQ " + Coef(j.gQ) +
                         ")";
      }
      lista.push_back(std::move(s));
    }
  }
  return lista;
}

IdComprobacion IdConCombinacion(IdComprobacion id, int combinacion) {
  using Id = IdComprobacion;
  VERIFICA(
      (id == Id::Hundimiento || id == Id::Deslizamiento) && combinacion >= 0 && combinacion <= 2,
      "fila del terreno sin combinación de DA1");
  if (combinacion == 0) return id;
  if (id == Id::Hundimiento) return combinacion == 1 ? Id::HundimientoC1 : Id::HundimientoC2;
  return combinacion == 1 ? Id::DeslizamientoC1 : Id::DeslizamientoC2;
}

namespace {

CSueloHundimiento Suelo(const CParametrosTerreno& pt, const CParametrosDiseno& p, bool m2) {
  CSueloHundimiento s;
  s.drenado = pt.modelo == ModeloTerreno::Drenado;
  s.cte = pt.enfoque == EnfoqueTerreno::CTE;
  s.gamma = pt.pesoTerreno;
  s.gammaSumergido = pt.PesoSumergido();
  s.zw = pt.nivelFreatico;
  s.gammaW = kGammaW;
  if (s.drenado) {
    // EN 1997-1 A.2, table A.4: M2 on tan phi' and c'.
    const double tanPhi = std::tan(Rad(p.anguloRozamiento)) / (m2 ? pt.gammaPhi : 1.0f);
    s.phi = std::atan(tanPhi) * 180 / kPi;
    s.c = p.cohesion / (m2 ? pt.gammaC : 1.0f);
  } else {
    s.c = pt.cu / (m2 ? pt.gammaCu : 1.0f);
  }
  return s;
}

CComprobacion Fila(IdComprobacion id, int hipotesis, const std::string& combinacion,
                   const char* regla) {
  CComprobacion c;
  c.id = id;
  c.hipotesis = hipotesis;
  c.combinacion = combinacion;
  c.regla = regla;
  return c;
}

void Juzga(CComprobacion& c, double valor, double limite, const std::string& siCumple,
           const std::string& siNo) {
  c.valor = valor;
  c.limite = limite;
  c.estado = valor <= limite ? Estado::Cumple : Estado::NoCumple;
  c.texto = c.estado == Estado::Cumple ? siCumple : siNo;
}

CDetalleHundimiento Hundimiento(const CGeometriaTerreno& g, const CSituacionTerreno& s,
                                const CParametrosTerreno& pt, const CParametrosDiseno& p,
                                CComprobacion& fila) {
  const bool cte = pt.enfoque == EnfoqueTerreno::CTE;
  const bool drenado = pt.modelo == ModeloTerreno::Drenado;
  fila = Fila(IdConCombinacion(IdComprobacion::Hundimiento, s.combinacion), s.hipotesis,
              s.combinacionId,
              cte       ? "CTE DB SE-C art. 4.3.2, anejo F.1, tabla 2.1"
              : drenado ? "EN 1997-1 6.5.2, anejo D (D.4), anejo A"
                        : "EN 1997-1 6.5.2, anejo D (D.3), anejo A");
  CDetalleHundimiento d;
  d.situacion = s;
  const CSueloHundimiento suelo = Suelo(pt, p, s.m2);
  // DA2* and CTE take the effective area and the inclination from the characteristic loads.
  const bool caracteristica = cte || pt.enfoque == EnfoqueTerreno::DA2Asterisco;
  d.resultado = ResistenciaHundimiento(g, caracteristica ? s.caracteristica : s.diseno, suelo);
  const CResultadoHundimiento& r = d.resultado;
  if (!r.valido) {
    fila.estado = Estado::NoCumple;
    fila.texto = "Sin resistencia al hundimiento: " + r.motivo + " (" + s.descripcion + ").";
    return d;
  }
  const double A = r.area.Area();
  const double vDiseno = (cte ? s.caracteristica.V : s.diseno.V) - r.subpresion;
  d.presion = vDiseno / A;
  d.resistenciaDiseno = r.resistencia / (cte ? kSeguridadCTE : s.gammaRv);
  const std::string area = "B' × L' = " + Num(r.area.B) + " × " + Num(r.area.L) + " m";
  const std::string coef =
      cte ? "R/A' / 3,0" : "R/A'" + (s.gammaRv != 1 ? " / γR;v " + Coef(s.gammaRv) : "");
  Juzga(fila, d.presion, d.resistenciaDiseno,
        "La presión sobre el área eficaz " + area + ", " + Num(d.presion) +
            " kN/m2, no supera la resistencia al hundimiento " + coef + ", " +
            Num(d.resistenciaDiseno) + " kN/m2 (" + s.descripcion + ").",
        "La presión sobre el área eficaz " + area + ", " + Num(d.presion) +
            " kN/m2, supera la resistencia al hundimiento " + coef + ", " +
            Num(d.resistenciaDiseno) + " kN/m2 (" + s.descripcion + ").");
  return d;
}

CComprobacion Deslizamiento(const CSituacionTerreno& s, const CDetalleHundimiento& hundimiento,
                            const CParametrosTerreno& pt, const CParametrosDiseno& p) {
  const bool drenado = pt.modelo == ModeloTerreno::Drenado;
  CComprobacion c = Fila(
      IdConCombinacion(IdComprobacion::Deslizamiento, s.combinacion), s.hipotesis, s.combinacionId,
      drenado ? "EN 1997-1 6.5.3 (8), (10), anejo A" : "EN 1997-1 6.5.3 (11), (12), anejo A");
  c.unidad = "kN";  // the horizontal load against the resistance, not a factor
  const double H = std::hypot(s.diseno.Hx, s.diseno.Hz);
  if (H == 0) {
    c.texto = "Sin carga horizontal: no hay deslizamiento que comprobar.";
    return c;
  }
  const CSueloHundimiento suelo = Suelo(pt, p, s.m2);
  const std::string rh = s.gammaRh != 1 ? " / γR;h " + Coef(s.gammaRh) : "";
  double resistencia = 0;
  std::string como;
  if (drenado) {
    // 6.5.3(8), (10): R_d = V'_d tan delta_d, delta_d = phi'cv;d for concrete cast against the
    // soil (taken as the given phi'), c' neglected; V'_d the favourable vertical load.
    const double subpresion = hundimiento.resultado.subpresion;
    const double v = std::max(0.0, s.vFavorable - subpresion);
    resistencia = v * std::tan(Rad(suelo.phi)) / s.gammaRh;
    const std::string favorable =
        s.comoFavorable.empty()
            ? "la carga vertical favorable: permanentes con γG 1,0, sin variables, menos la "
              "subpresión"
            : s.comoFavorable;
    como = "V'_d · tan δ_d" + rh + ", con V'_d = " + Num(v) + " kN (" + favorable +
           ") y δ_d = φ'_d = " + Num(suelo.phi) + " grados";
  } else {
    // 6.5.3(11), (12): R_d = A' cu;d, not above 0.4 V_d: water or air may reach the interface.
    const double area = hundimiento.resultado.area.valida ? hundimiento.resultado.area.Area() : 0;
    resistencia = std::min(area * suelo.c, 0.4 * s.diseno.V) / s.gammaRh;
    como = "A' · cu;d" + rh + ", no mayor que 0,4 · V_d";
  }
  Juzga(c, H, resistencia,
        "La carga horizontal, " + Num(H) + " kN, no supera la resistencia al deslizamiento " +
            como + ", " + Num(resistencia) + " kN (" + s.descripcion + ").",
        "La carga horizontal, " + Num(H) + " kN, supera la resistencia al deslizamiento " + como +
            ", " + Num(resistencia) + " kN (" + s.descripcion + ").");
  return c;
}

CComprobacion Asiento(const CGeometriaTerreno& g, const CSituacionAsiento& s,
                      const CParametrosTerreno& pt, const CParametrosDiseno& p,
                      CDetalleAsiento& d) {
  CComprobacion c = Fila(IdComprobacion::Asiento, s.hipotesis, s.combinacionId,
                         "CTE DB SE-C art. 4.4, anejo F.2; EN 1997-1 6.6.2");
  c.limite = pt.asientoAdmisible;
  d.hipotesis = s.hipotesis;
  d.combinacionId = s.combinacionId;
  if (!(pt.moduloTerreno > 0)) {
    c.texto = "Sin módulo de deformación del terreno: no se calcula el asiento.";
    return c;
  }
  const CSueloHundimiento suelo = Suelo(pt, p, false);
  // Gross less the total overburden: with the water table above the base the uplift takes its
  // share off the gross pressure as the pore pressure does off the overburden.
  const double q0 = TensionVertical(suelo, g.D, false);
  d.presionNeta = std::max(0.0, s.V / (g.a * g.b) - q0);
  const double E = static_cast<double>(pt.moduloTerreno) * 1000;
  d.elastico =
      kFactorRigida *
      AsientoElasticoCentro(g.a, g.b, pt.espesorEstrato, d.presionNeta, E, pt.poissonTerreno) *
      1000;
  std::string arcilla;
  if (pt.espesorArcilla > 0) {
    const double zMedio = pt.profArcilla + pt.espesorArcilla / 2.0;
    const double sigma0 = TensionVertical(suelo, g.D + zMedio, true);
    const double incremento = IncrementoTensionCentro(g.a, g.b, zMedio, d.presionNeta);
    d.consolidacion = AsientoConsolidacion(pt.indiceCompresion, pt.indicePoros, pt.espesorArcilla,
                                           sigma0, incremento) *
                      1000;
    arcilla = " más " + Num(d.consolidacion) + " mm de consolidación de la arcilla";
  }
  d.total = d.elastico + d.consolidacion;
  const std::string detalle =
      " (" + Num(d.elastico) + " mm elásticos en el centro con el factor de zapata rígida 0,8" +
      arcilla + ", bajo la presión neta " + Num(d.presionNeta) + " kN/m2; " + s.descripcion + ")";
  Juzga(c, d.total, pt.asientoAdmisible,
        "El asiento, " + Num(d.total) + " mm, no supera el admisible" + detalle + ".",
        "El asiento, " + Num(d.total) + " mm, supera el admisible de " + Num(pt.asientoAdmisible) +
            " mm" + detalle + ".");
  return c;
}

}  // namespace

CCalculoTerreno CalculaTerreno(const CGeometriaTerreno& g,
                               const std::vector<CSituacionTerreno>& situaciones,
                               const std::vector<CSituacionAsiento>& servicio,
                               const CParametrosTerreno& pt, const CParametrosDiseno& p) {
  CCalculoTerreno calculo;
  if (!pt.PorParametros()) return calculo;
  std::vector<CComprobacion> deslizamiento;
  for (const CSituacionTerreno& s : situaciones) {
    CComprobacion fila;
    calculo.hundimiento.push_back(Hundimiento(g, s, pt, p, fila));
    calculo.filas.push_back(std::move(fila));
    if (pt.enfoque != EnfoqueTerreno::CTE)
      deslizamiento.push_back(Deslizamiento(s, calculo.hundimiento.back(), pt, p));
  }
  for (CComprobacion& c : deslizamiento) calculo.filas.push_back(std::move(c));
  for (const CSituacionAsiento& s : servicio) {
    CDetalleAsiento d;
    calculo.filas.push_back(Asiento(g, s, pt, p, d));
    calculo.asiento.push_back(d);
  }
  return calculo;
}

CCalculoTerreno CalculaTerrenoProblema(const CProbZap& prob, const CElem2D& elem,
                                       const CParametrosTerreno& pt, const CParametrosDiseno& p) {
  if (!pt.PorParametros()) return {};
  const CEntradaComprobaciones e = CEntradaComprobaciones::DeProblema(prob, elem);
  const CZapata& z = *prob.GetZapata();
  const double pesoHormigon = z.GetPesoHormigon(), pesoTierra = z.GetPesoTierra();
  std::vector<CCargasBase> aplicadas;
  std::vector<CSituacionAsiento> servicio;
  for (int n = 1; n <= 3; ++n) {
    const auto& hip = e.hipotesis[n - 1];
    CCargasBase c;
    // The dialog's axial load is negative downwards in the hypothesis matrix.
    c.V = -static_cast<double>(prob.GetCargaHipotesis(n, 1));
    c.Hx = prob.GetCargaHipotesis(n, 3);
    c.Hz = prob.GetCargaHipotesis(n, CProbZap::kColVT);
    c.M = hip.M;
    c.Mx = hip.biaxial ? hip.Mx : 0;
    aplicadas.push_back(c);
    servicio.push_back(
        {n, c.V + pesoHormigon + pesoTierra,
         "cargas sin mayorar de la hipótesis " + std::to_string(n) + " como casi permanentes", ""});
  }
  CGeometriaTerreno g;
  g.a = e.a;
  g.b = e.b;
  g.D = e.h + z.GetCantoTerreno();
  float coefPP = 0, coefSC = 0;
  prob.GetCoefPP(coefPP);
  prob.GetCoefSC(coefSC);
  return CalculaTerreno(
      g, SituacionesHipotesis(aplicadas, pesoHormigon, pesoTierra, coefPP, coefSC, pt), servicio,
      pt, p);
}

void AnyadeComprobacionesTerreno(std::vector<CComprobacion>& lista, const CCalculoTerreno& calculo,
                                 const CParametrosTerreno& pt) {
  if (!pt.PorParametros()) return;
  if (!lista.empty() && lista.back().id == IdComprobacion::Veredicto) lista.pop_back();
  const bool propioDeslizamiento = pt.enfoque != EnfoqueTerreno::CTE;
  std::vector<CComprobacion> nueva;
  nueva.reserve(lista.size() + calculo.filas.size() + 1);
  for (CComprobacion& c : lista) {
    if (propioDeslizamiento && c.id == IdComprobacion::Deslizamiento) continue;
    if (c.id == IdComprobacion::TensionBorde || c.id == IdComprobacion::TensionMedia) {
      c.valor.reset();
      c.limite.reset();
      c.estado = Estado::NoAplica;
      c.combinacion.clear();
      c.campos.clear();
      c.texto = "El terreno se juzga por sus parámetros: véase hundimiento.";
    }
    nueva.push_back(std::move(c));
  }
  for (const CComprobacion& c : calculo.filas) nueva.push_back(c);
  nueva.push_back(Veredicto(nueva));
  lista = std::move(nueva);
}

std::vector<CComprobacion> CompruebaZapataTerreno(const CProbZap& prob, const CElem2D& elem,
                                                  const CParametrosDiseno& p,
                                                  const CParametrosTerreno& pt) {
  std::vector<CComprobacion> lista = CompruebaZapata(prob, elem, p);
  if (pt.PorParametros())
    AnyadeComprobacionesTerreno(lista, CalculaTerrenoProblema(prob, elem, pt, p), pt);
  return lista;
}

}  // namespace talvero
