// SPDX-License-Identifier: GPL-3.0-or-later
// Structure of pieces: named pieces created, placed and found, and answered for as one body.
#include "solid/CEstru3D.h"

#include "drawing/CCuaMaxMin.h"
#include "sections/CSeccEstruc.h"
#include "sheets/Mensajes.h"
#include "sheets/Texto.h"
#include "sheets/Verifica.h"

namespace talvero {

void CEstru3D::Ini(std::shared_ptr<const Cdiametro> diametros) {
  diametros_ = std::move(diametros);
  COLPieza3DT_.clear();
  iniciada_ = true;
}

void CEstru3D::Anyade(std::unique_ptr<CPieza3D> pieza) {
  VERIFICA(GetPieza(pieza->Ref()) == nullptr, "pieza repetida en la estructura");
  COLPieza3DT_.push_back(std::move(pieza));
}

void CEstru3D::AnyadePiezaHecha(std::unique_ptr<CPieza3D> pieza) {
  VERIFICA(iniciada_ && pieza != nullptr, "pieza hecha sin estructura");
  Anyade(std::move(pieza));
}

std::unique_ptr<CPieza3D> CEstru3D::QuitaPieza(std::string_view ref) {
  for (auto it = COLPieza3DT_.begin(); it != COLPieza3DT_.end(); ++it)
    if (IgualesSinCaso((*it)->Ref(), ref)) {
      std::unique_ptr<CPieza3D> pieza = std::move(*it);
      COLPieza3DT_.erase(it);
      return pieza;
    }
  return nullptr;
}

bool CEstru3D::AnyadePiezaSeccGener(const std::string& ref, std::int32_t tipoPiezadat, float dimXX,
                                    std::shared_ptr<const Cmateria> material,
                                    const CSeccEstruc& seccEstr) {
  VERIFICA(iniciada_, "estructura sin iniciar");
  CDatosExtra datos{};
  seccEstr.GetDatosExtra(datos);
  auto pieza = std::make_unique<CPieza3D>();
  if (!pieza->IniSeccGener(ref, tipoPiezadat, dimXX, std::move(material), seccEstr.GetTipoSecc(),
                           seccEstr.GetTipoMaterial(), seccEstr.GetCantoY(), seccEstr.GetCantoZ(),
                           seccEstr.GetIyy(), seccEstr.GetIzz(), seccEstr.GetIT(),
                           seccEstr.GetArea(), seccEstr.Yg(), seccEstr.Zg(), datos, diametros_))
    return false;
  Anyade(std::move(pieza));
  return true;
}

bool CEstru3D::AnyadePieza(const std::string& ref, std::int32_t tipoPieza,
                           std::int32_t tipoMaterial, std::shared_ptr<const Cmateria> material,
                           float dimXX, float dimYY, float dimZZ, std::int32_t tipoSecc) {
  VERIFICA(iniciada_, "estructura sin iniciar");
  VERIFICA(tipoSecc == 0 || tipoSecc == 1, "tipo de sección de pieza no válido");
  auto pieza = std::make_unique<CPieza3D>();
  bool creada;
  if (tipoSecc == 0) {
    VERIFICA(dimYY == dimZZ, "una pieza circular tiene un solo diámetro");
    creada = pieza->IniCircular(ref, tipoPieza, tipoMaterial, std::move(material), dimXX, dimZZ,
                                diametros_);
  } else {
    creada = pieza->IniRectang(ref, tipoPieza, tipoMaterial, std::move(material), dimXX, dimYY,
                               dimZZ, diametros_);
  }
  if (creada) Anyade(std::move(pieza));
  return creada;
}

void CEstru3D::TomaPtoFinPieza(const std::string& ref, float& x, float& y, float& z) const {
  GetPiezaI(ref).GetCoorPtoFin3D(x, y, z);
}

void CEstru3D::TomaPtoIniPieza(const std::string& ref, float& x, float& y, float& z) const {
  GetPiezaI(ref).GetCoorPtoIni3D(x, y, z);
}

bool CEstru3D::PosicionaPieza(const std::string& ref, float x, float y, float z, float gx, float gy,
                              float gz) {
  CPieza3D* pieza = GetPieza(ref);
  if (pieza == nullptr) {
    Mensaje(Icono::Error, "No se ha localizado pieza");
    return false;
  }
  pieza->LetCoorTrasla(x, y, z);
  pieza->LetCoorGiro(gx, gy, gz);
  return true;
}

IPieza3D& CEstru3D::GetPiezaI(const std::string& ref) const {
  CPieza3D* pieza = GetPieza(ref);
  VERIFICA(pieza != nullptr, "pieza inexistente en la estructura");
  return *pieza;
}

CPieza3D* CEstru3D::GetPieza(std::string_view ref) const {
  // The comparison settles an exact match, the usual one, before it folds any case.
  for (const auto& pieza : COLPieza3DT_)
    if (IgualesSinCaso(pieza->Ref(), ref)) return pieza.get();
  return nullptr;
}

void CEstru3D::DibujaSeccion(ICuadro& cuadro, std::int32_t tipoOrienta, float coorCorte,
                             float escala, std::int16_t& color) const {
  for (const auto& pieza : COLPieza3DT_)
    pieza->DibujaSeccion(cuadro, tipoOrienta, coorCorte, escala, color);
}

void CEstru3D::BorraArma() {
  for (const auto& pieza : COLPieza3DT_) pieza->BorraArma();
}

bool CEstru3D::AnyadeLineaArma3D(const std::string& sRefPieza, const std::string& sLineaArma,
                                 std::int32_t nRefArmasec, std::int32_t planoArma, float coorZini,
                                 float coorZfin, float separPlano) {
  return GetPiezaI(sRefPieza).AnyadeLineaArma3D(sRefPieza, sLineaArma, nRefArmasec, planoArma,
                                                coorZini, coorZfin, separPlano);
}

void CEstru3D::GetMaxMinXYZ(float& xmax, float& xmin, float& ymax, float& ymin, float& zmax,
                            float& zmin) const {
  CCuaMaxMin extension;
  extension.Ini(0);
  std::int16_t color = 0;
  DibujaSeccion(extension, 0, 0, 1, color);
  extension.GetMaxMinXYZ(xmax, xmin, ymax, ymin, zmax, zmin);
}

float CEstru3D::GetVolumen() const {
  float suma = 0;
  for (const auto& pieza : COLPieza3DT_) suma += pieza->GetVolumen();
  return suma;
}

float CEstru3D::GetVolumenMaterial(const Cmateria& material) const {
  float suma = 0;
  for (const auto& pieza : COLPieza3DT_) suma += pieza->GetVolumenMaterial(material);
  return suma;
}

}  // namespace talvero
