// SPDX-License-Identifier: GPL-3.0-or-later
// Soil-contact element: edge pressures, partial contact and pressure resultants.
#include "loads/CElem2D.h"

#include <cmath>
#include <limits>

#include "sections/CSeccG.h"
#include "sheets/IHojaDat.h"
#include "sheets/Matriz.h"
#include "sheets/Verifica.h"
#include "solid/CPieza3D.h"

namespace talvero {

namespace {

bool Finitos(float a, float b, float c, float d) {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// Resultant (per unit width times B) and position of a linear pressure block from xa to xb.
void ResultanteBloque(float xa, float sa, float xb, float sb, float anchoB, float& r, float& pos) {
  if (sa == 0 && sb == 0) {
    r = 0;
    pos = (xa + xb) / 2;
    return;
  }
  const float coor[5][2] = {{xa, 0}, {xb, 0}, {xb, sb}, {xa, sa}, {xa, 0}};
  float area, yg;
  if (!CSeccG::AreaYg(5, coor, area, yg)) {
    r = 0;
    pos = 0;
    return;
  }
  r = area * anchoB;
  pos = yg;
}

}  // namespace

void CElem2D::Ini(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                  float z3, float x4, float y4, float z4) {
  (void)y2, (void)z2, (void)x4, (void)y4, (void)z4;
  VERIFICA(x1 != x2 && z1 != z3 && x1 != x3, "rectángulo del elemento degenerado");
  VERIFICA(y1 == y3, "el elemento de terreno debe ser horizontal");
  xEsq1_ = x1, yEsq1_ = y1, zEsq1_ = z1;
  xEsq3_ = x3, yEsq3_ = y3, zEsq3_ = z3;
  VERIFICA(GetArea() != 0, "área del elemento nula");
}

void CElem2D::IniPorPieza(const CPieza3D& pieza3D, std::int32_t plano) {
  VERIFICA(pieza3D.GetTipoSeccion() == 1, "el elemento de terreno requiere una pieza rectangular");
  VERIFICA(plano == 0, "el elemento de terreno es la cara inferior (plano 0)");
  CMatriz c(1, 4, 1, 3);
  pieza3D.GetPuntosPlano(plano, c);
  Ini(c(1, 1), c(1, 2), c(1, 3), c(2, 1), c(2, 2), c(2, 3), c(3, 1), c(3, 2), c(3, 3), c(4, 1),
      c(4, 2), c(4, 3));
}

bool CElem2D::CaraInferiorValida(const CPieza3D& pieza3D) {
  if (pieza3D.GetTipoSeccion() != 1) return false;
  CMatriz c(1, 4, 1, 3);
  pieza3D.GetPuntosPlano(0, c);
  CElem2D e;
  e.xEsq1_ = c(1, 1), e.zEsq1_ = c(1, 3);
  e.xEsq3_ = c(3, 1), e.zEsq3_ = c(3, 3);
  return e.xEsq3_ - e.xEsq1_ > 0 && e.zEsq3_ - e.zEsq1_ > 0 && std::isnormal(e.GetArea()) &&
         std::isnormal(e.GetInerciaZ());
}

void CElem2D::InsertarCargaEnNudoCentro(const std::string& refHipo, const CCargaPunt& carga) {
  VERIFICA(nudoCentro_ != nullptr, "el elemento no tiene nudo central");
  VERIFICA(carga.GetEsCero(false, false, true, true, true, false),
           "la carga del elemento de terreno debe estar en el plano x-y");
  VERIFICA(!refHipo.empty(), "hipótesis sin nombre");
  nudoCentro_->LetCargaF2(refHipo, carga, false);
}

void CElem2D::InsertarCargaNuevaEnNudoCentro(std::string refHipo, const CCargaPunt& carga) {
  VERIFICA(nudoCentro_ != nullptr, "el elemento no tiene nudo central");
  VERIFICA(carga.GetEsCero(false, false, true, true, true, false),
           "la carga del elemento de terreno debe estar en el plano x-y");
  VERIFICA(!refHipo.empty(), "hipótesis sin nombre");
  nudoCentro_->AnyadeCargaNueva(std::move(refHipo), carga);
}

bool CElem2D::GetHayCargasNudoCentro() const {
  VERIFICA(nudoCentro_ != nullptr, "el elemento no tiene nudo central");
  return nudoCentro_->GetHayCualquierCarga();
}

void CElem2D::ReservaCargasNudoCentro(std::size_t numero) {
  VERIFICA(nudoCentro_ != nullptr, "el elemento no tiene nudo central");
  nudoCentro_->ReservaCargas(numero);
}

void CElem2D::InsertarNudoCentro(std::int32_t /*indi*/) {
  float x, y, z;
  GetCoorXYZPtoMedio(x, y, z);
  nudoCentro_ = std::make_unique<Cnudo>();
  nudoCentro_->Ini(x, y, z);
}

float CElem2D::GetArea() const { return std::fabs((zEsq1_ - zEsq3_) * (xEsq1_ - xEsq3_)); }

float CElem2D::GetInerciaZ() const { return InerciaRect(GetLongX(), GetLongZ()); }

float CElem2D::GetLongZ() const { return std::fabs(zEsq1_ - zEsq3_); }

float CElem2D::GetLongX() const { return std::fabs(xEsq1_ - xEsq3_); }

void CElem2D::GetCoorXYZPtoMedio(float& x, float& y, float& z) const {
  x = (xEsq1_ + xEsq3_) / 2;
  y = (yEsq1_ + yEsq3_) / 2;
  z = (zEsq1_ + zEsq3_) / 2;
}

float CElem2D::GetModDiagonal() const {
  const float dx = xEsq1_ - xEsq3_;
  const float dy = yEsq1_ - yEsq3_;
  const float dz = zEsq1_ - zEsq3_;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

CCargaPunt CElem2D::CargaEnCentro(const std::string& refHipo) const {
  VERIFICA(nudoCentro_ != nullptr, "el elemento no tiene nudo central");
  CCargaPunt carga;
  nudoCentro_->GetCarga(refHipo, carga);
  return carga;
}

bool CElem2D::GetHayEsfuerzos(const std::string& refHipo) const {
  VERIFICA(nudoCentro_ != nullptr, "el elemento no tiene nudo central");
  return nudoCentro_->GetHayCargas(refHipo);
}

bool CElem2D::GetEsfuerzosPtoMedio(const std::string& refHipo, float& fy, float& mz) const {
  const CCargaPunt carga = CargaEnCentro(refHipo);
  fy = carga.GetValorEsfuerzo(CCargaPunt::kFy);
  mz = carga.GetValorEsfuerzo(CCargaPunt::kMz);
  return true;
}

bool Tensiones1D(float fy, float mz, float l, float a, float inercia, float& sigmaX1, float& x1,
                 float& sigmaX2, float& x2, bool admiteTraccion) {
  auto sinEquilibrio = [&] {
    sigmaX1 = sigmaX2 = x1 = x2 = 0;
    return false;
  };
  const float e = fy != 0 ? mz / fy : std::numeric_limits<float>::max();
  sigmaX1 = -fy / a - mz * x1 / inercia;
  sigmaX2 = -fy / a - mz * x2 / inercia;
  // Absurd magnitudes overflow single precision: no value of the diagram may be infinite or NaN.
  if (!Finitos(sigmaX1, sigmaX2, x1, x2)) return sinEquilibrio();
  if ((sigmaX1 >= 0 && sigmaX2 >= 0) || admiteTraccion) return true;
  // The soil only pushes: an upward resultant (the base lifted) has no equilibrium wherever it
  // falls, and neither has one outside the base or a pure moment.
  if (fy >= 0 || std::fabs(e) >= l / 2) return sinEquilibrio();
  const float c = 3 * (l / 2 - std::fabs(e));
  const float sigmaMax = -2 * fy / c / (a / l);
  if (sigmaX1 < 0) {
    sigmaX1 = 0;
    sigmaX2 = sigmaMax;
    x1 = x1 + (x2 - x1) * (l - c) / std::fabs(x2 - x1);
  } else {
    sigmaX1 = sigmaMax;
    sigmaX2 = 0;
    x2 = x2 + (x1 - x2) * (l - c) / std::fabs(x1 - x2);
  }
  if (!Finitos(sigmaX1, sigmaX2, x1, x2)) return sinEquilibrio();
  return true;
}

float InerciaRect(float largo, float ancho) {
  const double l = largo;
  return static_cast<float>(l * l * l * (1.0 / 12.0) * ancho);
}

bool CElem2D::GetTensiones1DX(const std::string& refHipo, float& sigmaX1, float& x1, float& sigmaX2,
                              float& x2, bool admiteTraccion) const {
  float fy, mz;
  GetEsfuerzosPtoMedio(refHipo, fy, mz);
  float xm, ym, zm;
  GetCoorXYZPtoMedio(xm, ym, zm);
  x1 = xEsq1_ - xm;
  x2 = xEsq3_ - xm;
  return Tensiones1D(fy, mz, GetLongX(), GetArea(), GetInerciaZ(), sigmaX1, x1, sigmaX2, x2,
                     admiteTraccion);
}

bool CElem2D::GetResultantes1DX(const std::string& refHipo, float& ry1, float& x1, float& ry2,
                                float& x2, bool admiteTraccion) const {
  auto nulas = [&] {
    ry1 = x1 = ry2 = x2 = 0;
    return false;
  };
  float s1, xa, s2, xb;
  if (!GetTensiones1DX(refHipo, s1, xa, s2, xb, admiteTraccion)) return nulas();
  const float b = GetLongZ();
  const bool centroDentro = (0 - xb) * (0 - xa) <= 0;
  if (centroDentro) {
    const float sc = s1 + (s2 - s1) / (xb - xa) * (0 - xa);
    ResultanteBloque(xa, s1, 0, sc, b, ry1, x1);
    ResultanteBloque(0, sc, xb, s2, b, ry2, x2);
  } else {
    float r, pos;
    ResultanteBloque(xa, s1, xb, s2, b, r, pos);
    if (xa > 0) {
      ry2 = r, x2 = pos, ry1 = 0, x1 = 0;
    } else {
      ry1 = r, x1 = pos, ry2 = 0, x2 = 0;
    }
  }
  if (!Finitos(ry1, x1, ry2, x2)) return nulas();
  return centroDentro;
}

void CElem2D::OutResHoja(IHojaDat& hoja, const std::string& refHipo, std::int32_t tipoRes,
                         std::int32_t numHipo, bool admiteTracc) const {
  if (!GetHayEsfuerzos(refHipo)) return;
  const std::string n = std::to_string(numHipo);
  if (tipoRes == 0 || tipoRes == 2) {
    float s1, x1, s2, x2;
    if (GetTensiones1DX(refHipo, s1, x1, s2, x2, admiteTracc)) {
      hoja.SetVariable("xs_1" + n + "t", CValor(x1));
      hoja.SetVariable("xs_2" + n + "t", CValor(x2));
      hoja.SetVariable("pcomp" + n, CValor(GetPorcenComprimido(x1, x2)), "% comprimido");
      hoja.SetVariable("s_1" + n + "t", CValor(s1));
      hoja.SetVariable("s_2" + n + "t", CValor(s2));
    } else {
      hoja.SetVariable("s_1" + n + "t", CValor("no eq.  "));
      hoja.SetVariable("s_2" + n + "t", CValor("no eq.  "));
      hoja.SetVariable("pcomp" + n, CValor("0."));
    }
  }
  if (tipoRes == 1 || tipoRes == 2) {
    float ry1, x1, ry2, x2;
    if (GetResultantes1DX(refHipo, ry1, x1, ry2, x2, admiteTracc)) {
      hoja.SetVariable("R1" + n + "t", CValor(ry1), "R1");
      hoja.SetVariable("R2" + n + "t", CValor(ry2), "R2");
    }
  }
}

}  // namespace talvero
