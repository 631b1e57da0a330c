// SPDX-License-Identifier: GPL-3.0-or-later
// The smaller dialogs and the window adapter on their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "rebar/Cdiametro.h"
#include "sheets/CHojaFrm.h"
#include "sheets/CHojaText.h"
#include "sheets/Mensajes.h"
#include "ui/TablasDialogos.h"
#include "ui/qt/CCajaImagen.h"
#include "ui/qt/CFormularioQt.h"
#include "ui/qt/Resaltado.h"
#include "ui/qt/frmDiam.h"
#include "ui/qt/frmRecuerda.h"
#include "ui/qt/frmRedondos.h"

namespace talvero {
namespace {

int PixelesNoBlancos(CCajaImagen& caja) {
  const QImage& img = caja.Imagen();
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) != QColor(Qt::white);
  return n;
}

std::vector<std::string> Filas(QTableWidget& rejilla) {
  std::vector<std::string> filas;
  for (int r = 1; r < rejilla.rowCount(); ++r)
    filas.push_back(rejilla.item(r, 0)->text().toStdString());
  return filas;
}

TEST(frmRedondos, PilarCopiaElAnchoYDibujaLasBarrasDelContorno) {
  CRegistroMensajes reg;
  frmRedondos dialogo;
  EXPECT_EQ(dialogo.Ini(0), "");  // no area: shown without waiting
  CFormularioQt& f = dialogo.Formulario();
  EXPECT_EQ(f.GetTitulo(), "Arma pilar");
  EXPECT_EQ(dialogo.GetMultiplo(), 4);
  EXPECT_EQ(dialogo.GetNumLados(), 4);
  EXPECT_EQ(f.Control<QScrollBar>("HScroll1").minimum(), 4);
  EXPECT_FALSE(f.Control<QLineEdit>("Text3").isEnabled());
  f.Control<QLineEdit>("Text2").setText("30");
  EXPECT_EQ(f.Valor("Text3"), "30");

  // A column of 30 x 30 cm, cover 5 cm, 8 cm2 in multiples of 4 bars.
  f.LetValorDe("Text1", "8");
  f.Control<QPushButton>("Command1").click();
  auto& rejilla = f.Control<QTableWidget>("MSFlexGrid1");
  ASSERT_GT(rejilla.rowCount(), 1);
  for (const std::string& fila : Filas(rejilla)) {
    SCOPED_TRACE(fila);
    EXPECT_EQ(std::stoi(fila) % 4, 0);
  }
  CCajaImagen& dibujo = f.Control<CCajaImagen>("Picture1");
  const int sinBarras = PixelesNoBlancos(dibujo);
  EXPECT_GT(sinBarras, 0);
  rejilla.setCurrentCell(1, 0);
  dialogo.Recalcula(dialogo.FilaSeleccionada());
  EXPECT_EQ(f.Valor("Label8"), Filas(rejilla)[0]);
  EXPECT_GT(PixelesNoBlancos(dibujo), sinBarras);

  // Six sides: a hexagon with the multiple 6.
  f.Control<QScrollBar>("HScroll1").setValue(6);
  EXPECT_EQ(f.Valor("Text5"), "6");
  EXPECT_EQ(dialogo.GetNumLados(), 6);
  EXPECT_EQ(f.Valor("Label8"), "");
  EXPECT_TRUE(reg.Mensajes().empty());
  dialogo.close();
}

TEST(frmRedondos, AreaNoNumericaAvisaYConservaLaRejilla) {
  CRegistroMensajes reg;
  frmRedondos dialogo;
  dialogo.Ini(1);
  CFormularioQt& f = dialogo.Formulario();
  EXPECT_EQ(f.GetTitulo(), "Arma viga");
  EXPECT_EQ(dialogo.GetMultiplo(), 1);
  f.LetValorDe("Text1", "10");
  f.Control<QPushButton>("Command1").click();
  auto& rejilla = f.Control<QTableWidget>("MSFlexGrid1");
  const auto antes = Filas(rejilla);
  EXPECT_EQ(antes, (std::vector<std::string>{"13 fi 10", "9 fi 12", "5 fi 16", "4 fi 20"}));
  const std::pair<const char*, const char*> casos[] = {
      {"", "Debe de introducir un número."},
      {"diez", "area (cm2): el texto \"diez\" no es un número."},
      {"10 cm2", "area (cm2): el texto \"10 cm2\" no es un número."}};
  for (const auto& [texto, mensaje] : casos) {
    SCOPED_TRACE(texto);
    reg.Limpia();
    f.LetValorDe("Text1", texto);
    f.Control<QPushButton>("Command1").click();
    EXPECT_EQ(reg.Mensajes(), (std::vector<CMensajeRegistrado>{{Icono::Error, mensaje}}));
    EXPECT_EQ(EstaRechazado(f.Control<QLineEdit>("Text1")), *texto != '\0');
    EXPECT_EQ(Filas(rejilla), antes);
  }
  // The Mexican catalogue lists its own bars.
  reg.Limpia();
  f.LetValorDe("Text1", "10");
  f.Control<QRadioButton>("Option1", 1).click();
  ASSERT_GT(rejilla.rowCount(), 1);
  EXPECT_NE(Filas(rejilla)[0].find("#"), std::string::npos);
  dialogo.close();
}

TEST(frmRedondos, LaRejillaTieneCabecerasYSeEligeConElTeclado) {
  CRegistroMensajes reg;
  frmRedondos dialogo;
  dialogo.Ini(1);
  CFormularioQt& f = dialogo.Formulario();
  f.LetValorDe("Text1", "10");
  f.Control<QPushButton>("Command1").click();
  auto& rejilla = f.Control<QTableWidget>("MSFlexGrid1");
  ASSERT_TRUE(rejilla.horizontalHeader()->isVisible());
  EXPECT_EQ(rejilla.horizontalHeaderItem(0)->text(), "Armado");
  EXPECT_EQ(rejilla.horizontalHeaderItem(2)->text(), "Área total cm2");
  EXPECT_TRUE(rejilla.isRowHidden(0));
  // Down twice from the first arrangement, then Enter: the third one is chosen.
  rejilla.setFocus();
  rejilla.setCurrentCell(1, 0);
  QTest::keyClick(&rejilla, Qt::Key_Down);
  QTest::keyClick(&rejilla, Qt::Key_Down);
  QTest::keyClick(&rejilla, Qt::Key_Return);
  EXPECT_EQ(f.Valor("Label8"), Filas(rejilla)[2]);
  EXPECT_TRUE(reg.Mensajes().empty()) << reg.Textos().front();
  // Every heading fits its column, and the columns the grid's width.
  int suma = 0;
  for (int c = 0; c < rejilla.columnCount(); ++c)
    if (!rejilla.isColumnHidden(c)) suma += rejilla.columnWidth(c);
  EXPECT_LE(suma, rejilla.viewport()->width());
  for (int c = 0; c < 4; ++c) {
    const QString cabeza = rejilla.horizontalHeaderItem(c)->text();
    EXPECT_LE(rejilla.horizontalHeader()->fontMetrics().horizontalAdvance(cabeza),
              rejilla.columnWidth(c) - 6)
        << cabeza.toStdString();
  }

  // An area that no arrangement gives says why instead of an empty list.
  f.LetValorDe("Text1", "900");
  f.Control<QPushButton>("Command1").click();
  EXPECT_EQ(rejilla.rowCount(), 1);
  ASSERT_EQ(reg.Mensajes().size(), 1u);
  EXPECT_EQ(reg.Mensajes()[0].texto.rfind(
                "Ninguna disposición de barras de un diámetro da 900.00 cm2", 0),
            0u)
      << reg.Mensajes()[0].texto;
  EXPECT_EQ(f.Valor("Label8"), "");
  dialogo.close();
}

// The lines the bar dialog offers for `area` m2 on a face `ancho` m wide (0.05 m of cover), a
// beam's or a footing's bottom face.
std::vector<std::string> LineasOfrecidas(bool deZapata, float area, float ancho, float alto) {
  auto euro = std::make_shared<Cdiametro>();
  euro->Ini("Euro", "m", false, false);
  CRegistroMensajes reg;
  frmRedondos dialogo;
  if (deZapata) dialogo.LetCara("cara inferior en x", true);
  std::vector<std::string> filas;
  QTimer::singleShot(0, &dialogo, [&] {
    filas = Filas(dialogo.Formulario().Control<QTableWidget>("MSFlexGrid1"));
    dialogo.close();
  });
  dialogo.Ini(1, euro, area, ancho, alto, 0.05f, 1);
  return filas;
}

// A footing's bottom face offers only what its checks admit: 8 cm2 on a 1 m face offer a beam
// 10 mm bars (11 fi 10 give 8.64 cm2), a footing's bottom only bars of 12 mm or more (EHE-08
// 58.8.2); its top face (frmZapataTest) keeps the thinner ones.
TEST(frmRedondos, UnaCaraDeZapataSoloOfreceBarrasDeZapata) {
  const auto ofrecidas = [](bool deZapata) {
    return LineasOfrecidas(deZapata, 0.0008f, 1.0f, 0.6f);
  };
  const auto diametros = [](const std::vector<std::string>& filas) {
    std::vector<double> d;
    for (const std::string& f : filas) d.push_back(std::stod(f.substr(f.rfind(' ') + 1)));
    return d;
  };
  const std::vector<double> viga = diametros(ofrecidas(false));
  const std::vector<double> zapata = diametros(ofrecidas(true));
  EXPECT_NE(std::find(viga.begin(), viga.end(), 10.0), viga.end());
  ASSERT_FALSE(zapata.empty());
  for (const double phi : zapata) EXPECT_GE(phi, 12.0);
  EXPECT_NE(std::find(zapata.begin(), zapata.end(), 12.0), zapata.end());
}

// 30.6 cm2 on a 2.5 m face: the chooser's 27 fi 12 (27·π·1.2²/4 = 30.54 cm2) is within its 1 %
// and a beam face keeps it; a footing's bottom, whose area check refuses it, offers 28 fi 12
// (31.67 cm2), and every line it offers gives the area.
TEST(frmRedondos, UnaCaraInferiorDeZapataNoOfreceMenosArea) {
  const auto ofrecidas = [](bool deZapata) {
    return LineasOfrecidas(deZapata, 0.00306f, 2.5f, 0.8f);
  };
  const auto tiene = [](const std::vector<std::string>& filas, const std::string& linea) {
    return std::find(filas.begin(), filas.end(), linea) != filas.end();
  };
  const std::vector<std::string> viga = ofrecidas(false);
  const std::vector<std::string> zapata = ofrecidas(true);
  EXPECT_TRUE(tiene(viga, "27 fi 12"));
  EXPECT_FALSE(tiene(zapata, "27 fi 12"));
  EXPECT_TRUE(tiene(zapata, "28 fi 12"));
  for (const std::string& f : zapata) {
    SCOPED_TRACE(f);
    const int n = std::stoi(f);
    const double phi = std::stod(f.substr(f.rfind(' ') + 1));
    EXPECT_GE(n * std::numbers::pi * phi * phi / 400, 30.6 - 1e-9);
  }
}

TEST(frmRedondos, ConCatalogoDadoSeleccionaSuNormaYBloqueaLasOpciones) {
  auto mex = std::make_shared<Cdiametro>();
  mex->Ini("Mex", "m", false, false);
  frmRedondos dialogo;
  QTimer::singleShot(0, &dialogo, [&] {
    CFormularioQt& f = dialogo.Formulario();
    EXPECT_TRUE(f.Control<QRadioButton>("Option1", 1).isChecked());
    EXPECT_FALSE(f.Control<QRadioButton>("Option1", 0).isEnabled());
    EXPECT_FALSE(f.Control<QScrollBar>("HScroll1").isEnabled());
    // The locked choice says why.
    EXPECT_EQ(f.Valor("Frame1"), "Norma del proyecto");
    EXPECT_FALSE(f.Control<QRadioButton>("Option1", 0).toolTip().isEmpty());
    dialogo.close();  // not "Aceptar": nothing is accepted
  });
  CRegistroMensajes reg;
  EXPECT_EQ(dialogo.Ini(1, mex, 0.001f, 1.0f, 0.6f, 0.05f, 1), "");
}

TEST(frmDiam, LaReferenciaEligeElSistema) {
  struct Caso {
    const char* refTipo;
    const char* etiqueta;
    std::vector<std::string> mensajes;
  };
  const Caso casos[] = {{"Euro", "Euro", {}},
                        {"Mex", "Mex", {}},
                        {"", "Mex", {"Error : vacio no esperado en la referencia refTipo"}}};
  for (const auto& [refTipo, etiqueta, mensajes] : casos) {
    SCOPED_TRACE(refTipo);
    CRegistroMensajes reg;
    // A window holding the value "refTipo" stands in for the sheet.
    CDefVentana def{"frmDatos", "", 1000, 1000, true, {}, {}};
    CDefControl c;
    c.tipo = TipoControl::CajaTexto;
    c.nombre = "Text1";
    c.tag = "refTipo";
    c.texto = refTipo;
    def.controles.push_back(c);
    CFormularioQt datos(def, nullptr);
    CHojaFrm hoja;
    hoja.Ini(datos, false, "");

    frmDiam dialogo;
    QTimer::singleShot(0, &dialogo, [&] {
      CFormularioQt& f = dialogo.Formulario();
      EXPECT_EQ(f.Valor("Option1", 0), std::string(etiqueta) == "Euro" ? "True" : "False");
      EXPECT_EQ(f.Valor("Label2"), etiqueta);
      f.Control<QPushButton>("Command1").click();
    });
    EXPECT_TRUE(dialogo.Ini(hoja, true));
    EXPECT_EQ(reg.Textos(), mensajes);
  }
}

TEST(frmRecuerda, MuestraLaDireccionDeLosAjustesYElAviso) {
  QSettings().setValue("Settings/Web", "https://ejemplo.test/zapatas");
  frmRecuerda dialogo;
  CFormularioQt& f = dialogo.Formulario();
  EXPECT_EQ(f.GetTitulo(), "Recuerda...");
  EXPECT_EQ(f.Valor("Label1"), "Más en");
  EXPECT_EQ(f.Valor("Text1"), "https://ejemplo.test/zapatas");
  EXPECT_TRUE(f.Control<QLineEdit>("Text1").isReadOnly());
  EXPECT_FALSE(f.Control<QLineEdit>("Text1").hasFrame());
  EXPECT_EQ(f.Valor("Label2"),
            "Recuerde: Este programa no tiene garantía de ningún tipo. Le recomendamos que lo "
            "verifique.");
  QSettings().remove("Settings/Web");
  frmRecuerda otro;
  EXPECT_FALSE(otro.Formulario().Valor("Text1").empty());
}

// A form sheet over a Qt window: tags are widget properties, arrays keep their window order.
TEST(CFormularioQt, LaHojaDeFormularioVeLosWidgetsEnSuOrden) {
  CDefVentana def{"frmPrueba", "Prueba", 3000, 2000, true, {}, {}};
  auto caja = [](const char* nombre, std::optional<int> indice, const char* tag,
                 const char* texto) {
    CDefControl c;
    c.tipo = TipoControl::CajaTexto;
    c.nombre = nombre, c.indice = indice, c.tag = tag, c.texto = texto;
    return c;
  };
  def.controles = {caja("Text1", 0, "t", "1"), caja("Text1", 1, "t", "2"),
                   caja("Text1", 2, "t", "3"), caja("Text2", std::nullopt, "R11t", "x"),
                   caja("Text3", std::nullopt, "", "")};
  CRegistroMensajes reg;
  CFormularioQt frm(def, nullptr);
  EXPECT_EQ(frm.Ventana().windowTitle(), "Prueba");
  EXPECT_EQ(frm.Widget(1).property("indice").toInt(), 1);
  CHojaFrm hoja;
  ASSERT_TRUE(hoja.Ini(frm, true, "Arma"));
  EXPECT_EQ(frm.Widget(3).property("tag").toString(), "Arma.R11t");
  EXPECT_EQ(frm.GetTag(4), "");
  EXPECT_EQ(hoja.GetVariableDeHoja("Arma.t", false).ComoTexto(), "1");
  hoja.SetVariable("Arma.t", CValor("9"));
  EXPECT_EQ(frm.Control<QLineEdit>("Text1", 2).text(), "9");
  hoja.SetVariable("Arma.R11t", CValor("5"), std::string("Reacción"));
  EXPECT_EQ(frm.Control<QLineEdit>("Text2").toolTip(), "Reacción");
  frm.LetHabilitado(3, false);
  hoja.GetVariableDeHoja("arma.r11t", false);
  EXPECT_EQ(reg.Textos(),
            (std::vector<std::string>{
                "Error grave: se toma un valor de un control desactivado.arma.r11t"}));
  // Unloading puts the design back.
  frm.Descarga();
  EXPECT_EQ(frm.GetTag(3), "R11t");
  EXPECT_EQ(frm.Valor("Text1", 2), "3");
  EXPECT_TRUE(frm.GetHabilitado(3));
}

// A multi-line box off the screen keeps what is written for when it is shown; the sheet reads it
// all along, and what is written while it is shown goes in at once.
TEST(CFormularioQt, LaCajaDeVariasLineasOcultaRecibeSuTextoAlMostrarse) {
  CDefVentana def{"frmPrueba", "Prueba", 3000, 2000, true, {}, {}};
  CDefControl c;
  c.tipo = TipoControl::CajaTexto;
  c.nombre = "Text1";
  c.multilinea = true;
  c.texto = "diseño";
  def.controles = {c};
  CFormularioQt frm(def, nullptr);
  auto& caja = frm.Control<QPlainTextEdit>("Text1");
  EXPECT_EQ(frm.Valor("Text1"), "diseño");
  frm.LetValor(0, "línea 1\r\nlínea 2");
  EXPECT_EQ(caja.toPlainText(), "diseño");
  EXPECT_EQ(frm.Valor("Text1"), "línea 1\nlínea 2");  // read as the box holds it
  frm.LetValor(0, "línea 1\nlínea 2");
  frm.Ventana().show();
  EXPECT_EQ(caja.toPlainText(), "línea 1\nlínea 2");
  EXPECT_EQ(frm.Valor("Text1"), "línea 1\nlínea 2");
  frm.LetValor(0, "otra");
  EXPECT_EQ(caja.toPlainText(), "otra");
  caja.setPlainText("tecleado");  // what the user types in the box is its value
  EXPECT_EQ(frm.Valor("Text1"), "tecleado");
  frm.Ventana().hide();
  frm.LetValor(0, "oculto");
  EXPECT_EQ(frm.Valor("Text1"), "oculto");
  frm.Ventana().show();
  EXPECT_EQ(caja.toPlainText(), "oculto");
}

}  // namespace
}  // namespace talvero
