// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the user drives it: start state, buttons, dialogs, failures and printing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <string>

#include "sheets/Mensajes.h"
#include "sheets/Texto.h"
#include "support/ResultadosPorDefecto.h"
#include "ui/CLogicaZapata.h"
#include "ui/qt/CCajaImagen.h"
#include "ui/qt/CCuadroDibujo.h"
#include "ui/qt/CFormularioQt.h"
#include "ui/qt/frmZapata.h"

namespace talvero {
namespace {

const char kErrorCiclo[] =
    "Error al definir el problema. Corrija el valor erroneo. Los resultados actuales son erroneos.";

// Position of the first control tagged `tag` (without regard to case), or -1.
int PorTag(const IFormulario& frm, const std::string& tag) {
  const std::vector<int> posiciones = PosicionesPorTag(frm, tag);
  return posiciones.empty() ? -1 : posiciones.front();
}

std::string Campo(const IFormulario& frm, const std::string& tag) {
  const int pos = PorTag(frm, tag);
  EXPECT_GE(pos, 0) << tag;
  return pos >= 0 ? frm.GetValor(pos) : std::string();
}

void LetCampo(IFormulario& frm, const std::string& tag, const std::string& valor) {
  const int pos = PorTag(frm, tag);
  ASSERT_GE(pos, 0) << tag;
  frm.LetValor(pos, valor);
}

// Runs `disparo`; the first modal window it opens is handed to `accion`, which must close it.
// False when no modal window opened.
bool ConModal(const std::function<void()>& disparo, const std::function<void(QWidget&)>& accion) {
  bool visto = false;
  QTimer::singleShot(0, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      visto = true;
      accion(*w);
    }
  });
  disparo();
  QCoreApplication::processEvents();
  return visto;
}

// The adapter of a dialog built from a control table (it is its only CFormularioQt child user).
template <class W>
W& Hijo(QWidget& ventana, const char* nombre) {
  W* w = ventana.findChild<W*>(nombre);
  EXPECT_NE(w, nullptr) << nombre;
  return *w;
}

void Teclea(QWidget& ventana, const char* nombre, const char* texto) {
  auto& caja = Hijo<QLineEdit>(ventana, nombre);
  caja.selectAll();
  QTest::keyClicks(&caja, texto);
}

void Pulsa(QWidget& ventana, const char* nombre) { Hijo<QPushButton>(ventana, nombre).click(); }

struct Ventana : ::testing::Test {
  CRegistroMensajes reg;
  frmZapata ventana;
  CFormularioQt& frm = ventana.Formulario();

  std::string Campo(const std::string& tag) const { return talvero::Campo(frm, tag); }
  QPushButton& Boton(const char* nombre, std::optional<int> indice = std::nullopt) {
    return frm.Control<QPushButton>(nombre, indice);
  }
};

TEST_F(Ventana, ArrancaConLaZapataPorDefectoCalculada) {
  EXPECT_TRUE(reg.Mensajes().empty());
  EXPECT_EQ(ventana.windowTitle().toStdString(), "Sin título - Talvero");
  std::vector<std::pair<std::string, std::string>> esperados = {
      {"h_4", "0.8"}, {"b_1", "0.4"}, {"a_1", "0.4"}, {"h", "0.6"},
      {"b", "2"},     {"a", "2"},     {"h_2", "0.5"}, {"rec", "0.05"}};
  esperados.insert(esperados.end(), prueba::ResultadosPorDefecto().begin(),
                   prueba::ResultadosPorDefecto().end());
  for (const auto& [tag, valor] : esperados) EXPECT_EQ(Campo(tag), valor) << tag;
  EXPECT_NE(ventana.Logica().GetInforme().find("Calculo-de-Zapata"), std::string::npos);
  // The field shows the report; the report itself keeps its CR LF lines.
  std::string mostrado = ventana.Logica().GetInforme();
  EXPECT_NE(mostrado.find("\r\n"), std::string::npos);
  std::erase(mostrado, '\r');
  EXPECT_EQ(frm.Valor("Text1", 6), mostrado);
}

