// SPDX-License-Identifier: GPL-3.0-or-later
// Bending, one-way shear and punching of a flexible footing (EHE-08 art. 58.4, EN 1992-1-1 6.1,
// 6.2.2, 6.4).
#include "checks/CZapataFlexible.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/Comprobaciones.h"
#include "footing/CZapata.h"
#include "sheets/Verifica.h"

namespace talvero {

namespace {

// Partial factors of EN 1992-1-1 2.4.2.4 (persistent situation); alpha_cc = 1, the value EN
// 1992-1-1 3.1.6(1) recommends and the one EHE-08 art. 39.4 takes.
constexpr double kGammaC = 1.5;
constexpr double kGammaS = 1.15;
constexpr double kAlphaCC = 1.0;
// Rectangular block of EN 1992-1-1 3.1.7(3) for fck <= 50: lambda = 0.8, eta = 1.
constexpr double kLambda = 0.8;
// Neutral axis limit without compression steel, x/d (EN 1992-1-1 5.5(4) with no redistribution).
constexpr double kXdLimite = 0.45;
// Bending reference section 0.15 a_1 inside the face of a concrete pedestal (EHE-08 58.4.2.1.1).
constexpr double kFraccionReferencia = 0.15;
// Control perimeters between the face and 2d: equal steps, then golden-section steps around the
// worst one.
constexpr int kPasosPerimetro = 12;
constexpr int kPasosRefino = 14;

double Fcd(double fck) { return kAlphaCC * fck / kGammaC * 1000; }  // kN/m2
double Fyd(double fyk) { return fyk / kGammaS * 1000; }             // kN/m2

// k of EN 1992-1-1 Table 6.1 by c1/c2 (c1 along the eccentricity).
double FactorK(double c1, double c2) {
  static constexpr double kRel[] = {0.5, 1.0, 2.0, 3.0};
  static constexpr double kVal[] = {0.45, 0.60, 0.70, 0.80};
  const double r = c1 / c2;
  if (r <= kRel[0]) return kVal[0];
  for (int i = 1; i < 4; ++i)
    if (r <= kRel[i])
      return kVal[i - 1] + (kVal[i] - kVal[i - 1]) * (r - kRel[i - 1]) / (kRel[i] - kRel[i - 1]);
  return kVal[3];
}

// W of EN 1992-1-1 (6.41) for a rectangular pedestal, at distance r from its face instead of 2d.
double ModuloPerimetro(double c1, double c2, double r) {
  return c1 * c1 / 2 + c1 * c2 + 2 * c2 * r + 4 * r * r + std::numbers::pi * r * c1;
}

// Splits [lo, hi] at the points p and q that fall strictly inside it: the pieces' ends in order
// into `cortes`, the count of pieces returned.
int Tramos(double lo, double hi, double p, double q, double (&cortes)[4]) {
  if (q < p) std::swap(p, q);
  int n = 0;
  cortes[n++] = lo;
  for (double c : {p, q})
    if (c > lo && c < hi) cortes[n++] = c;
  cortes[n] = hi;
  return n;
}

CComprobacion Registro(IdComprobacion id, int hipotesis, double valor, double limite,
                       std::string texto, const char* regla) {
  CComprobacion c;
  c.id = id;
  c.hipotesis = hipotesis;
  c.valor = valor;
  c.limite = limite;
  c.estado = CumpleLimite(valor, limite, false) ? EstadoComprobacion::Cumple
                                                : EstadoComprobacion::NoCumple;
  c.texto = std::move(texto);
  c.regla = regla;
  return c;
}

CComprobacion NoAplica(IdComprobacion id, int hipotesis, std::string texto, const char* regla) {
  CComprobacion c;
  c.id = id;
  c.hipotesis = hipotesis;
  c.estado = EstadoComprobacion::NoAplica;
  c.texto = std::move(texto);
  c.regla = regla;
  return c;
}

// The Código Estructural's concrete annex (anejo 19) keeps EN 1992-1-1's clause numbers.
constexpr const char* kReglaFlexion =
    "EHE-08 art. 58.4.2.1.1; EN 1992-1-1 6.1 y 3.1.7; Código Estructural anejo 19, 6.1 y 3.1.7";
constexpr const char* kReglaCortante =
    "EN 1992-1-1 6.2.2(1), (6.2a) y (6.3N); Código Estructural anejo 19, 6.2.2";
constexpr const char* kReglaPunzonamiento =
    "EN 1992-1-1 6.4.4(2), 6.4.3(3) y 6.4.2; Código Estructural anejo 19, 6.4.4 y 6.4.2";

}  // namespace

CZapataFlexible::CZapataFlexible(const CDatosZapataFlexible& datos) : datos_(datos) {
  const auto& z = datos_;
  VERIFICA(z.a > 0 && z.b > 0 && z.h > 0 && z.d > 0 && z.d <= z.h, "zapata sin dimensiones");
  VERIFICA(z.a_1 > 0 && z.b_1 > 0 && z.a_1 <= z.a && z.b_1 <= z.b, "pedestal fuera de la base");
  VERIFICA(z.diametro >= 0, "diámetro negativo");
  VERIFICA(std::isfinite(z.sigma1) && std::isfinite(z.sigma2) && std::isfinite(z.pesoPorArea),
           "presiones no finitas");
  VERIFICA(z.x1 <= z.x2, "zona comprimida invertida");
  VERIFICA(z.areaInferior >= 0 && z.areaInferiorZ.value_or(0) >= 0, "armadura negativa");
  VERIFICA(z.fck > 0 && z.fyk > 0, "resistencias no positivas");
}

bool CZapataFlexible::EsRigida(double a, double b, double a_1, double b_1, double h) {
  return std::max(a - a_1, b - b_1) / 2 <= VueloMaximoRigido(h);
}

double CZapataFlexible::PresionNeta(double x) const {
  const auto& z = datos_;
  double p = 0;
  if (x >= z.x1 && x <= z.x2 && z.x2 > z.x1)
    p = z.sigma1 + (z.sigma2 - z.sigma1) * (x - z.x1) / (z.x2 - z.x1);
  return p - z.pesoPorArea;
}

void CZapataFlexible::Integra(double lo, double hi, double& fuerza, double& momento) const {
  const auto& z = datos_;
  fuerza = momento = 0;
  lo = std::max(lo, -z.a / 2);
  hi = std::min(hi, z.a / 2);
  if (hi <= lo) return;
  double cortes[4];
  const int n = Tramos(lo, hi, z.x1, z.x2, cortes);
  for (int i = 0; i < n; ++i) {
    const double l = cortes[i], r = cortes[i + 1];
    if (r <= l) continue;
    // The pressure is linear on each piece; its law is read at the middle so that a jump at a
    // piece's end does not leak into it. Simpson is exact for q and q·x there.
    const double m = (l + r) / 2;
    const double qm = PresionNeta(m);
    const double pendiente = Pendiente(m);
    const double ql = qm - pendiente * (m - l);
    const double qr = qm + pendiente * (r - m);
    fuerza += (ql + qr) / 2 * (r - l);
    momento += (r - l) / 6 * (ql * l + 4 * qm * m + qr * r);
  }
}

double CZapataFlexible::MomentoEnX(double xs) const {
  double f, m;
  if (xs >= 0) {
    Integra(xs, datos_.a / 2, f, m);
    return datos_.b * (m - xs * f);
  }
  Integra(-datos_.a / 2, xs, f, m);
  return datos_.b * (xs * f - m);
}

double CZapataFlexible::CortanteEnX(double xs) const {
  double f, m;
  if (xs >= 0)
    Integra(xs, datos_.a / 2, f, m);
  else
    Integra(-datos_.a / 2, xs, f, m);
  return datos_.b * f;
}

double CZapataFlexible::PresionNetaZ(double z) const {
  const auto& d = datos_;
  // The positive part of c + gx x over [-a/2, a/2], averaged: c where the whole width presses,
  // the triangle's mean where the contact ends inside it.
  const double c = d.p0 + d.gz * z;
  const double pl = c - d.gx * d.a / 2, pr = c + d.gx * d.a / 2;
  const double alta = std::max(pl, pr), baja = std::min(pl, pr);
  double media = 0;
  if (baja >= 0)
    media = c;
  else if (alta > 0)
    media = alta * alta / (2 * (alta - baja));
  return media - d.pesoPorArea;
}

void CZapataFlexible::IntegraZ(double zs, double& fuerza, double& momento) const {
  // Simpson on the part beyond zs; the pressure's kinks (where the contact ends) make it the
  // safe choice over a closed form, with intervals fine enough for five digits.
  constexpr int kIntervalos = 256;
  const double lo = zs >= 0 ? zs : -datos_.b / 2;
  const double hi = zs >= 0 ? datos_.b / 2 : zs;
  fuerza = momento = 0;
  if (hi <= lo) return;
  const double paso = (hi - lo) / kIntervalos;
  for (int i = 0; i <= kIntervalos; ++i) {
    const double z = lo + i * paso;
    const double peso = (i == 0 || i == kIntervalos) ? 1 : (i % 2 == 1 ? 4 : 2);
    const double q = PresionNetaZ(z) * datos_.a;
    fuerza += peso * q;
    momento += peso * q * std::fabs(z - zs);
  }
  fuerza *= paso / 3;
  momento *= paso / 3;
}

double CZapataFlexible::MomentoEnZ(double zs) const {
  if (datos_.planoZ) {
    double f, m;
    IntegraZ(zs, f, m);
    return m;
  }
  double f, m;
  Integra(-datos_.a / 2, datos_.a / 2, f, m);
  const double vuelo = std::max(0.0, datos_.b / 2 - std::fabs(zs));
  return f * vuelo * vuelo / 2;
}

double CZapataFlexible::CortanteEnZ(double zs) const {
  if (datos_.planoZ) {
    double f, m;
    IntegraZ(zs, f, m);
    return f;
  }
  double f, m;
  Integra(-datos_.a / 2, datos_.a / 2, f, m);
  return f * std::max(0.0, datos_.b / 2 - std::fabs(zs));
}

double CZapataFlexible::Pendiente(double x) const {
  const auto& z = datos_;
  return (x >= z.x1 && x <= z.x2 && z.x2 > z.x1) ? (z.sigma2 - z.sigma1) / (z.x2 - z.x1) : 0;
}

double CZapataFlexible::Esquinas(double c, double r) const {
  // Both rounded ends of the perimeter, x = +-(c + t) with half-width sqrt(r² - t²): on each piece
  // where the pressure is linear in t the integral has a closed form.
  // Primitives of sqrt(r² - t²) and t sqrt(r² - t²), kept per piece end.
  struct Primitivas {
    double f0, f1;
  };
  const auto primitivas = [r](double t) {
    const double raiz = std::sqrt(std::max(0.0, r * r - t * t));
    return Primitivas{(t * raiz + r * r * std::asin(std::min(1.0, t / r))) / 2,
                      -raiz * raiz * raiz / 3};
  };
  double total = 0;
  for (double lado : {1.0, -1.0}) {
    const double fin = std::min(r, datos_.a / 2 - c);
    if (fin <= 0) continue;
    double cortes[4];
    const int n = Tramos(0, fin, lado * datos_.x1 - c, lado * datos_.x2 - c, cortes);
    Primitivas inicio = primitivas(cortes[0]);
    for (int i = 0; i < n; ++i) {
      const double t0 = cortes[i], t1 = cortes[i + 1];
      const Primitivas final = primitivas(t1);
      const double tm = (t0 + t1) / 2;
      const double xm = lado * (c + tm);
      const double beta = lado * Pendiente(xm);
      const double alfa = PresionNeta(xm) - beta * tm;
      total += 2 * (alfa * (final.f0 - inicio.f0) + beta * (final.f1 - inicio.f1));
      inicio = final;
    }
  }
  return total;
}

double CZapataFlexible::ReaccionDentro(double r) const {
  const double c = datos_.a_1 / 2;
  double f, m;
  Integra(-c, c, f, m);
  return ReaccionDentro(r, f);
}

double CZapataFlexible::ReaccionDentro(double r, double bajoPedestal) const {
  const double c = datos_.a_1 / 2;
  double f, m, total = 0;
  total += bajoPedestal * (datos_.b_1 + 2 * r);
  Integra(c, c + r, f, m);
  total += f * datos_.b_1;
  Integra(-c - r, -c, f, m);
  total += f * datos_.b_1;
  return total + Esquinas(c, r);
}

double CZapataFlexible::AreaFlexion(double momento, double ancho, double d, double fck, double fyk,
                                    double& brazo, bool& basta) {
  basta = true;
  brazo = d;
  if (momento <= 0) return 0;
  const double fcd = Fcd(fck);
  double mu = momento / (ancho * d * d * fcd);
  const double omegaLimite = kLambda * kXdLimite;
  const double muLimite = omegaLimite * (1 - omegaLimite / 2);
  if (mu > muLimite) {
    basta = false;
    mu = muLimite;
  }
  const double omega = 1 - std::sqrt(1 - 2 * mu);
  brazo = d * (1 - omega / 2);
  return omega * ancho * d * fcd / Fyd(fyk) * 1e4;
}

double CZapataFlexible::MomentoResistente(double area, double ancho, double d, double fck,
                                          double fyk) {
  const double fcd = Fcd(fck);
  // Steel beyond the neutral-axis limit adds nothing without compression steel.
  const double fuerza = std::min(area * 1e-4 * Fyd(fyk), kLambda * kXdLimite * d * ancho * fcd);
  const double x = fuerza / (kLambda * ancho * fcd);
  return fuerza * (d - kLambda / 2 * x);
}

double CZapataFlexible::TensionCortante(double d, double cuantia, double fck) {
  // EN 1992-1-1 (6.2a): C_Rd,c = 0.18 / gamma_c, k <= 2 with d in mm, rho_l <= 0.02.
  const double k = std::min(1 + std::sqrt(200 / (d * 1000)), 2.0);
  return 0.18 / kGammaC * k * std::cbrt(100 * std::min(cuantia, 0.02) * fck);
}

double CZapataFlexible::TensionCortanteMinima(double d, double fck) {
  // EN 1992-1-1 (6.3N).
  const double k = std::min(1 + std::sqrt(200 / (d * 1000)), 2.0);
  return 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
}

double CZapataFlexible::TensionMaximaCara(double fck) {
  // 0.4 nu fcd, the value recommended for v_Rd,max since EN 1992-1-1:2004/A1:2014; nu of (6.6N).
  const double nu = 0.6 * (1 - fck / 250);
  return 0.4 * nu * Fcd(fck) / 1000;
}

double CZapataFlexible::BetaExcentricidad(double c1, double c2, double r, double vEd, double mz,
                                          double mx) {
  if (vEd <= 0) return 1;
  const double u = 2 * (c1 + c2) + 2 * std::numbers::pi * r;
  return 1 + FactorK(c1, c2) * mz / vEd * u / ModuloPerimetro(c1, c2, r) +
         FactorK(c2, c1) * mx / vEd * u / ModuloPerimetro(c2, c1, r);
}

double CZapataFlexible::TensionPerimetroPedestal(double vEd, double beta, double c1, double c2,
                                                 double d) {
  return std::max(0.0, beta * vEd / (2 * (c1 + c2) * d) / 1000);
}

double CZapataFlexible::AreaZ() const {
  return datos_.areaInferiorZ.value_or(datos_.areaInferior * datos_.a / datos_.b);
}

CFlexionZapata CZapataFlexible::Direccion(bool enX) const {
  const auto& z = datos_;
  const double ancho = enX ? z.b : z.a;
  const double largo = enX ? z.a : z.b;
  const double pedestal = enX ? z.a_1 : z.b_1;
  const double d = enX ? z.d : Dz();
  CFlexionZapata r;
  r.seccion = pedestal / 2 - kFraccionReferencia * pedestal;
  const auto momento = [&](double s) { return enX ? MomentoEnX(s) : MomentoEnZ(s); };
  const auto cortante = [&](double s) { return enX ? CortanteEnX(s) : CortanteEnZ(s); };
  r.momento = std::max({momento(r.seccion), momento(-r.seccion), 0.0});
  r.areaFlexion = AreaFlexion(r.momento, ancho, d, z.fck, z.fyk, r.brazo, r.cantoSuficiente);
  r.areaMinima = AreaMinimaInferior(ancho, z.h);
  r.areaRequerida = std::max(r.areaFlexion, r.areaMinima);
  r.area = enX ? z.areaInferior : AreaZ();
  r.momentoResistente = MomentoResistente(r.area, ancho, d, z.fck, z.fyk);
  r.seccionCortante = pedestal / 2 + d;
  r.hayCortante = r.seccionCortante < largo / 2;
  if (r.hayCortante) {
    r.cortante = std::max({cortante(r.seccionCortante), cortante(-r.seccionCortante), 0.0});
    // Without bars the shear strength rests on the minimum steel.
    const double area = r.area > 0 ? r.area : r.areaMinima;
    const double cuantia = area * 1e-4 / (ancho * d);
    const double v = std::max(TensionCortante(d, cuantia, z.fck), TensionCortanteMinima(d, z.fck));
    r.cortanteResistente = v * ancho * d * 1000;
  }
  return r;
}

double CZapataFlexible::TensionCortantePunzonamiento() const {
  const auto& z = datos_;
  const double areaX = z.areaInferior > 0 ? z.areaInferior : AreaMinimaInferior(z.b, z.h);
  const double areaZ = AreaZ() > 0 ? AreaZ() : AreaMinimaInferior(z.a, z.h);
  // EN 1992-1-1 6.4.4(1): rho_l = sqrt(rho_ly rho_lz), d = (d_y + d_z) / 2 (6.32).
  const double rho = std::sqrt(areaX * 1e-4 / (z.b * z.d) * (areaZ * 1e-4 / (z.a * Dz())));
  const double d = (z.d + Dz()) / 2;
  return std::max(TensionCortante(d, rho, z.fck), TensionCortanteMinima(d, z.fck));
}

CPerimetroPunzonamiento CZapataFlexible::Perimetro(double r) const {
  VERIFICA(r > 0, "perímetro de control sobre la cara del pedestal");
  double fuerza, momento;
  Integra(-datos_.a / 2, datos_.a / 2, fuerza, momento);
  return Perimetro(r, ConstantesPunzonamiento(datos_.b * fuerza, std::fabs(datos_.b * momento)));
}

CZapataFlexible::CConstantesPunzonamiento CZapataFlexible::ConstantesPunzonamiento(
    double vEd, double mEd) const {
  CConstantesPunzonamiento k;
  k.vEd = vEd;
  k.mEd = mEd;
  k.vRdc = TensionCortantePunzonamiento();
  double m;
  Integra(-datos_.a_1 / 2, datos_.a_1 / 2, k.bajoPedestal, m);
  k.factorK = FactorK(datos_.a_1, datos_.b_1);
  return k;
}

CPerimetroPunzonamiento CZapataFlexible::Perimetro(double r,
                                                   const CConstantesPunzonamiento& k) const {
  const double vEd = k.vEd, mEd = k.mEd, vRdc = k.vRdc;
  const auto& z = datos_;
  const double d = (z.d + Dz()) / 2;
  CPerimetroPunzonamiento p;
  p.distancia = r;
  p.perimetro = 2 * (z.a_1 + z.b_1) + 2 * std::numbers::pi * r;
  p.areaInterior = z.a_1 * z.b_1 + 2 * r * (z.a_1 + z.b_1) + std::numbers::pi * r * r;
  p.reaccionInterior = ReaccionDentro(r, k.bajoPedestal);
  // EN 1992-1-1 (6.48): the soil reaction inside the perimeter does not load it.
  const double vRed = std::max(0.0, vEd - p.reaccionInterior);
  // (6.51): beta = 1 + k M_Ed / V_Ed,red · u / W, M_Ed the whole pedestal moment (on the safe
  // side).
  if (vRed > 0)
    p.beta = 1 + k.factorK * mEd / vRed * p.perimetro / ModuloPerimetro(z.a_1, z.b_1, r);
  p.tension = p.beta * vRed / (p.perimetro * d) / 1000;
  // (6.50): v_Rd = C_Rd,c k (100 rho fck)^(1/3) 2d/a, not below v_min 2d/a.
  p.resistencia = vRdc * 2 * d / r;
  return p;
}

CPunzonamientoZapata CZapataFlexible::Punzonamiento() const {
  const auto& z = datos_;
  CPunzonamientoZapata p;
  p.dMedia = (z.d + Dz()) / 2;
  double fuerza, momento;
  Integra(-z.a / 2, z.a / 2, fuerza, momento);
  // The pedestal carries the whole net reaction; its moment about the centre is the reaction's.
  p.cortante = z.b * fuerza;
  p.momento = z.b * momento;
  const CConstantesPunzonamiento constantes =
      ConstantesPunzonamiento(p.cortante, std::fabs(p.momento));
  const auto razon = [&](const CPerimetroPunzonamiento& c) { return c.tension / c.resistencia; };
  // 6.4.4(2): perimeters within 2d of the face, the worst one decides; only those inside the base.
  // A coarse pass over (0, 2d] and a golden-section refinement around its worst step.
  const double rMax = std::min({2 * p.dMedia, (z.a - z.a_1) / 2, (z.b - z.b_1) / 2});
  if (rMax > 0) {
    const double paso = rMax / kPasosPerimetro;
    int mejor = 1;
    double peor = -1;
    for (int i = 1; i <= kPasosPerimetro; ++i) {
      const CPerimetroPunzonamiento c = Perimetro(i * paso, constantes);
      if (razon(c) > peor) {
        peor = razon(c);
        mejor = i;
        p.critico = c;
      }
    }
    double lo = (mejor - 1) * paso, hi = std::min(rMax, (mejor + 1) * paso);
    constexpr double kOro = 0.6180339887498949;
    const auto en = [&](double r) {
      const CPerimetroPunzonamiento c = Perimetro(r, constantes);
      if (razon(c) > razon(p.critico)) p.critico = c;
      return c;
    };
    CPerimetroPunzonamiento c1 = en(hi - kOro * (hi - lo)), c2 = en(lo + kOro * (hi - lo));
    for (int iter = 0; iter < kPasosRefino; ++iter) {
      if (razon(c1) >= razon(c2)) {
        hi = c2.distancia;
        c2 = c1;
        c1 = en(hi - kOro * (hi - lo));
      } else {
        lo = c1.distancia;
        c1 = c2;
        c2 = en(lo + kOro * (hi - lo));
      }
    }
    p.hayPerimetro = true;
  }
  // 6.4.5(3) at the face with the whole pedestal load, beta with u1 and W1 of the governing
  // control perimeter (6.4.4(2)), or of the basic one at 2d when none fits in the footing.
  p.perimetroCara = 2 * (z.a_1 + z.b_1);
  p.betaCara = BetaExcentricidad(z.a_1, z.b_1, p.hayPerimetro ? p.critico.distancia : 2 * p.dMedia,
                                 p.cortante, std::fabs(p.momento), 0);
  p.tensionCara = TensionPerimetroPedestal(p.cortante, p.betaCara, z.a_1, z.b_1, p.dMedia);
  p.resistenciaCara = TensionMaximaCara(z.fck);
  return p;
}

CResultadoZapataFlexible CZapataFlexible::Calcula() const {
  CResultadoZapataFlexible r;
  r.x = Direccion(true);
  r.z = Direccion(false);
  r.punzonamiento = Punzonamiento();
  // One bar line laid both ways covers z only with its share a/b of the area.
  r.areaInferiorRequerida =
      datos_.areaInferiorZ ? r.x.areaRequerida
                           : std::max(r.x.areaRequerida, r.z.areaRequerida * datos_.b / datos_.a);
  return r;
}

std::vector<CComprobacion> CZapataFlexible::Comprobaciones(int hipotesis) const {
  const auto& z = datos_;
  std::vector<CComprobacion> lista;
  if (EsRigida(z.a, z.b, z.a_1, z.b_1, z.h)) {
    const std::string rigida = "Zapata rígida: se dimensiona por bielas y tirantes.";
    for (const IdComprobacion id : kComprobacionesFlexion)
      lista.push_back(NoAplica(id, hipotesis, rigida, "EHE-08 art. 58.2"));
    return lista;
  }
  return Comprobaciones(Calcula(), hipotesis);
}

std::vector<CComprobacion> CZapataFlexible::Comprobaciones(const CResultadoZapataFlexible& r,
                                                           int hipotesis) const {
  std::vector<CComprobacion> lista;
  for (const CFlexionZapata* f : {&r.x, &r.z}) {
    const bool enX = f == &r.x;
    std::string texto = std::string("Momento en ") + (enX ? "x" : "z") +
                        " en la sección de referencia, a 0,15 del ancho del pedestal dentro de su "
                        "cara, frente al momento resistente de la armadura inferior";
    if (f->area <= 0) texto += "; sin armadura inferior";
    if (!f->cantoSuficiente) texto += "; el canto no basta sin armadura de compresión";
    lista.push_back(Registro(enX ? IdComprobacion::FlexionX : IdComprobacion::FlexionZ, hipotesis,
                             f->momento, f->momentoResistente, texto + ".", kReglaFlexion));
  }
  // The direction that uses more of its strength decides.
  const CFlexionZapata* cortante = nullptr;
  for (const CFlexionZapata* f : {&r.x, &r.z})
    if (f->hayCortante && (cortante == nullptr || f->cortante * cortante->cortanteResistente >
                                                      cortante->cortante * f->cortanteResistente))
      cortante = f;
  if (cortante == nullptr)
    lista.push_back(NoAplica(IdComprobacion::Cortante, hipotesis,
                             "La sección a un canto útil de la cara del pedestal queda fuera de la "
                             "zapata.",
                             kReglaCortante));
  else
    lista.push_back(Registro(IdComprobacion::Cortante, hipotesis, cortante->cortante,
                             cortante->cortanteResistente,
                             std::string("Cortante en ") + (cortante == &r.x ? "x" : "z") +
                                 " a un canto útil de la cara del pedestal frente a la resistencia "
                                 "del hormigón sin armadura de cortante.",
                             kReglaCortante));
  const CPunzonamientoZapata& p = r.punzonamiento;
  if (!p.hayPerimetro)
    lista.push_back(NoAplica(IdComprobacion::Punzonamiento, hipotesis,
                             "Ningún perímetro de control a menos de 2d del pedestal cabe en la "
                             "zapata.",
                             kReglaPunzonamiento));
  else
    lista.push_back(Registro(IdComprobacion::Punzonamiento, hipotesis, p.critico.tension,
                             p.critico.resistencia,
                             "Tensión de punzonamiento en el perímetro de control más desfavorable "
                             "a menos de 2d del pedestal, descontada la reacción del terreno "
                             "interior, frente a la resistencia sin armadura de punzonamiento.",
                             kReglaPunzonamiento));
  lista.push_back(CortantePerimetroPedestal(hipotesis, p.tensionCara, datos_.fck));
  return lista;
}

}  // namespace talvero
