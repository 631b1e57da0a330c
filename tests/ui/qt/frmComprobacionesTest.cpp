// SPDX-License-Identifier: GPL-3.0-or-later
// The checks' panel, the verdict beside the results and the parameters' dialog.
#include "ui/qt/frmComprobaciones.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTableWidget>
#include <string>
#include <vector>

#include "sheets/Mensajes.h"
#include "sheets/Texto.h"
#include "ui/CLogicaZapata.h"
#include "ui/qt/CFormularioQt.h"
#include "ui/qt/frmParametros.h"
#include "ui/qt/frmZapata.h"

namespace talvero {
namespace {

struct PanelComprobaciones : ::testing::Test {
  CRegistroMensajes reg;
  frmZapata ventana;
  frmComprobaciones& panel = ventana.Comprobaciones();

  void LetCampo(const std::string& tag, const std::string& texto) {
    CFormularioQt& frm = ventana.Formulario();
    for (int pos : PosicionesPorTag(frm, tag)) frm.LetValor(pos, texto);
  }
  // Loads of hypothesis 1 in t and t·m; then the cycle keeping the bar lines.
  void Calcula(float N, float M) {
    CMatriz& m = ventana.Logica().GetMatHipNMV();
    m(1, 1) = -10.0f * N, m(1, 2) = -10.0f * M;
    ASSERT_TRUE(ventana.Logica().CicloCalculo(nullptr, false));
    QCoreApplication::processEvents();
  }
  // The row of check `id` (shown by its name in words) and hypothesis ("-" when none), or -1.
  int Fila(const QString& id, const QString& hipotesis) const {
    const QTableWidget& t = panel.Tabla();
    for (int f = 0; f < t.rowCount(); ++f)
      if (Id(f) == id && t.item(f, frmComprobaciones::kHipotesis)->text() == hipotesis) return f;
    return -1;
  }
  QString Id(int fila) const {
    return panel.Tabla().item(fila, 0)->data(frmComprobaciones::kRolId).toString();
  }
  QString Celda(int fila, int columna) const { return panel.Tabla().item(fila, columna)->text(); }
  int Filas() { return static_cast<int>(ventana.Logica().GetComprobaciones().size()) - 1; }
  // Starters of `diametro` mm at `tension` x f_yd.
  void LetEsperas(float diametro, float tension) {
    CParametrosDiseno p = ventana.Logica().GetParametros();
    p.diametroEsperas = diametro, p.tensionEsperas = tension;
    ventana.Logica().LetParametros(p);
  }
};

TEST_F(PanelComprobaciones, ShownAtStartWithTheDefaultFootingsReasonInWords) {
  // The default footing has no bottom bars either way: that is why it does not comply.
  ventana.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(panel.Tabla().isVisible());
  EXPECT_TRUE(panel.VerTabla().isChecked());
  EXPECT_TRUE(panel.Veredicto().isVisible());
  EXPECT_EQ(panel.Veredicto().text().toStdString(),
            "NO CUMPLE — armadura inferior en z: 0 cm2 (límite 18.36 cm2). Falta la armadura "
            "inferior en z. (y otras 2 comprobaciones)");
  // "Diseño" → "Comprobaciones" hides and shows the table.
  panel.VerTabla().trigger();
  EXPECT_FALSE(panel.Tabla().isVisible());
  panel.VerTabla().trigger();
  EXPECT_TRUE(panel.Tabla().isVisible());
}

TEST_F(PanelComprobaciones, OneRowPerCheckWithUnitsFailingOnesFirstInRedAndTheVerdictAbove) {
  LetCampo("redoInfe", "12 fi 16");
  LetCampo("redoInfeZ", "12 fi 16");
  LetEsperas(12, 1);  // 484 mm of anchorage in the 518 mm above the bars
  Calcula(0, 0);
  const QTableWidget& t = panel.Tabla();
  EXPECT_EQ(t.rowCount(), Filas());  // the verdict is the banner, not a row
  EXPECT_EQ(Fila("veredicto", "-"), -1);
  EXPECT_TRUE(panel.Veredicto().text().startsWith("CUMPLE — gobierna "))
      << panel.Veredicto().text().toStdString();
  for (int f = 0; f < t.rowCount(); ++f) EXPECT_FALSE(Celda(f, 0).contains('_')) << f;

  // 500 t and 300 t·m: 4129.35 kN/m2 at the edge against 1.25 x 200.
  Calcula(500, 300);
  const int f = Fila("tension_borde", "1");
  ASSERT_GE(f, 0);
  EXPECT_EQ(Celda(f, frmComprobaciones::kNombre), "tensión en el borde");
  EXPECT_EQ(Celda(f, frmComprobaciones::kValor), "4129.35 kN/m2");
  EXPECT_EQ(Celda(f, frmComprobaciones::kLimite), "250 kN/m2");
  EXPECT_EQ(Celda(f, frmComprobaciones::kUso), "1651.7 %");
  EXPECT_NEAR(t.item(f, frmComprobaciones::kUso)->data(frmComprobaciones::kRolUso).toDouble(),
              4129.35 / 250, 1e-3);
  EXPECT_EQ(Celda(f, frmComprobaciones::kEstado), "no cumple");
  EXPECT_TRUE(Celda(f, frmComprobaciones::kArticulo).contains("CTE DB SE-C"));
  EXPECT_FALSE(Celda(f, frmComprobaciones::kTexto).isEmpty());
  EXPECT_EQ(t.item(f, 0)->background().color().red(), 255);
  // Every failing row comes before every other.
  int primeraBien = -1;
  for (int r = 0; r < t.rowCount(); ++r) {
    const bool falla = Celda(r, frmComprobaciones::kEstado) == "no cumple";
    if (!falla && primeraBien < 0) primeraBien = r;
    if (falla) {
      EXPECT_LT(primeraBien, 0) << "fila " << r << " falla tras una que cumple";
    }
  }
  ASSERT_GT(primeraBien, 0);
  const int bien = Fila("tension_borde", "2");
  EXPECT_EQ(Celda(bien, frmComprobaciones::kEstado), "cumple");
  EXPECT_EQ(t.item(bien, 0)->background().style(), Qt::NoBrush);
  EXPECT_TRUE(panel.Veredicto().text().startsWith("NO CUMPLE — "));
  EXPECT_FALSE(panel.Veredicto().isHidden());
}

// The columns are fitted as Qt's own item delegate fits them, row by row: at start, shown at
// another scale, and with the rows of a flexible footing with loads about both axes.
TEST_F(PanelComprobaciones, TheColumnsFitTheirTextsAsQtMeasuresThem) {
  const auto comprueba = [&] {
    QTableWidget& t = panel.Tabla();
    std::vector<int> anchos;
    for (int col = 0; col < frmComprobaciones::kTexto; ++col) anchos.push_back(t.columnWidth(col));
    QTableWidget copia(t.rowCount(), t.columnCount());
    copia.setFont(t.font());
    copia.horizontalHeader()->setFont(t.horizontalHeader()->font());
    for (int col = 0; col < t.columnCount(); ++col)
      copia.setHorizontalHeaderItem(col, t.horizontalHeaderItem(col)->clone());
    for (int f = 0; f < t.rowCount(); ++f)
      for (int col = 0; col < t.columnCount(); ++col)
        copia.setItem(f, col, t.item(f, col)->clone());
    for (int col = 0; col < frmComprobaciones::kTexto; ++col) {
      SCOPED_TRACE(col);
      copia.resizeColumnToContents(col);
      EXPECT_EQ(anchos[static_cast<std::size_t>(col)], copia.columnWidth(col));
    }
  };
  {
    SCOPED_TRACE("al empezar");
    comprueba();
  }
  struct CEscalaRecordada {
    ~CEscalaRecordada() { QSettings().remove("Ver"); }
  } recordada;
  ventana.Menu("mnuEscala150").trigger();
  LetCampo("a", "4");
  LetCampo("redoInfeZ", "14 fi 12");
  CMatriz& m = ventana.Logica().GetMatHipNMV();
  m(1, 4) = -20.0f, m(2, 1) = -57.0f;
  Calcula(57, 3);
  SCOPED_TRACE("flexible, a 150 %");
  comprueba();
}

TEST_F(PanelComprobaciones, FlexibleOverturningAndSlidingFootingsDoNotComply) {
  struct CCaso {
    const char* nombre;
    const char* a;
    const char* h;
    float N, M, V;
    const char* id;
  };
  const CCaso casos[] = {
      {"vuelca", "2", "0.6", 20, 30, 0, "equilibrio"},
      {"flexible", "3", "0.4", 0, 0, 0, "veredicto"},
      {"desliza", "2", "0.6", 50, 0, 20, "deslizamiento"},
  };
  for (const CCaso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    LetCampo("a", caso.a);
    LetCampo("h", caso.h);
    ventana.Logica().GetMatHipNMV()(1, 3) = 10.0f * caso.V;
    Calcula(caso.N, caso.M);
    if (caso.id != std::string("veredicto")) {
      const int f = Fila(caso.id, "1");
      ASSERT_GE(f, 0);
      EXPECT_EQ(Celda(f, frmComprobaciones::kEstado), "no cumple");
    }
    EXPECT_TRUE(panel.Veredicto().text().startsWith("NO CUMPLE"));
  }
}

TEST_F(PanelComprobaciones, AFlexibleFootingShowsItsBendingShearAndPunchingRows) {
  LetCampo("a", "4");
  LetCampo("b", "4");
  LetCampo("h", "0.5");
  LetCampo("redoInfe", "20 fi 16");
  LetCampo("redoInfeZ", "20 fi 16");
  LetEsperas(12, 0.8f);
  Calcula(100, 0);
  const QTableWidget& t = panel.Tabla();
  EXPECT_EQ(t.rowCount(), Filas());
  for (const char* id :
       {"flexion_x", "flexion_z", "cortante", "punzonamiento", "punzonamiento_cara"}) {
    SCOPED_TRACE(id);
    const int f = Fila(id, "1");
    ASSERT_GE(f, 0);
    EXPECT_NE(Celda(f, frmComprobaciones::kValor), "-");
    EXPECT_NE(Celda(f, frmComprobaciones::kUso), "-");  // a utilisation against the resistance
    EXPECT_EQ(Celda(f, frmComprobaciones::kEstado), "cumple");
    EXPECT_TRUE(Celda(f, frmComprobaciones::kArticulo).contains("EN 1992-1-1") ||
                Celda(f, frmComprobaciones::kArticulo).contains("EHE-08"));
  }
  EXPECT_EQ(Celda(Fila("punzonamiento", "1"), frmComprobaciones::kValor).right(5), "N/mm2");
  EXPECT_TRUE(panel.Veredicto().text().startsWith("CUMPLE"));
}

TEST_F(PanelComprobaciones, TheParametersDialogSetsValidValuesAndNamesBadOnes) {
  QMenu* diseno = nullptr;
  for (QAction* a : ventana.menuBar()->actions())
    if (a->text() == "&Diseño") diseno = a->menu();
  ASSERT_NE(diseno, nullptr);
  ASSERT_FALSE(diseno->actions().isEmpty());
  EXPECT_EQ(diseno->actions().front()->text(), "&Parámetros...");

  LetCampo("redoInfe", "12 fi 16");
  frmParametros dialogo(ventana.Logica(), &ventana);
  EXPECT_EQ(dialogo.Caja("coefBorde").text(), "1.25");
  dialogo.Caja("tensionAdmisible").setText("20");
  dialogo.Caja("coefVuelco").setText("0");
  dialogo.Acepta();
  QCoreApplication::processEvents();
  EXPECT_EQ(reg.Textos(),
            std::vector<std::string>{"Error : valor 0. no esperado en la referencia coefVuelco"});
  EXPECT_EQ(dialogo.Caja("coefVuelco").text(), "1.5");
  EXPECT_FLOAT_EQ(ventana.Logica().GetParametros().tensionAdmisible, 20);
  EXPECT_FLOAT_EQ(ventana.Logica().GetParametros().coefVuelco, 1.5f);
  // The new allowable pressure judged the cycle the dialog ran.
  EXPECT_EQ(Celda(Fila("tension_media", "1"), frmComprobaciones::kEstado), "no cumple");
  EXPECT_TRUE(panel.Veredicto().text().startsWith("NO CUMPLE"));
}

}  // namespace
}  // namespace talvero
