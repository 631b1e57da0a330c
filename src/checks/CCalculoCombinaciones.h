// SPDX-License-Identifier: GPL-3.0-or-later
// The design checks of a footing run on the combinations each rule needs, the governing one
// named per check.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checks/CComprobacion.h"
#include "checks/CEntradaComprobaciones.h"
#include "checks/CParametrosDiseno.h"
#include "checks/CParametrosTerreno.h"
#include "checks/Combinaciones.h"
#include "checks/ResistenciaTerreno.h"
#include "footing/CDatosZapata.h"
#include "footing/CProbZap.h"
#include "sheets/Matriz.h"

namespace talvero {

class IHojaDat;

// The one place that turns a combination into what the footing problem takes: row `fila` of a
// hypothesis matrix (kN, kN·m, the problem's axes: N and M and MT negative as entered positive).
void FilaHipotesis(const CEsfuerzos& esfuerzos, CMatriz& matHipNMV, int fila);

// The sets whose combinations judge the structural checks (the bars, bending, shear, punching,
// the pedestal): the ULS persistent and seismic ones. The others judge only the soil and
// overturning.
bool JuzgaEstructura(FamiliaCombinacion familia);

// Which combinations a check is judged on: bearing, compressed area and sliding on the
// characteristic ones; overturning on EQU (EN 1990) or the characteristic ones (CTE) and the
// seismic ones; every other check (structural, or one this list does not know) on the ULS ones.
bool SirveParaComprobacion(IdComprobacion id, FamiliaCombinacion familia, NormaCargas norma);

// The row `candidata` of one check governs over `actual`: a failure over a pass over "no aplica",
// then the higher utilisation.
bool GobiernaSobre(const CComprobacion& candidata, const CComprobacion& actual);

class CCalculoCombinaciones {
 public:
  CCalculoCombinaciones();
  ~CCalculoCombinaciones();
  CCalculoCombinaciones(const CCalculoCombinaciones&) = delete;
  CCalculoCombinaciones& operator=(const CCalculoCombinaciones&) = delete;

  // Sets up the footing of `hoja` (as the cycle's problem does) under every combination a check
  // needs, three to a problem with the factor of their weights. False, after the problem's
  // messages, when the footing or some combination cannot be set up.
  bool Prepara(IHojaDat& hoja, const std::string& redoInfe, const std::string& redoSupe,
               const std::string& redoInfeZ, const CAccionesTipo& acciones,
               const CParametrosDiseno& parametros);
  // The same from the footing's data (its load cases are ignored), as sizing builds candidates.
  bool Prepara(const CDatosZapata& datos, const CAccionesTipo& acciones,
               const CParametrosDiseno& parametros);

  // Every check once with its governing combination (CComprobacion::combinacion; "" where the
  // loads do not change it), the verdict last.
  std::vector<CComprobacion> Comprobaciones() const;
  // The bottom bar line along x of every combination's inputs (none: numBarras 0).
  void LetBarrasInferiores(int numBarras, double diametro);
  // Keeps the footing and the combinations and replaces the three bar lines, so that the
  // checks are those of Prepara with these lines, without setting anything up again: each
  // batch's problem changes only its bars (CProbZap::CambiaArmado) and its inputs are read
  // again. False where Prepara with them would fail: the ties across z, which rest on the bars
  // along x, are not finite.
  bool CambiaArmado(const std::string& redoInfe, const std::string& redoSupe,
                    const std::string& redoInfeZ);
  // As CambiaArmado with the lines along x and on top as they are: only the line across z
  // changes, which changes nothing but what the inputs read of it.
  void CambiaArmadoZ(const std::string& redoInfeZ);
  // The bottom area along x the checks ask for (cm2): the largest over the ULS combinations.
  double AreaInferiorRequerida() const;
  bool GetRigida() const { return !casos_.empty() && casos_.front().e.rigida; }
  // The inputs of the first combination (the footing's geometry and bars are those of all).
  const CEntradaComprobaciones& GetEntrada() const { return casos_.front().e; }
  // The footing's catalogue, width, height and cover (CProbZap::GetDatosZapata).
  bool GetDatosZapata(std::shared_ptr<const Cdiametro>& diametros, float& ancho, float& alto,
                      float& recub) const {
    return prob_.GetDatosZapata(diametros, ancho, alto, recub);
  }
  bool GetBarrasAparte() const;

