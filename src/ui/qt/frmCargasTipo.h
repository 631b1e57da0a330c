// SPDX-License-Identifier: GPL-3.0-or-later
// The "Cargas por tipo" dialog: characteristic load cases by type, their code and category.
#pragma once

#include <QDialog>
#include <vector>

#include "checks/Combinaciones.h"

class QComboBox;
class QTableWidget;

namespace talvero {

class CLogicaZapata;
class frmZapata;

// A table of the load cases G, Q, S, W1..W4, E1, E2 by N, M, V, MT, VT (in the window's units:
// kN, kN·m, or t, t·m with "1 t = 10 kN" said; kept in kN) and the
// choices of code, category of use and the snow's altitude, filled from the window logic;
// accepting, when every cell is a number, sets them and runs the cycle again (a bad cell is
// named in one message and the dialog stays open).
class frmCargasTipo : public QDialog {
  Q_OBJECT

 public:
  frmCargasTipo(CLogicaZapata& logica, QWidget* padre);

  QTableWidget& Tabla() const { return *tabla_; }
  QComboBox& Norma() const { return *norma_; }
  QComboBox& Categoria() const { return *categoria_; }
  QComboBox& Nieve() const { return *nieve_; }
  // The combination factors, one row per factor: the code's value unless set by hand.
  QTableWidget& Coeficientes() const { return *coeficientes_; }
  // What "Aceptar" does; false (the dialog left open) when a cell is not a number.
  bool Acepta();

  // "Cargas" → "Por tipo..." and "Combinaciones..." on the main window's menu.
  static void AnyadeAlMenu(frmZapata& ventana);

 private:
  void LlenaCategorias(char actual);
  // The code's values for the code, category and altitude chosen, in the rows not set by hand.
  void LlenaCoeficientes();
  CAccionesTipo Elegidas() const;

  CLogicaZapata& logica_;
  QTableWidget* tabla_;
  QComboBox* norma_;
  QComboBox* categoria_;
  QComboBox* nieve_;
  QTableWidget* coeficientes_ = nullptr;
  // Which factors hold a value set by hand (an ajuste, or typed in this dialog).
  std::vector<bool> aMano_;
  bool llenando_ = false;
};

}  // namespace talvero
