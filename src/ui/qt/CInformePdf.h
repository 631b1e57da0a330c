// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-License-Identifier: GPL-3.0-or-later
// The printable report as PDF: title block, inputs, result tables, the checks, the dimensioned
// drawing sheet and the report as tables.
#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "checks/CComprobacion.h"
#include "checks/CEntradaComprobaciones.h"
#include "checks/CParametrosDiseno.h"
#include "checks/CParametrosTerreno.h"
#include "checks/Combinaciones.h"
#include "checks/Comprobaciones.h"
#include "checks/ResistenciaTerreno.h"
#include "sheets/Matriz.h"
#include "ui/UnidadesCargas.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace talvero {

class CLogicaZapata;
class CProbZap;
class IFormulario;

// Takes its values when built, from the main window's fields and the last calculation, which
// must have a footing; A4 pages, the views drawn as vectors.
class CInformePdf {
 public:
  CInformePdf(const IFormulario& frmZapata, CLogicaZapata& logica);

  // The project's file name shown in the title block (empty: not saved yet).
  void LetProyecto(const QString& nombre) { proyecto_ = nombre; }
  void LetFecha(const QDate& fecha) { fecha_ = fecha; }

  // Writes the PDF; false, with a message, when the file cannot be written.
  bool Escribe(const QString& fichero) const;
  // The same document on a printer, A4; false when the printer fails.
  bool Imprime(QPrinter& impresora) const;

  // A value as the window or the results dialog shows it ("Arma.R11t" for the latter).
  const std::string& Valor(const std::string& tag) const;

  // The page layout the parts of the document are painted through.
  class CMaqueta;

 private:
  // A row of a table by hypothesis: the value of hypothesis n is objeto + prefijo + n + sufijo.
  struct CFilaHip {
    const char* titulo;
    const char* prefijo;
    const char* sufijo;
    const char* objeto;
  };

  void Pinta(QPagedPaintDevice& destino, QPainter& pintor) const;
  // One function per part of the document, in page order.
  void PintaCabecera(CMaqueta& m, QPainter& pintor) const;
  void PintaDatos(CMaqueta& m) const;
  void PintaVistas(CMaqueta& m) const;
  void PintaResultados(CMaqueta& m) const;
  void PintaDosEjes(CMaqueta& m) const;
  void PintaArmado(CMaqueta& m) const;
  void PintaComprobaciones(CMaqueta& m) const;
  // The combinations of the load cases by type and the three the hypotheses show.
  void PintaCombinaciones(CMaqueta& m) const;
  // The drawing sheet on a page of its own.
  void PintaPlano(CMaqueta& m, QPainter& pintor) const;
  void PintaAnexo(CMaqueta& m) const;
  void TablaHipotesis(CMaqueta& m, std::initializer_list<CFilaHip> filas) const;
  // A value to the precision of its kind of figure.
  QString Dato(const std::string& tag) const;
  QString DatoLongitud(const std::string& tag) const;

  std::map<std::string, std::string> valores_;
  CMatriz matHipNMV_;
  std::string informe_;
  const CProbZap& probZap_;
  std::vector<CComprobacion> comprobaciones_;
  std::vector<CCombinacion> combinaciones_;  // empty with direct hypotheses
  std::array<std::string, 3> gobernantes_;
  NormaCargas normaCargas_;
  UnidadesCargas unidades_;  // of the loads' tables, as the window shows them
  CParametrosDiseno parametros_;
  CParametrosTerreno terreno_;
  CCalculoTerreno calculoTerreno_;
  std::string notaDimension_;  // an applied sizing proposal, or empty
  // The flexible-footing design behind the checks; empty for a rigid footing.
  CEntradaComprobaciones entrada_;
  CDisenoFlexible flexible_;
  QString proyecto_;
  QDate fecha_ = QDate::currentDate();
};

}  // namespace talvero
