// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout on a small screen at every scale, and what it shows of the checks.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QTableWidget>
#include <string>
#include <vector>

#include "checks/CComprobacion.h"
#include "footing/CProbZap.h"
#include "sheets/Mensajes.h"
#include "sheets/Texto.h"
#include "ui/CLogicaZapata.h"
#include "ui/qt/CDiagramaPresiones.h"
#include "ui/qt/CFormularioQt.h"
#include "ui/qt/CMenuProyecto.h"
#include "ui/qt/Escala.h"
#include "ui/qt/frmComprobaciones.h"
#include "ui/qt/frmZapata.h"

namespace talvero {
namespace {

struct Disposicion : ::testing::Test {
  Disposicion() { QSettings().remove("Ver"); }
  ~Disposicion() override { QSettings().remove("Ver"); }
  CRegistroMensajes reg;
};

QScrollArea* Desplazable(QWidget* w) {
  for (QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget())
    if (auto* zona = qobject_cast<QScrollArea*>(p)) return zona;
  return nullptr;
}

// The part of `w` the user sees: its rectangle in the window, cut by every ancestor's.
QRect Visible(const QWidget& w, const QWidget& ventana) {
  QRect r(w.mapTo(&ventana, QPoint(0, 0)), w.size());
  for (const QWidget* p = w.parentWidget(); p != nullptr && p != &ventana; p = p->parentWidget())
    r &= QRect(p->mapTo(&ventana, QPoint(0, 0)), p->size());
  return r & ventana.rect();
}

// Tab goes through the window as it is read: the pedestal, the footing and its two buttons, the
// soil, each bar line's area and its "Elegir...", the loads, the two commands, the results'
// column and the checks' table. Results and bar lines are reached with the mouse only.
TEST(frmZapataTabulacion, TabRecorreLaVentanaEnElOrdenEnQueSeLee) {
  CRegistroMensajes reg;
  frmZapata ventana;
  std::vector<std::string> paradas;
  QWidget* w = &ventana;
  do {
    if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisibleTo(&ventana) && w->isEnabled())
      paradas.push_back(w->objectName().toStdString());
    w = w->nextInFocusChain();
  } while (w != &ventana);
  const std::vector<std::string> esperadas = {
      "zonaEntradas", "Text1(4)",       "Text1(5)",       "Text1(7)",    "Text1(3)",
      "Text1(1)",     "Text1(2)",       "Command4",       "Command5",    "Text1(0)",
      "Text17",       "Text2(1)",       "Command3(1)",    "Text2(0)",    "Command3(0)",
      "Text2(2)",     "Command3(2)",    "unidadesCargas", "botonCargas", "Command1",
      "Command2",     "zonaResultados", "Comprobaciones"};
  EXPECT_EQ(paradas, esperadas);
}

TEST_F(Disposicion, OnA1280x720ScreenAt100And150EveryInputIsReachableAndNothingIsCut) {
  std::vector<int> veredicto;
  for (const int porcentaje : {100, 150}) {
    SCOPED_TRACE(porcentaje);
    GuardaPorcentajeEscala(porcentaje);
    frmZapata ventana;
    ventana.show();
    ventana.resize(1280, 720);
    QCoreApplication::processEvents();
    EXPECT_LE(ventana.minimumSizeHint().width(), 1280);
    EXPECT_LE(ventana.minimumSizeHint().height(), 720);
    EXPECT_EQ(ventana.size(), QSize(1280, 720));
    CFormularioQt& frm = ventana.Formulario();

    // Every field (typed or a result: Hipótesis 3, the weights, "rec", "d") and every button of
    // the design comes wholly into sight, in its column or by scrolling it; no panel stands
    // over it.
    int vistos = 0;
    for (int pos = 0; pos < frm.NumControles(); ++pos) {
      QWidget& w = frm.Widget(pos);
      const bool campo =
          qobject_cast<QLineEdit*>(&w) != nullptr || qobject_cast<QAbstractButton*>(&w) != nullptr;
      if (!campo || !w.isVisibleTo(&ventana)) continue;
      SCOPED_TRACE(w.objectName().toStdString());
      // (ensureWidgetVisible brings a field's cursor into sight, not the whole field.)
      if (QScrollArea* zona = Desplazable(&w)) {
        const QPoint centro = w.mapTo(zona->widget(), w.rect().center());
        zona->ensureVisible(centro.x(), centro.y(), w.width() / 2 + 1, w.height() / 2 + 1);
      }
      QCoreApplication::processEvents();
      EXPECT_EQ(Visible(w, ventana).size(), w.size());

      EXPECT_EQ(ventana.childAt(w.mapTo(&ventana, w.rect().center())), &w);
      ++vistos;
    }
    EXPECT_GE(vistos, 45);
    // Inside a frame, each control lies within it: nothing cut at its border.
    for (const QGroupBox* marco : ventana.centralWidget()->findChildren<QGroupBox*>()) {
      for (const QWidget* hijo : marco->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!hijo->isVisibleTo(&ventana) || hijo->isWindow()) continue;
        SCOPED_TRACE(hijo->objectName().toStdString());
        EXPECT_TRUE(marco->rect().contains(hijo->geometry())) << marco->title().toStdString();
      }
    }
    // The views and the checks are on screen too, the checks with some rows.
    EXPECT_GT(Visible(ventana.Formulario().Control<QWidget>("Picture1", 0), ventana).width(), 100);
    const QTableWidget& tabla = ventana.Comprobaciones().Tabla();
    EXPECT_GE(Visible(tabla, ventana).height(), 4 * tabla.rowHeight(0));
    // Menus and the verdict follow the scale.
    const int letra = frm.Control<QLineEdit>("Text1", 2).font().pixelSize();
    for (const QMenu* menu : ventana.findChildren<QMenu*>())
      EXPECT_EQ(menu->font().pixelSize(), letra);
    veredicto.push_back(ventana.Comprobaciones().Veredicto().font().pixelSize());
    EXPECT_GT(veredicto.back(), letra);
  }
  EXPECT_NEAR(static_cast<double>(veredicto[1]) / veredicto[0], 1.5, 0.1);
}

