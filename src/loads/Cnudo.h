// SPDX-License-Identifier: GPL-3.0-or-later
// Node: a point of the model holding one point load per hypothesis reference.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "loads/CCargaPunt.h"

namespace talvero {

class IHojaDat;

// A node with its position, index, boundary condition and keyed loads (case-insensitive keys).
class Cnudo {
 public:
  void Ini(float x, float y, float z);
  std::int32_t GetIndice() const { return indice_; }
  void LetIndice(std::int32_t indi) { indice_ = indi; }
  // A copy of the load of `refHipo` (which must exist) moved from the node to (x, y, z).
  CCargaPunt GetCargaTrasladada(const std::string& refHipo, float x, float y, float z) const;
  // Adds a copy of the load of `refHipotesis` to `nudoCopia`; false when there is none.
  bool CreaCopiaCargaNudo(Cnudo& nudoCopia, const std::string& refHipotesis) const;
  void CopiaCoorNudo(Cnudo& nudoCopia) const;
  float GetX() const { return x_; }
  float GetY() const { return y_; }
  float GetZ() const { return z_; }
  float GetLongitudXYZ(float xfin, float yfin, float zfin) const;
  float GetLongitudNudo(const Cnudo& nudoFin) const;
  void LetCargaF2(const std::string& referHipotesis, const CCargaPunt& carga,
                  bool sustituyeSiExiste);
  // Stores a new load; a reference already used keeps its load (with a message unless
  // `sustituyeSiExiste`, which then replaces the stored components).
  void LetCarga(const std::string& referHipotesis, float fx, float fy, float fz, float mx, float my,
                float mz, bool sustituyeSiExiste);
  // Stores a new load under `referHipotesis` without looking it up among the stored ones: only for
  // a caller whose references are distinct by construction
  // (CElem2D::InsertarCargaNuevaEnNudoCentro). Every other path goes through LetCarga or
  // AnyadeCarga, which refuse a repeated reference.
  void AnyadeCargaNueva(std::string referHipotesis, const CCargaPunt& carga);
  // Room for `numero` loads, so that storing them one by one moves none.
  void ReservaCargas(std::size_t numero) { cargas_.reserve(numero); }
  bool GetnoGraba() const;
  void LetnoGraba(bool baux) { noGraba_ = baux; }
  const std::string& GetCondContorno() const { return condContorno_; }
  // Accepts exactly "free" or "fijo".
  void LetCondContorno(const std::string& saux);
  std::string GetRefFuerza(const std::string& srefIn) const;
  bool GetHayCualquierCarga() const { return !cargas_.empty(); }
  // The node must hold a non-empty load for `refHipo`.
  void GetComponentesCarga(const std::string& refHipo, float& fx, float& fy, float& fz, float& mx,
                           float& my, float& mz) const;
  float GetComponenteCarga(const std::string& refHipo, std::int32_t esfu) const;
  // Copies a non-empty load of `refHipo` into the empty `carga`; false (untouched) otherwise.
  bool GetCarga(const std::string& refHipo, CCargaPunt& carga) const;
  bool GetHayCargas(const std::string& refHipot) const;
  // One "ADD=" line for an analysis file, each component times `coef`.
  void GrabaForceSap(std::ostream& ftmp, const std::string& refHipot, float coef) const;
  // One "Fnud" line for an analysis file, each component times `coef`.
  void GrabaForce(std::ostream& ftmp, const std::string& refHipot, float coef) const;
  // Stores the load; a reference already used refuses it with a message.
  void AnyadeCarga(std::unique_ptr<CCargaPunt> cargaDestino, const std::string& refHipotesis);
  // " Coordenadas x,y,z" under "coordenadas", then the load's lines; nothing for an empty load.
  void OutHoja(IHojaDat& hoja, const std::string& refHipo) const;

 private:
  const CCargaPunt* Busca(const std::string& ref) const;
  CCargaPunt* Busca(const std::string& ref);
  // The stored load of `ref` when it has components, else null.
  const CCargaPunt* BuscaConEsfuerzo(const std::string& ref) const;
  const CCargaPunt& Cargada(const std::string& ref) const;
  void AvisaNoGraba() const;

  std::int32_t indice_ = 0;
  float x_ = 0, y_ = 0, z_ = 0;
  // The loads by value: a node holds a few, and a footing's set-up makes one node per candidate.
  std::vector<std::pair<std::string, CCargaPunt>> cargas_;
  std::string condContorno_ = "free";
  bool noGraba_ = false;
};

}  // namespace talvero
