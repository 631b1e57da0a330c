// SPDX-License-Identifier: GPL-3.0-or-later
// The window's choice of load units: a new window in kN, t with "1 t = 10 kN" said in every
// dialog of loads, the PDF's loads in the unit chosen, a project's units when it is opened.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <string>

#include "sheets/Mensajes.h"
#include "ui/CLogicaZapata.h"
#include "ui/qt/CInformePdf.h"
#include "ui/qt/CMenuProyecto.h"
#include "ui/qt/TextoPdf.h"
#include "ui/qt/frmCargasTipo.h"
#include "ui/qt/frmCombinaciones.h"
#include "ui/qt/frmZapata.h"

namespace talvero {
namespace {

// The loads dialog's headings and note, its first box, then `accion` on it before "Aceptar".
struct CVistoCargas {
  QStringList cabezas;
  QString nota, primera;
};

CVistoCargas AbreCargas(frmZapata& ventana, const std::function<void(QWidget&)>& accion = {}) {
  CVistoCargas visto;
  QTimer::singleShot(0, [&] {
    QWidget* d = QApplication::activeModalWidget();
    if (d == nullptr) return;
    for (int k = 0; k < 5; ++k)
      visto.cabezas << d->findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(k))->text();
    visto.nota = d->findChild<QLabel*>(QStringLiteral("Label4"))->text();
    visto.primera = d->findChild<QLineEdit*>(QStringLiteral("Text1(0)"))->text();
    if (accion) accion(*d);
    d->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  });
  ventana.Menu("mnuPuntuales").trigger();
  QCoreApplication::processEvents();
  return visto;
}

struct UnidadesVentana : ::testing::Test {
  UnidadesVentana() {
    ventana.preguntaCambios = [] { return frmZapata::RespuestaCambios::Descartar; };
  }
  ~UnidadesVentana() override { QSettings().remove("Proyectos"); }
  QString Resumen() const { return ventana.findChild<QLabel*>("resumenCargas")->text(); }
  void Elige(const char* unidades) {
    QComboBox& c = ventana.ComboUnidades();
    c.setCurrentIndex(c.findData(QString::fromLatin1(unidades)));
    QCoreApplication::processEvents();
  }

