// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's logic without a toolkit: the calculation cycle and every command's action.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "checks/CComprobacion.h"
#include "checks/CEvaluadorZapata.h"
#include "checks/CParametrosDiseno.h"
#include "checks/CParametrosTerreno.h"
#include "checks/Combinaciones.h"
#include "checks/ResistenciaTerreno.h"

#include "sheets/Matriz.h"
#include "ui/CEntradaNumerica.h"
#include "ui/CHistorial.h"
#include "ui/CLogicaCargas.h"

namespace talvero {

class CElem2D;
class CProbZap;
class ICadConector;
class IFormulario;
class IHojaDat;
class IServiciosZapata;

// The status note of every cycle on a footing that is not rigid.
inline constexpr const char* kTextoNoRigida =
    "Zapata no rígida: se proyecta como flexible, por flexión, cortante y punzonamiento.";

// Owns the hypothesis matrix and the current footing problem; reaches the window (frmZapata) only
// through form sheets, except for the bar lines, the Edit areas and the report.
class CLogicaZapata {
 public:
  // Every argument outlives the logic. `frmCargas` is the loads dialog, reused for each opening.
  CLogicaZapata(IFormulario& frmZapata, IFormulario& frmCargas, IServiciosZapata& servicios);
  ~CLogicaZapata();
  CLogicaZapata(const CLogicaZapata&) = delete;
  CLogicaZapata& operator=(const CLogicaZapata&) = delete;

  // Window load: the cycle once, clearing the bar lines; the history starts from what it shows.
  void Inicia();
  // One calculation; `hoja` null reads the window through a new form sheet. True when the
  // problem was set up (views, report and result fields then hold the new results).
  bool CicloCalculo(IHojaDat* hoja, bool borraArma);
  void DibujaVistas();
  void EscribeResultados(IHojaDat* hojaExtra);
  // The cycle keeping the bar lines, then the results dialog (the typed texts as the sheets
  // read them).
  void MuestraResultantes();
  // "armado": MuestraResultantes once the typed fields are numbers.
  void Armado();
  // "+" (+1) and "-" (-1): h, a and b by 10 per cent, then the cycle keeping the bar lines that
  // still fit.
  void CambiaTamanyo(float signo);

  // The typed fields checked strictly (refused ones get their message and are marked); accepted
  // decimal commas are rewritten as points. False when any was refused.
  bool ValidaEntradas();
  CEntradaNumerica& Entrada() { return entrada_; }

  // What the user set, and its restoration (fields, loads and bar lines, then the cycle).
  CEstadoEntradas Estado() const;
  void Restaura(const CEstadoEntradas& estado);
  // Records the current inputs as one step of the history (nothing when they did not change).
  void RegistraEntradas();
  void Deshacer();  // "Deshacer"
  void Rehacer();   // "Rehacer"
  const CHistorial& Historial() const { return historial_; }
  // The inputs now shown are those of the project file (just saved or opened).
  void MarcaGuardado();
  // Runs after every change of the history or of the saved state.
  std::function<void()> alCambiarHistorial;

  // What a sizing search keeps fixed: the window's pedestal, soil, cover and top bar texts, the
  // loads and the parameters.
  CDatosDimension DatosDimension() const;
  // "Aplicar" of "Dimensionar": the proposal's a, b, h and bottom bar lines (along x and across
  // z) into the fields, the cycle, one step of the history; while those fields keep its values
  // the report and the PDF carry `nota` ("dimensionada por el programa ...").
  void AplicaDimension(float a, float b, float h, const std::string& redoInfe,
                       const std::string& redoInfeZ, const std::string& nota);
  // The note of an applied proposal still shown by the fields, or "".
  std::string NotaDimension() const;

  void Calcula();         // "Calcula": the cycle keeping the bar lines that still fit
  void Edit(int indice);  // Command3(indice): 0 bottom face, 1 top face, 2 across z
  void Puntuales();       // "Puntuales"
  bool AutoCad(ICadConector& conector);  // "AutoCad"; true when the CAD session started
  void Imprimir();                       // "Imprimir"
  void Diametros();                      // "Diametros"
  void Hormigon();                       // "Hormigón"
  void Enlace();                         // "Enlace"
  void Salir();                          // "Salir"

