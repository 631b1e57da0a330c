// SPDX-License-Identifier: GPL-3.0-or-later
// The footing as a solid model: base, pedestal and backfill, with its bars, weights and tie
// tension.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/CObjDatBase.h"

namespace talvero {

class CEstru3D;
struct CDatosZapata;
class Carmasec;
class CGEsObjDat;
class CPieza3D;
class Cdiametro;
class Cmateria;
class ICuadro;
class IHojaDat;
class IPieza3D;

// Three prismatic pieces "Base", "Pilastra" and "Terreno" read from a sheet as the object "Zapata";
// lengths in m, volumes in m3, weights in kN.
// The sizes a drawing of the footing dimensions, m: base a (x) x b (z) x h, pedestal a_1 x b_1,
// h_4 tall over the base, soil h_2 deep over the base, bar cover rec.
struct CGeometriaZapata {
  double a = 0, b = 0, h = 0, a_1 = 0, b_1 = 0, h_4 = 0, h_2 = 0, rec = 0;
};

// One bar line of the base as a drawing shows it, m: the axes' height over the bottom face and
// their places across the face, from the base's centre (z for the bars along x, x for those
// along z), in order; the spacing between axes (0 for one bar) and each bar's length.
struct CBarrasZapata {
  int numero = 0;
  double diametro = 0;
  double separacion = 0;
  double altura = 0;
  double largo = 0;
  std::vector<double> posiciones;
};

// Least geometric ratio of the bottom bars of a footing over its reduced section (the width times
// 0.85 h), EHE-08 art. 42.3.5 (table 42.3.5: 1.8 per thousand of B 500 S in slabs).
inline constexpr double kCuantiaMinimaInferior = 0.0018;

// The bottom area that ratio asks over a width `ancho` and a depth `canto` (m), cm2.
constexpr double AreaMinimaInferior(double ancho, double canto) {
  return ancho * 0.85 * canto * kCuantiaMinimaInferior * 10000;
}

// The largest overhang of a rigid footing of depth `canto`: 2 h (EHE-08 art. 58.2.1; EN 1992-1-1
// 9.8.2.2 takes the same split), in the precision of the caller.
template <typename T>
constexpr T VueloMaximoRigido(T canto) {
  return 2 * canto;
}

class CZapata : public CObjDatBase {
 public:
  CZapata();
  ~CZapata() override;
  CZapata(const CZapata&) = delete;
  CZapata& operator=(const CZapata&) = delete;

  // Catalogue and both materials; the materials must exist.
  void IniIni(std::shared_ptr<const Cdiametro> diametros, std::shared_ptr<const Cmateria> hormigon,
              std::shared_ptr<const Cmateria> tierra);

  // IObjDat
  void IniGestionVariables() override;
  // Part of the design's interface (the programs read the sheet through LeeMedidas and build from
  // the data). Reads "a", "h", "b", "h_4", "a_1", "b_1", "h_2", "rec" and builds the pieces; false
  // when the base or the pedestal cannot be built, the cover is negative or reaches the base
  // height, or the pedestal does not fit on the base.
  bool IniDesdeHoja(IHojaDat& hoja) override;
  // The same eight values read into datos (the rest of it untouched), with the sheet's messages.
  void LeeMedidas(IHojaDat& hoja, CDatosZapata& datos);
  // Builds the pieces from the geometry of datos; false as IniDesdeHoja.
  bool IniDesdeDatos(const CDatosZapata& datos);
  // As IniDesdeDatos on a footing built before, for a caller that builds many in turn (sizing):
  // its bars are removed and its pedestal piece, when of the sizes of datos, is only placed on
  // the new base instead of built again. The footing ends as a new one given datos would.
  bool RehaceDesdeDatos(const CDatosZapata& datos);
  void OutDatHoja(IHojaDat& hoja) override;
  void OutResHoja(IHojaDat& hoja) override;

  // armaZapata 0 bottom face, 1 top face of the base, 2 the bottom bars across z, which lie on
  // those along x; false for a blank text, and false after a message naming the face's field for
  // a text that is no bar line or counts no bars.
  bool AnyadeArmadura(const std::string& sLineaArma, std::int32_t armaZapata);
  std::string GetLineaRedondos(std::int32_t armaZapata) const;
  IPieza3D& GetPiezaSegunArma(std::int32_t armaZapata) const;
  void BorraArma();
  // Removes only the bottom bars across z: the lines along x and on top stay as they are.
  void BorraArmaZ();
  CGeometriaZapata GetGeometria() const;
  // The bars of face armaZapata (as AnyadeArmadura); false when the face has none.
  bool GetBarras(std::int32_t armaZapata, CBarrasZapata& barras) const;

