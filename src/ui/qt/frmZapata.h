// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: footing inputs, results, three views, the report and every command.
#pragma once

#include <QMainWindow>
#include <QSize>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/IServiciosZapata.h"
#include "ui/qt/CConectorVisor.h"
#include "ui/qt/CFormularioDiferido.h"
#include "ui/qt/CFormularioQt.h"

class QAction;
class QBoxLayout;
class QCloseEvent;
class QActionGroup;
class QComboBox;
class QLabel;
class QScrollArea;
class QShowEvent;
class QSplitter;

namespace talvero {

class CAvisosDiseno;
class frmCargas;
class CDiagramaPresiones;
class CPanelVistas;
class frmComprobaciones;
class CLogicaZapata;
class CMenuProyecto;

// Owns the window logic and the loads dialog; provides the logic with pictures and dialogs.
class frmZapata : public QMainWindow, public IServiciosZapata {
  Q_OBJECT

 public:
  // Drawn as built, or (a window shown right after it is built) its views first drawn when it is
  // shown, once, at their size then: not also at the size they have before the layout runs.
  enum class DibujoVistas { AlConstruirse, AlMostrarse };

  // Builds the window at its stored position and runs the start cycle.
  explicit frmZapata(QWidget* padre = nullptr, DibujoVistas dibujo = DibujoVistas::AlConstruirse);
  ~frmZapata() override;

  CFormularioQt& Formulario() { return formulario_; }
  CLogicaZapata& Logica() { return *logica_; }
  // A menu entry by its name ("mnuImprimir"), or the added "mnuVerInforme" and "mnuContacto".
  QAction& Menu(const std::string& nombre) const;

  // Asked for the PDF file when there is no printer; an empty answer cancels.
  std::function<QString(const QString& propuesta)> pideRutaPdf;

  // Ends the program once "Salir" closed the window (the application's exit by default).
  std::function<void()> terminaPrograma;

  // The answer to "save the changes?" before they would be lost (a message box by default).
  enum class RespuestaCambios { Guardar, Descartar, Cancelar };
  std::function<RespuestaCambios()> preguntaCambios;
  // True when the inputs differ from the project last saved or opened (the default footing at
  // start); modificadoCambiado tells each change of it.
  bool Modificado() const { return modificado_; }
  // Before unsaved changes would be lost: asks, saves when told to. True when the caller may go
  // on (nothing to lose, discarded, or saved); false when cancelled or the save failed.
  bool PuedeDescartarCambios();

  // IServiciosZapata
  std::unique_ptr<ICuadro> CuadroVista(int numVista) override;
  std::string EligeArmado(std::shared_ptr<const Cdiametro> diametros, float area, float ancho,
                          float alto, float recub, int planoArmado) override;
  std::unique_ptr<IFormulario> CreaResul(bool dosDirecciones, bool flexible) override;
  bool MuestraDiam(IHojaDat& hojai, bool haydatos) override;
  void MuestraRecuerda() override;
  void Imprime(const std::string& texto) override;
  void Sale() override;
  void ResultadosVigentes(bool vigentes) override;
  void Estado(const std::string& texto) override;
  // Whether the result fields show the current inputs (they are greyed otherwise).
  bool GetResultadosVigentes() const { return vigentes_; }

 signals:
  void modificadoCambiado(bool modificado);

 public:
  // The report, read-only, in a monospace font.
  void VerInforme();
  // "Cargas" → "Planta de contacto": the contact zone of each hypothesis.
  void VerContacto();
  // The CAD session of the "AutoCad" entry: the program's own 3D viewer.
  CConectorVisor& ConectorCad() { return visor_; }
  // Project files, PDF export and the design warnings (children of the window).
  CMenuProyecto& Proyecto() { return *proyecto_; }
  CAvisosDiseno& Avisos() { return *avisos_; }
  frmComprobaciones& Comprobaciones() { return *comprobaciones_; }
  // The layout: the inputs at the left and the results at the right (each scrolls when the
  // window is short), the views between them, and under all three the splitter's second part for
  // the checks; the verdict's banner goes in CapaVeredicto, above them.
  QScrollArea& ZonaEntradas() const { return *entradas_; }
  QScrollArea& ZonaResultados() const { return *resultados_; }
  QSplitter& Divisor() const { return *divisor_; }
  QBoxLayout& CapaVeredicto() const { return *capaVeredicto_; }
  CPanelVistas& Vistas() const { return *vistas_; }
  CDiagramaPresiones& Presiones() const { return *presiones_; }
  // The choice of the loads' units for the whole window (kN or t), in the "Cargas" group.
  QComboBox& ComboUnidades() const { return *unidades_; }

