// SPDX-License-Identifier: GPL-3.0-or-later
// What a building's design shows: the schedule of footings, the types table and the plan.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "checks/CObra.h"
#include "checks/CParametrosDiseno.h"
#include "checks/Combinaciones.h"
#include "drawing/CPlantaDxf.h"

namespace talvero {

class CFormMemoria;
class CLogicaZapata;
class CServiciosMemoria;

// One column recalculated alone as the main window would: its windows in memory take the shared
// data, its pedestal and loads and the footing with its bars, and the cycle runs (keeping the
// bars), so the report, checks and drawings are those of a plain run.
class CCalculoMiembro {
 public:
  CCalculoMiembro(const CDatosDimension& comun, const CPilarObra& pilar, const CZapataObra& zapata);
  ~CCalculoMiembro();
  CCalculoMiembro(const CCalculoMiembro&) = delete;
  CCalculoMiembro& operator=(const CCalculoMiembro&) = delete;

  bool Definido() const { return definido_; }
  CLogicaZapata& Logica() { return *logica_; }
  const CFormMemoria& Formulario() const { return *frmZapata_; }

 private:
  std::unique_ptr<CFormMemoria> frmZapata_, frmCargas_;
  std::unique_ptr<CServiciosMemoria> servicios_;
  std::unique_ptr<CLogicaZapata> logica_;
  bool definido_ = false;
};

// How the building's load cases by type are combined, as given on the command line; what is not
// given stays the template's (or the code's default).
struct CCodigoCargas {
  std::optional<NormaCargas> norma;
  std::optional<char> categoriaUso;
  std::optional<AltitudNieve> nieve;
  std::vector<std::pair<std::size_t, double>> coeficientes;  // definition index, value
};

class CCuadroObra {
 public:
  // The schedule's header, one line per column under it.
  static constexpr const char* kCabecera =
      "pilar,tipo,a,b,h,redoInfe,redoInfeZ,gobierna,aprovechamiento,aviso";
  // The types table's header; its rows give each type's totals (número footings of it).
  static constexpr const char* kCabeceraTipos =
      "tipo,número,a × b × h (m),redoInfe,redoInfeZ,hormigón (m3),acero (kg),coste (EUR)";

  // The schedule, a blank line and the types table with its totals row ("total") and the cost
  // of every footing designed alone ("sin agrupar"), as comma-separated lines.
  static std::string Texto(const std::vector<CPilarObra>& pilares, const CResultadoObra& r);
  // The schedule lines alone (no header) and the types table alone (no header), for other views.
  static std::vector<std::vector<std::string>> FilasPilares(const std::vector<CPilarObra>& pilares,
                                                            const CResultadoObra& r);
  static std::vector<std::vector<std::string>> FilasTipos(const CResultadoObra& r);

  // The building plan: every footing and pedestal at its position (x to the right, z up), the
  // type label inside the footing and the column name on the pedestal, on the layers ZAPATAS,
  // PILASTRAS, TIPOS, PILARES and, for footings too close to another, AVISOS.
  static CPlantaDxf Planta(const std::vector<CPilarObra>& pilares, const CResultadoObra& r);

  // The shared data of a building as talvero-calc takes it: the main window's default texts, or a
  // project's (`datos`), then the typed fields, design parameters, soil parameters (tag, text)
  // and the code of the load cases by type. False after one message; `codigo` is then the exit
  // status (4 the project, 2 a parameter or a category of use the code lacks).
  static bool DatosComunes(
      const std::optional<std::string>& datos,
      const std::vector<std::pair<std::string, std::string>>& campos,
      const std::vector<std::pair<const CParametrosDiseno::CDefinicion*, std::string>>& parametros,
      const std::vector<std::pair<std::string, std::string>>& terreno,
      const CCodigoCargas& codigoCargas, CDatosDimension& comun, int& codigo);
  // The shared data of a project text in memory (a saved report); false after one message.
  static bool DatosDeProyecto(const std::string& xml, const std::string& nombre,
                              CDatosDimension& comun);

  // "2 × 2 × 0.6"
  static std::string Medidas(const CZapataObra& z);
  // Fixed decimals for quantities (cost 2, concrete 3, steel 1).
  static std::string Decimales(double valor, int decimales);
};

}  // namespace talvero
