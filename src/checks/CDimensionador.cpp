// SPDX-License-Identifier: GPL-3.0-or-later
// Grid search for the smallest complying footing.
#include "checks/CDimensionador.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <vector>

#include "checks/CComprobacion.h"
#include "sheets/Numeros.h"
#include "sheets/Verifica.h"

namespace talvero {
namespace {

// Grid index of the smallest grid value not below `valor` (a tolerance keeps 0.40 at 8 although
// 0.4 / 0.05 is a hair above 8 in binary).
std::int64_t IndiceDesde(double valor, double paso) {
  return static_cast<std::int64_t>(std::ceil(valor / paso - 1e-6));
}

bool Acepta(const CEvaluacionCandidato& e, const COpcionesDimension& opciones) {
  return e.valida && e.cumple && (e.rigida || opciones.admiteFlexibles);
}

// What the criterion minimises for a candidate.
double Medida(const COpcionesDimension& o, float a, float b, float h,
              const CEvaluacionCandidato& e) {
  return o.criterio == CriterioDimension::Volumen ? static_cast<double>(a) * b * h
                                                  : CDimensionador::Coste(o, a, b, h, e);
}

// A lower bound of Medida for any candidate of plan a x b and depth h that complies, whatever its
// bars: its concrete and the least steel and excavation its judge knows of. It grows with a, b
// and h.
double Cota(const COpcionesDimension& o, IEvaluadorCandidato& evaluador, float a, float b,
            float h) {
  const double v = static_cast<double>(a) * b * h;
  if (o.criterio == CriterioDimension::Volumen) return v;
  return o.precioHormigon * v + o.precioAcero * evaluador.AceroMinimo(a, b, h) +
         o.precioExcavacion * evaluador.ExcavacionMinima(a, b, h);
}

// Ordered by the criterion, then volume, plan area and depth.
bool Mejor(const COpcionesDimension& o, float a, float b, float h, const CEvaluacionCandidato& e,
           const CPropuesta& actual) {
  const double m = Medida(o, a, b, h, e);
  const double mActual = Medida(o, actual.a, actual.b, actual.h, actual.evaluacion);
  if (std::fabs(m - mActual) > 1e-9 * mActual) return m < mActual;
  const double v = static_cast<double>(a) * b * h;
  if (std::fabs(v - actual.volumen) > 1e-9 * actual.volumen) return v < actual.volumen;
  const double area = static_cast<double>(a) * b;
  const double areaActual = static_cast<double>(actual.a) * actual.b;
  if (std::fabs(area - areaActual) > 1e-9 * areaActual) return area < areaActual;
  return h < actual.h;
}

std::optional<IdComprobacion> FallaDe(const CEvaluacionCandidato& e,
                                      const COpcionesDimension& opciones) {
  if (!e.valida) return std::nullopt;
  if (!e.cumple) return e.falla;
  if (!e.rigida && !opciones.admiteFlexibles) return IdComprobacion::Rigidez;
  return std::nullopt;
}

}  // namespace

double CDimensionador::Coste(const COpcionesDimension& o, float a, float b, float h,
                             const CEvaluacionCandidato& e) {
  return o.precioHormigon * a * b * h + o.precioAcero * e.pesoAcero +
         o.precioExcavacion * e.volumenExcavacion;
}

std::string CDimensionador::Nota(const COpcionesDimension& o) {
  std::string forma;
  switch (o.forma) {
    case FormaDimension::Cuadrada:
      forma = "planta cuadrada";
      break;
    case FormaDimension::Proporcion:
      forma = "a/b = " + TextoGeneral(o.proporcion);
      break;
    case FormaDimension::Ancho:
      forma = "ancho b = " + TextoGeneral(o.ancho) + " m";
      break;
  }
  return "dimensionada por el programa (" + forma + ", rejilla " + TextoGeneral(o.paso) + " m)";
}

float CDimensionador::EnRejilla(double paso, std::int64_t k) {
  // Round the product to micrometres so that 47 x 0.05 is 2.35, not 2.3500000000000001.
  return static_cast<float>(std::round(static_cast<double>(k) * paso * 1e6) / 1e6);
}

bool CDimensionador::Planta(const COpcionesDimension& o, std::int64_t k, float& a, float& b) {
  switch (o.forma) {
    case FormaDimension::Cuadrada:
      a = b = EnRejilla(o.paso, k);
      break;
    case FormaDimension::Proporcion:
      b = EnRejilla(o.paso, k);
      a = EnRejilla(o.paso, std::llround(k * o.proporcion));
      break;
    case FormaDimension::Ancho:
      a = EnRejilla(o.paso, k);
      b = static_cast<float>(o.ancho);
      break;
  }
  const float tope = static_cast<float>(o.ladoMax) * (1 + 1e-6f);
  return a <= tope && b <= tope;
}

CResultadoDimension CDimensionador::Busca(IEvaluadorCandidato& evaluador,
                                          const COpcionesDimension& o, const Progreso& progreso) {
  VERIFICA(o.paso > 0 && o.ladoMax > 0 && o.cantoMax >= o.cantoMin && o.cantoMin > 0,
           "opciones de dimensionado no válidas");
  CResultadoDimension resultado;
  // The first plan index whose a and b hold the pedestal.
  std::int64_t kMin = 1;
  {
    float a = 0, b = 0;
    while (Planta(o, kMin, a, b) && (a < o.ladoMinA - 1e-6 || b < o.ladoMinB - 1e-6)) ++kMin;
  }
  std::int64_t kMax = kMin;
  {
    float a = 0, b = 0;
    while (Planta(o, kMax + 1, a, b)) ++kMax;
  }
  const std::int64_t hMin = IndiceDesde(o.cantoMin, o.paso);
  const std::int64_t hMax = static_cast<std::int64_t>(std::floor(o.cantoMax / o.paso + 1e-9));
  float a0 = 0, b0 = 0;
  if (hMax < hMin || !Planta(o, kMin, a0, b0)) {
    resultado.motivo = "No hay ninguna zapata dentro de los límites de la búsqueda";
    // Which limit, where the options alone tell it.
    const auto m = [](double metros) { return TextoGeneral(static_cast<float>(metros)) + " m"; };
    if (hMax < hMin)
      resultado.motivo += ": ningún canto de la rejilla (paso " + m(o.paso) + ") está entre " +
                          m(o.cantoMin) + " y " + m(o.cantoMax);
    else if (o.forma == FormaDimension::Ancho && o.ancho > o.ladoMax)
      resultado.motivo +=
          ": el ancho b (" + m(o.ancho) + ") es mayor que el lado máximo (" + m(o.ladoMax) + ")";
    else if (o.forma == FormaDimension::Ancho && o.ancho < o.ladoMinB - 1e-6)
      resultado.motivo += ": el ancho b (" + m(o.ancho) + ") es menor que el de la pilastra (" +
                          m(o.ladoMinB) + ")";
    else if (std::max(o.ladoMinA, o.ladoMinB) > o.ladoMax)
      resultado.motivo += ": la pilastra no cabe en el lado máximo (" + m(o.ladoMax) + ")";
    return resultado;
  }

  CPropuesta mejor;
  bool hay = false;
  double medidaMejor = 0;
  std::int64_t evaluados = 0;  // judged
  std::int64_t vistos = 0;     // judged or passed over
  // For each depth the smallest plan that complies is the cheapest at that depth (concrete and
  // excavation grow with the plan), so each depth tries its plans from the smallest up until one
  // complies. The depths go together, the candidate of least concrete and excavation (a lower
  // bound of its measure, Cota) first: once even that bound of the next one exceeds the best
  // measure found, no candidate left can win, and the search ends. The best is the same whatever
  // the order the depths go in: a depth left unfinished is one whose next candidate, and so every
  // larger one of it, costs more than a footing found.
  struct CSiguiente {
    double cota;
    std::int64_t kh, k;
    bool operator>(const CSiguiente& otro) const {
      if (cota != otro.cota) return cota > otro.cota;
      if (kh != otro.kh) return kh > otro.kh;
      return k > otro.k;
    }
  };
  std::priority_queue<CSiguiente, std::vector<CSiguiente>, std::greater<>> cola;
  const auto pon = [&](std::int64_t kh, std::int64_t k) {
    float a = 0, b = 0;
    Planta(o, k, a, b);
    cola.push({Cota(o, evaluador, a, b, EnRejilla(o.paso, kh)), kh, k});
  };
  for (std::int64_t kh = hMin; kh <= hMax; ++kh)
    if (!evaluador.DescartaCanto(EnRejilla(o.paso, kh))) pon(kh, kMin);
  const double rejilla = static_cast<double>(hMax - hMin + 1) * (kMax - kMin + 1);
  // The share done: of the grid until a footing complies; then how near the next candidate's
  // bound is to the best measure, since the search ends when it passes it. Never going back.
  double hecho = 0;
  while (!cola.empty()) {
    const CSiguiente s = cola.top();
    if (hay && s.cota > medidaMejor * (1 + 1e-9)) break;
    cola.pop();
    if (progreso && vistos % 16 == 0) {
      hecho = std::max(hecho, static_cast<double>(vistos) / rejilla);
      if (hay && medidaMejor > 0) hecho = std::max(hecho, s.cota / medidaMejor);
      if (!progreso(std::min(hecho, 0.99))) {
        resultado.cancelada = true;
        resultado.motivo = "Búsqueda cancelada";
        return resultado;
      }
    }
    const float h = EnRejilla(o.paso, s.kh);
    float a = 0, b = 0;
    Planta(o, s.k, a, b);
    // A candidate its judge surely refuses is passed over unjudged.
    const bool descartada = evaluador.Descarta(a, b, h, o.admiteFlexibles);
    const CEvaluacionCandidato e =
        descartada ? CEvaluacionCandidato{} : evaluador.EvaluaSiCumple(a, b, h);
    ++vistos;
    if (!descartada) ++evaluados;
    if (!Acepta(e, o)) {
      if (s.k < kMax) pon(s.kh, s.k + 1);
      continue;
    }
    if (!hay || Mejor(o, a, b, h, e, mejor)) {
      mejor.a = a;
      mejor.b = b;
      mejor.h = h;
      mejor.evaluacion = e;
      mejor.volumen = static_cast<double>(a) * b * h;
      mejor.coste = Coste(o, a, b, h, e);
      medidaMejor = Medida(o, a, b, h, e);
      hay = true;
    }
  }
  if (progreso) progreso(1.0);
  if (!hay) {
    float a = 0, b = 0;
    Planta(o, kMax, a, b);
    const CEvaluacionCandidato e = evaluador.Evalua(a, b, EnRejilla(o.paso, hMax));
    resultado.fallaMayor = FallaDe(e, o);
    resultado.motivo =
        "No hay ninguna zapata que cumpla dentro de los límites de la búsqueda; "
        "la mayor probada (" +
        TextoGeneral(a) + " x " + TextoGeneral(b) + " x " + TextoGeneral(EnRejilla(o.paso, hMax)) +
        " m) ";
    resultado.motivo += !resultado.fallaMayor ? std::string("no se puede calcular")
                                              : std::string("no cumple la comprobación ") +
                                                    NombreComprobacion(*resultado.fallaMayor);
    return resultado;
  }

  // The proposal's neighbours one step smaller, each shown failing a check.
  auto vecino = [&](const char* dir, float a, float b, float h) {
    CVecinoMenor& v = mejor.vecinos[mejor.numVecinos++];
    v.direccion = dir;
    v.a = a;
    v.b = b;
    v.h = h;
    const CEvaluacionCandidato e = evaluador.Evalua(a, b, h);
    v.cumple = Acepta(e, o);
    v.falla = FallaDe(e, o);
    v.coste = Coste(o, a, b, h, e);
  };
  const std::int64_t kMejor = [&] {
    for (std::int64_t k = kMin; k <= kMax; ++k) {
      float a = 0, b = 0;
      Planta(o, k, a, b);
      if (a == mejor.a && b == mejor.b) return k;
    }
    return kMin;
  }();
  // The plan has one free index in every shape: a (square, fixed width) or b (a/b fixed).
  if (kMejor > kMin) {
    float a = 0, b = 0;
    Planta(o, kMejor - 1, a, b);
    vecino(o.forma == FormaDimension::Proporcion ? "b" : "a", a, b, mejor.h);
  }
  const std::int64_t khMejor = std::llround(mejor.h / o.paso);
  if (khMejor > hMin) vecino("h", mejor.a, mejor.b, EnRejilla(o.paso, khMejor - 1));
  mejor.candidatos = evaluados + mejor.numVecinos;
  resultado.propuesta = mejor;
  return resultado;
}

}  // namespace talvero