  void GetMaxMinXYZ(float& xmax, float& xmin, float& ymax, float& ymin, float& zmax,
                    float& zmin) const;
  void DibujaSeccion(ICuadro& cuadro, std::int32_t tipoOrienta, float coorCorte,
                     float escala) const;
  // End and start points of the named piece's axis, in model axes.
  void GetCoorPtoFin3D(const std::string& sref, float& x, float& y, float& z) const;
  // Part of the design's interface: no program calls it (tools/funciones-sin-uso).
  void GetCoorPtoIni3D(const std::string& sref, float& x, float& y, float& z) const;
  // The named piece, or null.
  CPieza3D* GetPieza(std::string_view ref) const;

  float GetCantoY() const;
  float GetLargoZ() const;
  // Length of the named piece; empty means "Base".
  float GetLargoX(const std::string& ref = "") const;
  float GetCantoYSinRecub() const;
  float GetRecubArma() const { return recubArma_; }
  // Part of the design's interface: no program calls it (tools/funciones-sin-uso).
  bool GetHayTerreno() const;
  // Height h_2 of the soil over the base, m; 0 without soil.
  float GetCantoTerreno() const;
  float GetVolumenHormigon() const;
  // Soil over the base less the pedestal's a_1 x b_1 x h_2; 0 without soil, never negative.
  float GetVolumenTierra() const;
  float GetPesoHormigon() const;
  float GetPesoPilastra() const;
  float GetPesoTierra() const;
  // The pedestal's top centre lies on the base's vertical axis (within 0.00001 in x and z).
  bool GetPilastraCentrada() const;
  float GetVueloX() const;
  float GetVueloZ() const;
  bool GetEsRigida() const;
  // Whether overhangs (m) along x and z make a rigid footing of depth `canto` (m): neither beyond
  // VueloMaximoRigido.
  static bool EsRigida(float vueloX, float vueloZ, float canto);
  // Tie tension for the soil reaction ry1 applied at x = x1.
  float GetTraccBaseX(float ry1, float x1) const;
  // The same across z: the soil reaction ry1 applied at z = z1, over the pedestal's width b_1,
  // with the depth of bars lying on the bottom line along x.
  float GetTraccBaseZ(float ry1, float z1) const;

 private:
  // IniDesdeDatos with the pedestal piece already made when `pilastra` is given.
  bool Construye(const CDatosZapata& datos, std::unique_ptr<CPieza3D> pilastra);
  bool CreaBaseYTerreno(float a, float h, float b, float h_2, float rec);
  bool AnyadePilastra(float x, float y, float z, float dimXX, float dimYY, float dimZZ,
                      std::shared_ptr<const Cmateria> material);
  CPieza3D& Pieza(std::string_view ref) const;
  float PesoPorVolumen(const Cmateria& material) const;

  bool AnyadeArmaduraZ(const std::string& sLineaArma);
  // Diameter (m) of the bottom bars along x, 0 without them; kept until those bars change.
  float DiametroArmaX() const;

  std::unique_ptr<CEstru3D> zapataT_;
  // The base, the soil and the pedestal of zapataT_ (null until built): the sizing path asks for
  // them by name thousands of times per search, and a name compared once per piece adds up.
  CPieza3D* base_ = nullptr;
  CPieza3D* terreno_ = nullptr;
  CPieza3D* pilastra_ = nullptr;
  // The bottom bars along z: a line of its own, turned a quarter about y from the base.
  std::unique_ptr<Carmasec> armaZ_;
  mutable std::optional<float> diametroArmaX_;
  // GetLineaRedondos of each face, kept until the bars change: the checks, the ties across z and
  // the report all ask for it.
  mutable std::array<std::optional<std::string>, 3> lineas_;
  void OlvidaArma();
  float recubArma_ = 0;
  std::shared_ptr<const Cdiametro> diametros_;
  std::shared_ptr<const Cmateria> hormigon_;
  std::shared_ptr<const Cmateria> tierra_;
  std::unique_ptr<CGEsObjDat> gestVariables_;
};

}  // namespace talvero
