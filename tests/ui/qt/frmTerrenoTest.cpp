// SPDX-License-Identifier: GPL-3.0-or-later
// The soil dialog: its menu entry, the values it sets and the checks the cycle then gives.
#include "ui/qt/frmTerreno.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <cmath>
#include <string>
#include <vector>

#include "sheets/Mensajes.h"
#include "ui/CLogicaZapata.h"
#include "ui/qt/frmComprobaciones.h"
#include "ui/qt/frmZapata.h"

namespace talvero {
namespace {

// Walks one window through the whole path: menu entry, dialog defaults, edited values, then the
// checks computed from them. The message register is created first, so it is there for the refusal
// provoked below.
TEST(frmTerreno, SetsTheSoilAndTheCycleJudgesByIt) {
  CRegistroMensajes reg;
  frmZapata ventana;
  QMenu* diseno = nullptr;
  for (QAction* a : ventana.menuBar()->actions())
    if (a->text() == "&Diseño") diseno = a->menu();
  // Stops the test here if the menu is not found, as the loop below dereferences the pointer.
  ASSERT_NE(diseno, nullptr);
  bool hayEntrada = false;
  for (QAction* a : diseno->actions()) hayEntrada |= a->objectName() == "mnuTerreno";
  EXPECT_TRUE(hayEntrada);

  // A reference into the window's own logic, so the load is in place before the dialog's cycle
  // runs.
  CMatriz& m = ventana.Logica().GetMatHipNMV();
  m(1, 1) = -1000;  // 100 t
  frmTerreno dialogo(ventana.Logica(), &ventana);
  EXPECT_EQ(dialogo.Lista("modeloTerreno").currentText(), "admisible");
  EXPECT_EQ(dialogo.Lista("enfoque").currentText(), "CTE");
  EXPECT_EQ(dialogo.Caja("pesoTerreno").text(), "18");
  EXPECT_EQ(dialogo.Caja("nivelFreatico").text(), "");
  dialogo.Lista("modeloTerreno").setCurrentText("drenado");
  dialogo.Lista("enfoque").setCurrentText("DA2");
  // Typed with a decimal comma; it must be stored as 0.8.
  dialogo.Caja("nivelFreatico").setText("0,8");
  dialogo.Caja("poissonTerreno").setText("0.9");
  dialogo.Acepta();
  QCoreApplication::processEvents();
  // Comparing the whole list also proves that the three accepted values raise no message. The
  // refused 0.9 puts its field back to 0.3 without holding up the others.
  EXPECT_EQ(reg.Textos(),
            std::vector<std::string>{
                "Error : valor fuera de rango en la referencia poissonTerreno (de 0 a 0.5)"});
  EXPECT_EQ(dialogo.Caja("poissonTerreno").text(), "0.3");
  const CParametrosTerreno& pt = ventana.Logica().GetParametrosTerreno();
  EXPECT_EQ(pt.modelo, ModeloTerreno::Drenado);
  EXPECT_EQ(pt.enfoque, EnfoqueTerreno::DA2);
  EXPECT_FLOAT_EQ(pt.nivelFreatico, 0.8f);
  // The cycle the dialog ran judged the bearing from the soil.
  bool hundimiento = false;
  // An entry without a value does not count; hypothesis 1 is the row loaded above.
  for (const CComprobacion& c : ventana.Logica().GetComprobaciones())
    hundimiento |= c.id == IdComprobacion::Hundimiento && c.hipotesis == 1 && c.valor.has_value();
  EXPECT_TRUE(hundimiento);
  const QTableWidget& tabla = ventana.Comprobaciones().Tabla();
  bool enTabla = false;
  for (int f = 0; f < tabla.rowCount(); ++f) enTabla |= tabla.item(f, 0)->text() == "hundimiento";
  EXPECT_TRUE(enTabla);
}

}  // namespace
}  // namespace talvero
