// SPDX-License-Identifier: GPL-3.0-or-later
// Node: position, keyed loads and analysis-file lines.
#include "loads/Cnudo.h"

#include <cmath>
#include <ostream>

#include "sheets/IHojaDat.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "sheets/Texto.h"
#include "sheets/Verifica.h"

namespace talvero {

namespace {

const char* const kMensajeRepetida =
    "Se ha intentado asignar una carga a una hipótesis que ya existia.";

// Equal keys, compared from their end: the keys of one node's load cases differ in their last
// characters (the hypothesis number), so that a key of the same length is told apart at once.
bool MismaClave(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

void Cnudo::Ini(float x, float y, float z) {
  x_ = x;
  y_ = y;
  z_ = z;
}

const CCargaPunt* Cnudo::Busca(const std::string& ref) const {
  // References are unique without regard to case, so an exact match is the one; it is the usual
  // lookup, and much cheaper than folding every stored reference of the same length.
  for (const auto& [clave, carga] : cargas_)
    if (MismaClave(clave, ref)) return &carga;
  for (const auto& [clave, carga] : cargas_)
    if (IgualesSinCaso(clave, ref)) return &carga;
  return nullptr;
}

CCargaPunt* Cnudo::Busca(const std::string& ref) {
  return const_cast<CCargaPunt*>(static_cast<const Cnudo*>(this)->Busca(ref));
}

const CCargaPunt* Cnudo::BuscaConEsfuerzo(const std::string& ref) const {
  const CCargaPunt* carga = Busca(ref);
  return carga != nullptr && carga->GetHayEsfuerzo() ? carga : nullptr;
}

const CCargaPunt& Cnudo::Cargada(const std::string& ref) const {
  const CCargaPunt* carga = BuscaConEsfuerzo(ref);
  VERIFICA(carga != nullptr, "el nudo no tiene cargas para la hipótesis");
  return *carga;
}

CCargaPunt Cnudo::GetCargaTrasladada(const std::string& refHipo, float x, float y, float z) const {
  const CCargaPunt* carga = Busca(refHipo);
  VERIFICA(carga != nullptr, "el nudo no tiene la hipótesis pedida");
  CCargaPunt trasladada;
  carga->Copia(trasladada);
  trasladada.TrasladaEsfuerzos(x_, y_, z_, x, y, z);
  return trasladada;
}

bool Cnudo::CreaCopiaCargaNudo(Cnudo& nudoCopia, const std::string& refHipotesis) const {
  const CCargaPunt* carga = Busca(refHipotesis);
  if (carga == nullptr) return false;
  auto copia = std::make_unique<CCargaPunt>();
  carga->Copia(*copia);
  nudoCopia.AnyadeCarga(std::move(copia), refHipotesis);
  return true;
}

void Cnudo::CopiaCoorNudo(Cnudo& nudoCopia) const { nudoCopia.Ini(x_, y_, z_); }

float Cnudo::GetLongitudXYZ(float xfin, float yfin, float zfin) const {
  const float dx = xfin - x_;
  const float dy = yfin - y_;
  const float dz = zfin - z_;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float Cnudo::GetLongitudNudo(const Cnudo& nudoFin) const {
  return GetLongitudXYZ(nudoFin.x_, nudoFin.y_, nudoFin.z_);
}

void Cnudo::LetCargaF2(const std::string& referHipotesis, const CCargaPunt& carga,
                       bool sustituyeSiExiste) {
  float fx, fy, fz, mx, my, mz;
  carga.GetValorEsfuerzos(fx, fy, fz, mx, my, mz);
  LetCarga(referHipotesis, fx, fy, fz, mx, my, mz, sustituyeSiExiste);
}

void Cnudo::LetCarga(const std::string& referHipotesis, float fx, float fy, float fz, float mx,
                     float my, float mz, bool sustituyeSiExiste) {
  if (CCargaPunt* guardada = Busca(referHipotesis)) {
    // Replacing takes the new components whole: filling only zero components would mix loads.
    if (sustituyeSiExiste) {
      CCargaPunt nueva;
      nueva.Ini(fx, fy, fz, mx, my, mz);
      *guardada = nueva;
    } else {
      Mensaje(Icono::Error, kMensajeRepetida);
    }
    return;
  }
  CCargaPunt nueva;
  nueva.Ini(fx, fy, fz, mx, my, mz);
  cargas_.emplace_back(referHipotesis, nueva);
}

void Cnudo::AnyadeCargaNueva(std::string referHipotesis, const CCargaPunt& carga) {
  float fx, fy, fz, mx, my, mz;
  carga.GetValorEsfuerzos(fx, fy, fz, mx, my, mz);
  CCargaPunt nueva;
  nueva.Ini(fx, fy, fz, mx, my, mz);
  cargas_.emplace_back(std::move(referHipotesis), nueva);
}

void Cnudo::AnyadeCarga(std::unique_ptr<CCargaPunt> cargaDestino, const std::string& refHipotesis) {
  VERIFICA(cargaDestino != nullptr, "AnyadeCarga sin carga");
  if (Busca(refHipotesis) != nullptr) {
    Mensaje(Icono::Error, kMensajeRepetida);
    return;
  }
  cargas_.emplace_back(refHipotesis, *cargaDestino);
}

bool Cnudo::GetnoGraba() const {
  if (noGraba_ && GetHayCualquierCarga()) {
    Mensaje(Icono::Error, "Error: se ha inutilizado un nudo con cargas.");
  }
  return noGraba_;
}

void Cnudo::LetCondContorno(const std::string& saux) {
  if (saux == "free" || saux == "fijo") {
    condContorno_ = saux;
  } else {
    Mensaje(Icono::Error, "COndicion de contorno desconocida " + saux);
  }
}

std::string Cnudo::GetRefFuerza(const std::string& srefIn) const {
  return srefIn + "Fnud" + std::to_string(indice_);
}

void Cnudo::GetComponentesCarga(const std::string& refHipo, float& fx, float& fy, float& fz,
                                float& mx, float& my, float& mz) const {
  Cargada(refHipo).GetValorEsfuerzos(fx, fy, fz, mx, my, mz);
}

float Cnudo::GetComponenteCarga(const std::string& refHipo, std::int32_t esfu) const {
  return Cargada(refHipo).GetValorEsfuerzo(esfu);
}

bool Cnudo::GetCarga(const std::string& refHipo, CCargaPunt& carga) const {
  const CCargaPunt* guardada = BuscaConEsfuerzo(refHipo);
  if (guardada == nullptr) return false;
  guardada->Copia(carga);
  return true;
}

bool Cnudo::GetHayCargas(const std::string& refHipot) const {
  return BuscaConEsfuerzo(refHipot) != nullptr;
}

void Cnudo::AvisaNoGraba() const {
  if (noGraba_) {
    Mensaje(Icono::Error,
            "Error grave: hay cargas en un nudo que no graba. Nudo " + std::to_string(indice_));
  }
}

void Cnudo::GrabaForceSap(std::ostream& ftmp, const std::string& refHipot, float coef) const {
  const CCargaPunt* c = BuscaConEsfuerzo(refHipot);
  if (c == nullptr) return;
  AvisaNoGraba();
  auto comp = [&](std::int32_t i) { return TextoGeneral(c->GetValorEsfuerzo(i) * coef); };
  ftmp << "ADD=" << indice_ << " "
       << " UX=" << comp(0) << " UY=" << comp(1) << " UZ=" << comp(2) << " RX=" << comp(3)
       << " RY=" << comp(4) << " RZ=" << comp(5) << '\n';
}

void Cnudo::GrabaForce(std::ostream& ftmp, const std::string& refHipot, float coef) const {
  const CCargaPunt* c = BuscaConEsfuerzo(refHipot);
  if (c == nullptr) {
    if (!noGraba_) ftmp << GetRefFuerza("") << '\n';
    return;
  }
  AvisaNoGraba();
  auto comp = [&](std::int32_t i) { return TextoGeneral(c->GetValorEsfuerzo(i) * coef); };
  ftmp << GetRefFuerza("") << " Fx=" << comp(0) << " Fy=" << comp(1) << " Fz=" << comp(2)
       << " Mx=" << comp(3) << " My=" << comp(4) << " Mz=" << comp(5) << '\n';
}

void Cnudo::OutHoja(IHojaDat& hoja, const std::string& refHipo) const {
  const CCargaPunt* carga = Busca(refHipo);
  VERIFICA(carga != nullptr, "el nudo no tiene la hipótesis pedida");
  if (!carga->GetHayEsfuerzo()) return;
  hoja.SetVariable("coordenadas", CValor(" Coordenadas " + TextoGeneral(x_) + "," +
                                         TextoGeneral(y_) + "," + TextoGeneral(z_)));
  carga->OutHoja(hoja, refHipo);
}

}  // namespace talvero
