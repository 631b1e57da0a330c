// SPDX-License-Identifier: GPL-3.0-or-later
// Soil-contact element: the horizontal underside of a rigid base with its loaded centre node.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "loads/CCargaPunt.h"
#include "loads/Cnudo.h"

namespace talvero {

class IHojaDat;
class CPieza3D;

// Edge pressures of the linear diagram along a side of length `l` of a rectangle of area `a` and
// second moment `inercia`, with partial contact when tension is not admitted: `x1` and `x2` come in
// as the edge positions from the centre and leave as the ends of the compressed zone. False, all
// zero, when there is no equilibrium. The soil-contact element and the biaxial solver share it.
bool Tensiones1D(float fy, float mz, float l, float a, float inercia, float& sigmaX1, float& x1,
                 float& sigmaX2, float& x2, bool admiteTraccion);
// Second moment of a rectangle about its axis across `largo`: largo³·ancho/12, worked in double.
float InerciaRect(float largo, float ancho);

// Soil pressures along the element's x (linear, or triangular over the part in contact) and their
// resultants on each side of the centre, per hypothesis stored at the centre node.
class CElem2D {
 public:
  // Corners in order around the rectangle; sides along x and z; corners 1 and 3 are kept.
  void Ini(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3, float z3,
           float x4, float y4, float z4);
  // The bottom face (plano 0) of a rectangular piece, in the piece's own axes.
  void IniPorPieza(const CPieza3D& pieza3D, std::int32_t plano);
  // Whether the bottom face of a rectangular piece gives positive sides and a normal area and
  // inertia; it asserts nothing, so that the set-up can refuse absurd sizes before IniPorPieza.
  static bool CaraInferiorValida(const CPieza3D& pieza3D);
  // Stores a load in the x-y plane under `refHipo` (a second one for it is refused by the node).
  void InsertarCargaEnNudoCentro(const std::string& refHipo, const CCargaPunt& carga);
  // As InsertarCargaEnNudoCentro, without looking `refHipo` up among the loads stored before: for
  // a caller that fills a new centre node with references distinct by construction (the footing's
  // load cases, one per hypothesis and kind of load), which then costs no search per load.
  void InsertarCargaNuevaEnNudoCentro(std::string refHipo, const CCargaPunt& carga);
  // Whether the centre node holds any load.
  bool GetHayCargasNudoCentro() const;
  // Room at the centre node for `numero` loads (InsertarCargaEnNudoCentro).
  void ReservaCargasNudoCentro(std::size_t numero);
  // Creates the centre node, replacing any earlier one.
  void InsertarNudoCentro(std::int32_t indi);
  float GetArea() const;
  float GetInerciaZ() const;
  float GetLongZ() const;
  float GetLongX() const;
  // Share of the side along x in compression, in percent, for the compressed zone [x1, x2].
  float GetPorcenComprimido(float x1, float x2) const { return (x2 - x1) / GetLongX() * 100; }
  void GetCoorXYZPtoMedio(float& x, float& y, float& z) const;
  // Edge pressures (compression positive) and the compressed zone [x1, x2] from the centre;
  // false, all zero, when there is no equilibrium.
  bool GetTensiones1DX(const std::string& refHipo, float& sigmaX1, float& x1, float& sigmaX2,
                       float& x2, bool admiteTraccion) const;
  // Resultants of the pressure diagram on each side of the centre; false when the compressed
  // zone does not contain the centre or there is no equilibrium (outputs set all the same).
  bool GetResultantes1DX(const std::string& refHipo, float& ry1, float& x1, float& ry2, float& x2,
                         bool admiteTraccion) const;
  bool GetHayEsfuerzos(const std::string& refHipo) const;
  bool GetEsfuerzosPtoMedio(const std::string& refHipo, float& fy, float& mz) const;
  float GetEpsilon(std::int32_t n) const { return GetModDiagonal() / static_cast<float>(n); }
  float GetModDiagonal() const;
  // tipoRes 0 pressures, 1 resultants, 2 both, into the object the caller has open.
  void OutResHoja(IHojaDat& hoja, const std::string& refHipo, std::int32_t tipoRes,
                  std::int32_t numHipo, bool admiteTracc) const;

 private:
  CCargaPunt CargaEnCentro(const std::string& refHipo) const;

  float xEsq1_ = 0, yEsq1_ = 0, zEsq1_ = 0;
  float xEsq3_ = 0, yEsq3_ = 0, zEsq3_ = 0;
  std::unique_ptr<Cnudo> nudoCentro_;
};

}  // namespace talvero
