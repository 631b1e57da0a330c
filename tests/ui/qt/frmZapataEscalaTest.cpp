// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at every scale, its title, its keys and menus, driven as the user would.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "sheets/Mensajes.h"
#include "ui/CLogicaZapata.h"
#include "ui/qt/CAvisosDiseno.h"
#include "ui/qt/CCajaImagen.h"
#include "ui/qt/CFormularioQt.h"
#include "ui/qt/CMenuProyecto.h"
#include "ui/qt/CVisor3D.h"
#include "ui/qt/Escala.h"
#include "ui/qt/Traduccion.h"
#include "ui/qt/frmCargas.h"
#include "ui/qt/frmRedondos.h"
#include "ui/qt/frmResul.h"
#include "ui/qt/frmZapata.h"

namespace talvero {
namespace {

// The first modal window `disparo` opens goes to `accion`, which closes it; false if none opened.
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

// Each visible label of `raiz`: its text fits its own width and stays inside its parent.
void EtiquetasCaben(const QWidget& raiz, int minimo) {
  int vistas = 0;
  for (const QLabel* etiqueta : raiz.findChildren<QLabel*>()) {
    if (!etiqueta->isVisibleTo(&raiz) || etiqueta->text().isEmpty() || etiqueta->wordWrap())
      continue;
    SCOPED_TRACE(etiqueta->text().toStdString());
    const int texto = etiqueta->fontMetrics().horizontalAdvance(etiqueta->text());
    EXPECT_LE(texto, etiqueta->contentsRect().width());
    EXPECT_LE(etiqueta->geometry().right(), etiqueta->parentWidget()->contentsRect().right());
    EXPECT_LE(etiqueta->fontMetrics().height(), etiqueta->height());
    // Its text does not run under a field beside it.
    const QRect ocupado(etiqueta->pos(), QSize(texto, etiqueta->fontMetrics().height()));
    for (const QLineEdit* caja :
         etiqueta->parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
      if (!caja->isVisibleTo(&raiz)) continue;
      EXPECT_FALSE(ocupado.intersects(caja->geometry())) << caja->objectName().toStdString();
    }
    // Nor into another label ("tension (kN/m2)coor. x" once read as one caption).
    for (const QLabel* otra :
         etiqueta->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (otra == etiqueta || !otra->isVisibleTo(&raiz) || otra->text().isEmpty()) continue;
      const QRect suyo(otra->pos(), QSize(otra->fontMetrics().horizontalAdvance(otra->text()),
                                          otra->fontMetrics().height()));
      EXPECT_FALSE(ocupado.intersects(suyo)) << otra->text().toStdString();
    }
    ++vistas;
  }
  EXPECT_GE(vistas, minimo);
}

void EtiquetasCaben(const frmZapata& ventana) { EtiquetasCaben(*ventana.centralWidget(), 20); }

struct Escala : ::testing::Test {
  Escala() { QSettings().remove("Ver"); }
  ~Escala() override { QSettings().remove("Ver"); }
  CRegistroMensajes reg;
};

TEST_F(Escala, NadaSeCortaA100Y150PorCiento) {
  frmZapata ventana;
  ventana.show();
  ASSERT_GE(QFontInfo(ventana.Formulario().Control<QLineEdit>("Text1", 2).font()).pointSizeF(),
            8.9);
  EtiquetasCaben(ventana);
  const int a100Campo = ventana.Formulario().Control<QLineEdit>("Text1", 2).width();

  ventana.Menu("mnuEscala150").trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(PorcentajeEscala(), 150);
  EXPECT_TRUE(ventana.Menu("mnuEscala150").isChecked());
  EXPECT_FALSE(ventana.Menu("mnuEscala100").isChecked());
  EXPECT_GT(ventana.Formulario().Control<QLineEdit>("Text1", 2).width(),
            a100Campo * 1.4);  // the fields grow with the scale
  EtiquetasCaben(ventana);
  // The loads dialog follows the new scale.
  QWidget* cargas = nullptr;
  ASSERT_TRUE(ConModal(
      [&] { ventana.Menu("mnuPuntuales").trigger(); },
      [&](QWidget& d) {
        cargas = &d;
        EtiquetasCaben(d, 5);
        EXPECT_NEAR(d.findChild<QLineEdit*>("Text1(0)")->font().pixelSize(),
                    ventana.Formulario().Control<QLineEdit>("Text1", 2).font().pixelSize(), 0);
        EXPECT_GE(d.width(), d.childrenRect().right() - 2);
        d.close();
      }));
  ASSERT_NE(cargas, nullptr);

  // Remembered: a new window starts at 150 %.
  frmZapata otra;
  EXPECT_TRUE(otra.Menu("mnuEscala150").isChecked());
  EXPECT_EQ(otra.Formulario().GetEscala(), ventana.Formulario().GetEscala());
}

// The loads dialog is built the first time it opens: at its window's scale, even when another
// window has stored another scale since, as if it had been built with its window; once built,
// it follows "Ver" as before.
TEST_F(Escala, ElDialogoDeCargasTomaLaEscalaDeSuVentana) {
  const auto letraCargas = [](frmZapata& ventana) {
    int letra = 0;
    EXPECT_TRUE(ConModal([&] { ventana.Menu("mnuPuntuales").trigger(); },
                         [&](QWidget& d) {
                           letra = d.findChild<QLineEdit*>("Text1(0)")->font().pixelSize();
                           d.close();
                         }));
    return letra;
  };
  const auto letraVentana = [](frmZapata& ventana) {
    return ventana.Formulario().Control<QLineEdit>("Text1", 2).font().pixelSize();
  };
  frmZapata ventana;
  ventana.Menu("mnuEscala150").trigger();
  frmZapata otra;
  otra.Menu("mnuEscala100").trigger();
  ASSERT_EQ(PorcentajeEscala(), 100);
  ASSERT_GT(letraVentana(ventana), letraVentana(otra));
  EXPECT_EQ(letraCargas(ventana), letraVentana(ventana));
  EXPECT_EQ(letraCargas(otra), letraVentana(otra));
  ventana.Menu("mnuEscala200").trigger();
  EXPECT_EQ(letraCargas(ventana), letraVentana(ventana));
}

TEST_F(Escala, LosDialogosEscalanSinCortarTextos) {
  for (const int porcentaje : {100, 150}) {
    SCOPED_TRACE(porcentaje);
    GuardaPorcentajeEscala(porcentaje);
    const std::unique_ptr<CFormularioQt> resul = CreaFrmResul(nullptr, false);
    EtiquetasCaben(resul->Ventana(), 20);
    frmCargas cargas;
    EtiquetasCaben(cargas.Formulario().Ventana(), 5);
    frmRedondos redondos;
    EtiquetasCaben(redondos.Formulario().Ventana(), 4);
    EXPECT_NEAR(resul->GetEscala(), FactorEscala(porcentaje), 1e-9);
  }
}

TEST_F(Escala, LaVentanaCreceConSusTresVistasEnUnaEscala) {
  frmZapata ventana;
  ventana.show();
  const CFormularioQt& frm = ventana.Formulario();
  EXPECT_LT(ventana.minimumSize().width(), QWIDGETSIZE_MAX);
  EXPECT_NE(ventana.minimumSize(), ventana.maximumSize()) << "resizable";
  const auto tamanyos = [&] {
    return std::array<QSize, 3>{frm.Control<CCajaImagen>("Picture1", 0).size(),
                                frm.Control<CCajaImagen>("Picture1", 1).size(),
                                frm.Control<CCajaImagen>("Picture1", 2).size()};
  };
  const auto antes = tamanyos();
  ventana.resize(ventana.width() * 2, ventana.height() * 2);
  QCoreApplication::processEvents();
  const auto despues = tamanyos();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const double crece = static_cast<double>(despues[i].width()) / antes[i].width();
    EXPECT_GT(crece, 1.8);
    EXPECT_NEAR(static_cast<double>(despues[i].height()) / antes[i].height(), crece, 0.03);
    // One scale for the three: the side and plan views stay as wide as each other.
    EXPECT_EQ(despues[1].width(), despues[2].width());
  }
  EtiquetasCaben(ventana);
  // The "no rígida" mark follows its frame's right end.
  const QLabel& marca = ventana.Avisos().MarcaNoRigida();
  EXPECT_NEAR(marca.geometry().right(), marca.parentWidget()->width() - 7, 1);
  EXPECT_EQ(marca.font().pixelSize(), marca.parentWidget()->font().pixelSize());
  // The fields keep their order from left to right.
  EXPECT_LT(frm.Control<QLineEdit>("Text1", 4).x(),
            frm.Control<QLineEdit>("Text1", 3).x() +
                frm.Control<QLineEdit>("Text1", 3).parentWidget()->x());
}

TEST_F(Escala, ResultadosBloqueadosFueraDelTabulador) {
  frmZapata ventana;
  const CFormularioQt& frm = ventana.Formulario();
  for (const char* nombre : {"Text7", "Text8", "Text9", "Text16"}) {
    SCOPED_TRACE(nombre);
    const auto& caja = frm.Control<QLineEdit>(nombre);
    EXPECT_TRUE(caja.isReadOnly());
    EXPECT_FALSE(caja.focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(caja.palette().color(QPalette::Base), QColor(224, 224, 224));
  }
  EXPECT_TRUE(frm.Control<QLineEdit>("Text1", 2).focusPolicy() & Qt::TabFocus);
  // Every input and result label names its unit.
  for (const char* etiqueta :
       {"alto m", "largo (x) m", "h terreno m", "tensión (kN/m2)", "coor. x m", "% comp.",
        "0.18 % cm2", "por tracc. cm2", "tierras kN", "rec m", "d m", "Armadura superior cm2"}) {
    bool hay = false;
    for (const QLabel* l : ventana.findChildren<QLabel*>()) hay = hay || l->text() == etiqueta;
    EXPECT_TRUE(hay) << etiqueta;
  }
}

TEST_F(Escala, ElTituloNombraElProyectoYMarcaLosCambios) {
  QTemporaryDir dir;
  frmZapata ventana;
  CFormularioQt& frm = ventana.Formulario();
  EXPECT_EQ(ventana.windowTitle().toStdString(), "Sin título - Talvero");
  QTest::keyClicks(&frm.Control<QLineEdit>("Text1", 2), "1");  // typing marks a change
  EXPECT_TRUE(ventana.GetModificado());
  EXPECT_EQ(ventana.windowTitle().toStdString(), "Sin título* - Talvero");
  ASSERT_TRUE(ventana.Proyecto().Guarda(dir.filePath("obra")));
  const std::string guardado = frm.Valor("Text1", 2);
  EXPECT_EQ(ventana.windowTitle().toStdString(), "obra.xml - Talvero");
  // A cycle after an input change marks it; going back to the saved data clears it.
  frm.LetValorDe("Text1", "3", 2);
  frm.Control<QPushButton>("Command1").click();
  EXPECT_EQ(ventana.windowTitle().toStdString(), "obra.xml* - Talvero");
  frm.LetValorDe("Text1", guardado, 2);
  frm.Control<QPushButton>("Command1").click();
  EXPECT_EQ(ventana.windowTitle().toStdString(), "obra.xml - Talvero");
  ventana.SetModificado(true);
  EXPECT_EQ(ventana.windowTitle().toStdString(), "obra.xml* - Talvero");
  int preguntas = 0;
  ventana.preguntaCambios = [&preguntas] {
    ++preguntas;
    return frmZapata::RespuestaCambios::Descartar;
  };
  ventana.Proyecto().Accion("Nuevo").trigger();
  EXPECT_EQ(preguntas, 1);  // "Nuevo" would drop the changes: it asks first
  EXPECT_EQ(ventana.windowTitle().toStdString(), "Sin título - Talvero");
  EXPECT_EQ(frm.Valor("Text1", 2), "2");
  QSettings().remove("Proyectos");
}

TEST_F(Escala, MnemonicosYAtajos) {
  frmZapata ventana;
  QStringList barra;
  for (QAction* a : ventana.menuBar()->actions())
    if (a->isVisible()) barra << a->text();
  EXPECT_EQ(barra,
            (QStringList{"&Archivo", "&Edición", "&Cargas", "&Diseño", "&Ver", "&Obra", "A&yuda"}));
  const struct {
    QString entrada;
    QKeySequence tecla;
  } atajos[] = {{"Nuevo", QKeySequence::New},
                {"Abrir...", QKeySequence::Open},
                {"Guardar", QKeySequence::Save},
                {"Guardar como...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}};
  for (const auto& a : atajos) {
    SCOPED_TRACE(a.entrada.toStdString());
    EXPECT_EQ(ventana.Proyecto().Accion(a.entrada).shortcut(), a.tecla);
    EXPECT_TRUE(ventana.Proyecto().Accion(a.entrada).text().contains('&'));
  }
  EXPECT_EQ(ventana.Menu("mnuImprimir").shortcut(), QKeySequence(QKeySequence::Print));
  EXPECT_EQ(ventana.Menu("mnuGuia").shortcut(), QKeySequence(QKeySequence::HelpContents));

  // F5 in the window is "Calcula".
  ventana.show();
  QApplication::setActiveWindow(&ventana);
  ventana.Formulario().LetValorDe("Text1", "3", 2);
  QTest::keyClick(&ventana.Formulario().Control<QLineEdit>("Text1", 0), Qt::Key_F5);
  EXPECT_NEAR(std::stod(ventana.Formulario().Valor("Text11")), 90.0, 1e-3);

  // Help opens the shipped guide; "Acerca de" names the version.
  std::string guia, acerca;
  ASSERT_TRUE(ConModal([&] { ventana.Menu("mnuGuia").trigger(); },
                       [&](QWidget& d) {
                         guia = d.findChild<QTextBrowser*>()->toPlainText().toStdString();
                         d.close();
                       }));
  EXPECT_NE(guia.find("Cómo se define una zapata"), std::string::npos);
  EXPECT_NE(guia.find("kN/m2"), std::string::npos);
  // It covers the checks, the sizing and the loads about x with their sign.
  for (const char* parte : {"Comprobaciones", "Dimensionar", "Cargas y su signo", "borde +z"})
    EXPECT_NE(guia.find(parte), std::string::npos) << parte;
  // The places left for later sections are not text the user reads.
  EXPECT_EQ(guia.find("escribe quien"), std::string::npos);
  ASSERT_TRUE(ConModal([&] { ventana.Menu("mnuAcerca").trigger(); },
                       [&](QWidget& d) {
                         acerca = d.findChild<QLabel*>("Texto")->text().toStdString();
                         d.close();
                       }));
  EXPECT_NE(acerca.find("Talvero " TALVERO_VERSION_PRUEBA), std::string::npos) << acerca;
}

TEST_F(Escala, EscapeCierraElVisor3D) {
  frmZapata ventana;
  ventana.Menu("mnuAutoCad").trigger();
  CVisor3D* visor = ventana.ConectorCad().Visor();
  ASSERT_NE(visor, nullptr);
  QApplication::setActiveWindow(visor);
  QTest::keyClick(visor, Qt::Key_Escape);
  EXPECT_FALSE(visor->isVisible());
}

TEST(Traduccion, LosBotonesDeQtEnEspanol) {
  ASSERT_TRUE(InstalaTraduccionQt()) << "qt6-translations-l10n";
  QDialogButtonBox botones(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
  EXPECT_EQ(botones.button(QDialogButtonBox::Cancel)->text().remove('&'), "Cancelar");
  EXPECT_EQ(botones.button(QDialogButtonBox::Save)->text().remove('&'), "Guardar");
}

}  // namespace
}  // namespace talvero
