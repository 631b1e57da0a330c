// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/CotasCandidato.h"

#include <algorithm>
#include <cmath>

#include "checks/CEvaluadorZapata.h"
#include "checks/Comprobaciones.h"
#include "checks/LineaArmado.h"
#include "footing/CZapata.h"
#include "sheets/Numeros.h"

namespace talvero {

CCotasCandidato::CCotasCandidato(const CDatosDimension& d) {
  if (d.acciones.HayCasos()) {
    // On combinations the bearing is judged on the characteristic ones (their weights only add
    // to N): the largest N of those is carried by the soil under the plan.
    for (const CCombinacion& c :
         CombinacionesDe(FormaCombinaciones(d.acciones), FamiliaCombinacion::Caracteristica))
      compresion_ = std::max(compresion_, c.esfuerzos[ComponenteCarga::N]);
  } else {
    for (int j = d.matHipNMV.Ini1(); j <= d.matHipNMV.Fin1(); ++j)
      compresion_ = std::max(compresion_, -static_cast<double>(d.matHipNMV(j, 1)));
  }
  // Judged by its own parameters the soil has no admissible pressure: the mean pressure does not
  // apply (see hundimiento), and a plan below N / tensionAdmisible may well do.
  admisible_ = d.terreno.PorParametros() ? 0 : d.parametros.tensionAdmisible;
  const std::optional<float> a1 = LeeNumeroSingle(d.a_1), b1 = LeeNumeroSingle(d.b_1);
  conPilastra_ = a1 && b1 && std::isfinite(*a1) && std::isfinite(*b1);
  a1_ = a1.value_or(0);
  b1_ = b1.value_or(0);
  // The numbers the candidate's fields read as (0 when none).
  recub_ = std::max(0.0f, LeeNumeroSingle(d.rec).value_or(0));
  alturaTierra_ = std::max(0.0f, LeeNumeroSingle(d.h_2).value_or(0));
  parametros_ = d.parametros;
}

std::optional<IdComprobacion> CCotasCandidato::Descarta(float a, float b, float h,
                                                        bool admiteFlexibles) const {
  constexpr float kMargen = 1e-4f;  // m, far beyond the rounding of the texts
  if (!admiteFlexibles && conPilastra_ &&
      !CZapata::EsRigida((a - a1_) / 2 - kMargen, (b - b1_) / 2 - kMargen, h))
    return IdComprobacion::Rigidez;
  if (admisible_ > 0 && compresion_ > admisible_ * static_cast<double>(a) * b * (1 + 1e-6))
    return IdComprobacion::TensionMedia;
  return std::nullopt;
}

bool CCotasCandidato::AnclanEsperas(float h) const {
  constexpr double kMargen = 1e-6;  // m, far beyond the rounding of the texts
  // A footing that complies has both bottom lines ("armadura_inferior" and its z twin fail
  // without them) of footing diameters ("diametro_minimo" and "diametro_minimo_z", met at the
  // checks' six figures): the thinnest such bars leave the most depth.
  const double phi = kDiametroMinimoZapata * (1 - 1e-5);
  return AnclanEsperasSobreBarras(h + kMargen, recub_, phi, phi, parametros_);
}

double CCotasCandidato::AceroMinimo(float a, float b, float h) const {
  // Below the minimum only by the rounding the checks allow (CumpleLimite: six figures): a
  // margin far beyond it.
  constexpr double kMargen = 0.99;
  return kMargen * (CEvaluadorZapata::PesoArea(AreaMinimaInferior(b, h), a, recub_) +
                    CEvaluadorZapata::PesoArea(AreaMinimaInferior(a, h), b, recub_));
}

double CCotasCandidato::ExcavacionMinima(float a, float b, float h) const {
  return (1 - 1e-6) * a * b * (static_cast<double>(h) + alturaTierra_);
}

}  // namespace talvero