TEST_F(Ventana, AspectoYMenusDelDiseno) {
  // The report is read with "Ver informe", never in the window however large it grows.
  ventana.show();
  ventana.resize(2400, 1400);
  QCoreApplication::processEvents();
  EXPECT_FALSE(frm.Control<QPlainTextEdit>("Text1", 6).isVisible());
  QPushButton& calcula = Boton("Command1");
  EXPECT_TRUE(calcula.isDefault());
  EXPECT_TRUE(calcula.font().bold());
  auto fondo = [&](const char* tag) {
    return frm.Widget(PorTag(frm, tag)).palette().color(QPalette::Base);
  };
  EXPECT_EQ(fondo("Wt"), QColor(224, 224, 224));
  EXPECT_EQ(fondo("s_11t"), QColor(224, 224, 224));
  EXPECT_EQ(fondo("h"), QColor(Qt::white));
  EXPECT_TRUE(frm.Control<QLineEdit>("Text9").isReadOnly());
  EXPECT_FALSE(frm.Control<QLineEdit>("Text1", 3).isReadOnly());

  struct Estado {
    const char* menu;
    bool visible, habilitado;
  };
  const Estado estados[] = {{"mnuDeshacer", true, false},   {"mnuRehacer", true, false},
                            {"mnuAbreExcel", false, false}, {"mnuGuardarExcel", false, false},
                            {"mnuImprimir", true, true},    {"mnuAutoCad", true, true},
                            {"mnuSalir", true, true},       {"mnuDatos", false, false},
                            {"mnuMateriales", true, false}, {"mnuDiametros", true, false},
                            {"mnuPuntuales", true, true},   {"mnuEnlace", true, true},
                            {"mnuVerInforme", true, true}};
  for (const auto& e : estados) {
    SCOPED_TRACE(e.menu);
    EXPECT_EQ(ventana.Menu(e.menu).isVisible(), e.visible);
    EXPECT_EQ(ventana.Menu(e.menu).isEnabled(), e.habilitado);
  }
  EXPECT_EQ(ventana.Menu("mnuPuntuales").text().remove('&').toStdString(), "Puntuales");
}

// The sizes and lines each button leaves are the logic's; here, the buttons and the status bar.
TEST_F(Ventana, MasYMenosCambianLaZapataYConservanLasLineasQueCaben) {
  // 61 gaps of 12 + 20 mm between 5 cm covers need 2.052 m: b is 2.2 m, then 1.98 m.
  LetCampo(frm, "redoSupe", "62 fi 12");
  Boton("Command4").click();
  EXPECT_EQ(Campo("h"), "0.66");
  EXPECT_EQ(Campo("b"), "2.2");
  EXPECT_EQ(Campo("redoSupe"), "62 fi 12");
  EXPECT_TRUE(ventana.statusBar()->currentMessage().isEmpty());
  Boton("Command5").click();
  EXPECT_EQ(Campo("h"), "0.594");
  EXPECT_EQ(Campo("redoSupe"), "");
  EXPECT_EQ(ventana.statusBar()->currentMessage(),
            QStringLiteral("Armado quitado porque ya no cabe en la zapata: superior 62 fi 12."));
  EXPECT_TRUE(reg.Mensajes().empty());
}

TEST_F(Ventana, EditConAreaCeroAvisaSinAbrirDialogo) {
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    reg.Limpia();
    frm.LetValorDe("Text2", "0", i);
    const bool abierto =
        ConModal([&] { Boton("Command3", i).click(); }, [](QWidget& w) { w.close(); });
    EXPECT_FALSE(abierto);
    EXPECT_EQ(reg.Mensajes(),
              (std::vector<CMensajeRegistrado>{{Icono::Info, "El area debe ser mayor que cero."}}));
  }
}

