// SPDX-License-Identifier: GPL-3.0-or-later
// The bars of one bar line: placed in a cross-section, running along the member's own x.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rebar/Cdiametro.h"
#include "solid/CPieza3DBase.h"

namespace talvero {

class CPosi3D;

// Bars indexed from 1 in the order they were added; a bar that overlaps another is refused.
// As a piece it only draws itself and reports its material.
class Carmasec : public CPieza3DBase {
 public:
  Carmasec() : CPieza3DBase("Carmasec") {}

  // The catalogue must be present; the placement may be absent (end-on drawing only). Returns 0.
  std::int32_t Ini(std::shared_ptr<const Cdiametro> diametros,
                   std::shared_ptr<const CPosi3D> posi3D, float xini, float xfin);
  // numArma bars evenly from (yini, zini) to (yfin, zfin); ultimoNo leaves out the end bar
  // (when more than one); a single bar sits on the start, or on the midpoint if centrado.
  void AnyadeLinea(float yini, float zini, float yfin, float zfin, std::int32_t indiDiam,
                   std::int32_t numArma, bool ultimoNo,
                   std::optional<bool> centrado = std::nullopt);
  // A centred row at constant y whose outer face touches coorY: above it for plano 0, below for
  // plano 1. Nothing for indiDiam 0.
  void AnyadeLineaYcte(float anchoSec, std::int32_t indiDiam, std::int32_t numArma, float coorZini,
                       float coorZfin, float coorY, std::int32_t plano);
  // Adds one bar unless its index is invalid or it overlaps a bar (a message in both cases).
  void AnyadeRedondo(float y, float z, std::int32_t indiDiam);
  std::int32_t GetNumeroRedondos() const { return static_cast<std::int32_t>(redondos_.size()); }
  // "4 fi 12" for equal, equally spaced bars on one line parallel to y or z (diameter in mm);
  // "1 fi 12" for a single bar; empty otherwise.
  std::string GetLineaRedondos() const;
  // All bars on one line parallel to z or to y, not all on one point.
  bool GetSonTodosMismoPlano(float epsilon) const;
  bool GetSonTodosEquidis(float& dista, float epsilon) const;
  bool GetTodosMismoDiam(float& diametro, float epsilon) const;
  // A bar's axis in the section (y, z) and its diameter, m.
  struct CBarra {
    float y, z, diametro;
  };
  // The bars in the order they were added.
  std::vector<CBarra> Barras() const;
  // Each bar end-on as a circle at (z, y).
  void Dibuja(ICuadro& cuadroi) const;

  // The piece interface: only DibujaSeccion and GetTipoMaterial are supported.
  // Each bar as a hexagonal prism from xini to xfin, in black; color is set to 0.
  void DibujaSeccion(ICuadro& cuadro, std::int32_t tipoOrienta, float coorCorte, float escala,
                     std::int16_t& color) const override;
  // 2: bars.
  std::int32_t GetTipoMaterial() const override { return 2; }

 private:
  // The diameter `diametro` (m) in millimetres as a line writes it.
  static std::string TextoMilimetros(float diametro);
  struct CRedondo {
    std::int32_t indiDiam;
    float y;
    float z;
  };

  bool CabeRedondo(const CRedondo& candidato) const;
  float DistanciaEntreRedondos(const CRedondo& a, const CRedondo& b) const;
  float DistanciaMinima(const CRedondo& a, const CRedondo& b) const;
  float Diametro(const CRedondo& r) const { return diametros_->GetDiametroMetros(r.indiDiam); }

  std::shared_ptr<const Cdiametro> diametros_;
  std::shared_ptr<const CPosi3D> posi3D_;
  float xini_ = 0.0f;
  float xfin_ = 0.0f;
  std::vector<CRedondo> redondos_;
};

}  // namespace talvero
