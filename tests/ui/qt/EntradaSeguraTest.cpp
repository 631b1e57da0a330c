// SPDX-License-Identifier: GPL-3.0-or-later
// Safe input in the main window: strict numbers, one box per action, stale results, undo and redo
// and the question before unsaved changes are lost.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sheets/IFormulario.h"
#include "sheets/Mensajes.h"
#include "ui/CLogicaZapata.h"
#include "ui/CProyecto.h"
#include "ui/qt/CAvisosDiseno.h"
#include "ui/qt/CCajaImagen.h"
#include "ui/qt/CDiagramaPresiones.h"
#include "ui/qt/CFormularioQt.h"
#include "ui/qt/CMenuProyecto.h"
#include "ui/qt/CReceptorCajas.h"
#include "ui/qt/Resaltado.h"
#include "ui/qt/frmComprobaciones.h"
#include "ui/qt/frmZapata.h"

namespace talvero {
namespace {

using Respuesta = frmZapata::RespuestaCambios;

// The message boxes `disparo` leads to, each closed as soon as it shows.
std::vector<QString> Cajas(const std::function<void()>& disparo) {
  std::vector<QString> textos;
  QTimer vigia;
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      textos.push_back(caja->text());
      caja->done(QMessageBox::Ok);
    }
  });
  vigia.start(5);
  disparo();
  QElapsedTimer reloj;
  reloj.start();
  while (reloj.elapsed() < 150) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return textos;
}

struct EntradaSegura : ::testing::Test {
  EntradaSegura() {
    QSettings().remove("Proyectos");
    ventana.preguntaCambios = [this] {
      ++preguntas;
      return respuesta;
    };
    // Ending the application would end every later event loop of the test program too.
    ventana.terminaPrograma = [this] { ++terminados; };
    ventana.Proyecto().pideGuardar = [this](const QString&) { return Ruta("guardado.xml"); };
    QObject::connect(&ventana, &frmZapata::modificadoCambiado,
                     [this](bool m) { avisosModificado.push_back(m); });
  }
  ~EntradaSegura() override { QSettings().remove("Proyectos"); }

  QLineEdit& Caja(const char* nombre, std::optional<int> indice = std::nullopt) {
    return frm.Control<QLineEdit>(nombre, indice);
  }
  std::string Campo(const char* tag) const {
    return frm.GetValor(PosicionesPorTag(frm, tag).at(0));
  }
  // As the user does it: select all, type, leave the field with Enter.
  void Teclea(QLineEdit& caja, const char* texto) {
    caja.setFocus();
    caja.selectAll();
    QTest::keyClick(&caja, Qt::Key_Backspace);
    QTest::keyClicks(&caja, QString::fromUtf8(texto));
    caja.clearFocus();  // leaves the field; Enter would run "Calcula" itself
  }
  void Calcula() { frm.Control<QPushButton>("Command1").click(); }
  QString Ruta(const char* nombre) const { return dir.filePath(nombre); }

  QTemporaryDir dir;
  CRegistroMensajes reg;
  frmZapata ventana;
  CFormularioQt& frm = ventana.Formulario();
  int preguntas = 0;
  int terminados = 0;
  Respuesta respuesta = Respuesta::Cancelar;
  std::vector<bool> avisosModificado;
};

TEST_F(EntradaSegura, ADecimalCommaIsADecimalPoint) {
  Teclea(Caja("Text1", 2), "2,5");
  Calcula();
  EXPECT_TRUE(reg.Mensajes().empty());
  EXPECT_EQ(Caja("Text1", 2).text(), "2.5");
  EXPECT_EQ(Campo("Wz"), "75");  // 2.5 x 2 x 0.6 m3 x 25 kN/m3
  EXPECT_TRUE(ventana.GetResultadosVigentes());
}

