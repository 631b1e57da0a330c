// SPDX-License-Identifier: GPL-3.0-or-later
// The sizing dialog from the main window: its entries, the proposal, applying it and undoing it.
#include "ui/qt/frmDimensionar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <string>

#include "checks/CEvaluadorZapata.h"
#include "checks/Comprobaciones.h"
#include "sheets/Mensajes.h"
#include "ui/CLogicaZapata.h"
#include "ui/qt/CFormularioQt.h"
#include "ui/qt/frmZapata.h"

namespace talvero {
namespace {

struct DialogoDimensionar : ::testing::Test {
  CRegistroMensajes reg;
  frmZapata ventana;

  std::string Campo(const std::string& tag) {
    CFormularioQt& frm = ventana.Formulario();
    return frm.GetValor(PosicionesPorTag(frm, tag).at(0));
  }
  void Cargas(float N, float M) {
    CMatriz& m = ventana.Logica().GetMatHipNMV();
    m(1, 1) = -10.0f * N, m(1, 2) = -10.0f * M;
    ASSERT_TRUE(ventana.Logica().CicloCalculo(nullptr, false));
    ventana.Logica().RegistraEntradas();
  }
};

TEST_F(DialogoDimensionar, InTheDesignMenuAndOnAButton) {
  auto* accion = ventana.findChild<QAction*>(QStringLiteral("mnuDimensionar"));
  ASSERT_NE(accion, nullptr);
  EXPECT_EQ(accion->text(), "&Dimensionar...");
  auto* barra = ventana.findChild<QToolBar*>(QStringLiteral("barraDiseno"));
  ASSERT_NE(barra, nullptr);
  EXPECT_TRUE(barra->actions().contains(accion));
}

TEST_F(DialogoDimensionar, AppliedProposalFillsTheFieldsAndUndoGivesTheInputsBack) {
  Cargas(57, 3);
  frmDimensionar dialogo(ventana.Logica(), &ventana);
  auto* aplicar = dialogo.findChild<QPushButton*>(QStringLiteral("Aplicar"));
  EXPECT_FALSE(aplicar->isEnabled());
  dialogo.Busca();
  ASSERT_TRUE(dialogo.Propuesta().has_value()) << (reg.Textos().empty() ? "" : reg.Textos()[0]);
  const CPropuesta p = *dialogo.Propuesta();
  EXPECT_TRUE(aplicar->isEnabled());
  EXPECT_EQ(p.a, p.b);
  const QString texto =
      dialogo.findChild<QPlainTextEdit*>(QStringLiteral("resultado"))->toPlainText();
  EXPECT_TRUE(
      texto.contains(QString::fromStdString("Armadura inferior: " + p.evaluacion.redoInfe)));
  EXPECT_TRUE(texto.contains(QStringLiteral("Un paso menor en a"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("Gobierna: ")));
  // Searching changes nothing in the window.
  EXPECT_EQ(Campo("a"), "2");

  dialogo.Aplica();
  EXPECT_EQ(Campo("a"), CEvaluadorZapata::TextoMedida(p.a));
  EXPECT_EQ(Campo("b"), CEvaluadorZapata::TextoMedida(p.b));
  EXPECT_EQ(Campo("h"), CEvaluadorZapata::TextoMedida(p.h));
  EXPECT_EQ(Campo("redoInfe"), p.evaluacion.redoInfe);
  EXPECT_TRUE(CumpleLista(ventana.Logica().GetComprobaciones()));
  const std::string nota = "dimensionada por el programa (planta cuadrada, rejilla 0.05 m)";
  EXPECT_EQ(ventana.Logica().NotaDimension(), nota);
  EXPECT_NE(ventana.Logica().GetInforme().find(nota), std::string::npos);

  ventana.Logica().Deshacer();
  EXPECT_EQ(Campo("a"), "2");
  EXPECT_EQ(Campo("h"), "0.6");
  EXPECT_EQ(Campo("redoInfe"), "");
  EXPECT_EQ(ventana.Logica().NotaDimension(), "");
  EXPECT_EQ(ventana.Logica().GetInforme().find(nota), std::string::npos);
}

TEST_F(DialogoDimensionar, NoSolutionOrABadEntryIsAMessageAndChangesNothing) {
  Cargas(5000, 0);
  CParametrosDiseno parametros;
  parametros.tensionAdmisible = 10;
  ventana.Logica().LetParametros(parametros);
  frmDimensionar dialogo(ventana.Logica(), &ventana);
  dialogo.findChild<QLineEdit*>(QStringLiteral("paso"))->setText(QStringLiteral("0.25"));
  reg.Limpia();
  dialogo.Busca();
  EXPECT_FALSE(dialogo.Propuesta().has_value());
  ASSERT_EQ(reg.Mensajes().size(), 1u);
  EXPECT_NE(reg.Mensajes()[0].texto.find("no cumple la comprobación tensión en el borde"),
            std::string::npos);
  EXPECT_FALSE(dialogo.findChild<QPushButton*>(QStringLiteral("Aplicar"))->isEnabled());
  EXPECT_EQ(Campo("a"), "2");

  reg.Limpia();
  dialogo.findChild<QLineEdit*>(QStringLiteral("paso"))->setText(QStringLiteral("0"));
  dialogo.Busca();
  EXPECT_FALSE(dialogo.Propuesta().has_value());
  ASSERT_EQ(reg.Mensajes().size(), 1u);
  EXPECT_EQ(reg.Mensajes()[0].texto, "Valor no válido en el paso (de 0.01 a 1).");
}

TEST_F(DialogoDimensionar, ALongSearchShowsProgressAndCanBeCancelled) {
  Cargas(5000, 0);
  CParametrosDiseno parametros;
  // 50000 kN on 600 kN/m2 ask a plan of 83 m2 at least, which the search passes over; from 9.13 m
  // up every candidate is judged, and none complies (under the 0.4 x 0.4 m pedestal the local
  // compression is beyond 300 N/mm2): the search would run to its end.
  parametros.tensionAdmisible = 600;
  ventana.Logica().LetParametros(parametros);
  frmDimensionar dialogo(ventana.Logica(), &ventana);
  dialogo.findChild<QLineEdit*>(QStringLiteral("paso"))->setText(QStringLiteral("0.01"));
  bool visto = false;
  QTimer::singleShot(100, &dialogo, [&] {
    auto* progreso = dialogo.findChild<QProgressDialog*>();
    visto = progreso != nullptr;
    if (progreso) progreso->cancel();
  });
  reg.Limpia();
  QElapsedTimer reloj;
  reloj.start();
  dialogo.Busca();
  EXPECT_TRUE(visto);
  // The search stops at the candidate it is judging; no proposal shows it did not run on. The
  // bound only catches a search that ignores the cancel (a sanitizer build is slow).
  EXPECT_LT(reloj.elapsed(), 30000);
  EXPECT_FALSE(dialogo.Propuesta().has_value());
  EXPECT_TRUE(reg.Mensajes().empty()) << reg.Textos().front();
  EXPECT_FALSE(dialogo.findChild<QPushButton*>(QStringLiteral("Aplicar"))->isEnabled());
  EXPECT_EQ(Campo("a"), "2");
}

}  // namespace
}  // namespace talvero
