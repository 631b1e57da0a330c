// SPDX-License-Identifier: GPL-3.0-or-later
// The building dialog: its table round-trips a CSV, a refused cell is named, the design runs in
// the background and fills the schedule and types, the three exports, and a saved building
// reopens as it was.
#include "ui/qt/frmObra.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QAction>
#include <QMenuBar>
#include <QTableWidget>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "sheets/Mensajes.h"
#include "ui/CCuadroObra.h"
#include "ui/CLogicaZapata.h"
#include "ui/CTablaPilares.h"
#include "ui/qt/frmZapata.h"

namespace talvero {
namespace {

std::string Lee(const std::filesystem::path& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(entrada)), {});
}

struct DialogoObra : ::testing::Test {
  CRegistroMensajes reg;
  std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / ("talvero_obra_" + std::to_string(::getpid()));
  DialogoObra() { std::filesystem::create_directories(carpeta); }
  ~DialogoObra() override { std::filesystem::remove_all(carpeta); }
  QString Ruta(const char* nombre) const {
    return QString::fromStdString((carpeta / nombre).string());
  }
  void Escribe(const char* nombre, const std::string& texto) const {
    std::ofstream(carpeta / nombre, std::ios::binary) << texto;
  }
};

constexpr const char* kTabla =
    "pilar;x;z;a_1;b_1;h_4;P_1;MM_1;VT_2\n"
    "P1;0;0;0,4;0,4;;60;2;0\n"
    "P2;1,8;0;0,4;0,4;1;50;0;0\n"
    "P3;8;0;0,3;0,3;;90;4;1,5\n";

TEST_F(DialogoObra, LaTablaDaLaVueltaAUnCsvYNombraLaCeldaMala) {
  Escribe("p.csv", kTabla);
  frmObra dialogo(CDatosDimension{}, "", nullptr);
  ASSERT_TRUE(dialogo.ImportaCsv(Ruta("p.csv")));
  QTableWidget& t = dialogo.TablaPilares();
  ASSERT_EQ(t.rowCount(), 3);
  EXPECT_EQ(t.item(1, 1)->text(), "1.8");
  EXPECT_EQ(t.item(1, 5)->text(), "1");
  ASSERT_TRUE(dialogo.ExportaCsv(Ruta("q.csv")));
  std::vector<CPilarObra> original, exportada;
  ASSERT_TRUE(CTablaPilares::Lee(kTabla, "a", original));
  ASSERT_TRUE(CTablaPilares::Lee(Lee(carpeta / "q.csv"), "b", exportada));
  EXPECT_EQ(CTablaPilares::Texto(exportada), CTablaPilares::Texto(original));

  // An edited cell goes out as typed; a refused one is named by row and column.
  t.item(0, 6)->setText("65");
  ASSERT_TRUE(dialogo.ExportaCsv(Ruta("q.csv")));
  ASSERT_TRUE(CTablaPilares::Lee(Lee(carpeta / "q.csv"), "b", exportada));
  EXPECT_FLOAT_EQ(exportada[0].matHipNMV(1, 1), -650);
  t.item(2, 7)->setText("x40");
  reg.Limpia();
  EXPECT_FALSE(dialogo.Calcula());
  ASSERT_EQ(reg.Textos().size(), 1u);
  EXPECT_EQ(reg.Textos()[0],
            "Tabla de pilares, fila 4, columna MM_1: el texto \"x40\" no es un número.");
}