// Picks the grid row whose first cell is `linea` with a click, then leaves with "Aceptar".
void EligeYSale(QWidget& dialogo, const char* linea) {
  auto& rejilla = Hijo<QTableWidget>(dialogo, "MSFlexGrid1");
  for (int r = 0; r < rejilla.rowCount(); ++r)
    if (rejilla.item(r, 0) && rejilla.item(r, 0)->text() == linea) {
      const QRect celda = rejilla.visualRect(rejilla.model()->index(r, 1));
      QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, celda.center());
    }
  EXPECT_EQ(Hijo<QLabel>(dialogo, "Label8").text().toStdString(), linea);
  Pulsa(dialogo, "Command2");
}

TEST_F(Ventana, EditLlevaLaLineaElegidaYRecalculaConservandoLaOtra) {
  LetCampo(frm, "b", "1");
  Boton("Command1").click();
  frm.LetValorDe("Text2", "10", 1);
  frm.LetValorDe("Text2", "10", 0);

  ASSERT_TRUE(ConModal(
      [&] { Boton("Command3", 1).click(); },
      [](QWidget& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Armado de la zapata: cara superior");
        const std::pair<const char*, const char*> cajas[] = {
            {"Text1", "10.00"}, {"Text2", "100.00"}, {"Text4", "5.00"}, {"Text3", "60.00"}};
        for (const auto& [nombre, texto] : cajas) {
          EXPECT_EQ(Hijo<QLineEdit>(d, nombre).text().toStdString(), texto) << nombre;
          EXPECT_FALSE(Hijo<QLineEdit>(d, nombre).isEnabled()) << nombre;
        }
        auto& rejilla = Hijo<QTableWidget>(d, "MSFlexGrid1");
        std::vector<std::string> filas, separaciones;
        for (int r = 1; r < rejilla.rowCount(); ++r) {
          filas.push_back(rejilla.item(r, 0)->text().toStdString());
          separaciones.push_back(rejilla.item(r, 3)->text().toStdString());
        }
        // 20 fi 8 over the 0.9 m between covers leave 39 mm clear: the footing's rule admits
        // them (a beam face's 5 cm between centres hid them).
        EXPECT_EQ(filas, (std::vector<std::string>{"20 fi 8", "13 fi 10", "9 fi 12", "5 fi 16",
                                                   "4 fi 20"}));
        EXPECT_EQ(separaciones, (std::vector<std::string>{"fi 8 c/4", "fi 10 c/7", "fi 12 c/11",
                                                          "fi 16 c/22", "fi 20 c/29"}));
        EXPECT_EQ(Hijo<QLabel>(d, "Label8").text().toStdString(), "");
        EligeYSale(d, "5 fi 16");
      }));
  EXPECT_EQ(Campo("redoSupe"), "5 fi 16");
  EXPECT_EQ(Campo("redoInfe"), "");

  ASSERT_TRUE(ConModal([&] { Boton("Command3", 0).click(); },
                       [](QWidget& d) { EligeYSale(d, "9 fi 12"); }));
  EXPECT_EQ(Campo("redoInfe"), "9 fi 12");
  EXPECT_EQ(Campo("redoSupe"), "5 fi 16");
  EXPECT_EQ(ventana.Logica().GetIndiEdit(), 0);
  EXPECT_TRUE(reg.Mensajes().empty());

  // Closing the dialog or "Cancelar" changes nothing, even with a row picked.
  ASSERT_TRUE(ConModal([&] { Boton("Command3", 0).click(); },
                       [](QWidget& d) {
                         EXPECT_EQ(d.windowTitle().toStdString(),
                                   "Armado de la zapata: cara inferior en x");
                         d.close();
                       }));
  EXPECT_EQ(Campo("redoInfe"), "9 fi 12");
  ASSERT_TRUE(ConModal([&] { Boton("Command3", 0).click(); },
                       [](QWidget& d) {
                         auto& rejilla = Hijo<QTableWidget>(d, "MSFlexGrid1");
                         rejilla.setCurrentCell(2, 0);
                         QTest::mouseClick(
                             rejilla.viewport(), Qt::LeftButton, {},
                             rejilla.visualRect(rejilla.model()->index(2, 1)).center());
                         EXPECT_FALSE(Hijo<QLabel>(d, "Label8").text().isEmpty());
                         Pulsa(d, "Command3");
                       }));
  EXPECT_EQ(Campo("redoInfe"), "9 fi 12");
  // A double click on a row chooses it and closes the dialog.
  std::string doble;
  ASSERT_TRUE(ConModal([&] { Boton("Command3", 0).click(); },
                       [&](QWidget& d) {
                         auto& rejilla = Hijo<QTableWidget>(d, "MSFlexGrid1");
                         doble = rejilla.item(1, 0)->text().toStdString();
                         const QPoint centro =
                             rejilla.visualRect(rejilla.model()->index(1, 1)).center();
                         QTest::mouseClick(rejilla.viewport(), Qt::LeftButton, {}, centro);
                         QTest::mouseDClick(rejilla.viewport(), Qt::LeftButton, {}, centro);
                         if (d.isVisible()) d.close();
                       }));
  EXPECT_EQ(Campo("redoInfe"), doble);
}