  CRegistroMensajes reg;
  frmZapata ventana;
  QTemporaryDir dir;
};

TEST_F(UnidadesVentana, ANewWindowIsInKNAndTSaysWhatATIs) {
  EXPECT_EQ(ventana.Logica().GetUnidades(), UnidadesCargas::KiloNewtons);
  EXPECT_EQ(ventana.ComboUnidades().currentData().toString(), "kN");
  const CVistoCargas kN = AbreCargas(ventana, [](QWidget& d) {
    d.findChild<QLineEdit*>(QStringLiteral("Text1(0)"))->setText(QStringLiteral("250"));
    d.findChild<QLineEdit*>(QStringLiteral("Text1(1)"))->setText(QStringLiteral("12.5"));
  });
  EXPECT_EQ(kN.cabezas, (QStringList{"N (kN)", "M (kN·m)", "V (kN)", "MT (kN·m)", "VT (kN)"}));
  EXPECT_EQ(kN.nota, "");
  EXPECT_FLOAT_EQ(ventana.Logica().GetMatHipNMV()(1, 1), -250.0f);
  EXPECT_TRUE(Resumen().startsWith("Hipótesis 1: N 250 kN, M 12.5 kN·m"))
      << Resumen().toStdString();

  // The same loads in t: 25 t and 1.25 t·m.
  Elige("t");
  EXPECT_EQ(ventana.Logica().GetUnidades(), UnidadesCargas::Toneladas);
  EXPECT_TRUE(Resumen().startsWith("Hipótesis 1: N 25 t, M 1.25 t·m")) << Resumen().toStdString();
  EXPECT_TRUE(ventana.ComboUnidades().currentText().contains("1 t = 10 kN"));
  const CVistoCargas t = AbreCargas(ventana);
  EXPECT_EQ(t.cabezas, (QStringList{"N (t)", "M (t·m)", "V (t)", "MT (t·m)", "VT (t)"}));
  EXPECT_EQ(t.nota, "1 t = 10 kN");
  EXPECT_EQ(t.primera, "25");
  EXPECT_FLOAT_EQ(ventana.Logica().GetMatHipNMV()(1, 1), -250.0f);
  // A change of the project, undone as any other.
  EXPECT_TRUE(ventana.Modificado());
  ventana.Menu("mnuDeshacer").trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(ventana.ComboUnidades().currentData().toString(), "kN");
  EXPECT_TRUE(reg.Mensajes().empty()) << reg.Textos().front();
}

TEST_F(UnidadesVentana, TheLoadsByTypeAndTheCombinationsFollowTheChoice) {
  for (const char* campo : {"a", "b"})
    for (int pos : PosicionesPorTag(ventana.Formulario(), campo))
      ventana.Formulario().LetValor(pos, "2.5");
  {
    frmCargasTipo kN(ventana.Logica(), &ventana);
    EXPECT_EQ(kN.Tabla().horizontalHeaderItem(0)->text(), "N (kN)");
    EXPECT_EQ(kN.Tabla().horizontalHeaderItem(1)->text(), "M (kN·m)");
    EXPECT_FALSE(kN.findChild<QLabel*>("signos")->text().contains("1 t = 10 kN"));
    kN.Tabla().item(0, 0)->setText("800");
    ASSERT_TRUE(kN.Acepta());
  }
  Elige("t");
  frmCargasTipo t(ventana.Logica(), &ventana);
  EXPECT_EQ(t.Tabla().horizontalHeaderItem(0)->text(), "N (t)");
  EXPECT_EQ(t.Tabla().horizontalHeaderItem(4)->text(), "VT (t)");
  EXPECT_TRUE(t.findChild<QLabel*>("signos")->text().contains("en t y t·m (1 t = 10 kN)"));
  EXPECT_EQ(t.Tabla().item(0, 0)->text(), "80");
  // Typed in t, kept in kN; a number out of the t range is refused with the t range.
  t.Tabla().item(1, 0)->setText("45");
  ASSERT_TRUE(t.Acepta());
  EXPECT_DOUBLE_EQ(ventana.Logica().GetAcciones().casos[Indice(TipoAccion::Q)].valor[0], 450.0);
  t.Tabla().item(1, 0)->setText("200000");
  EXPECT_FALSE(t.Acepta());
  EXPECT_EQ(reg.Textos(), std::vector<std::string>{"Cargas por tipo, N (t) de Q: el texto "
                                                   "\"200000\" no es un número de su rango "
                                                   "(|N| <= 100000 t)."});
  // 1.35·800 + 1.5·450 = 1755 kN: 175.5 t.
  frmCombinaciones combinaciones(ventana.Logica(), &ventana);
  EXPECT_EQ(combinaciones.Tabla().horizontalHeaderItem(3)->text(), "N (t)");
  EXPECT_EQ(combinaciones.Tabla().item(1, 2)->text().toStdString(), "1.35·G + 1.5·Q");
  EXPECT_EQ(combinaciones.Tabla().item(1, 3)->text(), "175.5");
  EXPECT_TRUE(combinaciones.Gobiernan().text().contains("1 t = 10 kN"));
}

TEST_F(UnidadesVentana, ThePdfGivesTheLoadsInTheWindowsUnits) {
  CMatriz& m = ventana.Logica().GetMatHipNMV();
  m(1, 1) = -300.0f, m(1, 2) = -45.0f, m(2, 4) = -12.0f;  // 300 kN, 45 kN·m, MT 12 kN·m
  ASSERT_TRUE(ventana.Logica().CicloCalculo(nullptr, false));
  const QString kN = dir.filePath("kn.pdf");
  ASSERT_TRUE(CInformePdf(ventana.Formulario(), ventana.Logica()).Escribe(kN));
  const QString texto = prueba::TextoPdf(kN);
  for (const char* e :
       {"N (kN)", "M (kN·m)", "V (kN)", "MT (kN·m)", "VT (kN)", "300.00", "45.00", "12.00"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(e))) << e;
  EXPECT_FALSE(texto.contains("(t)"));
  EXPECT_FALSE(texto.contains("(t·m)"));
  // The annex: the hypotheses' loads in kN too, the file's units named.
  const QString anexo = texto.section(QStringLiteral("Anexo: informe de cálculo"), 1);
  EXPECT_TRUE(anexo.contains(QRegularExpression(QStringLiteral("P_1\\s+300\\s+kN"))))
      << anexo.toStdString();
  EXPECT_TRUE(anexo.contains("unidadesCargas"));

  ventana.Logica().CambiaUnidades(UnidadesCargas::Toneladas);
  const QString t = dir.filePath("t.pdf");
  ASSERT_TRUE(CInformePdf(ventana.Formulario(), ventana.Logica()).Escribe(t));
  const QString enT = prueba::TextoPdf(t);
  for (const char* e : {"N (t)", "M (t·m)", "MT (t·m)", "1 t = 10 kN", "30.00", "4.50", "1.20"})
    EXPECT_TRUE(enT.contains(QString::fromUtf8(e))) << e;
  EXPECT_TRUE(enT.section(QStringLiteral("Anexo: informe de cálculo"), 1)
                  .contains(QRegularExpression(QStringLiteral("P_1\\s+30\\s+t"))));
}

TEST_F(UnidadesVentana, OpeningAProjectTakesItsUnitsAndNuevoIsInKN) {
  CMenuProyecto& menu = ventana.Proyecto();
  ventana.Logica().GetMatHipNMV()(1, 1) = -150.0f;
  ventana.Logica().GetMatHipNMV()(2, 4) = -30.0f;  // MT_2
  Elige("t");
  const QString enT = dir.filePath("t.xml");
  ASSERT_TRUE(menu.Guarda(enT));
  menu.Nuevo();
  QCoreApplication::processEvents();
  EXPECT_EQ(ventana.Logica().GetUnidades(), UnidadesCargas::KiloNewtons);
  EXPECT_EQ(ventana.ComboUnidades().currentData().toString(), "kN");
  // "Nuevo" leaves no load: nor about x, nor by type.
  EXPECT_EQ(Resumen(), "Hipótesis 1: sin cargas\nHipótesis 2: sin cargas\nHipótesis 3: sin cargas");
  {
    CAccionesTipo a;
    a.casos[Indice(TipoAccion::G)].valor[0] = 800;
    ventana.Logica().LetAcciones(a);
    menu.Nuevo();
    EXPECT_FALSE(ventana.Logica().GetAcciones().HayCasos());
  }

  ASSERT_TRUE(menu.Abre(enT));
  QCoreApplication::processEvents();
  EXPECT_EQ(ventana.ComboUnidades().currentData().toString(), "t");
  EXPECT_TRUE(Resumen().startsWith("Hipótesis 1: N 15 t")) << Resumen().toStdString();
  EXPECT_FALSE(ventana.Modificado());
}

}  // namespace
}  // namespace talvero