TEST_F(DialogoObra, EnKNLasCargasDeLasHipotesisSeEscribenEnKNYElCsvLasGuardaEnT) {
  Escribe("p.csv", kTabla);
  frmObra dialogo(CDatosDimension{}, "", nullptr, UnidadesCargas::KiloNewtons);
  ASSERT_TRUE(dialogo.ImportaCsv(Ruta("p.csv")));
  QTableWidget& t = dialogo.TablaPilares();
  EXPECT_EQ(t.horizontalHeaderItem(6)->text(), "P_1 (kN)");
  EXPECT_EQ(t.horizontalHeaderItem(7)->text(), "MM_1 (kN·m)");
  EXPECT_EQ(t.horizontalHeaderItem(1)->text(), "x (m)");
  // 60 t is 600 kN; 1.5 t, 15 kN.
  EXPECT_EQ(t.item(0, 6)->text(), "600");
  int vt2 = -1;
  for (int c = 0; c < t.columnCount(); ++c)
    if (t.horizontalHeaderItem(c)->text() == "VT_2 (kN)") vt2 = c;
  ASSERT_GE(vt2, 0);
  EXPECT_EQ(t.item(2, vt2)->text(), "15");
  t.item(0, 6)->setText("0.1");  // a value whose t text reads back to a neighbour float
  ASSERT_TRUE(dialogo.ExportaCsv(Ruta("q.csv")));
  std::vector<CPilarObra> exportada;
  ASSERT_TRUE(CTablaPilares::Lee(Lee(carpeta / "q.csv"), "q", exportada));
  EXPECT_NEAR(exportada[0].matHipNMV(1, 1), -0.1f, 1e-7f);
  EXPECT_NE(Lee(carpeta / "q.csv").find("P1,0,0,0.4,0.4,,0.01,"), std::string::npos)
      << Lee(carpeta / "q.csv");
  // Saved and opened again, the cell shows what was typed.
  ASSERT_TRUE(dialogo.GuardaObra(Ruta("obra.xml")));
  frmObra otro(CDatosDimension{}, "", nullptr, UnidadesCargas::KiloNewtons);
  ASSERT_TRUE(otro.AbreObra(Ruta("obra.xml")));
  EXPECT_EQ(otro.TablaPilares().item(0, 6)->text(), "0.1");
  // The range is the kN one.
  t.item(1, 6)->setText("2000000");
  reg.Limpia();
  EXPECT_FALSE(dialogo.ExportaCsv(Ruta("q.csv")));
  EXPECT_EQ(reg.Textos(), std::vector<std::string>{"Tabla de pilares, fila 3, columna P_1: valor "
                                                   "fuera de rango (|N| <= 1000000 kN)."});

  // In t, the loads by type go in t too, and the CSV keeps them in kN.
  Escribe("g.csv", "pilar;x;z;a_1;b_1;P_G;MM_Q\nP1;0;0;0,4;0,4;800;45\n");
  frmObra enT(CDatosDimension{}, "", nullptr, UnidadesCargas::Toneladas);
  ASSERT_TRUE(enT.ImportaCsv(Ruta("g.csv")));
  QTableWidget& g = enT.TablaPilares();
  int pg = -1;
  for (int c = 0; c < g.columnCount(); ++c)
    if (g.horizontalHeaderItem(c)->text() == "P_G (t)") pg = c;
  ASSERT_GE(pg, 0);
  EXPECT_EQ(g.item(0, pg)->text(), "80");
  g.item(0, pg)->setText("1.23");
  ASSERT_TRUE(enT.ExportaCsv(Ruta("h.csv")));
  ASSERT_TRUE(CTablaPilares::Lee(Lee(carpeta / "h.csv"), "h", exportada));
  EXPECT_NEAR(exportada[0].casos[Indice(TipoAccion::G)].valor[0], 12.3, 1e-12);
}