TEST_F(Ventana, CargasAceptarCancelarYReapertura) {
  QAction& puntuales = ventana.Menu("mnuPuntuales");
  ASSERT_TRUE(ConModal(
      [&] { puntuales.trigger(); },
      [](QWidget& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Cargas");
        for (int i = 0; i < 9; ++i)
          EXPECT_EQ(Hijo<QLineEdit>(d, ("Text1(" + std::to_string(i) + ")").c_str()).text(), "0")
              << i;
        EXPECT_EQ(Hijo<QLineEdit>(d, "Text2(0)").text(), "1.5");
        // A new window takes kN and kN·m.
        Teclea(d, "Text1(0)", "1000");
        Teclea(d, "Text1(1)", "200");
        Teclea(d, "Text1(2)", "50");
        Pulsa(d, "Command2");
      }));
  const CMatriz& m = ventana.Logica().GetMatHipNMV();
  EXPECT_FLOAT_EQ(m(1, 1), -1000.0f);
  EXPECT_FLOAT_EQ(m(1, 2), -200.0f);
  EXPECT_FLOAT_EQ(m(1, 3), 50.0f);
  EXPECT_FLOAT_EQ(m(2, 1), 0.0f);
  // The accepted loads were calculated: hypothesis 1 now differs from hypothesis 2.
  EXPECT_NE(Campo("s_11t"), Campo("s_12t"));
  EXPECT_EQ(Campo("s_12t"), "24.44");

  ASSERT_TRUE(ConModal([&] { puntuales.trigger(); },
                       [](QWidget& d) {
                         EXPECT_EQ(Hijo<QLineEdit>(d, "Text1(0)").text(), "1000");
                         EXPECT_EQ(Hijo<QLineEdit>(d, "Text1(1)").text(), "200");
                         EXPECT_EQ(Hijo<QLineEdit>(d, "Text1(2)").text(), "50");
                         Teclea(d, "Text1(0)", "7");
                         Pulsa(d, "Command3");
                       }));
  EXPECT_FLOAT_EQ(m(1, 1), -1000.0f);
  // Closing the window is a cancel too.
  ASSERT_TRUE(ConModal([&] { puntuales.trigger(); },
                       [](QWidget& d) {
                         Teclea(d, "Text1(0)", "7");
                         d.close();
                       }));
  EXPECT_FLOAT_EQ(m(1, 1), -1000.0f);
  EXPECT_TRUE(reg.Mensajes().empty());
}

TEST_F(Ventana, ArmadoLlenaElDialogoDeResultadosPorSusTagsArma) {
  ventana.Logica().GetMatHipNMV()(1, 1) = -1000.0f;
  ventana.Logica().GetMatHipNMV()(1, 2) = -200.0f;
  std::map<std::string, std::string> campos;
  ASSERT_TRUE(ConModal([&] { Boton("Command2").click(); },
                       [&](QWidget& d) {
                         EXPECT_EQ(d.windowTitle().toStdString(), "Resultantes");
                         for (QLineEdit* caja : d.findChildren<QLineEdit*>()) {
                           EXPECT_TRUE(caja->isReadOnly());
                           campos[caja->property("tag").toString().toStdString()] =
                               caja->text().toStdString();
                         }
                         Pulsa(d, "Command1");
                       }));
  // Which value goes to which box is the logic's; here, that they reach the dialog's boxes.
  for (const auto& [tag, valor] : campos) EXPECT_EQ(tag.rfind("Arma.", 0), 0u) << tag;
  EXPECT_EQ(campos["Arma.armaInfe"], Campo("armaInfe"));
  EXPECT_NE(Campo("armaInfe"), "");
  EXPECT_TRUE(reg.Mensajes().empty());
}