TEST_F(EntradaSegura, ARefusedTextIsMarkedNamedInOneBoxAndNothingIsCalculated) {
  CReceptorCajas cajas;
  IReceptorMensajes* anterior = InstalaReceptor(&cajas);
  const std::string informe = ventana.Logica().GetInforme();
  Teclea(Caja("Text1", 2), "x40");
  EXPECT_FALSE(ventana.GetResultadosVigentes());  // greyed as soon as an input changes
  EXPECT_EQ(Caja("Text3", 0).palette().color(QPalette::Text), QColor(Qt::gray));
  EXPECT_NE(frm.Control<CCajaImagen>("Picture1", 2).graphicsEffect(), nullptr);
  EXPECT_NE(ventana.Presiones().graphicsEffect(), nullptr);
  const std::vector<QString> vistas = Cajas([&] { Calcula(); });
  EXPECT_EQ(vistas, std::vector<QString>{QStringLiteral(
                        "Zapata, largo (x) (m): el texto \"x40\" no es un número.")});
  EXPECT_TRUE(EstaRechazado(Caja("Text1", 2)));
  EXPECT_EQ(ventana.Logica().GetInforme(), informe);
  EXPECT_FALSE(ventana.GetResultadosVigentes());

  // Nor is it saved or exported: the same message, no file chooser.
  int elegidos = 0;
  ventana.Proyecto().pideGuardar = ventana.Proyecto().pidePdf = [&](const QString&) {
    ++elegidos;
    return QString();
  };
  for (const char* entrada : {"Guardar", "Guardar como...", "Exportar PDF..."}) {
    SCOPED_TRACE(entrada);
    EXPECT_EQ(Cajas([&] { ventana.Proyecto().Accion(QString::fromUtf8(entrada)).trigger(); }),
              vistas);
  }
  EXPECT_EQ(elegidos, 0);

  Teclea(Caja("Text1", 2), "2.2");
  EXPECT_TRUE(Cajas([&] { Calcula(); }).empty());
  EXPECT_FALSE(EstaRechazado(Caja("Text1", 2)));
  EXPECT_TRUE(ventana.GetResultadosVigentes());
  EXPECT_NE(Caja("Text3", 0).palette().color(QPalette::Text), QColor(Qt::gray));
  EXPECT_EQ(frm.Control<CCajaImagen>("Picture1", 2).graphicsEffect(), nullptr);
  EXPECT_EQ(ventana.Presiones().graphicsEffect(), nullptr);
  InstalaReceptor(anterior);
}

// A length outside its range, or a required one left empty, is refused as a text that is not a
// number: one box naming the field and its range, the field marked, nothing calculated; the
// verdict, the "no rígida" mark and the checks' table grey out with the results.
TEST_F(EntradaSegura, ALengthOutsideItsRangeIsRefusedAndTheVerdictGreysOut) {
  CReceptorCajas cajas;
  IReceptorMensajes* anterior = InstalaReceptor(&cajas);
  frmComprobaciones& comprobaciones = ventana.Comprobaciones();
  const std::vector<QWidget*> juicio = {&comprobaciones.Veredicto(), &comprobaciones.Tabla(),
                                        &ventana.Avisos().MarcaNoRigida()};
  for (QWidget* w : juicio) EXPECT_EQ(w->graphicsEffect(), nullptr);
  const std::pair<const char*, const char*> casos[] = {
      {"-1", "Zapata, largo (x) (m): -1 está fuera de su rango (0 < a <= 50 m)."},
      {"", "Zapata, largo (x) (m): falta el valor (0 < a <= 50 m)."},
      {"9000000", "Zapata, largo (x) (m): 9000000 está fuera de su rango (0 < a <= 50 m)."},
  };
  for (const auto& [texto, mensaje] : casos) {
    SCOPED_TRACE(texto);
    Teclea(Caja("Text1", 2), "2.2");
    ASSERT_TRUE(Cajas([&] { Calcula(); }).empty());
    // The verdict of the last footing calculated stays, greyed.
    const QString veredicto = comprobaciones.Veredicto().text();
    Teclea(Caja("Text1", 2), texto);
    EXPECT_EQ(Cajas([&] { Calcula(); }), std::vector<QString>{QString::fromUtf8(mensaje)});
    EXPECT_TRUE(EstaRechazado(Caja("Text1", 2)));
    EXPECT_FALSE(ventana.GetResultadosVigentes());
    for (QWidget* w : juicio) {
      const auto* velo = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
      ASSERT_NE(velo, nullptr) << w->metaObject()->className();
      EXPECT_LT(velo->opacity(), 0.5);
    }
    EXPECT_EQ(comprobaciones.Veredicto().text(), veredicto);
  }
  Teclea(Caja("Text1", 2), "2");
  EXPECT_TRUE(Cajas([&] { Calcula(); }).empty());
  for (QWidget* w : juicio) EXPECT_EQ(w->graphicsEffect(), nullptr);
  InstalaReceptor(anterior);
}