TEST_F(DialogoObra, CalculaEnSegundoPlanoExportaYGuardaLaObra) {
  Escribe("p.csv", kTabla);
  frmObra dialogo(CDatosDimension{}, "", nullptr);
  ASSERT_TRUE(dialogo.ImportaCsv(Ruta("p.csv")));
  ASSERT_TRUE(dialogo.Calcula());
  dialogo.Espera();
  ASSERT_NE(dialogo.Resultado(), nullptr) << (reg.Textos().empty() ? "" : reg.Textos()[0]);
  const CResultadoObra& r = *dialogo.Resultado();
  QTableWidget& cuadro = dialogo.TablaCuadro();
  ASSERT_EQ(cuadro.rowCount(), 3);
  for (int f = 0; f < 3; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(cuadro.item(f, 1)->text().toStdString(), r.tipos[r.pilares[f].tipo].nombre);
  }
  EXPECT_EQ(cuadro.item(0, 9)->text(), "se solapan con P2: zapata combinada");
  EXPECT_EQ(dialogo.TablaTipos().rowCount(), static_cast<int>(r.tipos.size()) + 2);

  ASSERT_TRUE(dialogo.ExportaCuadro(Ruta("c.csv")));
  EXPECT_EQ(Lee(carpeta / "c.csv").rfind(CCuadroObra::kCabecera, 0), 0u);
  ASSERT_TRUE(dialogo.ExportaPdf(Ruta("c.pdf")));
  EXPECT_EQ(Lee(carpeta / "c.pdf").rfind("%PDF", 0), 0u);
  ASSERT_TRUE(dialogo.ExportaDxf(Ruta("c.dxf")));
  EXPECT_NE(Lee(carpeta / "c.dxf").find("\nZAPATAS\n"), std::string::npos);

  ASSERT_TRUE(dialogo.GuardaObra(Ruta("obra.xml")));
  EXPECT_NE(Lee(carpeta / "obra.xml").find("<Obra-de-Zapatas "), std::string::npos);
  frmObra otro(CDatosDimension{}, "", nullptr);
  ASSERT_TRUE(otro.AbreObra(Ruta("obra.xml")));
  ASSERT_EQ(otro.TablaPilares().rowCount(), 3);
  for (int f = 0; f < 3; ++f)
    for (int c = 0; c < otro.TablaPilares().columnCount(); ++c)
      EXPECT_EQ(otro.TablaPilares().item(f, c)->text(), dialogo.TablaPilares().item(f, c)->text())
          << f << ", " << c;
}

TEST_F(DialogoObra, LaObraGuardaLosDatosComunesDeLaVentana) {
  frmZapata ventana;
  CParametrosDiseno p = ventana.Logica().GetParametros();
  p.tensionAdmisible = 150;
  ventana.Logica().LetParametros(p);
  ASSERT_TRUE(ventana.Logica().CicloCalculo(nullptr, false));
  Escribe("p.csv", kTabla);
  frmObra dialogo(ventana.Logica().DatosDimension(), ventana.Logica().GetInforme(), nullptr);
  ASSERT_TRUE(dialogo.ImportaCsv(Ruta("p.csv")));
  ASSERT_TRUE(dialogo.GuardaObra(Ruta("obra.xml")));
  frmObra otro(CDatosDimension{}, "", nullptr);
  EXPECT_EQ(otro.Comunes().parametros.tensionAdmisible, 200);
  ASSERT_TRUE(otro.AbreObra(Ruta("obra.xml")));
  EXPECT_EQ(otro.Comunes().parametros.tensionAdmisible, 150);
  EXPECT_EQ(otro.Comunes().h_2, ventana.Logica().DatosDimension().h_2);
  // A damaged building is refused with its message and leaves the dialog as it was.
  Escribe("mala.xml", "<Obra-de-Zapatas version=\"1\" tipos=\"0\">\n</Obra-de-Zapatas>\n");
  reg.Limpia();
  EXPECT_FALSE(otro.AbreObra(Ruta("mala.xml")));
  ASSERT_EQ(reg.Textos().size(), 1u);
  EXPECT_NE(reg.Textos()[0].find("le faltan la tabla de pilares"), std::string::npos);
  EXPECT_EQ(otro.TablaPilares().rowCount(), 3);
  EXPECT_EQ(otro.Comunes().parametros.tensionAdmisible, 150);
}