// A flexible footing is designed: the status bar says so, and no box opens.
TEST_F(Ventana, LaZapataNoRigidaSeDiceEnLaBarraDeEstado) {
  LetCampo(frm, "a", "4");
  Boton("Command1").click();
  EXPECT_TRUE(reg.Mensajes().empty());
  EXPECT_EQ(ventana.statusBar()->currentMessage().toStdString(), kTextoNoRigida);
}

TEST_F(Ventana, CicloFallidoAvisaEnOrdenYConservaLosResultados) {
  const QImage alzado = frm.Control<CCajaImagen>("Picture1", 0).Imagen().copy();
  const std::string informe = ventana.Logica().GetInforme();
  LetCampo(frm, "a_1", "3");  // wider than the base: the cycle cannot set it up
  Boton("Command1").click();
  // The messages and the fields kept are the logic's; here, that the picture is kept too.
  ASSERT_FALSE(reg.Mensajes().empty());
  EXPECT_EQ(reg.Mensajes().back(), (CMensajeRegistrado{Icono::Error, kErrorCiclo}));
  EXPECT_EQ(ventana.Logica().GetInforme(), informe);
  EXPECT_EQ(frm.Control<CCajaImagen>("Picture1", 0).Imagen(), alzado);

  // Without a footing, "Puntuales" and "Edit" find none and open nothing.
  reg.Limpia();
  frm.LetValorDe("Text2", "10", 0);
  const bool abierto = ConModal(
      [&] {
        ventana.Menu("mnuPuntuales").trigger();
        Boton("Command3", 0).click();
      },
      [](QWidget& w) { w.close(); });
  EXPECT_FALSE(abierto);
  EXPECT_EQ(reg.Mensajes(), (std::vector<CMensajeRegistrado>{
                                {Icono::Info, "Debe definir la zapata antes de asignar cargas"}}));
}

TEST_F(Ventana, LasVistasSeEncuadranSobreLaZapata) {
  // The model is centred on the base: x and z -1..1, y from -0.3 (underside) to 1.1 (pedestal
  // top); each range enlarged 1.2 about its centre, then widened for equal units.
  struct Vista {
    int indice;
    float minX, maxX, minY, maxY;
  };
  // Front (2895 x 1215 twips): the height governs. Side (square): the width governs.
  const CCajaImagen& frontal = frm.Control<CCajaImagen>("Picture1", 0);
  const float hx = frontal.AnchoExterior() * 0.84f / frontal.AltoExterior();
  const Vista vistas[] = {
      {0, -hx, hx, -0.44f, 1.24f}, {1, -1.2f, 1.2f, -0.8f, 1.6f}, {2, -1.2f, 1.2f, -1.2f, 1.2f}};
  for (const auto& v : vistas) {
    SCOPED_TRACE(v.indice);
    CCuadroDibujo sup;
    sup.IniciaAPelo(frm.Control<CCajaImagen>("Picture1", v.indice));
    EXPECT_NEAR(sup.MinX(), v.minX, 1e-4);
    EXPECT_NEAR(sup.MaxX(), v.maxX, 1e-4);
    EXPECT_NEAR(sup.MinY(), v.minY, 1e-4);
    EXPECT_NEAR(sup.MaxY(), v.maxY, 1e-4);
  }
}

