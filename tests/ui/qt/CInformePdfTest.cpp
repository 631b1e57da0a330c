// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF report and the project entries of the "Archivo" menu, checked with poppler's tools.
#include "ui/qt/CInformePdf.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "footing/CProbZap.h"
#include "footing/CZapata.h"
#include "sheets/Mensajes.h"
#include "sheets/Texto.h"
#include "ui/CLogicaZapata.h"
#include "ui/qt/CCuadroDibujo.h"
#include "ui/qt/CFormularioQt.h"
#include "ui/qt/CLienzoPintor.h"
#include "ui/qt/CMenuProyecto.h"
#include "ui/qt/frmZapata.h"

namespace talvero {
namespace {

// Runs a poppler tool; its standard output, or a failure.
QString Ejecuta(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) {
    ADD_FAILURE() << programa.toStdString() << " falló: " << p.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString Texto(const QString& pdf) { return Ejecuta("pdftotext", {"-layout", pdf, "-"}); }

struct Proyecto : ::testing::Test {
  Proyecto() {
    // These tests replace the inputs on purpose: no one is there to be asked about them.
    ventana.preguntaCambios = [] { return frmZapata::RespuestaCambios::Descartar; };
    // A project in t, as talvero-calc writes them: the PDF shows its loads in t and t·m.
    ventana.Logica().LetUnidades(UnidadesCargas::Toneladas);
    LetCampo("a", "2.4");
    LetCampo("h", "0.7");
    LetCampo("redoInfe", "9 fi 12");
    CMatriz& m = ventana.Logica().GetMatHipNMV();
    m(1, 1) = -300.0f, m(1, 2) = -40.0f;  // 30 t and 4 t·m
    m(2, 1) = -150.0f, m(2, 3) = 20.0f;
    m(3, 1) = -600.0f;
    EXPECT_TRUE(ventana.Logica().CicloCalculo(nullptr, false));
    QCoreApplication::processEvents();
    reg.Limpia();
  }
  ~Proyecto() override { QSettings().remove("Proyectos"); }
  int PorTag(const std::string& tag) const {
    const std::vector<int> posiciones = PosicionesPorTag(frm, tag);
    if (!posiciones.empty()) return posiciones.front();
    ADD_FAILURE() << tag;
    return 0;
  }
  std::string Campo(const std::string& tag) const { return frm.GetValor(PorTag(tag)); }
  void LetCampo(const std::string& tag, const std::string& texto) {
    frm.LetValor(PorTag(tag), texto);
  }
  QString Ruta(const char* nombre) const { return dir.filePath(nombre); }

  // Before the window: its menu reads the recent files when built.
  struct CSinRecientes {
    CSinRecientes() { QSettings().remove("Proyectos"); }
  } sinRecientes;
  CRegistroMensajes reg;
  frmZapata ventana;
  CFormularioQt& frm = ventana.Formulario();
  CMenuProyecto& menu = ventana.Proyecto();
  QTemporaryDir dir;
};

TEST_F(Proyecto, ThePdfHoldsTitleInputsResultsAndTheReport) {
  ASSERT_TRUE(menu.Guarda(Ruta("obra")));
  const QString pdf = Ruta("obra.pdf");
  CInformePdf informe(frm, ventana.Logica());
  informe.LetProyecto("obra.xml");
  informe.LetFecha(QDate(2024, 3, 5));
  ASSERT_TRUE(informe.Escribe(pdf));
  EXPECT_TRUE(reg.Mensajes().empty()) << reg.Textos().front();

  const QString texto = Texto(pdf);
  std::vector<QString> esperados = {"Proyecto: obra.xml",
                                    "Fecha: 05/03/2024",
                                    "2.4",
                                    "0.7",
                                    "9 fi 12",
                                    "Hipotesis 3",
                                    "60",
                                    "Anexo: informe de cálculo",
                                    "Geometría",
                                    "largo (x) de la base",
                                    "área por tracción",
                                    "armaInfe",
                                    "kN/m2"};
  // Every result as the window and the results dialog show it.
  for (const char* tag : {"Wt", "Wtotal", "d", "armaInfe", "area18"})
    esperados.push_back(QString::fromStdString(Campo(tag)));
  for (int n = 1; n <= 3; ++n) {
    const std::string sn = std::to_string(n);
    for (const std::string& tag :
         {"s_1" + sn + "t", "s_2" + sn + "t", "xs_1" + sn + "t", "pcomp" + sn, "cVuelco" + sn})
      esperados.push_back(QString::fromStdString(Campo(tag)));
    for (const std::string& tag :
         {"R1" + sn + "t", "T2" + sn + "t", "AT1" + sn + "t", "AT2" + sn + "t"})
      esperados.push_back(QString::fromStdString(informe.Valor("Arma." + tag)));
  }
  for (const QString& e : esperados) {
    SCOPED_TRACE(e.toStdString());
    EXPECT_FALSE(e.isEmpty());
    EXPECT_TRUE(texto.contains(e));
  }
  EXPECT_NE(informe.Valor("Arma.R11t"), informe.Valor("Arma.R13t")) << "distinct hypotheses";

  const QString info = Ejecuta("pdfinfo", {pdf});
  EXPECT_TRUE(info.contains("595 x 842 pts (A4)")) << info.toStdString();
  const int paginas = info.section("Pages:", 1).trimmed().section('\n', 0, 0).toInt();
  EXPECT_GE(paginas, 2) << "the annex starts on its own page";
  // The views are vectors: the PDF holds no raster image.
  const QStringList imagenes = Ejecuta("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(imagenes.size(), 2) << "only the list's heading lines: "
                                << imagenes.join('\n').toStdString();
}

TEST_F(Proyecto, TheDrawingSheetHasItsOwnPageWithScaleDimensionsAndBarLabels) {
  const QString pdf = Ruta("hoja.pdf");
  CInformePdf informe(frm, ventana.Logica());
  informe.LetProyecto("obra.xml");
  informe.LetFecha(QDate(2024, 3, 5));
  ASSERT_TRUE(informe.Escribe(pdf));
  // The sheet is the page before the annex.
  const QString info = Ejecuta("pdfinfo", {pdf});
  const int paginas = info.section("Pages:", 1).trimmed().section('\n', 0, 0).toInt();
  QString hoja;
  for (int p = 1; p <= paginas; ++p) {
    const QString pagina = Ejecuta(
        "pdftotext", {"-f", QString::number(p), "-l", QString::number(p), "-layout", pdf, "-"});
    if (pagina.contains("Sección A-A")) hoja = pagina;
  }
  ASSERT_FALSE(hoja.isEmpty());
  // Base 2.4 x 2 x 0.7, pedestal 0.4 x 0.4 x 0.8, backfill 0.5: a + b = 4.4 m fits the sheet's
  // 108 mm at 1:50, not at 1:25.
  for (const char* e :
       {"Sección B-B", "Planta (sin relleno)", "1:50", "obra.xml", "05/03/2024", "2.40", "2.00",
        "0.70", "0.40", "0.80", "0.50", "Cotas en m", "Recubrimiento de las barras: 0.05 m."}) {
    SCOPED_TRACE(e);
    EXPECT_TRUE(hoja.contains(QString::fromUtf8(e)));
  }
  // 9 bars over 2 - 2 x 0.05 = 1.9 m: 8 spaces of 23.75 cm.
  const QRegularExpression etiqueta(QStringLiteral("9 Ø12 c/([0-9.]+)"));
  int etiquetas = 0;
  for (auto it = etiqueta.globalMatch(hoja); it.hasNext(); ++etiquetas)
    EXPECT_NEAR(it.next().captured(1).toDouble(), 23.75, 0.05 + 1e-9);
  EXPECT_EQ(etiquetas, 4) << "section A-A, section B-B, the plan and the notes";
  EXPECT_TRUE(reg.Mensajes().empty());
}

TEST_F(Proyecto, AnAppliedSizingProposalIsNotedInTheTitleBlockWhileItsFieldsStay) {
  const QString antes = Ruta("antes.pdf");
  ASSERT_TRUE(CInformePdf(frm, ventana.Logica()).Escribe(antes));
  EXPECT_FALSE(Texto(antes).contains("dimensionada por el programa"));

  ventana.Logica().AplicaDimension(
      2.2f, 2.2f, 0.55f, "14 fi 12", "14 fi 12",
      "dimensionada por el programa (planta cuadrada, rejilla 0.05 m)");
  const QString pdf = Ruta("propuesta.pdf");
  ASSERT_TRUE(CInformePdf(frm, ventana.Logica()).Escribe(pdf));
  const QString texto = Texto(pdf);
  EXPECT_TRUE(texto.contains("Zapata dimensionada por el programa (planta cuadrada, rejilla 0.05"))
      << texto.left(600).toStdString();

  // A footing typed by hand afterwards is no longer the program's.
  LetCampo("h", "0.6");
  ASSERT_TRUE(ventana.Logica().CicloCalculo(nullptr, false));
  const QString despues = Ruta("despues.pdf");
  ASSERT_TRUE(CInformePdf(frm, ventana.Logica()).Escribe(despues));
  EXPECT_FALSE(Texto(despues).contains("dimensionada por el programa"));
}

TEST_F(Proyecto, WithLoadsAboutXThePdfAddsTheContactPlansAndBothDirections) {
  const QString plano = Ruta("plano.pdf");
  ASSERT_TRUE(CInformePdf(frm, ventana.Logica()).Escribe(plano));
  EXPECT_FALSE(Texto(plano).contains("Planta de contacto"));
  EXPECT_FALSE(Texto(plano).contains("MT (t·m)"));

  CMatriz& m = ventana.Logica().GetMatHipNMV();
  m(1, 4) = -150.0f, m(3, 5) = 20.0f;  // MT_1 = 15 t·m, VT_3 = 2 t
  LetCampo("redoInfeZ", "12 fi 12");
  ASSERT_TRUE(ventana.Logica().CicloCalculo(nullptr, false));
  const QString pdf = Ruta("dos-ejes.pdf");
  CInformePdf informe(frm, ventana.Logica());
  ASSERT_TRUE(informe.Escribe(pdf));
  EXPECT_TRUE(reg.Mensajes().empty()) << reg.Textos().front();
  const QString texto = Texto(pdf);
  for (const char* e : {"MT (t·m)", "VT (t)", "Planta de contacto", "Bielas y tirantes en z",
                        "12 fi 12", "Armadura inferior en z"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e;
  // The values are those of the window's fields.
  for (int n = 1; n <= 3; ++n) {
    const std::string sn = std::to_string(n);
    for (const std::string& tag : {"s_max" + sn + "t", "pcompA" + sn, "cVuelcoT" + sn}) {
      SCOPED_TRACE(tag);
      EXPECT_EQ(informe.Valor("Biaxial." + tag), Campo(tag));
      EXPECT_TRUE(texto.contains(QString::fromStdString(Campo(tag))));
    }
  }
  EXPECT_NE(informe.Valor("Biaxial.cVuelcoT1"), ".00");
  // MT_1 = 15 t·m raises the +z edge: the tie of the half z > 0 pulls.
  EXPECT_TRUE(texto.contains(QString::fromStdString(informe.Valor("Biaxial.AZ21t"))));
}

TEST_F(Proyecto, ThePdfGivesTheVerdictAndNamesTheFootingAsItIs) {
  struct CCaso {
    const char* nombre;
    const char* a;
    const char* h;
    float N, M, V;  // hypothesis 1, kN and kN·m as stored
    std::vector<QString> esperados;
    std::vector<QString> ausentes;
  };
  const CCaso casos[] = {
      {"presión de borde",
       "2",
       "0.6",
       -5000,
       -3000,
       0,
       {"Zapata aislada rígida", "NO CUMPLE", "Comprobaciones", "tensión en el borde", "4129.35",
        "no cumple", "Tensión admisible del terreno (kN/m2)", "1.25"},
       {"flexible", "Flexión", "M_Ed", "perímetro crítico"}},
      {"flexible",
       "3",
       "0.4",
       0,
       0,
       0,
       {"Zapata aislada flexible", "NO CUMPLE", "Flexión (cargas mayoradas)",
        "flexión en x, hipótesis 3", "Area necesaria por flexión (cm2)"},
       {"rígida", "Bielas y tirantes"}},
      {"vuelca",
       "2",
       "0.6",
       -200,
       -300,
       0,
       {"NO CUMPLE", "No cumple: equilibrio, hipótesis 1"},
       {}},
      {"desliza", "2", "0.6", -500, 0, 200, {"NO CUMPLE", "deslizamiento, hipótesis 1"}, {}},
  };
  for (const CCaso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    LetCampo("a", caso.a);
    LetCampo("h", caso.h);
    ventana.Logica().GetMatHipNMV()(1, 1) = caso.N;
    ventana.Logica().GetMatHipNMV()(1, 2) = caso.M;
    ventana.Logica().GetMatHipNMV()(1, 3) = caso.V;
    ASSERT_TRUE(ventana.Logica().CicloCalculo(nullptr, false));
    const QString pdf = Ruta("veredicto.pdf");
    ASSERT_TRUE(CInformePdf(frm, ventana.Logica()).Escribe(pdf));
    // Compatibility form: the typeset "fl" ligature reads as two letters.
    // Lines broken by the wrapping of a paragraph read as one.
    const QString texto = Texto(pdf).normalized(QString::NormalizationForm_KC).simplified();
    for (const QString& e : caso.esperados) EXPECT_TRUE(texto.contains(e)) << e.toStdString();
    // The annex repeats the report; the title page is what is judged here.
    const QString portada = texto.section("Anexo: informe de cálculo", 0, 0);
    for (const QString& e : caso.ausentes) EXPECT_FALSE(portada.contains(e)) << e.toStdString();
  }
}

// The figures of one row of a table as pdftotext lays it out, after its caption.
QStringList Fila(const QString& texto, const QString& titulo) {
  for (const QString& linea : texto.split('\n')) {
    const qsizetype en = linea.indexOf(titulo);
    if (en >= 0)
      return linea.mid(en + titulo.size()).trimmed().split(QRegularExpression("\\s{2,}"));
  }
  ADD_FAILURE() << "sin fila " << titulo.toStdString();
  return {};
}

double Comprobacion(const std::vector<CComprobacion>& lista, const std::string& id, int n,
                    bool limite) {
  for (const CComprobacion& c : lista)
    if (TextoId(c.id) == id && c.hipotesis == n) return limite ? *c.limite : *c.valor;
  ADD_FAILURE() << id;
  return 0;
}

TEST_F(Proyecto, AFlexibleFootingsPdfGivesItsBendingShearAndPunchingFigures) {
  LetCampo("a", "4");
  LetCampo("b", "4");
  LetCampo("h", "0.5");
  LetCampo("redoInfe", "20 fi 16");
  CMatriz& m = ventana.Logica().GetMatHipNMV();
  m(1, 1) = -1000.0f, m(1, 2) = 0;
  // Hypothesis 2 overturns under the factored loads; its column says so.
  m(2, 1) = -10.0f, m(2, 2) = -2000.0f;
  ASSERT_TRUE(ventana.Logica().CicloCalculo(nullptr, false));
  const auto& lista = ventana.Logica().GetComprobaciones();
  const QString pdf = Ruta("flexible.pdf");
  ASSERT_TRUE(CInformePdf(frm, ventana.Logica()).Escribe(pdf));
  const QString texto = Texto(pdf)
                            .normalized(QString::NormalizationForm_KC)
                            .section("Anexo: informe de cálculo", 0, 0);
  EXPECT_TRUE(texto.contains("Flexión (cargas mayoradas)")) << texto.toStdString();
  EXPECT_TRUE(
      texto.contains("en rojo las secciones de referencia a flexión, en azul las de "
                     "cortante, en verde el perímetro crítico de punzonamiento "
                     "(hipótesis 1)"));
  // Each figure as the checks give it, to the table's precision.
  struct CCifra {
    const char* fila;
    const char* id;
    bool limite;
    int decimales;
  };
  const CCifra cifras[] = {
      {"momento x M_Ed (kN·m)", "flexion_x", false, 2},
      {"resistente x M_Rd (kN·m)", "flexion_x", true, 2},
      {"momento z M_Ed (kN·m)", "flexion_z", false, 2},
      // On a square base z, with the upper layer's smaller depth, governs the shear.
      {"cortante z V_Ed (kN)", "cortante", false, 2},
      {"cortante z V_Rd (kN)", "cortante", true, 2},
      {"punzonamiento v_Ed (N/mm2)", "punzonamiento", false, 3},
      {"punzonamiento v_Rd (N/mm2)", "punzonamiento", true, 3},
      {"cara v_Ed (N/mm2)", "punzonamiento_cara", false, 3},
      {"cara v_Rd,max (N/mm2)", "punzonamiento_cara", true, 3},
  };
  for (const CCifra& c : cifras) {
    SCOPED_TRACE(c.fila);
    const QStringList fila = Fila(texto, QString::fromUtf8(c.fila));
    ASSERT_EQ(fila.size(), 3) << fila.join('|').toStdString();
    for (int n : {1, 3})
      EXPECT_EQ(
          fila[n - 1].toStdString(),
          QString::number(Comprobacion(lista, c.id, n, c.limite), 'f', c.decimales).toStdString());
    EXPECT_EQ(fila[1], "no eq.");
  }
  // 650.5 kN·m on d = 0.45 m: the lever arm and the area above the minimum of 30.6 cm2.
  const QStringList brazo = Fila(texto, QStringLiteral("brazo x z (m)"));
  ASSERT_EQ(brazo.size(), 3);
  EXPECT_NEAR(brazo[0].toDouble(), 0.439, 0.001);
  const QStringList area = Fila(texto, QStringLiteral("área x necesaria (cm2)"));
  ASSERT_EQ(area.size(), 3);
  EXPECT_NEAR(area[0].toDouble(), 34.09, 0.01);
  EXPECT_NEAR(area[2].toDouble(), 30.6, 0.01);
  const QStringList total = Fila(texto, QStringLiteral("Area por flexión (cm2)"));
  ASSERT_EQ(total.size(), 1);
  // The line along x answers for x alone: the bars across z have their own check.
  EXPECT_EQ(
      total[0].toStdString(),
      QString::number(Comprobacion(lista, "armadura_inferior", 0, true), 'f', 2).toStdString());
  EXPECT_NEAR(total[0].toDouble(), 34.09, 0.01);
}

TEST_F(Proyecto, ExportFromTheMenuNamesTheProjectAndReportsWhereItWent) {
  ASSERT_TRUE(menu.Guarda(Ruta("zapata.xml")));
  menu.pidePdf = [this](const QString& propuesta) {
    EXPECT_EQ(propuesta, Ruta("zapata.pdf"));
    return Ruta("salida");
  };
  menu.Accion("Exportar PDF...").trigger();
  const QString pdf = Ruta("salida.pdf");
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(reg.Textos(), std::vector<std::string>{"Informe guardado en " + pdf.toStdString()});
  EXPECT_TRUE(Texto(pdf).contains("Proyecto: zapata.xml"));

  reg.Limpia();
  LetCampo("h", "0");
  EXPECT_FALSE(menu.ExportaPdf(Ruta("malo.pdf")));
  EXPECT_FALSE(QFile::exists(Ruta("malo.pdf")));
  EXPECT_EQ(reg.Textos().back(), "No se ha exportado el informe " + Ruta("malo.pdf").toStdString() +
                                     ": los datos de la zapata tienen errores.");
  reg.Limpia();
  LetCampo("h", "0.7");
  EXPECT_FALSE(menu.ExportaPdf(Ruta("no-existe/x.pdf")));
  EXPECT_EQ(reg.Textos(), std::vector<std::string>{"No se puede escribir " +
                                                   Ruta("no-existe/x.pdf").toStdString() +
                                                   ": no existe la carpeta"});
}

TEST_F(Proyecto, SaveAndOpenThroughTheMenuWithRecentFiles) {
  const QStringList entradas = [this] {
    QStringList t;
    for (QAction* a : ventana.Menu("mnuArchivo").menu()->actions()) t << a->text().remove('&');
    return t;
  }();
  const int abrir = entradas.indexOf("Abrir...");
  ASSERT_GE(abrir, 0);
  EXPECT_EQ(entradas.mid(abrir - 1, 6),
            (QStringList{"Nuevo", "Abrir...", "Guardar", "Guardar como...", "Recientes",
                         "Exportar PDF..."}));
  EXPECT_LT(abrir, entradas.indexOf("Imprimir"));
  EXPECT_FALSE(menu.MenuRecientes().isEnabled());
  LetCampo("redoInfeZ", "9 fi 12");  // both bar lines: the project opens without a warning

  menu.pideGuardar = [this](const QString&) { return Ruta("primero"); };
  menu.Accion("Guardar").trigger();
  const QString primero = Ruta("primero.xml");
  ASSERT_TRUE(QFile::exists(primero)) << "the .xml extension is added";
  EXPECT_EQ(menu.GetActual(), primero);

  // A second window opens it from the recent files: same inputs, same report.
  frmZapata otra;
  CMenuProyecto& otroMenu = otra.Proyecto();
  ASSERT_EQ(otroMenu.Recientes(), QStringList{primero});
  ASSERT_EQ(otroMenu.MenuRecientes().actions().size(), 1);
  otroMenu.MenuRecientes().actions()[0]->trigger();
  EXPECT_EQ(otra.Logica().GetInforme(), ventana.Logica().GetInforme());
  EXPECT_EQ(otra.Formulario().Valor("Text18", 0), "9 fi 12");
  EXPECT_EQ(otroMenu.GetActual(), primero);

  // Most recent first, no repeats, at most six; the one setting written is this list.
  for (int i = 0; i < CMenuProyecto::kMaxRecientes + 1; ++i)
    ASSERT_TRUE(menu.Guarda(Ruta(("p" + std::to_string(i)).c_str())));
  ASSERT_TRUE(menu.Guarda(Ruta("p3.xml")));
  const QStringList recientes = menu.Recientes();
  ASSERT_EQ(recientes.size(), CMenuProyecto::kMaxRecientes);
  EXPECT_EQ(recientes.front(), Ruta("p3.xml"));
  EXPECT_EQ(recientes.count(Ruta("p3.xml")), 1);
  EXPECT_FALSE(recientes.contains(primero));
  EXPECT_EQ(QSettings().allKeys().filter("Proyectos/"), QStringList{"Proyectos/Recientes"});
  EXPECT_TRUE(reg.Mensajes().empty()) << reg.Textos().front();
}

TEST_F(Proyecto, EveryFigureToItsPrecisionAndNoTextLeavesThePage) {
  // Sizes whose concrete weight the window shows with single-precision noise, and loads whose
  // report lines are longer than the page is wide.
  LetCampo("a", "2.2");
  LetCampo("b", "2.2");
  LetCampo("h", "0.66");
  CMatriz& m = ventana.Logica().GetMatHipNMV();
  m(1, 1) = -300.0f, m(1, 2) = -250.0f;
  m(2, 1) = -150.0f, m(2, 2) = -120.0f, m(2, 3) = 20.0f;
  m(3, 1) = -600.0f, m(3, 2) = 310.0f;
  ASSERT_TRUE(ventana.Logica().CicloCalculo(nullptr, false));
  ASSERT_EQ(Campo("Wz"), "79.86001");
  const QString pdf = Ruta("precision.pdf");
  CInformePdf informe(frm, ventana.Logica());
  ASSERT_TRUE(informe.Escribe(pdf));

  const QString texto = Texto(pdf);
  const QString tablas = texto.section(QStringLiteral("Anexo: informe de cálculo"), 0, 0);
  ASSERT_FALSE(tablas.isEmpty());
  for (const char* esperado : {"79.86", "2.200", "0.660", "0.050", "0.610", "25.00", "-31.00"}) {
    SCOPED_TRACE(esperado);
    EXPECT_TRUE(tablas.contains(QRegularExpression(
        QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(esperado)))));
  }
  EXPECT_FALSE(tablas.contains("79.86001"));
  // The annex keeps the report's own figures.
  EXPECT_TRUE(texto.section(QStringLiteral("Anexo: informe de cálculo"), 1).contains("79.86001"));

  // Every word lies inside the page's margins (15 mm = 42.52 pt), the long annex lines wrapped.
  const QString cajas = Ejecuta("pdftotext", {"-bbox", pdf, "-"});
  const QRegularExpression palabra(
      QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\""));
  int palabras = 0;
  for (auto it = palabra.globalMatch(cajas); it.hasNext();) {
    const QRegularExpressionMatch w = it.next();
    EXPECT_GE(w.captured(1).toDouble(), 42.52 - 1.0);
    EXPECT_LE(w.captured(2).toDouble(), 595.28 - 42.52 + 1.0) << w.captured(0).toStdString();
    ++palabras;
  }
  EXPECT_GT(palabras, 300);
  // The longest report line is wider than the page, and its end is still in the PDF.
  QString larga;
  for (const QString& l : QString::fromStdString(ventana.Logica().GetInforme()).split("\r\n"))
    if (l.size() > larga.size()) larga = l;
  ASSERT_GT(larga.size(), 130);
  QString fin = larga.section(' ', -1);
  fin.remove(QRegularExpression(QStringLiteral("[\"/>]+$")));  // the report's own quoting
  EXPECT_TRUE(texto.contains(fin)) << larga.toStdString();
}

#ifdef TALVERO_CALC
TEST_F(Proyecto, ASavedProjectIsTheHeadlessCommandsReportByteForByte) {
  ASSERT_TRUE(menu.Guarda(Ruta("ventana.xml")));
  QFile guardado(Ruta("ventana.xml"));
  ASSERT_TRUE(guardado.open(QIODevice::ReadOnly));
  const QByteArray desdeVentana = guardado.readAll();
  ASSERT_TRUE(desdeVentana.contains("\r\n"));

  // The same data typed on the command line: the fixture's fields and loads (in t and t·m).
  QProcess calc;
  calc.start(TALVERO_CALC, {"a=2.4", "h=0.7", "redoInfe=9 fi 12", "P_1=30", "MM_1=4", "P_2=15",
                            "V_2=2", "P_3=60"});
  ASSERT_TRUE(calc.waitForFinished(30000));
  ASSERT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
  EXPECT_EQ(calc.readAllStandardOutput(), desdeVentana);
}
#endif

TEST_F(Proyecto, ADamagedFileChangesNothingAndIsNotRemembered) {
  QFile roto(Ruta("roto.xml"));
  ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
  roto.write("<Calculo-de-Zapata><Prob-Zapata P_1=\"3\"");
  roto.close();
  const std::string informe = ventana.Logica().GetInforme();
  menu.pideAbrir = [this](const QString&) { return Ruta("roto.xml"); };
  menu.Accion("Abrir...").trigger();
  ASSERT_EQ(reg.Mensajes().size(), 1u);
  EXPECT_EQ(reg.Mensajes()[0].texto.rfind("No se puede abrir el proyecto " +
                                              Ruta("roto.xml").toStdString() +
                                              ": no es un proyecto de Talvero (Parser Error: ",
                                          0),
            0u)
      << reg.Mensajes()[0].texto;
  EXPECT_EQ(Campo("a"), "2.4");
  EXPECT_EQ(ventana.Logica().GetInforme(), informe);
  EXPECT_TRUE(menu.GetActual().isEmpty());
  EXPECT_TRUE(menu.Recientes().isEmpty());

  // A remembered file that has gone away leaves the list.
  ASSERT_TRUE(menu.Guarda(Ruta("ido.xml")));
  ASSERT_TRUE(QFile::remove(Ruta("ido.xml")));
  EXPECT_FALSE(menu.Abre(Ruta("ido.xml")));
  EXPECT_TRUE(menu.Recientes().isEmpty());
}

TEST(LienzoPintor, TheViewFillsItsAreaAsThePictureBoxesFrameIt) {
  // The default footing's front view on a painter area: ink only inside it, the footing's extents
  // widened by 1.2 across the limiting direction, centred.
  frmZapata ventana;
  const CProbZap& prob = ventana.Logica().GetProbZap();
  float xmax, xmin, ymax, ymin, zmax, zmin;
  prob.GetZapata()->GetMaxMinXYZ(xmax, xmin, ymax, ymin, zmax, zmin);
  QImage imagen(400, 200, QImage::Format_RGB32);
  imagen.fill(Qt::gray);
  const QRectF zona(50, 40, 300, 120);
  {
    QPainter pintor(&imagen);
    CLienzoPintor lienzo(pintor, zona, 1.0, 1.0);
    CCuadroDibujo cuadro;
    cuadro.IniciaAPelo(lienzo);
    prob.Dibuja(cuadro, 0, false);
  }
  QRect tinta;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) {
      const QRgb c = imagen.pixel(x, y);
      const bool fondo = c == QColor(Qt::gray).rgb() || c == qRgb(255, 255, 255);
      if (!fondo) tinta |= QRect(x, y, 1, 1);
      if (!zona.contains(QPointF(x + 0.5, y + 0.5))) {
        ASSERT_EQ(c, QColor(Qt::gray).rgb()) << "drawn outside the area at " << x << ", " << y;
      }
    }
  const double escala =
      std::min(zona.width() / (1.2 * (xmax - xmin)), zona.height() / (1.2 * (ymax - ymin)));
  EXPECT_NEAR(tinta.width(), (xmax - xmin) * escala, 2.5);
  EXPECT_NEAR(tinta.height(), (ymax - ymin) * escala, 2.5);
  EXPECT_NEAR(tinta.center().x(), zona.center().x(), 2.0);
  EXPECT_NEAR(tinta.center().y(), zona.center().y(), 2.0);
}

}  // namespace
}  // namespace talvero