// Load cases by type: the table shows them in kN, round-trips them through a CSV and a saved
// building, and the building keeps the code they are combined with.
TEST_F(DialogoObra, LasCargasPorTipoDanLaVueltaConSuNorma) {
  const std::string tabla =
      "pilar;x;z;a_1;b_1;P_G;P_Q;MM_W1;P_W1\n"
      "P1;0;0;0,4;0,4;800;450;60;-30\n"
      "P2;6;0;0,3;0,3;300,5;100;-40;\n";
  Escribe("p.csv", tabla);
  CDatosDimension comun;
  comun.acciones.norma = NormaCargas::CTE;
  comun.acciones.categoriaUso = 'C';
  comun.acciones.ajustes[0] = 1.4;
  frmObra dialogo(comun, "", nullptr);
  ASSERT_TRUE(dialogo.ImportaCsv(Ruta("p.csv")));
  QTableWidget& t = dialogo.TablaPilares();
  ASSERT_EQ(t.rowCount(), 2);
  // The fixed six, then G, Q and W1 with their five components each.
  ASSERT_EQ(t.columnCount(), 21);
  EXPECT_EQ(t.horizontalHeaderItem(6)->text(), "P_G (kN)");
  EXPECT_EQ(t.horizontalHeaderItem(17)->text(), "MM_W1 (kN·m)");
  EXPECT_EQ(t.item(1, 6)->text(), "300.5");
  ASSERT_TRUE(dialogo.ExportaCsv(Ruta("q.csv")));
  std::vector<CPilarObra> original, exportada;
  ASSERT_TRUE(CTablaPilares::Lee(tabla, "a", original));
  ASSERT_TRUE(CTablaPilares::Lee(Lee(carpeta / "q.csv"), "b", exportada));
  ASSERT_EQ(exportada.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(exportada[i].casos, original[i].casos) << i;

  // An edited load goes out as typed, in kN; one out of range is named by row and column.
  t.item(0, 7)->setText("-12.5");  // MM_G
  ASSERT_TRUE(dialogo.ExportaCsv(Ruta("q.csv")));
  ASSERT_TRUE(CTablaPilares::Lee(Lee(carpeta / "q.csv"), "b", exportada));
  EXPECT_DOUBLE_EQ(exportada[0].casos[Indice(TipoAccion::G)][ComponenteCarga::M], -12.5);
  ASSERT_TRUE(dialogo.GuardaObra(Ruta("obra.xml")));
  t.item(1, 11)->setText("2000000");
  reg.Limpia();
  EXPECT_FALSE(dialogo.Calcula());
  ASSERT_EQ(reg.Textos().size(), 1u);
  EXPECT_EQ(reg.Textos()[0],
            "Tabla de pilares, fila 3, columna P_Q: valor fuera de rango (|N| <= 1000000 kN).");

  // The saved building reopens with its loads and its code, although its template is empty.
  frmObra otro(CDatosDimension{}, "", nullptr);
  ASSERT_TRUE(otro.AbreObra(Ruta("obra.xml")));
  EXPECT_EQ(otro.Comunes().acciones.norma, NormaCargas::CTE);
  EXPECT_EQ(otro.Comunes().acciones.categoriaUso, 'C');
  ASSERT_TRUE(otro.Comunes().acciones.ajustes[0].has_value());
  EXPECT_DOUBLE_EQ(*otro.Comunes().acciones.ajustes[0], 1.4);
  ASSERT_EQ(otro.TablaPilares().columnCount(), 21);
  EXPECT_EQ(otro.TablaPilares().item(0, 7)->text(), "-12.5");
  EXPECT_EQ(otro.TablaPilares().item(1, 6)->text(), "300.5");
  ASSERT_TRUE(otro.Calcula());
  otro.Espera();
  ASSERT_NE(otro.Resultado(), nullptr) << (reg.Textos().empty() ? "" : reg.Textos()[0]);
  EXPECT_EQ(otro.TablaCuadro().rowCount(), 2);

  // A building of direct hypotheses is written as before: no code of combinations in it.
  Escribe("d.csv", kTabla);
  ASSERT_TRUE(otro.ImportaCsv(Ruta("d.csv")));
  ASSERT_TRUE(otro.GuardaObra(Ruta("d.xml")));
  EXPECT_EQ(Lee(carpeta / "d.xml").find("Combinacion"), std::string::npos);
  EXPECT_NE(Lee(carpeta / "obra.xml").find("normaCargas=CTE"), std::string::npos);
}

TEST_F(DialogoObra, SeAbreDesdeElMenuObraConLosDatosDeLaVentana) {
  frmZapata ventana;
  QAction* obra = nullptr;
  for (QAction* a : ventana.menuBar()->actions())
    if (a->text() == "&Obra") obra = a;
  ASSERT_NE(obra, nullptr);
  ASSERT_NE(obra->menu(), nullptr);
  ASSERT_EQ(obra->menu()->actions().size(), 1);
  EXPECT_EQ(obra->menu()->actions()[0]->text(), "&Zapatas de la obra...");
}

}  // namespace
}  // namespace talvero