// Built and shown, the window draws its views once at their last size: each is what a drawing
// made then gives, not a smaller one stretched, and the shown one is not the unshown one.
TEST_F(Ventana, LasVistasSeDibujanASuTamanyoAlMostrarse) {
  const auto vistas = [&] {
    std::vector<QImage> imagenes;
    for (int i = 0; i < 3; ++i)
      imagenes.push_back(frm.Control<CCajaImagen>("Picture1", i).Imagen().copy());
    return imagenes;
  };
  const std::vector<QImage> sinMostrar = vistas();
  ventana.Logica().DibujaVistas();
  EXPECT_EQ(vistas(), sinMostrar);
  ventana.resize(ventana.width() + 120, ventana.height() + 90);
  ventana.show();
  const std::vector<QImage> mostradas = vistas();
  ventana.Logica().DibujaVistas();
  const std::vector<QImage> redibujadas = vistas();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(mostradas[i].size(), sinMostrar[i].size());
    EXPECT_EQ(mostradas[i], redibujadas[i]);
  }
}

// Built to be shown at once, the window draws its views only when it is shown, a cycle before
// that included, and then they are those of a window drawn as it was built; once shown, a cycle
// draws them at once.
TEST(frmZapataDibujo, LasVistasAplazadasHastaMostrarseSonLasDeSiempre) {
  CRegistroMensajes reg;
  frmZapata aplazada(nullptr, frmZapata::DibujoVistas::AlMostrarse);
  frmZapata siempre;
  const auto vistas = [](frmZapata& v) {
    std::vector<QImage> imagenes;
    for (int i = 0; i < 3; ++i)
      imagenes.push_back(v.Formulario().Control<CCajaImagen>("Picture1", i).Imagen().copy());
    return imagenes;
  };
  const auto calcula = [](frmZapata& v, const char* ancho) {
    LetCampo(v.Formulario(), "a", ancho);
    v.Formulario().Control<QPushButton>("Command1").click();
  };
  calcula(aplazada, "2.5");
  for (const QImage& imagen : vistas(aplazada)) {
    QImage blanca = imagen;
    blanca.fill(Qt::white);
    EXPECT_EQ(imagen, blanca);
  }
  calcula(siempre, "2.5");
  aplazada.show();
  siempre.show();
  const std::vector<QImage> mostradas = vistas(siempre);
  EXPECT_EQ(vistas(aplazada), mostradas);
  calcula(aplazada, "3");
  calcula(siempre, "3");
  EXPECT_EQ(vistas(aplazada), vistas(siempre));
  EXPECT_NE(vistas(aplazada), mostradas);
  EXPECT_TRUE(reg.Mensajes().empty());
}

TEST_F(Ventana, SinImpresoraOfreceUnPdfConElInforme) {
  const QString ruta = QDir::temp().filePath("talvero-prueba-informe.pdf");
  QFile::remove(ruta);
  QString propuesta;
  ventana.pideRutaPdf = [&](const QString& p) {
    propuesta = p;
    return ruta;
  };
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "hay una impresora instalada";
  ventana.Menu("mnuImprimir").trigger();
  EXPECT_TRUE(propuesta.endsWith(".pdf"));
  ASSERT_EQ(reg.Mensajes().size(), 1u);
  EXPECT_EQ(reg.Mensajes()[0].icono, Icono::Info);
  EXPECT_NE(reg.Mensajes()[0].texto.find(QDir::toNativeSeparators(ruta).toStdString()),
            std::string::npos);
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", ruta, "-"});
  ASSERT_TRUE(pdftotext.waitForFinished(20000));
  const std::string texto = pdftotext.readAllStandardOutput().toStdString();
  // The same formatted document as "Exportar PDF": title block, tables, the drawing sheet, then
  // the report's values as tables.
  for (const char* parte : {"Zapata aislada rígida", "Tensiones sobre el terreno", "Pesos",
                            "Sección A-A", "Anexo: informe de cálculo", "largo (x) de la base"})
    EXPECT_NE(texto.find(parte), std::string::npos) << parte;

  // Cancelling the file choice writes nothing and says nothing.
  reg.Limpia();
  QFile::remove(ruta);
  ventana.pideRutaPdf = [](const QString&) { return QString(); };
  ventana.Menu("mnuImprimir").trigger();
  EXPECT_TRUE(reg.Mensajes().empty());
  EXPECT_FALSE(QFile::exists(ruta));
}