TEST_F(EntradaSegura, TheMessagesOfOneActionShareOneBoxInOrder) {
  // The design's messages for a pedestal wider than the base, recorded first.
  Teclea(Caja("Text1", 7), "3");
  Calcula();
  const std::vector<std::string> esperados = reg.Textos();
  ASSERT_GE(esperados.size(), 2u);
  CReceptorCajas cajas;
  IReceptorMensajes* anterior = InstalaReceptor(&cajas);
  const std::vector<QString> vistas = Cajas([&] { Calcula(); });
  InstalaReceptor(anterior);
  QStringList lineas;
  for (const std::string& t : esperados) lineas << QString::fromStdString(t);
  EXPECT_EQ(vistas, std::vector<QString>{lineas.join('\n')});
}

TEST(ReceptorCajas, OneEventsMessagesShowOnceWithTheGravestIcon) {
  CReceptorCajas cajas;
  IReceptorMensajes* anterior = InstalaReceptor(&cajas);
  std::vector<std::pair<QString, QMessageBox::Icon>> vistas;
  QTimer vigia;
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      vistas.emplace_back(caja->text(), caja->icon());
      caja->done(QMessageBox::Ok);
    }
  });
  vigia.start(5);
  Mensaje(Icono::Info, "uno");
  Mensaje(Icono::Error, "dos");
  Mensaje(Icono::Aviso, "tres");
  EXPECT_TRUE(vistas.empty());  // nothing shows while the event is being handled
  QTest::qWait(100);
  Mensaje(Icono::Ninguno, "otra acción");
  QTest::qWait(100);
  InstalaReceptor(anterior);
  EXPECT_EQ(vistas, (std::vector<std::pair<QString, QMessageBox::Icon>>{
                        {QStringLiteral("uno\ndos\ntres"), QMessageBox::Critical},
                        {QStringLiteral("otra acción"), QMessageBox::NoIcon}}));
}

TEST_F(EntradaSegura, TheLoadsDialogRefusesATextAndStaysOpen) {
  bool abiertoTrasRechazo = false, marcado = false;
  QTimer::singleShot(0, [&] {
    QWidget* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    auto* m = d->findChild<QLineEdit*>("Text1(1)");
    m->setText(QStringLiteral("O40"));
    d->findChild<QPushButton*>("Command2")->click();
    abiertoTrasRechazo = d->isVisible();
    marcado = EstaRechazado(*m);
    m->setText(QStringLiteral("\u221245,0"));  // typographic minus and decimal comma, in kN·m
    d->findChild<QPushButton*>("Command2")->click();
  });
  ventana.Menu("mnuPuntuales").trigger();
  EXPECT_TRUE(abiertoTrasRechazo);
  EXPECT_TRUE(marcado);
  EXPECT_EQ(reg.Textos(),
            std::vector<std::string>{"Hipotesis 1, M (kN·m): el texto \"O40\" no es un número."});
  EXPECT_FLOAT_EQ(ventana.Logica().GetMatHipNMV()(1, 2), 45.0f);
}

