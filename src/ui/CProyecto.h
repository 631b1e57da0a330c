// SPDX-License-Identifier: GPL-3.0-or-later
// A project file: the report of one calculation, saved as XML and read back as the window's inputs.
#pragma once

#include <array>
#include <string>

#include "checks/CParametrosDiseno.h"
#include "checks/CParametrosTerreno.h"
#include "checks/Combinaciones.h"
#include "sheets/Matriz.h"
#include "ui/UnidadesCargas.h"

namespace talvero {

class CHojaText;
class CLogicaZapata;
class IFormulario;

// The inputs a project file gives back: the main window's input texts by tag, the bar lines and
// the hypothesis matrix (N, M, V, MT, VT). Read whole or not at all.
class CProyecto {
 public:
  // Tags of the main-window fields a project sets, in the order they are read.
  static constexpr std::array<const char*, 11> kTags = {
      "a", "b", "h", "a_1", "b_1", "h_4", "rec", "h_2", "redoInfe", "redoSupe", "redoInfeZ"};
  // Prefixes of the loads' names, N, M and V, each followed by the hypothesis 1..3 ("MM_2").
  static constexpr std::array<const char*, 3> kPrefijosCarga = {"P_", "MM_", "V_"};
  // Prefixes of the loads about x and along z (MT, VT); a file without them has them at zero.
  static constexpr std::array<const char*, 2> kPrefijosCargaT = {"MT_", "VT_"};

  CProyecto();

  // Reads a project file (a regular file within the read limit) through the text sheet. False
  // when it cannot be read: one message has named the file and why (not found, not readable, a
  // folder, too large, not a project, the data missing or out of range) and nothing is kept.
  bool Lee(const std::string& fichero);
  // As Lee, from a text in memory; `nombre` names it in the messages.
  bool LeeDeTexto(const std::string& xml, const std::string& nombre);
  // Whether the calculation can be set up on the values read, tried on a main window in memory
  // that first takes the other fields of `frmZapata` (when given). False after one message
  // naming `nombre` and the calculation's first reason.
  bool SePuedePlantear(const std::string& nombre, const IFormulario* frmZapata) const;

  // The fields of the window and the hypothesis matrix take the values read.
  void Aplica(IFormulario& frmZapata, CMatriz& matHipNMV) const;

  // The text read for a field's tag (one of kTags).
  const std::string& GetCampo(const std::string& tag) const;
  const CMatriz& GetMatHipNMV() const { return matHipNMV_; }
  // The design parameters of the file; the defaults for those it does not hold.
  const CParametrosDiseno& GetParametros() const { return parametros_; }
  const CParametrosTerreno& GetParametrosTerreno() const { return terreno_; }
  // The load cases by type, code and factors of the file; none (direct hypotheses) for a file
  // without them.
  const CAccionesTipo& GetAcciones() const { return acciones_; }
  // The units the window showed the loads in (object "Unidades"); t for a file without them.
  UnidadesCargas GetUnidades() const { return unidades_; }

  // Reads `fichero` into the window and runs the cycle keeping its bar lines. False when the file
  // could not be read or its calculation cannot be set up; the window is then unchanged.
  static bool Abre(const std::string& fichero, IFormulario& frmZapata, CLogicaZapata& logica);
  // Runs the cycle keeping the bar lines (so the file holds what the window shows) and writes the
  // report to `fichero` (EscribeFichero). False, after one message, when the cycle fails or the
  // file cannot be written; the old file is then unchanged.
  static bool Guarda(const std::string& fichero, CLogicaZapata& logica);
  // `fichero` with the ".xml" extension added unless it already ends in it (any letter case).
  static std::string ConExtension(const std::string& fichero);

 private:
  bool LeeDocumento(CHojaText& hoja, const std::string& nombre);

  std::array<std::string, kTags.size()> campos_;
  CMatriz matHipNMV_;
  CParametrosDiseno parametros_;
  CParametrosTerreno terreno_;
  CAccionesTipo acciones_;
  UnidadesCargas unidades_ = kUnidadesProyecto;
};

}  // namespace talvero