  const std::vector<CCombinacion>& Combinaciones() const { return combinaciones_; }
  // The soil judged by its parameters on the combinations its design approach takes (empty
  // under the allowable-pressure model). Sets the problem up again with each load case alone to
  // find its loads at the base; a failure gives a failed "hundimiento" row, never none.
  CCalculoTerreno Terreno(const CParametrosTerreno& pt, const CParametrosDiseno& parametros);
  // Weights of footing, pedestal and backfill, kN.
  double GetPesos() const { return pesos_; }

  // The three combinations the hypotheses show: the largest pressure, the least overturning
  // factor (both from `lista`, what Comprobaciones gave) and the largest factored vertical load;
  // their rows of a hypothesis matrix (the first two with their weights' factor folded into N,
  // a centred load, so that the unfactored case carries it) and the weights' factor of the third.
  struct CGobernantes {
    std::array<std::string, 3> ids;
    CMatriz matHipNMV{1, 3, 1, CProbZap::kColVT};
    float coefPP = 1.35f;
  };
  CGobernantes Gobernantes(const std::vector<CComprobacion>& lista) const;

 private:
  // `inicia` sets up prob_ with three unloaded hypotheses; the batches then keep its footing.
  bool PreparaLotes(const std::function<bool(CProbZap&)>& inicia, const std::string& redoInfe,
                    const std::string& redoSupe, const std::string& redoInfeZ,
                    const CAccionesTipo& acciones, const CParametrosDiseno& parametros);
  bool PreparaConMensajes(const std::function<bool()>& prepara);
  // The combined loads with, for a set judged unfactored, the weights' factor folded into N.
  CEsfuerzos ConPesosEnN(const CCombinacion& c) const;

  struct CCaso {
    std::size_t combinacion;  // index in combinaciones_
    CEntradaComprobaciones e;
    // Its checks, formed when first asked for since its inputs last changed.
    mutable std::optional<std::vector<CComprobacion>> lista;
  };
  // The checks of one combination's inputs, formed once until they change.
  const std::vector<CComprobacion>& ListaCaso(const CCaso& caso) const;
  // Other bars change the inputs of every case; those that judge no structural check keep
  // their lists (the soil and overturning checks read nothing of the bars).
  void OlvidaListasDeBarras();
  // One problem of up to three combinations whose weights take one factor, kept with its
  // soil-contact element so that other bars change only its inputs.
  struct CLote;
  // The inputs of a batch's problem as its cases read them, and set into them.
  CEntradaComprobaciones EntradaLote(const CLote& lote) const;
  // The cases' lists are formed again, all or (`soloBarras`, the bars alone changed) those of
  // OlvidaListasDeBarras.
  void AsignaCasos(const CLote& lote, const CEntradaComprobaciones& e, bool soloBarras);
  std::vector<std::unique_ptr<CLote>> lotes_;
  // Some combination bends about x; every combination is judged in both directions when some
  // needs them (loads about x or a line across z).
  bool cargasT_ = false, dosDirecciones_ = false;
  std::vector<CCombinacion> combinaciones_;
  std::vector<CCaso> casos_;
  CProbZap prob_;
  CParametrosDiseno parametros_;
  NormaCargas norma_ = NormaCargas::EN1990;
  CCoeficientesCarga coeficientes_;
  CAccionesTipo acciones_;
  std::string redoInfe_, redoSupe_, redoInfeZ_;
  double pesos_ = 0, pesoHormigon_ = 0, pesoTierra_ = 0;
};

}  // namespace talvero
