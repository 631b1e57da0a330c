// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic sizing: the smallest footing on a grid whose verdict complies.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "checks/NombresComprobaciones.h"

namespace talvero {

// How the plan may vary: a = b, a fixed ratio a/b, or a fixed width b.
enum class FormaDimension { Cuadrada, Proporcion, Ancho };

// What the search minimises: the cost of concrete, steel and excavation, or the concrete volume.
enum class CriterioDimension { Coste, Volumen };

// What one candidate footing gives: its verdict with the bars chosen for it.
struct CEvaluacionCandidato {
  bool valida = false;  // the calculation could be set up
  bool cumple = false;  // verdict `cumple`, bars included
  bool rigida = true;
  std::optional<IdComprobacion> gobierna;  // the check with the highest utilisation
  double utilizacion = 0;                  // that utilisation (1 = at its limit)
  std::optional<IdComprobacion> falla;     // the first check that does not comply, if it fails
  std::string redoInfe;                    // the bottom bar line chosen for it ("" without one)
  std::string redoInfeZ;                   // the bottom bar line across z, chosen or the one given
  double pesoAcero = 0;                    // kg of both bar lines
  double volumenExcavacion = 0;            // m3 dug out: the plan down to the base's underside
};

// Evaluates one candidate (plan a along x, b along z, depth h, metres).
class IEvaluadorCandidato {
 public:
  virtual ~IEvaluadorCandidato() = default;
  virtual CEvaluacionCandidato Evalua(float a, float b, float h) = 0;
  // As Evalua where only a candidate that complies is read further: one that does not may come
  // back with `cumple` false and the rest of what fails partial (the search reads that of the
  // neighbours and of the largest footing from Evalua). A judge that can tell a failure sooner
  // than it can find the bars that fail least says so here.
  virtual CEvaluacionCandidato EvaluaSiCumple(float a, float b, float h) { return Evalua(a, b, h); }

  // What a judge knows of a candidate before judging it, from necessary conditions of its rules.
  // True when the search would surely refuse it (admiteFlexibles as the search's option).
  virtual bool Descarta(float /*a*/, float /*b*/, float /*h*/, bool /*admiteFlexibles*/) {
    return false;
  }
  // True when it would refuse every candidate of depth h, whatever its plan: the search then
  // leaves that depth out.
  virtual bool DescartaCanto(float /*h*/) { return false; }
  // Lower bounds, for any candidate of plan a x b and depth h that complies, of the steel of its
  // bars (kg) and of its excavation (m3); each grows with a, b and h.
  virtual double AceroMinimo(float /*a*/, float /*b*/, float /*h*/) { return 0; }
  virtual double ExcavacionMinima(float a, float b, float h) {
    return static_cast<double>(a) * b * h;
  }
};

struct COpcionesDimension {
  FormaDimension forma = FormaDimension::Cuadrada;
  double proporcion = 1;   // a/b with FormaDimension::Proporcion
  double ancho = 1;        // b with FormaDimension::Ancho
  double paso = 0.05;      // grid step, m
  double ladoMax = 10;     // largest a and b, m
  double cantoMax = 2.5;   // largest h, m
  double cantoMin = 0.25;  // smallest h: least edge depth of a reinforced footing
  double ladoMinA = 0;     // the plan may not be smaller than the pedestal
  double ladoMinB = 0;
  bool admiteFlexibles = true;  // a flexible footing is designed by bending
  CriterioDimension criterio = CriterioDimension::Coste;
  // Unit prices of the cost: concrete placed (per m3), steel placed (per kg), excavation (per m3).
  double precioHormigon = 110, precioAcero = 1.2, precioExcavacion = 15;
};

// A neighbour one grid step smaller and why it does not do.
struct CVecinoMenor {
  std::string direccion;  // "a", "b" or "h"
  float a = 0, b = 0, h = 0;
  bool cumple = false;
  std::optional<IdComprobacion> falla;  // the check it fails (none when it cannot be set up)
  double coste = 0;                     // its cost with the bars chosen for it
};

struct CPropuesta {
  float a = 0, b = 0, h = 0;
  CEvaluacionCandidato evaluacion;
  double volumen = 0;  // m3 of the base
  double coste = 0;    // concrete, steel and excavation at the options' prices
  std::int64_t candidatos = 0;
  CVecinoMenor vecinos[3];
  int numVecinos = 0;
};

// Search result: the proposal, or why there is none.
struct CResultadoDimension {
  std::optional<CPropuesta> propuesta;
  bool cancelada = false;
  std::string motivo;                        // Spanish sentence when there is no proposal
  std::optional<IdComprobacion> fallaMayor;  // the check failed by the largest candidate tried
};

// Searches the grid for the least cost, or with CriterioDimension::Volumen the least concrete
// volume (ties: smaller volume, plan area, then smaller h).
class CDimensionador {
 public:
  // progreso(share 0..1) returns false to cancel the search.
  using Progreso = std::function<bool(double)>;

  static CResultadoDimension Busca(IEvaluadorCandidato& evaluador,
                                   const COpcionesDimension& opciones,
                                   const Progreso& progreso = {});

  // The plan of grid index k (a, b), or false when it leaves the limits.
  static bool Planta(const COpcionesDimension& opciones, std::int64_t k, float& a, float& b);
  // Concrete a·b·h, the steel and the excavation of a candidate at the options' prices.
  static double Coste(const COpcionesDimension& opciones, float a, float b, float h,
                      const CEvaluacionCandidato& evaluacion);
  // "dimensionada por el programa" with the shape and the grid, for the report and the PDF.
  static std::string Nota(const COpcionesDimension& opciones);
  // Metres of grid index k, on the decimal grid (no accumulated error).
  static float EnRejilla(double paso, std::int64_t k);
};

}  // namespace talvero
