// SPDX-License-Identifier: GPL-3.0-or-later
// What the sizing knows of a candidate footing before judging it, from necessary conditions of
// the rules that judge it.
#pragma once

#include <optional>

#include "checks/CDimensionador.h"
#include "checks/CParametrosDiseno.h"
#include "checks/NombresComprobaciones.h"

namespace talvero {

struct CDatosDimension;

class CCotasCandidato {
 public:
  explicit CCotasCandidato(const CDatosDimension& d);

  // The check that surely refuses the candidate (plan a x b, depth h, m), or none: a footing that
  // is not rigid under the pedestal (CZapata::EsRigida) when only rigid ones are admitted, and,
  // with a compressed column on a soil judged by its admissible pressure, a plan smaller than
  // N / tensionAdmisible, since the soil under the whole plan carries at least the column's own
  // load (the "tension_media" check, CTE DB SE-C 4.3.2). A margin keeps every candidate the judge
  // might accept.
  std::optional<IdComprobacion> Descarta(float a, float b, float h, bool admiteFlexibles) const;
  // Whether a candidate h deep could anchor the pedestal's starters ("anclaje_esperas") above the
  // thinnest bottom bars a footing admits (12 mm both ways); one that cannot fails, whatever
  // its plan and bars.
  bool AnclanEsperas(float h) const;
  // The least steel (kg) of a candidate that complies: each bottom line covers at least the
  // minimum ratio's area over the other width (EHE-08 art. 42.3.5; the "armadura_inferior" and
  // "armadura_inferior_z" checks) and runs between the covers. Grows with a, b and h.
  double AceroMinimo(float a, float b, float h) const;
  // The excavation (m3) of a candidate: its plan down to the base's underside, under the soil.
  double ExcavacionMinima(float a, float b, float h) const;

 private:
  bool conPilastra_ = false;
  float a1_ = 0, b1_ = 0;    // pedestal, m
  double compresion_ = 0;    // kN, the largest of the hypotheses or characteristic combinations
  double admisible_ = 0;     // kN/m2
  double recub_ = 0;         // cover of the bottom bars, m
  double alturaTierra_ = 0;  // soil over the base, m
  CParametrosDiseno parametros_;
};

// A judge that answers the search's questions before judging from its CCotasCandidato.
class CEvaluadorConCotas : public IEvaluadorCandidato {
 public:
  bool Descarta(float a, float b, float h, bool admiteFlexibles) override {
    return Cotas().Descarta(a, b, h, admiteFlexibles).has_value();
  }
  bool DescartaCanto(float h) override { return !Cotas().AnclanEsperas(h); }
  double AceroMinimo(float a, float b, float h) override { return Cotas().AceroMinimo(a, b, h); }
  double ExcavacionMinima(float a, float b, float h) override {
    return Cotas().ExcavacionMinima(a, b, h);
  }

 protected:
  virtual const CCotasCandidato& Cotas() const = 0;
};

}  // namespace talvero