TEST_F(Disposicion, WithTwoDirectionsTheCornerPressureAndOverturningAboutXAreShown) {
  frmZapata ventana;
  CFormularioQt& frm = ventana.Formulario();
  const auto visible = [&](const char* nombre, int i) {
    return frm.Control<QWidget>(nombre, i).isVisibleTo(&ventana);
  };
  for (const char* nombre : {"Label15", "Text19", "Label16", "Text20", "Text21"})
    EXPECT_FALSE(visible(nombre, 0)) << nombre;
  // No moment: the check does not apply, and the field says so.
  EXPECT_EQ(frm.Control<QLineEdit>("Text6", 0).text().toStdString(), "no aplica");

  // 100 t with 20 t·m about x on the 2 x 2 m base.
  CMatriz& m = ventana.Logica().GetMatHipNMV();
  m(1, 1) = -1000.0f, m(1, CProbZap::kColMT) = -200.0f;
  ASSERT_TRUE(ventana.Logica().CicloCalculo(nullptr, false));
  QCoreApplication::processEvents();
  for (const char* nombre : {"Label15", "Text19", "Label16", "Text20", "Text21"})
    EXPECT_TRUE(visible(nombre, 0)) << nombre;
  // The inputs' column sums the loads up as the loads dialog shows them (a new window: kN).
  const QLabel* resumen = ventana.findChild<QLabel*>("resumenCargas");
  ASSERT_NE(resumen, nullptr);
  EXPECT_EQ(
      resumen->text().toStdString(),
      "Hipótesis 1: N 1000 kN, MT 200 kN·m\nHipótesis 2: sin cargas\nHipótesis 3: sin cargas");
  const CComprobacion* borde = nullptr;
  const CComprobacion* vueloX = nullptr;
  for (const CComprobacion& c : ventana.Logica().GetComprobaciones()) {
    if (c.id == IdComprobacion::TensionBorde && c.hipotesis == 1) borde = &c;
    if (c.id == IdComprobacion::VuelcoX && c.hipotesis == 1) vueloX = &c;
  }
  ASSERT_TRUE(borde && borde->valor && vueloX && vueloX->valor);
  // N = 1000 + 97.76 kN, M = 200 kN·m about x over W = 2 x 2² / 6: 274.44 + 150 kN/m2 at the
  // corner, more than either edge along x shows.
  EXPECT_NEAR(*borde->valor, 1097.76 / 4 + 200 / (2.0 * 4 / 6), 0.01);
  EXPECT_NEAR(std::stod(frm.Control<QLineEdit>("Text19", 0).text().toStdString()), *borde->valor,
              0.005);
  EXPECT_GT(*borde->valor, std::stod(frm.Valor("Text3", 1)));
  EXPECT_NEAR(std::stod(frm.Control<QLineEdit>("Text21", 0).text().toStdString()), *vueloX->valor,
              0.005);
  // Every figure shown fits its field ("no aplica" too).
  for (int pos = 0; pos < frm.NumControles(); ++pos) {
    auto* caja = qobject_cast<QLineEdit*>(&frm.Widget(pos));
    if (caja == nullptr || !caja->isReadOnly() || !caja->isVisibleTo(&ventana)) continue;
    SCOPED_TRACE(caja->objectName().toStdString() + " " + caja->text().toStdString());
    EXPECT_LE(caja->fontMetrics().horizontalAdvance(caja->text()), caja->width() - 4);
  }
  // The pressure diagram is that of the hypothesis the edge check finds the worst.
  ASSERT_TRUE(ventana.Presiones().GetPresiones().has_value());
  EXPECT_EQ(ventana.Presiones().GetPresiones()->hipotesis, 1);
  EXPECT_EQ(ventana.Presiones().Titulo().toStdString(),
            "Presión del terreno a lo largo de x, hipótesis 1 (kN/m2)");
}

