// SPDX-License-Identifier: GPL-3.0-or-later
// Structural section: the cross-section of a piece, with its kind, properties, extra data and bars.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sections/CSeccGBase.h"
#include "sheets/Matriz.h"

namespace talvero {

class Carmasec;
class CDatGener;
class Cdiametro;
class CPosi3D;
class ICuadro;

// Extra data of a section kind: datum k (1 web thickness, 2 flange thickness, 3 wall thickness of
// a circle, 4 web-to-flange radius) at index k - 1.
using CDatosExtra = std::array<double, 4>;

// Section of kind 0 circular, 1 rectangular (by points), 2 double-T or 3 general polygon; its
// geometry is generated as a polygon section whenever it is needed.
class CSeccEstruc : public CSeccGBase {
 public:
  CSeccEstruc();
  ~CSeccEstruc() override;
  CSeccEstruc(const CSeccEstruc&) = delete;
  CSeccEstruc& operator=(const CSeccEstruc&) = delete;

  // The section from its properties; jdat 0 lets the kind give the torsion constant. False when
  // the torsion constant is not positive (allowed for kind 3 only).
  bool Ini(std::int32_t tipoSeccdat, std::int32_t tipoMaterialdat, float cantoYdat, float cantoZdat,
           float iyydat, float izzdat, float izydat, float jdat, float areadat, float ycdg,
           float zcdg, const std::optional<CDatosExtra>& datosExtra,
           std::shared_ptr<const Cdiametro> diametros = nullptr, bool cdgDondeSea = false);
  // Rectangle dimYY along y by dimZZ along z centred on the origin (note: z depth first).
  bool IniRectang(std::int32_t tipoMaterial, float dimZZ, float dimYY,
                  std::shared_ptr<const Cdiametro> diametros = nullptr);
  // The same rectangle as `igual`, itself built by IniRectang: its outline and properties are
  // taken rather than found again (a prismatic piece's two ends are one section).
  bool IniRectangComo(const CSeccEstruc& igual, std::shared_ptr<const Cdiametro> diametros);
  bool IniCircular(std::int32_t tipoMaterial, float diametro,
                   std::shared_ptr<const Cdiametro> diametros = nullptr);
  // Kind 1 or 3 from a closed contour (point table, column 1 y, column 2 z).
  bool IniPorPuntos(std::int32_t tipoSecc, std::int32_t tipoMaterial, const CMatriz& pto2d,
                    std::shared_ptr<const Cdiametro> diametros, float j, bool cdgDondeSea);

  float GetArea() const { return area_; }
  float GetCantoY() const { return cantoY_; }
  float GetCantoZ() const { return cantoZ_; }
  float GetIyy() const { return Iyy_; }
  float GetIzz() const { return Izz_; }
  float GetIT() const { return IT_; }
  std::int32_t GetTipoSecc() const { return tipoSecc_; }
  std::int32_t GetTipoMaterial() const { return tipoMaterial_; }

  // Bars around the contour offset by recub; the count must be a multiple of the sides.
  bool AnyadeRefuerzoContorno(const std::string& linearef, float recub);
  // A centred row of bars at the clear cover recub inside face plano (0 bottom, 1 top).
  void AnyadeRefuerzoLineaCentrada(const std::string& linearef, float recub, std::int32_t plano);
  // The bars placed in the section, or none.
  const Carmasec* GetArmadura() const { return armadura_.get(); }

  bool HayPuntosContorno() const;
  // The contour (closed) in pto2d with np points; distaHomot 1.0 means no offset.
  void GeneraContorno(std::int32_t& np, CMatriz& pto2d, float distaHomot) const;
  // Value of extra datum k at index k - 1, 0 when the section has no datum k.
  void GetDatosExtra(CDatosExtra& datos) const;

  // Draws the section alone in the YZ view, framed on its own outline; objFinal, posi3D and
  // tipoOrienta are not used.
  void DibujaSoloSeccion(ICuadro& cuadroi, const ICSeccG* objFinal, const CPosi3D* posi3D,
                         std::int32_t tipoOrienta, float escala, std::int16_t color) const;
  // The two axes through the centroid, 1.1 times the depths long.
  void DibujaEjes(ICuadro& cuadroi) const;

  // Torsion constant of a p x q rectangle (either order).
  static float JRectangulo(float p, float q);

  // ICSeccG
  float Jtor() const override { return IT_; }
  float area() const override { return area_; }
  float Zg() const override { return Zg_; }
  float Yg() const override { return Yg_; }
  float Iyg() const override { return Iyy_; }
  float Izg() const override { return Izz_; }
  float izy() const override { return Izy_; }
  void DibujaSeccion(ICuadro& cuadroi, const ICSeccG* objFinal, const CPosi3D* posi3D,
                     std::int32_t tipoOrienta, float escala, std::int16_t color) const override;
  float pto2d(std::int32_t i, std::int32_t j) const override { return puntos_(i, j); }
  std::int32_t NumP() const override;
  void ptoyd(float faux) override { ptoyd_ = faux; }
  float ptoyd() const override { return ptoyd_; }
  float cantoY() const override { return cantoY_; }
  float cantoZ() const override { return cantoZ_; }
  // Captions of the generated contour; 0 and a message when the section was built from points.
  std::int32_t LetPropiedadesDeContorno(CEtiquetas& labelDesc, std::int32_t& indi) const override;
  // Kind 1 only: 0 lowest y, 1 lowest z, 2 highest y, 3 highest z.
  float GetCoorExtrema(std::int32_t orienta) const override;

 private:
  float CalculaJ() const;
  bool CompruebaDatos(bool cdgDondeSea) const;
  void IniDatosExtra(const std::optional<CDatosExtra>& datosExtra);
  void CreaArmadura();
  // Properties of the stored points; false when they enclose no positive area.
  bool PropiedadesPorPuntos(float& cantoY, float& cantoZ, float& Iyg, float& Izg, float& area,
                            float& Yg, float& Zg, float& izy) const;
  // The outline (no bars), framed on itself when escala is not 0.
  void DibujaContorno(ICuadro& cuadroi, const ICSeccG* objFinal, const CPosi3D* posi3D,
                      std::int32_t tipoOrienta, float escala, std::int16_t color) const;
  void PuntosCirculo(std::int32_t& np, CMatriz& pto2d) const;
  void PuntosDobleT(std::int32_t& np, CMatriz& pto2d) const;
  void PuntosRectangulo(std::int32_t& np, CMatriz& pto2d) const;
  double DatoExtra(std::int32_t k) const;

  std::int32_t tipoSecc_ = 0;
  float cantoY_ = 0, cantoZ_ = 0;
  float area_ = 0;
  float Yg_ = 0, Zg_ = 0;
  float Iyy_ = 0, Izz_ = 0;
  float Izy_ = 0;
  float IT_ = 0;
  CMatriz puntos_;
  float ptoyd_ = 0;
  std::int32_t tipoMaterial_ = 0;
  std::vector<std::pair<std::string, std::unique_ptr<CDatGener>>> datosExtra_;
  std::unique_ptr<Carmasec> armadura_;
  std::shared_ptr<const Cdiametro> diametros_;
};

}  // namespace talvero
