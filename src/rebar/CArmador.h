// SPDX-License-Identifier: GPL-3.0-or-later
// Chooses the practical arrangements of equal bars that cover a required steel area on one face.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rebar/Cdiametro.h"

namespace talvero {

class CRejilla;

// One option per catalogue diameter at most, in catalogue order; options indexed from 1.
class CArmador {
 public:
  // Checks the data (each failure shows its message and the search still runs), stores it and
  // searches. `lado` and `recub` become 0, also for the caller, when the cover does not fit.
  // Always returns true. The catalogue must be present.
  bool Ini(float area, std::shared_ptr<const Cdiametro> diametros, float& lado, bool cerrado,
           float separMin, float separMax, float nMin, float nMax, float& recub, float multiplo);

  // Whether the bars of a line ("13 fi 10") fit the face: a footing's chooser is given the
  // footing's rule (CabeLineaArmado), so that it offers every line the spacing checks admit and
  // none they refuse. Without one, set before Ini, a beam face's: centre spacing at least one
  // diameter and separMin.
  using ReglaCabe = std::function<bool(const std::string& linea)>;
  void LetReglaCabe(ReglaCabe regla) { reglaCabe_ = std::move(regla); }
  // The same rule given the line's `numBarras` bars of catalogue index `indiDiam` (the line
  // GetLinea writes) instead of its text: a caller that would read the text back saves forming
  // it. Taken before a ReglaCabe.
  using ReglaCabeBarras = std::function<bool(std::int32_t numBarras, std::int32_t indiDiam)>;
  void LetReglaCabeBarras(ReglaCabeBarras regla) { reglaCabeBarras_ = std::move(regla); }

  // Whether `numBarras` bars of catalogue index `indiDiam` give the area as the face's own check
  // judges it; a count that does not is taken one bar more. Without one, set before Ini, a count
  // up to 1 % short of the area is offered.
  using ReglaCubre = std::function<bool(std::int32_t numBarras, std::int32_t indiDiam)>;
  void LetReglaCubre(ReglaCubre regla) { reglaCubre_ = std::move(regla); }

  std::int32_t GetNumRedondos() const { return static_cast<std::int32_t>(opciones_.size()); }
  // Five columns: bar line, bar area, total area (cm2, "#.00"), "fi 10 c/7", empty; row 0 is the
  // heading and is left as it is.
  void PasaRedondosGrid(CRejilla& gridAux) const;
  // Spacing between bar centres of `numArma` bars of diameter `diametro` (m); 0 without width.
  float GetSeparacion(std::int32_t numArma, float diametro) const;
  // "13 fi 10" for option `indice` (1..GetNumRedondos).
  std::string GetLinea(std::int32_t indice) const;

 private:
  struct COpcion {
    std::int32_t numArma;
    std::int32_t indiDiam;
  };

  void BuscaArmados();
  void AnyadeArmado(std::int32_t indiDiam, std::int32_t numArma);
  const COpcion& Opcion(std::int32_t indice) const;

  std::shared_ptr<const Cdiametro> diametros_;
  float area_ = 0.0f;
  float lado_ = 0.0f;
  float recub_ = 0.0f;
  bool cerrado_ = false;
  float separMin_ = 0.0f;
  float separMax_ = 0.0f;
  std::int32_t nMin_ = 1;
  std::int32_t nMax_ = 1;
  float multiplo_ = 1.0f;
  std::vector<COpcion> opciones_;
  ReglaCabe reglaCabe_;
  ReglaCabeBarras reglaCabeBarras_;
  ReglaCubre reglaCubre_;
};

}  // namespace talvero