TEST_F(Disposicion, AResultShowsALeadingZeroWhileTheSheetReadsWhatWasWritten) {
  EXPECT_EQ(TextoEnPantalla(".05"), "0.05");
  EXPECT_EQ(TextoEnPantalla("-.5"), "-0.5");
  EXPECT_EQ(TextoEnPantalla("12.5"), "12.5");
  EXPECT_EQ(TextoEnPantalla("no eq."), "no eq.");
  EXPECT_EQ(TextoEnPantalla("."), ".");
  frmZapata ventana;
  CFormularioQt& frm = ventana.Formulario();
  // The default footing needs .05 cm2 by the tie ("por tracc.").
  EXPECT_EQ(frm.Valor("Text8"), ".05");
  EXPECT_EQ(frm.Control<QLineEdit>("Text8").text().toStdString(), "0.05");
}

TEST_F(Disposicion, SaveAsProposesTheNameTheDesktopOpensWithTalvero) {
  EXPECT_EQ(CMenuProyecto::Propuesta("/p/obra.xml"), "/p/obra.talvero.xml");
  EXPECT_EQ(CMenuProyecto::Propuesta("/p/obra.talvero.xml"), "/p/obra.talvero.xml");
  EXPECT_EQ(CMenuProyecto::Propuesta("/p/obra.XML"), "/p/obra.talvero.xml");
  EXPECT_TRUE(CMenuProyecto::Propuesta("").endsWith("/zapata.talvero.xml"));
  frmZapata ventana;
  QStringList propuestas;
  ventana.Proyecto().pideGuardar = [&](const QString& propuesta) {
    propuestas << propuesta;
    return QString();  // cancelled
  };
  ventana.Proyecto().Accion("Guardar como...").trigger();
  ventana.Proyecto().Accion("Guardar").trigger();
  ASSERT_EQ(propuestas.size(), 2);
  for (const QString& p : propuestas) EXPECT_TRUE(p.endsWith(".talvero.xml")) << p.toStdString();
}

}  // namespace
}  // namespace talvero
