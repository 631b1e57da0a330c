// SPDX-License-Identifier: GPL-3.0-or-later
// The loads-by-type dialog, the combinations' dialog and what the main window shows with them.
#include "ui/qt/frmCargasTipo.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <string>

#include "checks/NombresComprobaciones.h"
#include "sheets/Mensajes.h"
#include "sheets/Texto.h"
#include "ui/CLogicaZapata.h"
#include "ui/qt/CFormularioQt.h"
#include "ui/qt/frmCombinaciones.h"
#include "ui/qt/frmComprobaciones.h"
#include "ui/qt/frmZapata.h"

namespace talvero {
namespace {

struct DialogoCargasTipo : ::testing::Test {
  CRegistroMensajes reg;
  frmZapata ventana;

  void LetCampo(const std::string& tag, const std::string& texto) {
    CFormularioQt& frm = ventana.Formulario();
    for (int pos : PosicionesPorTag(frm, tag)) frm.LetValor(pos, texto);
  }
  static void Celda(frmCargasTipo& d, TipoAccion t, ComponenteCarga c, const char* texto) {
    d.Tabla().item(static_cast<int>(Indice(t)), static_cast<int>(c))->setText(texto);
  }
};

TEST_F(DialogoCargasTipo, AcceptedLoadsAreCombinedAndTheFramesNameTheGoverningOnes) {
  LetCampo("a", "2.5");
  LetCampo("b", "1.5");
  frmCargasTipo dialogo(ventana.Logica(), &ventana);
  Celda(dialogo, TipoAccion::G, ComponenteCarga::N, "800");
  Celda(dialogo, TipoAccion::Q, ComponenteCarga::N, "450");
  dialogo.Norma().setCurrentIndex(2);  // CTE
  // CTE has no category H; its list is A-G.
  EXPECT_EQ(dialogo.Categoria().count(), 7);
  ASSERT_TRUE(dialogo.Acepta());
  QCoreApplication::processEvents();
  const CLogicaZapata& logica = ventana.Logica();
  EXPECT_EQ(logica.GetAcciones().norma, NormaCargas::CTE);
  ASSERT_FALSE(logica.GetCombinaciones().empty());
  EXPECT_EQ(logica.GetGobernantes()[0], "CAR2");
  EXPECT_EQ(ventana.Formulario().Control<QGroupBox>("Frame4").title().toStdString(),
            "Hipótesis 1: CAR2, mayor tensión");
  // The checks' panel names combinations in its second column.
  const QTableWidget& t = ventana.Comprobaciones().Tabla();
  EXPECT_EQ(t.horizontalHeaderItem(1)->text(), "Combinación");
  bool media = false;
  for (int f = 0; f < t.rowCount(); ++f)
    if (t.item(f, 0)->text().toStdString() ==
        std::string(NombreComprobacion(IdComprobacion::TensionMedia)))
      media = t.item(f, 1)->text() == "CAR2";
  EXPECT_TRUE(media);

  frmCombinaciones combinaciones(logica, &ventana);
  EXPECT_EQ(combinaciones.Tabla().rowCount(), static_cast<int>(logica.GetCombinaciones().size()));
  EXPECT_EQ(combinaciones.Tabla().item(1, 2)->text().toStdString(), "1.35·G + 1.5·Q");
  EXPECT_EQ(combinaciones.Tabla().item(1, 3)->text(), "1755");
  EXPECT_TRUE(combinaciones.Gobiernan().text().contains("CAR2"));

  // "Deshacer" gives back the direct hypotheses.
  ventana.Logica().Deshacer();
  EXPECT_TRUE(logica.GetCombinaciones().empty());
  EXPECT_EQ(ventana.Formulario().Control<QGroupBox>("Frame4").title(), "Hipótesis 1");
}

TEST_F(DialogoCargasTipo, FactorsFollowTheCodeUnlessSetByHand) {
  frmCargasTipo dialogo(ventana.Logica(), &ventana);
  const auto fila = [](const char* tag) {
    return static_cast<int>(CCoeficientesCarga::Busca(tag) -
                            CCoeficientesCarga::kDefiniciones.data());
  };
  QTableWidget& c = dialogo.Coeficientes();
  EXPECT_EQ(c.item(fila("gammaGfav"), 0)->text(), "1");
  c.item(fila("gammaQ"), 0)->setText("1.6");
  dialogo.Norma().setCurrentIndex(2);  // CTE DB SE tabla 4.1: favourable G 0.80
  EXPECT_EQ(c.item(fila("gammaGfav"), 0)->text(), "0.8");
  EXPECT_EQ(c.item(fila("gammaQ"), 0)->text(), "1.6");
  Celda(dialogo, TipoAccion::G, ComponenteCarga::N, "100");
  ASSERT_TRUE(dialogo.Acepta());
  const CAccionesTipo& a = ventana.Logica().GetAcciones();
  EXPECT_EQ(a.ajustes[static_cast<std::size_t>(fila("gammaQ"))], 1.6);
  EXPECT_FALSE(a.ajustes[static_cast<std::size_t>(fila("gammaGfav"))].has_value());

  frmCargasTipo otro(ventana.Logica(), &ventana);
  otro.Coeficientes().item(fila("psi0W"), 0)->setText("2");
  EXPECT_FALSE(otro.Acepta());
  ASSERT_FALSE(reg.Mensajes().empty());
  EXPECT_NE(reg.Mensajes().back().texto.find("ψ0 de W"), std::string::npos);
}

TEST_F(DialogoCargasTipo, ACellThatIsNotANumberIsNamedAndNothingChanges) {
  frmCargasTipo dialogo(ventana.Logica(), &ventana);
  Celda(dialogo, TipoAccion::W1, ComponenteCarga::M, "x40");
  EXPECT_FALSE(dialogo.Acepta());
  ASSERT_EQ(reg.Mensajes().size(), 1u);
  EXPECT_NE(reg.Mensajes()[0].texto.find("M (kN·m) de W1"), std::string::npos);
  EXPECT_FALSE(ventana.Logica().GetAcciones().HayCasos());
}

}  // namespace
}  // namespace talvero
