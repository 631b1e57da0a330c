// SPDX-License-Identifier: GPL-3.0-or-later
// A structure of named pieces that answers, draws and is reinforced as one body.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "solid/CPieza3D.h"

namespace talvero {

class Cdiametro;
class Cmateria;
class CSeccEstruc;

// Owns its pieces, kept in the order of addition under names unique without regard to case.
class CEstru3D : public CPieza3DBase {
 public:
  CEstru3D() : CPieza3DBase("CEstru3D") {}
  CEstru3D(const CEstru3D&) = delete;
  CEstru3D& operator=(const CEstru3D&) = delete;

  // Keeps the catalogue (may be null) handed to every piece; call first.
  void Ini(std::shared_ptr<const Cdiametro> diametros);
  // A piece whose sections copy the properties of seccEstr.
  bool AnyadePiezaSeccGener(const std::string& ref, std::int32_t tipoPiezadat, float dimXX,
                            std::shared_ptr<const Cmateria> material, const CSeccEstruc& seccEstr);
  // tipoSecc 0 circular (dimYY == dimZZ, the diameter), 1 rectangular; false when the piece could
  // not be made (it is then not kept).
  bool AnyadePieza(const std::string& ref, std::int32_t tipoPieza, std::int32_t tipoMaterial,
                   std::shared_ptr<const Cmateria> material, float dimXX, float dimYY, float dimZZ,
                   std::int32_t tipoSecc);
  void TomaPtoFinPieza(const std::string& ref, float& x, float& y, float& z) const;
  void TomaPtoIniPieza(const std::string& ref, float& x, float& y, float& z) const;
  // A piece made before (by QuitaPieza), kept last; its name must not be in use.
  void AnyadePiezaHecha(std::unique_ptr<CPieza3D> pieza);
  // The named piece taken out of the structure, or null.
  std::unique_ptr<CPieza3D> QuitaPieza(std::string_view ref);
  // Centre at (x, y, z), turned by gx, gy, gz degrees; false (after a message) for an unknown name.
  bool PosicionaPieza(const std::string& ref, float x, float y, float z, float gx, float gy,
                      float gz);
  // The named piece; the name must exist.
  IPieza3D& GetPiezaI(const std::string& ref) const;
  // The named piece, or null.
  CPieza3D* GetPieza(std::string_view ref) const;
  std::int32_t GetNumPiezas() const { return static_cast<std::int32_t>(COLPieza3DT_.size()); }
  // The pieces in the order of addition.
  const std::vector<std::unique_ptr<CPieza3D>>& COLPieza3DT() const { return COLPieza3DT_; }

  // IPieza3D over every piece
  void DibujaSeccion(ICuadro& cuadro, std::int32_t tipoOrienta, float coorCorte, float escala,
                     std::int16_t& color) const override;
  void BorraArma() override;
  bool AnyadeLineaArma3D(const std::string& sRefPieza, const std::string& sLineaArma,
                         std::int32_t nRefArmasec, std::int32_t planoArma, float coorZini,
                         float coorZfin, float separPlano) override;
  // Extents of everything the structure draws, found on a fresh extents surface.
  void GetMaxMinXYZ(float& xmax, float& xmin, float& ymax, float& ymin, float& zmax,
                    float& zmin) const override;
  float GetVolumen() const override;
  float GetVolumenMaterial(const Cmateria& material) const override;

 private:
  void Anyade(std::unique_ptr<CPieza3D> pieza);

  std::vector<std::unique_ptr<CPieza3D>> COLPieza3DT_;
  std::shared_ptr<const Cdiametro> diametros_;
  bool iniciada_ = false;
};

}  // namespace talvero
