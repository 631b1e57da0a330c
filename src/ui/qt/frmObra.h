// SPDX-License-Identifier: GPL-3.0-or-later
// "Obra": a building's column table, its design in the background and the three files.
#pragma once

#include <QDialog>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "checks/CObra.h"
#include "ui/CProyectoObra.h"
#include "ui/UnidadesCargas.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTimer;

namespace talvero {

class frmZapata;

// The table of columns (import and export CSV, rows added, removed and edited), "Calcular" with a
// progress bar and "Cancelar", the schedule (each column's type) and the types, the schedule,
// PDF and DXF exports, and the building opened and saved as its own kind of project. The shared
// data are those of the footing in the main window when the dialog opens, or the ones a
// building project brings.
class frmObra : public QDialog {
  Q_OBJECT

 public:
  // The table shows and takes every load in `unidades` (those of the main window); without, in
  // its CSV's units, as talvero-calc's: the hypotheses in t and the loads by type in kN.
  frmObra(const CDatosDimension& comun, std::string plantilla, QWidget* padre,
          std::optional<UnidadesCargas> unidades = std::nullopt);
  ~frmObra() override;

  // "Obra" → "Zapatas de la obra..." in the main window's menu bar.
  static void AnyadeMenu(frmZapata& ventana);

  bool ImportaCsv(const QString& fichero);
  bool ExportaCsv(const QString& fichero);
  bool AbreObra(const QString& fichero);
  bool GuardaObra(const QString& fichero);
  // Starts the design in the background; false (after a message) when the table is refused.
  bool Calcula();
  void Cancela();
  // Waits for a running design to end (for tests and closing).
  void Espera();
  bool ExportaCuadro(const QString& fichero);
  bool ExportaPdf(const QString& fichero);
  bool ExportaDxf(const QString& fichero);

  QTableWidget& TablaPilares() { return *pilares_; }
  QTableWidget& TablaCuadro() { return *cuadro_; }
  QTableWidget& TablaTipos() { return *tipos_; }
  const CResultadoObra* Resultado() const { return hecho_ ? &resultado_ : nullptr; }
  // The shared data the design uses now.
  const CDatosDimension& Comunes() const { return comun_; }

 private:
  // The table's columns, or none after the message naming the row and column refused.
  std::optional<std::vector<CPilarObra>> Pilares() const;
  void Muestra(const std::vector<CPilarObra>& pilares);
  void Termina();
  void MuestraResultado();
  void Habilita();

  CDatosDimension comun_;
  std::string plantilla_;
  std::optional<UnidadesCargas> unidades_;
  // The CSV names of the table's columns as shown now: the hypotheses' loads or those by type.
  std::vector<std::string> columnas_;
  QTableWidget *pilares_, *cuadro_, *tipos_;
  QTabWidget* pestanyas_;
  QSpinBox* maxTipos_;
  QProgressBar* progreso_;
  QLabel* estado_;
  QPushButton *calcular_, *cancelar_, *exCuadro_, *exPdf_, *exDxf_;
  QTimer* reloj_;
  std::jthread trabajo_;
  std::atomic<std::size_t> hechos_{0}, total_{1};
  std::atomic<bool> pideCancelar_{false}, terminado_{false};
  std::vector<CPilarObra> calculados_;
  CResultadoObra resultado_;
  bool hecho_ = false;
};

}  // namespace talvero