TEST_F(Ventana, IntroEnCualquierCampoCalcula) {
  // Every typed field, with the main Enter key and the keypad's in turn.
  int probados = 0;
  for (int pos = 0; pos < frm.NumControles(); ++pos) {
    auto* caja = qobject_cast<QLineEdit*>(&frm.Widget(pos));
    if (caja == nullptr || caja->isReadOnly()) continue;
    SCOPED_TRACE(caja->objectName().toStdString());
    const bool impar = probados % 2 == 1;
    LetCampo(frm, "a", impar ? "3" : "2");
    QTest::keyClick(caja, impar ? Qt::Key_Enter : Qt::Key_Return,
                    impar ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_NEAR(std::stod(Campo("Wz")), impar ? 90.0 : 60.0, 1e-3);  // a b h 25 kN/m3
    ++probados;
  }
  EXPECT_GE(probados, 10);
}

TEST_F(Ventana, EntradasDeMenu) {
  // Entries that open a modal window, and what it shows.
  std::string titulo;
  ASSERT_TRUE(ConModal([&] { ventana.Menu("mnuEnlace").trigger(); },
                       [&](QWidget& d) {
                         titulo = d.windowTitle().toStdString();
                         Pulsa(d, "Command1");
                       }));
  EXPECT_EQ(titulo, "Recuerda...");
  ASSERT_TRUE(ConModal(
      [&] { ventana.Menu("mnuVerInforme").trigger(); },
      [&](QWidget& d) {
        auto* texto = d.findChild<QPlainTextEdit*>();
        ASSERT_NE(texto, nullptr);
        EXPECT_TRUE(texto->isReadOnly());
        // A face whose glyphs all have one width, whatever pitch the system claims for it.
        EXPECT_EQ(QFontInfo(texto->font()).family(), "DejaVu Sans Mono");
        const QFontMetrics medida(texto->font());
        for (const QChar c : QStringLiteral("iW.0l =_"))
          EXPECT_EQ(medida.horizontalAdvance(c), medida.horizontalAdvance(QLatin1Char('M')))
              << static_cast<int>(c.unicode());
        std::string informe = ventana.Logica().GetInforme();
        std::erase(informe, '\r');
        EXPECT_EQ(texto->toPlainText().toStdString(), informe);
        d.close();
      }));
  // "Hormigón" (its menu is hidden) says it is not ready; disabled entries do nothing.
  ventana.Menu("mnuHormigon").trigger();
  EXPECT_EQ(reg.Mensajes(),
            (std::vector<CMensajeRegistrado>{{Icono::Error, "Todavia no está preparado."}}));
  reg.Limpia();
  EXPECT_FALSE(ConModal(
      [&] {
        ventana.Menu("mnuDiametros").trigger();
        ventana.Menu("mnuAutoCad").trigger();
      },
      [](QWidget& w) { w.close(); }));
  EXPECT_TRUE(reg.Mensajes().empty());
  // "Salir" closes the window.
  ventana.show();
  ventana.Menu("mnuSalir").trigger();
  EXPECT_FALSE(ventana.isVisible());
}

TEST(frmZapataPosicion, LeeLaPosicionDeLosAjustesYNoLosEscribe) {
  {
    QSettings ajustes;
    ajustes.remove("Settings");
  }
  {
    frmZapata ventana;
    EXPECT_EQ(ventana.pos(), QPoint(1000 / 15, 1000 / 15));
  }
  EXPECT_TRUE(QSettings().allKeys().isEmpty());
  {
    QSettings ajustes;
    ajustes.setValue("Settings/MainTop", 3000);
    ajustes.setValue("Settings/MainLeft", 1500);
  }
  {
    frmZapata ventana;
    EXPECT_EQ(ventana.pos(), QPoint(100, 200));
  }
  QSettings().remove("Settings");
}

}  // namespace
}  // namespace talvero
