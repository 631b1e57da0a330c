// SPDX-License-Identifier: GPL-3.0-or-later
// Structural section: properties by kind, generated contours, bars along the contour and drawing.
#include "sections/CSeccEstruc.h"

#include <algorithm>
#include <cmath>

#include "drawing/CCuaMaxMin.h"
#include "drawing/ICuadro.h"
#include "rebar/Carmasec.h"
#include "rebar/Cdiametro.h"
#include "sections/CSeccG.h"
#include "sections/CVector.h"
#include "sheets/CDatGener.h"
#include "sheets/Mensajes.h"
#include "sheets/Verifica.h"

namespace talvero {
namespace {

// The data each kind requires, by datum number.
bool RequiereDato(std::int32_t tipoSecc, std::int32_t k) {
  VERIFICA(tipoSecc >= 0 && tipoSecc <= 3, "tipo de sección no válido");
  return tipoSecc == 2 && (k == 1 || k == 2 || k == 4);
}

std::string NombreDatoExtra(std::int32_t k) {
  switch (k) {
    case 1:
      return "Espesor del alma";
    case 2:
      return "Espesor del ala";
    case 3:
      return "Espesor del circulo";
    case 4:
      return "Radio ala-alma";
  }
  INALCANZABLE("dato extra inexistente");
}

bool EsCasiCero(float valor, float referencia) { return std::fabs(valor) < 0.0001f * referencia; }

// Typed sizes far from a real member underflow or overflow the properties in single precision.
bool PositivaFinita(float valor) { return valor > 0 && std::isfinite(valor); }

void PonPunto(CMatriz& pto, std::int32_t i, float y, float z) {
  pto(i, 1) = y;
  pto(i, 2) = z;
}

}  // namespace

CSeccEstruc::CSeccEstruc() : CSeccGBase("CSeccEstruc") {}
CSeccEstruc::~CSeccEstruc() = default;

bool CSeccEstruc::Ini(std::int32_t tipoSeccdat, std::int32_t tipoMaterialdat, float cantoYdat,
                      float cantoZdat, float iyydat, float izzdat, float izydat, float jdat,
                      float areadat, float ycdg, float zcdg,
                      const std::optional<CDatosExtra>& datosExtra,
                      std::shared_ptr<const Cdiametro> diametros, bool cdgDondeSea) {
  if (diametros) diametros_ = std::move(diametros);
  tipoSecc_ = tipoSeccdat;
  tipoMaterial_ = tipoMaterialdat;
  cantoY_ = cantoYdat;
  cantoZ_ = cantoZdat;
  area_ = areadat;
  Iyy_ = iyydat;
  Izz_ = izzdat;
  Izy_ = izydat;
  Yg_ = ycdg;
  Zg_ = zcdg;
  IT_ = jdat == 0 ? CalculaJ() : jdat;
  if (!CompruebaDatos(cdgDondeSea)) return false;
  IniDatosExtra(datosExtra);
  return true;
}

bool CSeccEstruc::IniRectang(std::int32_t tipoMaterial, float dimZZ, float dimYY,
                             std::shared_ptr<const Cdiametro> diametros) {
  if (dimYY <= 0 || dimZZ <= 0) return false;
  return IniPorPuntos(1, tipoMaterial, CSeccG::ContornoRectangulo(dimYY, dimZZ),
                      std::move(diametros), 0, false);
}

bool CSeccEstruc::IniRectangComo(const CSeccEstruc& igual,
                                 std::shared_ptr<const Cdiametro> diametros) {
  VERIFICA(igual.tipoSecc_ == 1 && igual.HayPuntosContorno(), "sección modelo no rectangular");
  puntos_ = igual.puntos_;
  // The arguments IniRectang gave Ini for it, centre at the origin, and the torsion constant Ini
  // found from the same depths (CalculaJ), which would only be found again.
  return Ini(1, igual.tipoMaterial_, igual.cantoY_, igual.cantoZ_, igual.Iyy_, igual.Izz_,
             igual.Izy_, igual.IT_, igual.area_, igual.Yg_, igual.Zg_, std::nullopt,
             std::move(diametros), false);
}

bool CSeccEstruc::IniCircular(std::int32_t tipoMaterial, float diametro,
                              std::shared_ptr<const Cdiametro> diametros) {
  // A circle without size has no properties to check: refused like a rectangle without size.
  if (diametro <= 0) return false;
  const float pi = 3.1415927f;
  const float d2 = diametro * diametro;
  const float area = pi * d2 / 4;
  const float inercia = pi * d2 * d2 / 64;
  if (!PositivaFinita(area) || !PositivaFinita(inercia)) return false;
  return Ini(0, tipoMaterial, diametro, diametro, inercia, inercia, 0, 0, area, 0, 0, std::nullopt,
             std::move(diametros), false);
}

bool CSeccEstruc::IniPorPuntos(std::int32_t tipoSecc, std::int32_t tipoMaterial,
                               const CMatriz& pto2d, std::shared_ptr<const Cdiametro> diametros,
                               float j, bool cdgDondeSea) {
  VERIFICA(tipoSecc == 1 || tipoSecc == 3, "una sección por puntos es de tipo 1 o 3");
  VERIFICA(!pto2d.Vacia(), "tabla de puntos sin dimensionar");
  VERIFICA(pto2d.Ini1() >= 1 && pto2d.Ini2() >= 1 && pto2d.Fin2() >= 2 && pto2d.Fin1() >= 3,
           "tabla de puntos no válida");
  puntos_ = pto2d;
  float cantoY, cantoZ, Iyg, Izg, area, Yg, Zg, izy;
  if (!PropiedadesPorPuntos(cantoY, cantoZ, Iyg, Izg, area, Yg, Zg, izy) ||
      !PositivaFinita(cantoY) || !PositivaFinita(cantoZ) || !PositivaFinita(area) ||
      !PositivaFinita(Iyg) || !PositivaFinita(Izg) || !std::isfinite(Yg) || !std::isfinite(Zg)) {
    // A flat or clockwise outline (for instance a typed width of 0 or below), or one too small or
    // too large for single precision, makes no section.
    puntos_ = CMatriz();
    return false;
  }
  return Ini(tipoSecc, tipoMaterial, cantoY, cantoZ, Iyg, Izg, izy, j, area, Yg, Zg, std::nullopt,
             std::move(diametros), cdgDondeSea);
}

float CSeccEstruc::JRectangulo(float p, float q) {
  const double a = std::max(p, q), b = std::min(p, q);
  const double r = b / a;
  return static_cast<float>(a * b * b * b / 3 * (1 - 0.63 * r + 0.052 * std::pow(r, 5)));
}

float CSeccEstruc::CalculaJ() const {
  switch (tipoSecc_) {
    case 0:
      return static_cast<float>(0.098 * std::pow(static_cast<double>(cantoY_), 4));
    case 1:
      return JRectangulo(cantoY_, cantoZ_);
    case 3:
      return 0;
  }
  INALCANZABLE("constante de torsión de esta sección");
}

bool CSeccEstruc::CompruebaDatos(bool cdgDondeSea) const {
  VERIFICA(tipoMaterial_ == 0 || tipoMaterial_ == 1 || tipoMaterial_ == 3,
           "tipo de material de sección no válido");
  VERIFICA(cantoY_ > 0 && cantoZ_ > 0, "cantos de sección no positivos");
  VERIFICA(area_ > 0 && Iyy_ > 0 && Izz_ > 0, "área o inercias de sección no positivas");
  const bool valida = IT_ > 0 || tipoSecc_ == 3;
  if (!cdgDondeSea && (!EsCasiCero(Yg_, cantoY_) || !EsCasiCero(Zg_, cantoY_)))
    Mensaje(Icono::Error, "cdg fuera de cero, no esta preparado el tema...)");
  return valida;
}

void CSeccEstruc::IniDatosExtra(const std::optional<CDatosExtra>& datosExtra) {
  datosExtra_.clear();
  for (std::int32_t k = 1; k <= 4; ++k) {
    if (!RequiereDato(tipoSecc_, k)) continue;
    VERIFICA(datosExtra.has_value(), "faltan los datos extra de la sección");
    auto dato = std::make_unique<CDatGener>();
    dato->Ini("DatoAux" + std::to_string(k), NombreDatoExtra(k), (*datosExtra)[k - 1], true);
    datosExtra_.emplace_back(std::to_string(k), std::move(dato));
  }
}

double CSeccEstruc::DatoExtra(std::int32_t k) const {
  const std::string clave = std::to_string(k);
  for (const auto& [nombre, dato] : datosExtra_)
    if (nombre == clave) return dato->fValue();
  return 0;
}

void CSeccEstruc::GetDatosExtra(CDatosExtra& datos) const {
  for (std::int32_t k = 1; k <= 4; ++k) datos[k - 1] = DatoExtra(k);
}

bool CSeccEstruc::PropiedadesPorPuntos(float& cantoY, float& cantoZ, float& Iyg, float& Izg,
                                       float& area, float& Yg, float& Zg, float& izy) const {
  CSeccG contorno;
  if (!contorno.asigna_coor(NumP(), puntos_) || contorno.area() <= 0) return false;
  cantoY = contorno.cantoY();
  cantoZ = contorno.cantoZ();
  Iyg = contorno.Iyg();
  Izg = contorno.Izg();
  area = contorno.area();
  Yg = contorno.Yg();
  Zg = contorno.Zg();
  izy = contorno.izy();
  return true;
}

bool CSeccEstruc::HayPuntosContorno() const { return !puntos_.Vacia(); }

std::int32_t CSeccEstruc::NumP() const { return HayPuntosContorno() ? puntos_.Fin1() : 0; }

void CSeccEstruc::GeneraContorno(std::int32_t& np, CMatriz& pto2d, float distaHomot) const {
  if (HayPuntosContorno()) {
    pto2d = puntos_;
    np = NumP();
  } else if (tipoSecc_ == 0) {
    PuntosCirculo(np, pto2d);
  } else if (tipoSecc_ == 2) {
    PuntosDobleT(np, pto2d);
  } else {
    // Kind 3, and kind 1 built from properties alone, are outlined by their depths.
    PuntosRectangulo(np, pto2d);
  }
  if (distaHomot == 1.0f) return;
  CSeccG homotetica;
  homotetica.IniHomotetica(pto2d, distaHomot);
  for (std::int32_t i = 1; i <= np; ++i) {
    pto2d(i, 1) = homotetica.pto2d(i, 1);
    pto2d(i, 2) = homotetica.pto2d(i, 2);
  }
}

void CSeccEstruc::PuntosCirculo(std::int32_t& np, CMatriz& pto2d) const {
  CVector radio;
  radio.Ini(0, 0, 0, cantoY_ / 2, 0, 0, false);
  radio.CreaPtosCircunf(16, 0, pto2d, 0);
  np = 17;
}

void CSeccEstruc::PuntosDobleT(std::int32_t& np, CMatriz& pto2d) const {
  const float Y = cantoY_ / 2, Z = cantoZ_ / 2;
  const float w = static_cast<float>(DatoExtra(1)) / 2;  // half the web
  const float tf = static_cast<float>(DatoExtra(2));
  const float esquinas[12][2] = {{-Y, -Z},     {-Y + tf, -Z}, {-Y + tf, -w}, {Y - tf, -w},
                                 {Y - tf, -Z}, {Y, -Z},       {Y, Z},        {Y - tf, Z},
                                 {Y - tf, w},  {-Y + tf, w},  {-Y + tf, Z},  {-Y, Z}};
  pto2d = CMatriz::Puntos(13);
  for (std::int32_t i = 1; i <= 12; ++i) PonPunto(pto2d, i, esquinas[i - 1][0], esquinas[i - 1][1]);
  PonPunto(pto2d, 13, -Y, -Z);
  np = 13;
}

void CSeccEstruc::PuntosRectangulo(std::int32_t& np, CMatriz& pto2d) const {
  const float Y = cantoY_ / 2, Z = cantoZ_ / 2;
  pto2d = CMatriz::Puntos(5);
  PonPunto(pto2d, 1, -Y, -Z);
  PonPunto(pto2d, 2, -Y, Z);
  PonPunto(pto2d, 3, Y, Z);
  PonPunto(pto2d, 4, Y, -Z);
  PonPunto(pto2d, 5, -Y, -Z);
  np = 5;
}

void CSeccEstruc::CreaArmadura() {
  if (armadura_) return;
  VERIFICA(tipoMaterial_ == 0, "solo se arma una sección de material 0");
  VERIFICA(diametros_ != nullptr, "sección sin catálogo de diámetros");
  armadura_ = std::make_unique<Carmasec>();
  armadura_->Ini(diametros_, nullptr, 0, 0);
}

bool CSeccEstruc::AnyadeRefuerzoContorno(const std::string& linearef, float recub) {
  std::int32_t np = 0;
  CMatriz pto;
  GeneraContorno(np, pto, recub);
  VERIFICA(diametros_ != nullptr, "sección sin catálogo de diámetros");
  std::int32_t numArma = 0, indiDiam = 0;
  std::string refDiametro;
  float diametro = 0;
  diametros_->GetNumArmaRefDiam(linearef, numArma, refDiametro, indiDiam, diametro);
  const std::int32_t caras = np - 1;
  if (numArma <= 0 || numArma % caras != 0) {
    Mensaje(Icono::Error, "El número de redondos no es multiplo del número de caras");
    return false;
  }
  // The catalogue has already said the diameter is unknown: no bars, and no message per bar.
  if (indiDiam == 0) return false;
  CreaArmadura();
  const std::int32_t porCara = numArma / caras + 1;
  for (std::int32_t i = 1; i <= caras; ++i)
    armadura_->AnyadeLinea(pto(i, 1), pto(i, 2), pto(i + 1, 1), pto(i + 1, 2), indiDiam, porCara,
                           true, false);
  return true;
}

void CSeccEstruc::AnyadeRefuerzoLineaCentrada(const std::string& linearef, float recub,
                                              std::int32_t plano) {
  CreaArmadura();
  std::int32_t numArma = 0, indiDiam = 0;
  std::string refDiametro;
  float d = 0;
  diametros_->GetNumArmaRefDiam(linearef, numArma, refDiametro, indiDiam, d);
  VERIFICA(plano == 0 || plano == 1, "cara de armado no válida");
  const float y = plano == 0 ? Yg_ - cantoY_ / 2 + recub : Yg_ + cantoY_ / 2 - recub;
  const float zIni = Zg_ - cantoZ_ / 2 + d / 2 + recub;
  const float zFin = Zg_ + cantoZ_ / 2 - d / 2 - recub;
  armadura_->AnyadeLineaYcte(cantoZ_, indiDiam, numArma, zIni, zFin, y, plano);
}

void CSeccEstruc::DibujaContorno(ICuadro& cuadroi, const ICSeccG* objFinal, const CPosi3D* posi3D,
                                 std::int32_t tipoOrienta, float escala, std::int16_t color) const {
  std::int32_t np = 0;
  CMatriz pto;
  GeneraContorno(np, pto, 1.0f);
  if (escala != 0) {
    cuadroi.escala(escala);
    cuadroi.MaxMinMargenNoPic(pto, static_cast<std::int16_t>(np));
  }
  CSeccG cerca;
  cerca.asigna_coor(np, pto);
  cerca.ptoyd(ptoyd_);
  if (objFinal == nullptr) {
    cerca.DibujaSeccion(cuadroi, nullptr, posi3D, tipoOrienta, escala, color);
    return;
  }
  CSeccG lejos = cerca;  // the far end of a prism has the same outline
  lejos.ptoyd(objFinal->ptoyd());
  cerca.DibujaSeccion(cuadroi, &lejos, posi3D, tipoOrienta, escala, color);
}

void CSeccEstruc::DibujaSeccion(ICuadro& cuadroi, const ICSeccG* objFinal, const CPosi3D* posi3D,
                                std::int32_t tipoOrienta, float escala, std::int16_t color) const {
  DibujaContorno(cuadroi, objFinal, posi3D, tipoOrienta, escala, color);
  if (!armadura_) return;
  VERIFICA(tipoOrienta == 2, "las barras de una sección solo se dibujan en la vista YZ");
  armadura_->Dibuja(cuadroi);
}

void CSeccEstruc::DibujaSoloSeccion(ICuadro& cuadroi, const ICSeccG*, const CPosi3D*, std::int32_t,
                                    float escala, std::int16_t) const {
  // The frame is always that of the YZ view: the outline's extents are taken in model axes, so
  // that z and y come out as they are whatever view was asked for.
  CCuaMaxMin extension;
  extension.Ini(0);
  DibujaContorno(extension, nullptr, nullptr, 0, 0, 0);
  float xmax, xmin, ymax, ymin, zmax, zmin;
  extension.GetMaxMinXYZ(xmax, xmin, ymax, ymin, zmax, zmin);
  cuadroi.MargenSinPic(zmax, zmin, ymax, ymin);
  DibujaSeccion(cuadroi, nullptr, nullptr, 2, escala, 0);
}

void CSeccEstruc::DibujaEjes(ICuadro& cuadroi) const {
  const float medioY = 1.1f * cantoY_ / 2, medioZ = 1.1f * cantoZ_ / 2;
  CMatriz linea = CMatriz::Puntos(2);
  PonPunto(linea, 1, Yg_, Zg_ + medioZ);
  PonPunto(linea, 2, Yg_, Zg_ - medioZ);
  cuadroi.DibuGener(2, linea, nullptr, false);
  PonPunto(linea, 1, Yg_ + medioY, Zg_);
  PonPunto(linea, 2, Yg_ - medioY, Zg_);
  cuadroi.DibuGener(2, linea, nullptr, false);
}

std::int32_t CSeccEstruc::LetPropiedadesDeContorno(CEtiquetas& labelDesc,
                                                   std::int32_t& indi) const {
  if (HayPuntosContorno()) {
    Mensaje(Icono::Error, "Se han pedido propiedades de contorno cuando son las únicas que hay.");
    return 0;
  }
  std::int32_t np = 0;
  CMatriz pto;
  GeneraContorno(np, pto, 1.0f);
  CSeccG contorno;
  contorno.asigna_coor(np, pto);
  contorno.LetPropiedadesDeContorno(labelDesc, indi);
  return -1;
}

float CSeccEstruc::GetCoorExtrema(std::int32_t orienta) const {
  VERIFICA(tipoSecc_ == 1, "coordenada extrema solo de secciones rectangulares");
  switch (orienta) {
    case 0:
      return Yg_ - cantoY_ / 2;
    case 1:
      return Zg_ - cantoZ_ / 2;
    case 2:
      return Yg_ + cantoY_ / 2;
    case 3:
      return Zg_ + cantoZ_ / 2;
  }
  INALCANZABLE("orientación de coordenada extrema");
}

}  // namespace talvero
