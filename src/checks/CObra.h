// SPDX-License-Identifier: GPL-3.0-or-later
// A building's footings: every column's footing sized, then grouped into types built alike.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checks/CComprobacion.h"
#include "checks/CDimensionador.h"
#include "checks/CEvaluadorZapata.h"
#include "checks/Combinaciones.h"
#include "sheets/Matriz.h"

namespace talvero {

// One column of the building: its name, the plan position of its pedestal's centre (m), the
// pedestal's typed texts (a_1 along x, b_1 along z, h_4 height; an empty h_4 keeps the shared
// one) and its loads: either its own hypothesis matrix (as the cycle takes it: kN, kN·m) or its
// characteristic load cases by type (kN, kN·m), combined with the building's code and factors.
struct CPilarObra {
  std::string nombre;
  double x = 0, z = 0;
  std::string a_1, b_1, h_4;
  CMatriz matHipNMV{1, 3, 1, CProbZap::kColVT};
  std::array<CEsfuerzos, kNumTiposAccion> casos{};

  // Some load case by type is not zero: the column is then judged on the combinations.
  bool HayCasos() const;
};

// One footing as it is built: plan a (x) by b (z), depth h (m) and its two bottom bar lines.
struct CZapataObra {
  float a = 0, b = 0, h = 0;
  std::string redoInfe, redoInfeZ;
  bool operator==(const CZapataObra&) const = default;
};

// The unit prices the building's cost is reckoned with; the defaults are stated here only.
struct CPreciosObra {
  double hormigon = 100;   // concrete placed, EUR/m3
  double acero = 1.2;      // bottom bars placed, EUR/kg
  double excavacion = 15;  // excavation down to the footing's underside, EUR/m3
};

// What one footing takes: concrete of the base, steel of both bottom lines, excavation, cost.
struct CCantidadesZapata {
  double hormigon = 0;    // m3
  double acero = 0;       // kg
  double excavacion = 0;  // m3
  double coste = 0;       // EUR
};

struct COpcionesObra {
  int maxTipos = 0;              // at most this many types; 0: the fewest within `margenCoste`
  double margenCoste = 0.10;     // share over the cost of every footing designed alone
  unsigned hilos = 0;            // worker threads; 0: one per core
  COpcionesDimension dimension;  // the sizing search (square plan by default)
  CPreciosObra precios;
  // Told (from the calling thread) how many of `total` steps are done; false cancels.
  std::function<bool(std::size_t hechos, std::size_t total)> progreso;
};

struct CTipoObra {
  std::string nombre;  // "Z1", "Z2", ... from the cheapest
  CZapataObra zapata;
  std::vector<std::size_t> miembros;  // indices of its columns, in table order
  std::size_t gobierna = 0;           // the member of highest use ratio
  CCantidadesZapata una;              // one footing
};

struct CPilarResultado {
  std::size_t tipo = 0;  // index into CResultadoObra::tipos
  std::optional<IdComprobacion>
      gobierna;  // the governing check with its own loads in its type's footing
  double aprovechamiento = 0;
  std::vector<std::size_t> solapes;  // columns whose footing overlaps or is too close
  CZapataObra propia;                // the footing designed for it alone
  double costePropio = 0;
};

struct CResultadoObra {
  bool hecho = false;  // false: cancelled or a column without a complying footing
  bool cancelado = false;
  std::string motivo;  // Spanish sentence when not done, the column named
  std::vector<CTipoObra> tipos;
  std::vector<CPilarResultado> pilares;
  double costeTipos = 0;    // EUR, every column built as its type
  double costeAislado = 0;  // EUR, every column built as designed alone
};

class CObra {
 public:
  // The least clear distance between two footings' plans (m); closer ones are flagged.
  static constexpr double kHolguraMinima = 0.10;

  // Sizes every column with the shared data `comun` (its pedestal and loads replaced by the
  // column's), groups the footings into types and verifies every member with its own loads in
  // its type's footing. The same result for any number of threads.
  static CResultadoObra Disena(const CDatosDimension& comun, const std::vector<CPilarObra>& pilares,
                               const COpcionesObra& opciones);

  // The shared data with the column's pedestal and loads: its load cases by type replace the
  // shared ones (the code, category of use, snow's altitude and factors stay the building's).
  static CDatosDimension DatosPilar(const CDatosDimension& comun, const CPilarObra& pilar);
  // The checks, verdict last, of `zapata` under `pilar` (empty when it cannot be set up);
  // `rigida`, when given, tells whether the footing is rigid under that pedestal.
  static std::vector<CComprobacion> Comprueba(const CDatosDimension& comun, const CPilarObra& pilar,
                                              const CZapataObra& zapata, bool* rigida = nullptr);
  static CCantidadesZapata Cantidades(const CZapataObra& zapata, const CDatosDimension& comun,
                                      const CPreciosObra& precios);
  // For each column, the others whose footing (`plantas`, a along x and b along z, centred on the
  // column) overlaps its own or leaves less than kHolguraMinima between them, in table order.
  static std::vector<std::vector<std::size_t>> Solapes(const std::vector<CPilarObra>& pilares,
                                                       const std::vector<CZapataObra>& plantas);
  // "se solapan con P7, P8: zapata combinada", or "" without neighbours.
  static std::string Aviso(const std::vector<CPilarObra>& pilares,
                           const std::vector<std::size_t>& solapes);
};

}  // namespace talvero