TEST_F(EntradaSegura, UndoAndRedoGoBackAndForthThroughTypingPlusAndMinus) {
  EXPECT_EQ(ventana.Menu("mnuDeshacer").shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
  EXPECT_EQ(ventana.Menu("mnuRehacer").shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
  EXPECT_FALSE(ventana.Menu("mnuDeshacer").isEnabled());
  EXPECT_FALSE(ventana.Modificado());
  const std::string informe0 = ventana.Logica().GetInforme();

  Teclea(Caja("Text1", 2), "2.4");
  Calcula();
  const std::string informe1 = ventana.Logica().GetInforme();
  frm.Control<QPushButton>("Command4").click();
  EXPECT_EQ(Campo("a"), "2.64");
  EXPECT_TRUE(ventana.Modificado());
  EXPECT_TRUE(ventana.Menu("mnuDeshacer").isEnabled());

  ventana.Menu("mnuDeshacer").trigger();
  EXPECT_EQ(Campo("a"), "2.4");
  EXPECT_EQ(ventana.Logica().GetInforme(), informe1);
  ventana.Menu("mnuDeshacer").trigger();
  EXPECT_EQ(Campo("a"), "2");
  EXPECT_EQ(ventana.Logica().GetInforme(), informe0);
  EXPECT_FALSE(ventana.Menu("mnuDeshacer").isEnabled());
  EXPECT_FALSE(ventana.Modificado());
  EXPECT_TRUE(ventana.GetResultadosVigentes());

  ventana.Menu("mnuRehacer").trigger();
  ventana.Menu("mnuRehacer").trigger();
  EXPECT_EQ(Campo("a"), "2.64");
  EXPECT_EQ(Campo("h"), "0.66");
  EXPECT_FALSE(ventana.Menu("mnuRehacer").isEnabled());
  EXPECT_EQ(avisosModificado, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(reg.Mensajes().empty());
}

TEST_F(EntradaSegura, UnsavedChangesAreAskedAboutOnEveryPathThatWouldLoseThem) {
  // "base.xml" is opened by "Abrir..." and as a recent file; "otro.xml" is the current project.
  ASSERT_TRUE(ventana.Proyecto().Guarda(Ruta("base.xml")));
  ASSERT_TRUE(ventana.Proyecto().Guarda(Ruta("otro.xml")));
  ventana.Proyecto().pideAbrir = [this](const QString&) { return Ruta("base.xml"); };
  auto reciente = [this] {
    for (QAction* a : ventana.Proyecto().MenuRecientes().actions())
      if (a->data().toString() == QFileInfo(Ruta("base.xml")).absoluteFilePath()) return a;
    ADD_FAILURE() << "base.xml no está entre los recientes";
    return static_cast<QAction*>(nullptr);
  };
  auto largoGuardado = [this] {
    CProyecto p;
    EXPECT_TRUE(p.Lee(Ruta("otro.xml").toStdString()));
    return p.GetCampo("a");
  };
  struct CCamino {
    const char* nombre;
    std::function<void()> sigue;
    std::function<bool()> hecho;  // whether the path went on
  };
  const std::vector<CCamino> caminos = {
      {"Salir", [&] { ventana.Menu("mnuSalir").trigger(); },
       [&] { return !ventana.isVisible() && std::exchange(terminados, 0) == 1; }},
      {"cerrar", [&] { ventana.close(); }, [&] { return !ventana.isVisible(); }},
      {"Abrir", [&] { ventana.Proyecto().Accion("Abrir...").trigger(); },
       [&] { return Campo("a") == "2"; }},
      {"reciente", [&] { reciente()->trigger(); }, [&] { return Campo("a") == "2"; }},
  };
  const std::pair<Respuesta, const char*> respuestas[] = {{Respuesta::Cancelar, "Cancelar"},
                                                          {Respuesta::Descartar, "Descartar"},
                                                          {Respuesta::Guardar, "Guardar"}};
  for (const CCamino& c : caminos) {
    for (const auto& [r, nombre] : respuestas) {
      SCOPED_TRACE(std::string(c.nombre) + " " + nombre);
      ventana.show();
      Teclea(Caja("Text1", 2), "3");
      EXPECT_TRUE(ventana.Modificado());
      preguntas = 0;
      respuesta = r;
      c.sigue();
      EXPECT_EQ(preguntas, 1);
      EXPECT_EQ(c.hecho(), r != Respuesta::Cancelar);
      EXPECT_EQ(largoGuardado(), r == Respuesta::Guardar ? "3" : "2");
      if (r == Respuesta::Cancelar) {
        EXPECT_EQ(Campo("a"), "3");
        EXPECT_TRUE(ventana.Modificado());
      }
      // Back to "otro.xml" as it was, unmodified.
      ASSERT_TRUE(ventana.Proyecto().Abre(Ruta("otro.xml")));
      Teclea(Caja("Text1", 2), "2");
      ASSERT_TRUE(ventana.Proyecto().Guarda(Ruta("otro.xml")));
      EXPECT_FALSE(ventana.Modificado());
    }
    // Nothing to lose: nothing is asked.
    SCOPED_TRACE(c.nombre);
    ventana.show();
    preguntas = 0;
    c.sigue();
    EXPECT_EQ(preguntas, 0);
    EXPECT_TRUE(c.hecho());
    ASSERT_TRUE(ventana.Proyecto().Abre(Ruta("otro.xml")));
  }
}

}  // namespace
}  // namespace talvero