  const CProbZap& GetProbZap() const { return *probZap_; }
  CMatriz& GetMatHipNMV() { return matHipNMV_; }
  CLogicaCargas& GetCargas() { return cargas_; }
  int GetIndiEdit() const { return indiEdit_; }
  // The report of the last successful cycle, as written (CR LF lines); Text1(6) only shows it.
  const std::string& GetInforme() const { return informe_; }
  // Called after every cycle whose problem was set up (the window refreshes what follows it).
  void LetTrasCiclo(std::function<void()> accion) { trasCiclo_ = std::move(accion); }
  // The design checks of the last cycle that set up a footing, the verdict last (empty before).
  const std::vector<CComprobacion>& GetComprobaciones() const { return comprobaciones_; }
  // The bottom area across z the last cycle's checks ask for when its z line is missing or short
  // (cm2), or none when the line covers it.
  std::optional<double> GetFaltaArmaduraZ() const;
  const CParametrosDiseno& GetParametros() const { return parametros_; }
  // New design parameters; the next cycle judges with them.
  void LetParametros(const CParametrosDiseno& parametros) { parametros_ = parametros; }
  const CParametrosTerreno& GetParametrosTerreno() const { return terreno_; }
  // New soil parameters; the next cycle judges with them.
  void LetParametrosTerreno(const CParametrosTerreno& terreno) { terreno_ = terreno; }
  // The soil checks' figures of the last cycle (empty with the allowable-pressure model).
  const CCalculoTerreno& GetCalculoTerreno() const { return calculoTerreno_; }
  // The load cases by type, their code and factors. With some load case the next cycles judge
  // the footing on the code's combinations and the hypotheses show the three that govern;
  // without, on the hypotheses as typed ("hipótesis directas").
  void LetAcciones(const CAccionesTipo& acciones) { acciones_ = acciones; }
  const CAccionesTipo& GetAcciones() const { return acciones_; }
  // The combinations of the last cycle that set up a footing (empty with direct hypotheses) and
  // the ids of the three the hypotheses show.
  const std::vector<CCombinacion>& GetCombinaciones() const { return combinaciones_; }
  // The units the window shows and takes loads in (t and t·m, as the project files and
  // talvero-calc, unless told otherwise); the hypotheses' matrix and the load cases by type do
  // not change with them. A report in kN names them (object "Unidades"); one in t does not.
  void LetUnidades(UnidadesCargas unidades);
  UnidadesCargas GetUnidades() const { return cargas_.GetUnidades(); }
  // The user's choice of units: one step of the history, then the cycle.
  void CambiaUnidades(UnidadesCargas unidades);
  const std::array<std::string, 3>& GetGobernantes() const { return gobernantes_; }

 private:
  // The report, the result fields and hojaExtra from the problem's soil-contact element.
  void EscribeResultados(const CElem2D& elem2d, IHojaDat* hojaExtra);
  std::string Texto(const char* nombre, int indice) const;
  void LetTexto(const char* nombre, int indice, const std::string& texto);
  // The cycle keeping the bar lines; those that no longer fit the new footing are dropped (and
  // the status line says so) and the cycle runs again.
  bool CicloConservandoArmado(IHojaDat* hoja);
  void AvisaHistorial();

  IFormulario& frm_;
  IServiciosZapata& servicios_;
  CLogicaCargas cargas_;
  std::unique_ptr<CProbZap> probZap_;
  CMatriz matHipNMV_;
  int indiEdit_ = 0;
  CEntradaNumerica entrada_;
  CHistorial historial_;
  CParametrosDiseno parametros_;
  CParametrosTerreno terreno_;
  CCalculoTerreno calculoTerreno_;
  CAccionesTipo acciones_;
  std::vector<CCombinacion> combinaciones_;
  std::array<std::string, 3> gobernantes_;
  std::vector<CComprobacion> comprobaciones_;
  std::string informe_;
  // An applied proposal: its note and the a, b, h, redoInfe texts it wrote.
  std::string notaDimension_;
  std::vector<std::string> camposDimension_;
  std::function<void()> trasCiclo_;
};

}  // namespace talvero
