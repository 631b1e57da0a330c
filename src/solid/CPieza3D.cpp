// SPDX-License-Identifier: GPL-3.0-or-later
// Prismatic piece: its sections, placement, volumes, faces, bar lines and drawing.
#include "solid/CPieza3D.h"

#include <cmath>

#include "drawing/ICuadro.h"
#include "footing/Cmateria.h"
#include "rebar/Carmasec.h"
#include "rebar/Cdiametro.h"
#include "sheets/Mensajes.h"
#include "sheets/Verifica.h"
#include "solid/CPosi3D.h"

namespace talvero {

namespace {

// The most bars the bar-layout chooser ever proposes for one line.
constexpr std::int32_t kMaxRedondosLinea = 1000;

}  // namespace

CPieza3D::CPieza3D() : CPieza3DBase("CPieza3D"), posi3D_(std::make_shared<CPosi3D>()) {}
CPieza3D::~CPieza3D() = default;

bool CPieza3D::IniSeccGener(const std::string& ref, std::int32_t tipoPiezadat, float dimXX,
                            std::shared_ptr<const Cmateria> material, std::int32_t tipoSeccdat,
                            std::int32_t tipoMaterialdat, float cantoYdat, float cantoZdat,
                            float iyydat, float izzdat, float jdat, float areadat, float ycdg,
                            float zcdg, const std::optional<CDatosExtra>& datosExtra,
                            std::shared_ptr<const Cdiametro> diametros) {
  auto inicia = [&](CSeccEstruc& secc) {
    return secc.Ini(tipoSeccdat, tipoMaterialdat, cantoYdat, cantoZdat, iyydat, izzdat, 0, jdat,
                    areadat, ycdg, zcdg, datosExtra, diametros);
  };
  seccIni_ = std::make_unique<CSeccEstruc>();
  seccFin_ = std::make_unique<CSeccEstruc>();
  if (!inicia(*seccIni_) || !inicia(*seccFin_)) return false;
  return IniComun(ref, tipoPiezadat, dimXX, std::move(material), std::move(diametros));
}

bool CPieza3D::IniCircular(const std::string& ref, std::int32_t tipoPieza,
                           std::int32_t tipoMaterialdat, std::shared_ptr<const Cmateria> material,
                           float dimXX, float diametro,
                           std::shared_ptr<const Cdiametro> diametros) {
  // Told like a rectangle without size: a circle without size has no section.
  if (diametro <= 0) {
    Mensaje(Icono::Error, "Error en la creación de " + ref);
    return false;
  }
  seccIni_ = std::make_unique<CSeccEstruc>();
  seccFin_ = std::make_unique<CSeccEstruc>();
  if (!seccIni_->IniCircular(tipoMaterialdat, diametro, diametros) ||
      !seccFin_->IniCircular(tipoMaterialdat, diametro, diametros)) {
    Mensaje(Icono::Error, "Error en la creación de " + ref);
    return false;
  }
  return IniComun(ref, tipoPieza, dimXX, std::move(material), std::move(diametros));
}

bool CPieza3D::IniRectang(const std::string& ref, std::int32_t tipoPieza,
                          std::int32_t tipoMaterialdat, std::shared_ptr<const Cmateria> material,
                          float dimXX, float dimYY, float dimZZ,
                          std::shared_ptr<const Cdiametro> diametros) {
  if (dimYY <= 0 || dimZZ <= 0) {
    Mensaje(Icono::Error, "Error en la creación de " + ref);
    return false;
  }
  seccIni_ = std::make_unique<CSeccEstruc>();
  seccFin_ = std::make_unique<CSeccEstruc>();
  if (!seccIni_->IniRectang(tipoMaterialdat, dimZZ, dimYY, diametros) ||
      !seccFin_->IniRectangComo(*seccIni_, diametros)) {
    Mensaje(Icono::Error, "Error en la creación de " + ref);
    return false;
  }
  return IniComun(ref, tipoPieza, dimXX, std::move(material), std::move(diametros));
}

bool CPieza3D::IniComun(const std::string& ref, std::int32_t tipoPieza, float dimXX,
                        std::shared_ptr<const Cmateria> material,
                        std::shared_ptr<const Cdiametro> diametros) {
  if (diametros) diametros_ = std::move(diametros);
  if (!material)
    Mensaje(Icono::Error, "Falta asignar mateial a pieza.");
  else
    material_ = std::move(material);
  tipoPieza_ = tipoPieza;
  largoX_ = dimXX;
  ref_ = ref;
  seccIni_->ptoyd(-largoX_ / 2);
  seccFin_->ptoyd(largoX_ / 2);
  *posi3D_ = CPosi3D();
  return largoX_ > 0 && tipoPieza_ >= 0 && tipoPieza_ <= 3;
}

const CSeccEstruc& CPieza3D::SeccIni() const {
  VERIFICA(seccIni_ != nullptr, "pieza sin iniciar");
  return *seccIni_;
}

std::int32_t CPieza3D::GetTipoSeccion() const { return SeccIni().GetTipoSecc(); }

float CPieza3D::GetPuntoExtremo(std::int32_t planoArma) const {
  VERIFICA(planoArma == 0 || planoArma == 1, "cara de pieza no válida");
  return SeccIni().GetCoorExtrema(planoArma == 0 ? 0 : 2);
}

void CPieza3D::GetPuntosPlano(std::int32_t plano, CMatriz& ptosIndiXYZ) const {
  VERIFICA(plano == 0 || plano == 1, "cara de pieza no válida");
  const float L = largoX_ / 2, Y = SeccIni().GetCantoY() / 2, Z = SeccIni().GetCantoZ() / 2;
  const float y = plano == 0 ? -Y : Y;
  const float esquinas[4][2] = {{-L, -Z}, {L, -Z}, {L, Z}, {-L, Z}};
  ptosIndiXYZ.Redimensiona(1, 4, 1, 3);
  for (int i = 1; i <= 4; ++i) {
    ptosIndiXYZ(i, 1) = esquinas[i - 1][0];
    ptosIndiXYZ(i, 2) = y;
    ptosIndiXYZ(i, 3) = esquinas[i - 1][1];
  }
}

float CPieza3D::GetCantoIniY() const { return SeccIni().GetCantoY(); }
float CPieza3D::GetCantoIniZ() const { return SeccIni().GetCantoZ(); }
float CPieza3D::GetAreaIni() const { return SeccIni().GetArea(); }
float CPieza3D::GetJIni() const { return SeccIni().GetIT(); }
float CPieza3D::GetIyyIni() const { return SeccIni().GetIyy(); }
float CPieza3D::GetIzzIni() const { return SeccIni().GetIzz(); }

void CPieza3D::Transforma(float xLocal, float& x, float& y, float& z) const {
  x = xLocal;
  y = 0;
  z = 0;
  posi3D_->TranfPtoXYZ(x, y, z);
}

void CPieza3D::GetCoorPtoFin3D(float& x, float& y, float& z) const {
  Transforma(largoX_ / 2, x, y, z);
}

void CPieza3D::GetCoorPtoIni3D(float& x, float& y, float& z) const {
  Transforma(-largoX_ / 2, x, y, z);
}

void CPieza3D::GetCoorPtoMedio3D(float& x, float& y, float& z) const {
  float xi, yi, zi, xf, yf, zf;
  GetCoorPtoIni3D(xi, yi, zi);
  GetCoorPtoFin3D(xf, yf, zf);
  x = (xi + xf) / 2;
  y = (yi + yf) / 2;
  z = (zi + zf) / 2;
}

void CPieza3D::LetCoorTrasla(float x, float y, float z) { posi3D_->LetTraslacion(x, y, z); }

void CPieza3D::GetCoorTrasla(float& x, float& y, float& z) const {
  x = posi3D_->GetX();
  y = posi3D_->GetY();
  z = posi3D_->GetZ();
}

void CPieza3D::LetCoorGiro(float gx, float gy, float gz) { posi3D_->LetGiroGrados(gx, gy, gz); }

void CPieza3D::GetCoorGiro(float& gx, float& gy, float& gz) const {
  gx = posi3D_->GetGX();
  gy = posi3D_->GetGY();
  gz = posi3D_->GetGZ();
}

void CPieza3D::DibujaSeccion(ICuadro& cuadro, std::int32_t tipoOrienta, float, float escala,
                             std::int16_t& color) const {
  color = SeccIni().GetTipoMaterial() == 3 ? 4 : 0;
  cuadro.LetMaterial(SeccIni().GetTipoMaterial());
  seccIni_->DibujaSeccion(cuadro, seccFin_.get(), posi3D_.get(), tipoOrienta, escala, color);
  if (!colArmasec_) return;
  for (const auto& [clave, linea] : *colArmasec_) {
    std::int16_t negro = 0;
    cuadro.LetMaterial(linea->GetTipoMaterial());
    linea->DibujaSeccion(cuadro, tipoOrienta, 0, escala, negro);
  }
}

void CPieza3D::BorraArma() { colArmasec_.reset(); }

bool CPieza3D::AnyadeLineaArma3D(const std::string&, const std::string& sLineaArma,
                                 std::int32_t nRefArmasec, std::int32_t planoArma, float coorZini,
                                 float coorZfin, float separPlano) {
  VERIFICA(diametros_ != nullptr, "pieza sin catálogo de diámetros");
  const std::string clave = std::to_string(nRefArmasec);
  VERIFICA(GetLinea(clave) == nullptr, "línea de armado repetida en la pieza");
  std::int32_t numArma = 0, indiDiam = 0;
  std::string refDiametro;
  float diametro = 0;
  diametros_->GetNumArmaRefDiam(sLineaArma, numArma, refDiametro, indiDiam, diametro);
  VERIFICA(planoArma == 0 || planoArma == 1, "cara de armado no válida");
  const float coorY =
      planoArma == 0 ? GetPuntoExtremo(0) + separPlano : GetPuntoExtremo(1) - separPlano;
  auto linea = std::make_unique<Carmasec>();
  linea->Ini(diametros_, posi3D_, -largoX_ / 2, largoX_ / 2);
  // A text count that cannot be a row of this face (bars closer than a diameter, or more than any
  // arrangement holds) is refused once instead of bar by bar.
  if (indiDiam != 0 && numArma > kMaxRedondosLinea) {
    Mensaje(Icono::Error, "Demasiados redondos en la linea de armado");
    numArma = 0;
  } else if (indiDiam != 0 && numArma > 1 &&
             std::fabs(coorZfin - coorZini) / static_cast<float>(numArma - 1) < diametro) {
    Mensaje(Icono::Error, "Se ha intentado meter un redondo que no cabe");
    numArma = 0;
  }
  linea->AnyadeLineaYcte(largoX_, indiDiam, numArma, coorZini, coorZfin, coorY, planoArma);
  if (!colArmasec_) colArmasec_.emplace();
  colArmasec_->emplace_back(clave, std::move(linea));
  return false;
}

const Carmasec* CPieza3D::GetLinea(const std::string& clave) const {
  if (!colArmasec_) return nullptr;
  for (const auto& [otra, linea] : *colArmasec_)
    if (otra == clave) return linea.get();
  return nullptr;
}

std::string CPieza3D::GetLineaArma(std::int32_t armaObj) const {
  const Carmasec* linea = GetLinea(std::to_string(armaObj));
  return linea ? linea->GetLineaRedondos() : "";
}

std::int32_t CPieza3D::GetTipoMaterial() const { return SeccIni().GetTipoMaterial(); }

float CPieza3D::GetVolumen() const {
  return (SeccIni().GetArea() + seccFin_->GetArea()) / 2 * largoX_;
}

float CPieza3D::GetVolumenMaterial(const Cmateria& material) const {
  return &material == material_.get() ? GetVolumen() : 0;
}

float CPieza3D::GetPropMateria(std::int32_t propMater) const {
  VERIFICA(material_ != nullptr, "pieza sin material");
  return material_->GetPropMateria(propMater);
}

}  // namespace talvero