  // Unsaved changes, shown as "*" in the title: typing sets it at once; each recorded step of
  // the history sets or clears it; opening, saving and "Nuevo" clear it.
  void SetModificado(bool modificado);
  bool GetModificado() const { return modificado_; }
  // The scale of the "Ver" menu (per cent, 100 to 200), stored in the settings.
  void LetPorcentajeEscala(int porcentaje);

 protected:
  void closeEvent(QCloseEvent* evento) override;
  // Showing lays the window out more than once: the views are drawn once, at their final size.
  void setVisible(bool visible) override;
  void showEvent(QShowEvent* evento) override;

 private:
  void CreaMenuVer();
  void CreaAtajos();
  void ActualizaTitulo();
  // The project was opened, saved or started anew: the current report is the clean one.
  void ProyectoLimpio();
  // The frames and loose controls of the design placed in layouts.
  void Dispone();
  // Every face at the chosen scale, and the window at its natural size (within the screen).
  void AjustaTamanyo();
  // What the window shows of the last cycle beyond its fields: the fields about both axes when
  // the footing has two directions, the overturning as the checks judge it, the pressure
  // diagram of the governing hypothesis.
  void MuestraComprobado();
  // The loads of the three hypotheses as the loads dialog holds them, in the inputs' column, and
  // the units' choice as the logic has it.
  void ResumeCargas();
  // The splitters' parts for the window's size: the columns at their width, the rest to the views.
  void Reparte();
  void CreaMenus();
  void ConectaBotones();
  void ConectaEntradas();
  void ActualizaHistorial();
  void PintaResultados();
  // "AutoCad": the current footing into the viewer, in place of what it showed.
  void EnviaAlVisor();
  // After each set-up cycle: an open viewer follows the window's footing.
  void TrasCiclo();
  // The views asked for while their drawing was put off (see aplazaVistas_), drawn now.
  void DibujaAplazadas();

  // The loads dialog, built the first time the logic or the window reaches it.
  frmCargas& Cargas();

  CFormularioQt formulario_;
  std::unique_ptr<frmCargas> cargas_;
  CFormularioDiferido formularioCargas_;
  std::unique_ptr<CLogicaZapata> logica_;
  std::map<std::string, QAction*> menus_;
  CConectorVisor visor_{this};
  CMenuProyecto* proyecto_ = nullptr;
  CAvisosDiseno* avisos_ = nullptr;
  bool modificado_ = false;
  bool vigentes_ = false;
  frmComprobaciones* comprobaciones_ = nullptr;
  QActionGroup* escalas_ = nullptr;
  double escalaBase_ = 1.0;  // the factor of the chosen scale
  QScrollArea* entradas_ = nullptr;
  QScrollArea* resultados_ = nullptr;
  QSplitter* divisor_ = nullptr;
  QSplitter* columnas_ = nullptr;
  QBoxLayout* capaVeredicto_ = nullptr;
  CPanelVistas* vistas_ = nullptr;
  CDiagramaPresiones* presiones_ = nullptr;
  QLabel* resumenCargas_ = nullptr;
  QComboBox* unidades_ = nullptr;
  bool listo_ = false;
  // While the window is built or shown, a drawing of the views is only noted (vistasPendientes_)
  // and made once at the end: each layout pass would otherwise draw them at a passing size.
  int aplazaVistas_ = 0;
  bool vistasPendientes_ = false;
  bool aplazaHastaMostrarse_ = false;  // built with DibujoVistas::AlMostrarse and not yet shown
  bool repartido_ = false;
  int anchoResultados_ = 0;  // the results' column without scrolling across
};

}  // namespace talvero
