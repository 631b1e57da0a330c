// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's calculation cycle and commands on in-memory windows.
#include "support/CamposPrueba.h"
#include "ui/CLogicaZapata.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drawing/CConectorDxf.h"
#include "footing/CProbZap.h"
#include "footing/CZapata.h"
#include "loads/CElem2D.h"
#include "rebar/Cdiametro.h"
#include "sheets/CFormMemoria.h"
#include "sheets/CHojaText.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "sheets/Texto.h"
#include "support/CCuadroRegistro.h"
#include "support/ResultadosPorDefecto.h"
#include "ui/CServiciosMemoria.h"
#include "ui/TablasVentanas.h"

namespace talvero {
namespace {

const std::string kErrorCiclo =
    "Error al definir el problema. Corrija el valor erroneo. Los resultados actuales son "
    "erroneos.";

// A recording surface that hands its calls over when the logic drops it.
class CCuadroGuardado : public CCuadroRegistro {
 public:
  explicit CCuadroGuardado(std::vector<CLlamadaCuadro>& destino) : destino_(destino) {}
  ~CCuadroGuardado() override { destino_ = Llamadas(); }

 private:
  std::vector<CLlamadaCuadro>& destino_;
};

std::string Valor(const IFormulario& frm, const std::string& tag) {
  return prueba::ValorPorTag(frm, tag);
}

void LetValor(IFormulario& frm, const std::string& tag, const std::string& texto) {
  prueba::LetValorPorTag(frm, tag, texto);
}

class LogicaZapata : public ::testing::Test {
 protected:
  LogicaZapata() {
    servicios.fabricaCuadro = [this](int numVista) -> std::unique_ptr<ICuadro> {
      ++cuadrosPedidos;
      return std::make_unique<CCuadroGuardado>(vistas[numVista]);
    };
  }

  std::string Campo(const std::string& tag) const { return Valor(*frm, tag); }
  void LetCampo(const std::string& tag, const std::string& texto) { LetValor(*frm, tag, texto); }
  void LetArea(int indice, const std::string& texto) { frm->LetValorDe("Text2", texto, indice); }

  CRegistroMensajes reg;
  std::unique_ptr<CFormMemoria> frm = CreaVentanaMemoria(VentanaZapata());
  std::unique_ptr<CFormMemoria> frmCargas = CreaVentanaMemoria(VentanaCargas());
  CServiciosMemoria servicios;
  CLogicaZapata logica{*frm, *frmCargas, servicios};
  std::vector<CLlamadaCuadro> vistas[3];
  int cuadrosPedidos = 0;
};

// A footing that is not rigid is designed as flexible: no error, one status note per cycle.
TEST_F(LogicaZapata, AFlexibleFootingIsAStatusNoteNotAnError) {
  logica.Inicia();
  EXPECT_TRUE(servicios.estados.empty());
  LetCampo("a", "4");  // 1.8 m overhang over 0.6 m: not rigid
  for (int vez = 1; vez <= 2; ++vez) {
    reg.Limpia();
    servicios.estados.clear();
    logica.Calcula();
    EXPECT_TRUE(reg.Mensajes().empty()) << reg.Textos().front();
    EXPECT_EQ(servicios.estados, std::vector<std::string>{kTextoNoRigida});
  }
  EXPECT_FALSE(logica.GetProbZap().GetZapata()->GetEsRigida());
  LetCampo("a", "2");
  servicios.estados.clear();
  logica.Calcula();
  EXPECT_TRUE(servicios.estados.empty());
}

TEST_F(LogicaZapata, StartShowsTheDefaultFooting) {
  logica.Inicia();
  EXPECT_TRUE(reg.Mensajes().empty()) << reg.Textos().front();
  std::vector<std::pair<std::string, std::string>> esperados = prueba::ResultadosPorDefecto();
  esperados.insert(esperados.end(), {{"h", "0.6"}, {"a", "2"}, {"b", "2"}, {"rec", "0.05"}});
  for (const auto& [tag, texto] : esperados) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(Campo(tag), texto);
  }

  const std::string informe = logica.GetInforme();
  EXPECT_EQ(informe.rfind("<!-- Resultados-->\r\n\r\n<Calculo-de-Zapata >\r\n", 0), 0u);
  EXPECT_NE(informe.find("<resultado-Arma "), std::string::npos);
  EXPECT_NE(informe.find("area18= \"18.36\""), std::string::npos);
  EXPECT_TRUE(logica.GetProbZap().GetHayZapata());
  EXPECT_EQ(cuadrosPedidos, 3);
}

TEST_F(LogicaZapata, TheChecksFollowTheDesignsResultsInTheReport) {
  logica.GetMatHipNMV()(1, 1) = -5000;
  logica.GetMatHipNMV()(1, 2) = -3000;
  logica.Calcula();
  const std::string informe = logica.GetInforme();
  // The design's own part ends with its results, exactly as the text sheet writes them alone.
  CHojaText sola;
  sola.IniEscritura("Resultados");
  sola.SetObjetoIni("Calculo-de-Zapata", false);
  logica.GetProbZap().OutDatHoja(sola, true);
  logica.GetProbZap().OutResHoja(sola, true, true);
  const std::string diseno = sola.GetTexto(false);
  EXPECT_EQ(informe.substr(0, diseno.size()), diseno);
  EXPECT_EQ(informe.substr(diseno.size())
                .rfind("\r\n   <Parametros-Diseno \r\n   tensionAdmisible= \"200\"", 0),
            0u);
  for (const char* linea :
       {"tension_borde_1= \"no cumple; valor 4129.35; límite 250\"",
        "vuelco_2= \"no aplica; límite 1.5\"", "veredicto= \"no cumple\"",
        "motivo= \"No cumple: tensión en el borde, hipótesis 1; tensión media, hipótesis 1; "
        "armadura inferior en z; armadura inferior; cortante en el perímetro del pedestal, "
        "hipótesis 1; compresión bajo el pedestal, hipótesis 1; anclaje de las esperas.\""}) {
    SCOPED_TRACE(linea);
    EXPECT_NE(informe.find(linea), std::string::npos);
  }
  ASSERT_FALSE(logica.GetComprobaciones().empty());
  EXPECT_EQ(logica.GetComprobaciones().back().id, IdComprobacion::Veredicto);
}

TEST_F(LogicaZapata, EachPictureIsFramedForItsView) {
  // A base longer in x than in z tells the three views apart.
  LetCampo("a", "2.6");
  logica.Calcula();
  ASSERT_TRUE(reg.Mensajes().empty());
  std::vector<CLlamadaCuadro> marcos[3];
  for (int i = 0; i < 3; ++i) {
    for (const CLlamadaCuadro& llamada : vistas[i])
      if (llamada.nombre == "MargenSinPic") marcos[i].push_back(llamada);
    ASSERT_EQ(marcos[i].size(), 1u) << "vista " << i;
    ASSERT_EQ(marcos[i][0].args.size(), 4u);
  }
  const auto arg = [&](int vista, int k) { return *marcos[vista][0].args[k]; };
  // Front elevation: x across, y up.
  EXPECT_FLOAT_EQ(arg(0, 0), 1.3f);
  EXPECT_FLOAT_EQ(arg(0, 1), -1.3f);
  EXPECT_FLOAT_EQ(arg(0, 3), -0.3f);
  // Side elevation: z across, y up.
  EXPECT_FLOAT_EQ(arg(1, 0), 1.0f);
  EXPECT_FLOAT_EQ(arg(1, 1), -1.0f);
  EXPECT_FLOAT_EQ(arg(1, 2), arg(0, 2));
  EXPECT_FLOAT_EQ(arg(1, 3), -0.3f);
  // Plan: x across, z up the picture.
  EXPECT_FLOAT_EQ(arg(2, 0), 1.3f);
  EXPECT_FLOAT_EQ(arg(2, 1), -1.3f);
  EXPECT_FLOAT_EQ(arg(2, 2), 1.0f);
  EXPECT_FLOAT_EQ(arg(2, 3), -1.0f);
  for (const auto& vista : vistas) EXPECT_GT(vista.size(), 2u) << "la vista no dibuja nada";
}

TEST_F(LogicaZapata, PlusAndMinusScaleTheBaseAndKeepTheBarLinesThatStillFit) {
  // 62 fi 12 need 2 x 0.05 + 61 x (12 + 20) mm = 2.052 m between their axes and the edges:
  // they fit 2.2 m, not 1.8 m.
  struct CCaso {
    float signo;
    const char *h, *a, *b, *d, *supe, *estado;
  };
  const CCaso casos[] = {{+1, "0.66", "2.2", "2.2", "0.61", "62 fi 12", nullptr},
                         {-1, "0.54", "1.8", "1.8", "0.49", "",
                          "Armado quitado porque ya no cabe en la zapata: superior 62 fi 12."}};
  for (const CCaso& caso : casos) {
    SCOPED_TRACE(caso.signo);
    servicios.estados.clear();
    const auto ventana = CreaVentanaMemoria(VentanaZapata());
    CLogicaZapata nueva(*ventana, *frmCargas, servicios);
    nueva.Inicia();
    LetValor(*ventana, "redoInfe", "5 fi 16");
    LetValor(*ventana, "redoSupe", "62 fi 12");
    nueva.CambiaTamanyo(caso.signo);
    EXPECT_TRUE(reg.Mensajes().empty());
    const std::pair<const char*, const char*> esperados[] = {
        {"h", caso.h},           {"a", caso.a},          {"b", caso.b},  {"d", caso.d},
        {"h_4", "0.8"},          {"a_1", "0.4"},         {"b_1", "0.4"}, {"h_2", "0.5"},
        {"redoInfe", "5 fi 16"}, {"redoSupe", caso.supe}};
    for (const auto& [tag, texto] : esperados) EXPECT_EQ(Valor(*ventana, tag), texto) << tag;
    if (caso.estado)
      EXPECT_EQ(servicios.estados, std::vector<std::string>{caso.estado});
    else
      EXPECT_TRUE(servicios.estados.empty());
    // The report holds the lines the window keeps.
    EXPECT_EQ(nueva.GetInforme().find("62 fi 12") != std::string::npos, *caso.supe != '\0');
  }
}

TEST_F(LogicaZapata, FailedCycleReportsInOrderAndKeepsThePreviousResults) {
  logica.Inicia();
  const std::string informe = logica.GetInforme();
  const int pedidos = cuadrosPedidos;
  LetCampo("h", "0");
  EXPECT_FALSE(logica.CicloCalculo(nullptr, true));
  const std::vector<CMensajeRegistrado> esperados = {
      {Icono::Error, "Error : valor 0. no esperado en la referencia h"},
      {Icono::Error, "Error en la creación de Base"},
      {Icono::Error, "Error al crear la zapata."},
      {Icono::Error, kErrorCiclo}};
  EXPECT_EQ(reg.Mensajes(), esperados);
  EXPECT_EQ(logica.GetInforme(), informe);
  EXPECT_EQ(Campo("Wz"), "60");
  EXPECT_EQ(Campo("s_11t"), "24.44");
  EXPECT_EQ(Campo("area18"), "18.36");
  EXPECT_EQ(cuadrosPedidos, pedidos);
  EXPECT_FALSE(logica.GetProbZap().GetHayZapata());

  // Without a footing the commands that need one stop with their own message or silently.
  reg.Limpia();
  CConectorDxf conector("/dev/null");
  EXPECT_FALSE(logica.AutoCad(conector));
  logica.Puntuales();
  LetArea(1, "10");
  logica.Edit(1);
  // The typed h = 0 is refused by those that check the fields first.
  const std::string rechazoH = "Zapata, alto (y) (m): 0 está fuera de su rango (0 < h <= 10 m).";
  EXPECT_EQ(reg.Mensajes(), (std::vector<CMensajeRegistrado>{
                                {Icono::Aviso, "No se puede dibujar hasta que se cree una zapata"},
                                {Icono::Error, rechazoH},
                                {Icono::Error, rechazoH}}));
  EXPECT_EQ(frmCargas->GetVecesMostrado(), 0);
  EXPECT_TRUE(servicios.peticionesArmado.empty());
  EXPECT_EQ(logica.GetIndiEdit(), 1);

  reg.Limpia();
  logica.MuestraResultantes();
  EXPECT_EQ(reg.Textos().back(), kErrorCiclo);
  EXPECT_EQ(servicios.resulCreados, 0);
}

TEST_F(LogicaZapata, AHypothesisThatLosesEquilibriumShowsItsCoordinatesAsAFreshRunDoes) {
  logica.Inicia();
  ASSERT_EQ(Campo("xs_12t"), "-1.00");
  // Typed N = 1 t and M = 100 t·m: the resultant falls outside the base.
  const auto sinEquilibrio = [](CMatriz& mat) {
    mat(2, 1) = -10;
    mat(2, 2) = -1000;
  };
  sinEquilibrio(logica.GetMatHipNMV());
  logica.Calcula();
  ASSERT_EQ(Campo("s_12t"), "no eq.  ");

  std::unique_ptr<CFormMemoria> nueva = CreaVentanaMemoria(VentanaZapata());
  CServiciosMemoria otros;
  CLogicaZapata fresca{*nueva, *frmCargas, otros};
  sinEquilibrio(fresca.GetMatHipNMV());
  fresca.Inicia();
  for (const char* tag : {"xs_11t", "xs_21t", "xs_12t", "xs_22t", "xs_13t", "xs_23t", "s_12t",
                          "pcomp2", "cVuelco2"}) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(Campo(tag), Valor(*nueva, tag));
  }
  EXPECT_EQ(Campo("xs_12t"), "");
  EXPECT_EQ(Campo("xs_13t"), "-1.00");
}

TEST_F(LogicaZapata, EditWithoutAPositiveAreaOpensNoDialog) {
  logica.Inicia();
  for (const char* texto : {"0", "-5", ""}) {
    SCOPED_TRACE(texto);
    reg.Limpia();
    LetArea(0, texto);
    logica.Edit(0);
    EXPECT_EQ(reg.Mensajes(),
              (std::vector<CMensajeRegistrado>{{Icono::Info, "El area debe ser mayor que cero."}}));
  }
  reg.Limpia();
  LetArea(0, "abc");
  logica.Edit(0);
  EXPECT_EQ(reg.Textos(),
            std::vector<std::string>{"Area por tracción (cm2): el texto \"abc\" no es un número."});
  LetArea(0, "0");
  reg.Limpia();
  LetArea(1, "1e39");
  logica.Edit(1);
  EXPECT_EQ(reg.Textos(),
            std::vector<std::string>{"Error : valor fuera de rango en la referencia Text2(1)"});
  EXPECT_TRUE(servicios.peticionesArmado.empty());
}

TEST_F(LogicaZapata, EditPutsTheChosenLineIntoItsFaceAndKeepsTheOther) {
  logica.Inicia();
  std::vector<std::string> lineas = {"5 fi 16", "9 fi 12"};
  servicios.alElegirArmado = [&](const CServiciosMemoria::CPeticionArmado& p) {
    return lineas[p.planoArmado];
  };
  LetArea(0, "10");
  logica.Edit(0);
  LetArea(1, "2,5");  // reads 2.5 cm2
  logica.Edit(1);
  EXPECT_TRUE(reg.Mensajes().empty());

  ASSERT_EQ(servicios.peticionesArmado.size(), 2u);
  const auto& inferior = servicios.peticionesArmado[0];
  EXPECT_FLOAT_EQ(inferior.area, 0.001f);
  EXPECT_FLOAT_EQ(inferior.ancho, 2.0f);
  EXPECT_FLOAT_EQ(inferior.alto, 0.6f);
  EXPECT_FLOAT_EQ(inferior.recub, 0.05f);
  EXPECT_EQ(inferior.planoArmado, 0);
  ASSERT_NE(inferior.diametros, nullptr);
  EXPECT_EQ(inferior.diametros->GetTipo(), "Euro");
  EXPECT_FLOAT_EQ(servicios.peticionesArmado[1].area, 0.00025f);
  EXPECT_EQ(servicios.peticionesArmado[1].planoArmado, 1);

  EXPECT_EQ(Campo("redoInfe"), "5 fi 16");
  EXPECT_EQ(Campo("redoSupe"), "9 fi 12");
  const std::string informe = logica.GetInforme();
  EXPECT_NE(informe.find("RedoSupe= \"9 fi 12\""), std::string::npos);
  EXPECT_NE(informe.find("RedoInfe= \"5 fi 16\""), std::string::npos);

  // Leaving the dialog without a choice changes nothing and does not recalculate.
  const int pedidos = cuadrosPedidos;
  lineas[1] = "";
  logica.Edit(1);
  EXPECT_EQ(Campo("redoSupe"), "9 fi 12");
  EXPECT_EQ(cuadrosPedidos, pedidos);

  // "Calcula" keeps the bar lines that still fit the footing.
  logica.Calcula();
  EXPECT_EQ(Campo("redoInfe"), "5 fi 16");
  EXPECT_EQ(Campo("redoSupe"), "9 fi 12");
  EXPECT_TRUE(servicios.estados.empty());
}

TEST_F(LogicaZapata, TheEditAcrossZSpreadsItsBarsOverTheLength) {
  logica.Inicia();
  LetCampo("a", "3");
  LetCampo("h", "0.7");
  logica.Calcula();
  servicios.alElegirArmado = [](const CServiciosMemoria::CPeticionArmado&) {
    return std::string("14 fi 12");
  };
  LetArea(2, "15");
  logica.Edit(2);
  EXPECT_TRUE(reg.Mensajes().empty()) << reg.Textos().front();
  ASSERT_EQ(servicios.peticionesArmado.size(), 1u);
  EXPECT_FLOAT_EQ(servicios.peticionesArmado[0].ancho, 3.0f);
  EXPECT_FLOAT_EQ(servicios.peticionesArmado[0].area, 0.0015f);
  EXPECT_EQ(servicios.peticionesArmado[0].planoArmado, 0);
  EXPECT_EQ(Campo("redoInfeZ"), "14 fi 12");
  EXPECT_EQ(Campo("redoInfe"), "");
  EXPECT_NE(logica.GetInforme().find("RedoInfeZ= \"14 fi 12\""), std::string::npos);
  EXPECT_NE(logica.GetInforme().find("resultado-Biaxial"), std::string::npos);

  // Undone, the line and its object leave the report again.
  logica.Deshacer();
  EXPECT_EQ(Campo("redoInfeZ"), "");
  EXPECT_EQ(logica.GetInforme().find("Biaxial"), std::string::npos);
  // A base too short for the line drops it when recalculated, with the face named.
  logica.Rehacer();
  LetCampo("a", "0.5");
  LetCampo("a_1", "0.3");
  logica.Calcula();
  EXPECT_EQ(Campo("redoInfeZ"), "");
  ASSERT_FALSE(servicios.estados.empty());
  EXPECT_NE(servicios.estados.back().find("inferior en z 14 fi 12"), std::string::npos);
}

TEST_F(LogicaZapata, ArmadoFillsTheResultsDialogThroughItsArmaTags) {
  logica.Inicia();
  // Different loads per hypothesis, so that a value in the wrong row would show.
  CMatriz& mat = logica.GetMatHipNMV();
  mat(1, 1) = -1000, mat(1, 2) = -200, mat(1, 3) = 50;
  mat(2, 1) = -500, mat(2, 2) = 100;
  mat(3, 1) = -300, mat(3, 3) = -40;
  LetCampo("redoInfe", "5 fi 16");

  std::vector<std::pair<std::string, std::string>> mostrados;
  servicios.alMostrarResul = [&](CFormMemoria& resul) {
    for (int i = 0; i < resul.NumControles(); ++i)
      if (!resul.GetTag(i).empty()) mostrados.emplace_back(resul.GetTag(i), resul.GetValor(i));
  };
  logica.MuestraResultantes();
  EXPECT_TRUE(reg.Mensajes().empty());
  EXPECT_EQ(servicios.resulCreados, 1);
  EXPECT_EQ(Campo("redoInfe"), "5 fi 16");

  std::map<std::string, std::string> campos(mostrados.begin(), mostrados.end());
  ASSERT_EQ(campos.size(), mostrados.size());
  for (const auto& [tag, valor] : campos) EXPECT_EQ(tag.rfind("Arma.", 0), 0u) << tag;

  const CProbZap& prob = logica.GetProbZap();
  const std::unique_ptr<CElem2D> elem = prob.CreaElemTerreno();
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const CBielasTirantes x = prob.GetBielasTirantes(n, Direccion::X);
    const float R1 = x.lado1.R, xR1 = x.lado1.c, T1 = x.lado1.T, A1 = x.lado1.A;
    const float R2 = x.lado2.R, xR2 = x.lado2.c, T2 = x.lado2.T, A2 = x.lado2.A;
    const std::string sn = std::to_string(n) + "t";
    EXPECT_EQ(campos["Arma.R1" + sn], FormatoDosDecimales(R1));
    EXPECT_EQ(campos["Arma.T1" + sn], FormatoDosDecimales(T1));
    EXPECT_EQ(campos["Arma.AT1" + sn], FormatoDosDecimales(A1));
    EXPECT_EQ(campos["Arma.xs_1" + sn], FormatoDosDecimales(xR1));
    EXPECT_EQ(campos["Arma.R2" + sn], FormatoDosDecimales(R2));
    EXPECT_EQ(campos["Arma.T2" + sn], FormatoDosDecimales(T2));
    EXPECT_EQ(campos["Arma.AT2" + sn], FormatoDosDecimales(A2));
    EXPECT_EQ(campos["Arma.xs_2" + sn], FormatoDosDecimales(xR2));
    EXPECT_EQ(campos["Arma.s_1" + sn], "no-op");
    EXPECT_EQ(campos["Arma.s_2" + sn], "no-op");
  }
  EXPECT_NE(campos["Arma.R11t"], campos["Arma.R12t"]);
  EXPECT_EQ(campos["Arma.area18"], "18.36");
  EXPECT_EQ(campos["Arma.armaInfe"], FormatoDosDecimales(prob.GetAreaArmaInfe()));
  EXPECT_EQ(campos["Arma.armaInfe"], Campo("armaInfe"));
}

TEST_F(LogicaZapata, AcceptedLoadsRecalculateKeepingTheBarLines) {
  logica.Inicia();
  LetCampo("redoInfe", "5 fi 16");
  std::string factor;
  frmCargas->LetAlMostrar([&](CFormMemoria& dlg) {
    factor = dlg.Valor("Text2", 0);
    LetValor(dlg, "P_1", "100");
    LetValor(dlg, "MM_2", "20");
    logica.GetCargas().Acepta();
  });
  logica.Puntuales();
  EXPECT_TRUE(reg.Mensajes().empty());
  EXPECT_EQ(factor, "1.5");
  EXPECT_FLOAT_EQ(logica.GetMatHipNMV()(1, 1), -1000.0f);
  EXPECT_FLOAT_EQ(logica.GetMatHipNMV()(2, 2), -200.0f);
  EXPECT_NE(logica.GetInforme().find("P_1= \"100\""), std::string::npos);
  EXPECT_NE(logica.GetInforme().find("MM_2= \"20\""), std::string::npos);
  EXPECT_EQ(Campo("redoInfe"), "5 fi 16");
  EXPECT_NE(Campo("s_11t"), "24.44");

  // Cancelling leaves matrix and results alone.
  const std::string informe = logica.GetInforme();
  const int pedidos = cuadrosPedidos;
  frmCargas->LetAlMostrar([&](CFormMemoria& dlg) {
    LetValor(dlg, "P_1", "7");
    logica.GetCargas().Cancela();
  });
  logica.Puntuales();
  EXPECT_FLOAT_EQ(logica.GetMatHipNMV()(1, 1), -1000.0f);
  EXPECT_EQ(logica.GetInforme(), informe);
  EXPECT_EQ(cuadrosPedidos, pedidos);
}

TEST_F(LogicaZapata, MenuCommandsWithoutCalculation) {
  logica.Inicia();
  logica.Imprimir();
  EXPECT_EQ(servicios.impresos, std::vector<std::string>{logica.GetInforme()});

  logica.Hormigon();
  bool haydatosVisto = true;
  std::string textoVisto = "x";
  servicios.alMostrarDiam = [&](IHojaDat& hoja, bool haydatos) {
    haydatosVisto = haydatos;
    textoVisto = dynamic_cast<CHojaText&>(hoja).GetTexto(false);
    return true;
  };
  logica.Diametros();
  EXPECT_FALSE(haydatosVisto);
  EXPECT_EQ(textoVisto, "");
  servicios.alMostrarDiam = [](IHojaDat&, bool) { return false; };
  logica.Diametros();
  EXPECT_EQ(reg.Mensajes(),
            (std::vector<CMensajeRegistrado>{{Icono::Error, "Todavia no está preparado."},
                                             {Icono::Error, "Todavia no está preparado."}}));
}

TEST_F(LogicaZapata, AutoCadSendsTheModelToTheCadSession) {
  logica.Inicia();
  const std::string fichero =
      ::testing::TempDir() + "talvero_logica_autocad_" + std::to_string(::getpid()) + ".dxf";
  CConectorDxf conector(fichero);
  ASSERT_TRUE(logica.AutoCad(conector));
  ASSERT_TRUE(conector.Guarda()) << conector.GetError();
  std::ifstream entrada(fichero);
  const std::string dxf((std::istreambuf_iterator<char>(entrada)), {});
  EXPECT_NE(dxf.find("POLYLINE"), std::string::npos);
  std::remove(fichero.c_str());

  CConectorDxf imposible("/no/existe/talvero.dxf");
  reg.Limpia();
  EXPECT_FALSE(logica.AutoCad(imposible));
  EXPECT_FALSE(reg.Mensajes().empty());
}

TEST_F(LogicaZapata, TypedFieldsAreReadStrictlyBeforeAnyCalculation) {
  logica.Inicia();
  // A decimal comma is the user's point: the base is 2.5 m long, not 2.
  LetCampo("a", "2,5");
  logica.Calcula();
  EXPECT_TRUE(reg.Mensajes().empty());
  EXPECT_EQ(Campo("a"), "2.5");
  EXPECT_EQ(Campo("Wz"), "75");  // 2.5 x 2 x 0.6 m3 x 25 kN/m3
  const std::string informe = logica.GetInforme();

  // A refused text names its field and stops everything: no cycle, no picture, no history step.
  const int pedidos = cuadrosPedidos;
  LetCampo("a", "x40");
  LetCampo("h_2",
           "\xE2\x88\x92"
           "0.2");  // accepted: a negative soil height is the cycle's own rule (taken as none)
  std::vector<std::pair<int, bool>> marcas;
  logica.Entrada().alMarcar = [&](int pos, bool r) { marcas.emplace_back(pos, r); };
  for (const auto& accion : std::vector<std::function<void()>>{
           [&] { logica.Calcula(); }, [&] { logica.CambiaTamanyo(1); }, [&] { logica.Armado(); },
           [&] { logica.Edit(0); }}) {
    reg.Limpia();
    accion();
    EXPECT_EQ(reg.Textos(),
              std::vector<std::string>{"Zapata, largo (x) (m): el texto \"x40\" no es un número."});
  }
  EXPECT_EQ(cuadrosPedidos, pedidos);
  EXPECT_EQ(logica.GetInforme(), informe);
  EXPECT_EQ(Campo("a"), "x40");
  EXPECT_EQ(Campo("h_2"), "-0.2");
  EXPECT_EQ(servicios.resulCreados, 0);
  EXPECT_TRUE(servicios.peticionesArmado.empty());
  const auto posA = PosicionControl(*frm, "Text1", 2);
  ASSERT_TRUE(posA);
  int rechazos = 0;
  for (const auto& [pos, r] : marcas)
    if (r) {
      ++rechazos;
      EXPECT_EQ(pos, *posA);
    }
  EXPECT_EQ(rechazos, 4);

  // A required field left empty, and a length outside its range, get the same one message
  // naming the field and its range; the cycle does not run.
  const struct {
    const char *tag, *texto, *mensaje;
  } casos[] = {
      {"b", "", "Zapata, ancho (z) (m): falta el valor (0 < b <= 50 m)."},
      {"a", "-1", "Zapata, largo (x) (m): -1 está fuera de su rango (0 < a <= 50 m)."},
      {"a", "0", "Zapata, largo (x) (m): 0 está fuera de su rango (0 < a <= 50 m)."},
      {"a", "9000000", "Zapata, largo (x) (m): 9000000 está fuera de su rango (0 < a <= 50 m)."},
      {"a", "50.001", "Zapata, largo (x) (m): 50.001 está fuera de su rango (0 < a <= 50 m)."},
      {"h", "10.5", "Zapata, alto (y) (m): 10.5 está fuera de su rango (0 < h <= 10 m)."},
      {"h_2", "11", "h terreno (m): 11 está fuera de su rango (0 <= h_2 <= 10 m)."},
      {"rec", "0", "rec (m): 0 está fuera de su rango (0 < rec <= 1 m)."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tag) + "=" + c.texto);
    LetCampo("a", "2");
    LetCampo("b", "2");
    LetCampo("h", "0.6");
    LetCampo("h_2", "0.5");
    LetCampo("rec", "0.05");
    LetCampo(c.tag, c.texto);
    const int antes = cuadrosPedidos;
    reg.Limpia();
    logica.Calcula();
    EXPECT_EQ(reg.Textos(), std::vector<std::string>{c.mensaje});
    EXPECT_EQ(cuadrosPedidos, antes);
  }
  // At the ends of the ranges the footing is calculated.
  LetCampo("a", "50");
  LetCampo("b", "2");
  LetCampo("rec", "0.05");
  LetCampo("h_2", "");
  reg.Limpia();
  logica.Calcula();
  EXPECT_TRUE(reg.Textos().empty()) << ::testing::PrintToString(reg.Textos());
  EXPECT_TRUE(logica.GetProbZap().GetHayZapata());
}

TEST_F(LogicaZapata, UndoAndRedoRestoreEveryInputAndRecalculate) {
  logica.Inicia();
  int avisos = 0;
  logica.alCambiarHistorial = [&] { ++avisos; };
  EXPECT_FALSE(logica.Historial().PuedeDeshacer());
  EXPECT_FALSE(logica.Historial().Modificado());
  const std::string informe0 = logica.GetInforme();

  LetCampo("a", "2.6");
  logica.Calcula();
  const std::string informe1 = logica.GetInforme();
  logica.CambiaTamanyo(1);
  servicios.alElegirArmado = [](const CServiciosMemoria::CPeticionArmado&) { return "5 fi 16"; };
  LetArea(0, "10");
  logica.Edit(0);
  frmCargas->LetAlMostrar([&](CFormMemoria& f) {
    f.LetValorDe("Text1", "12", 0);
    logica.GetCargas().Acepta();
  });
  logica.Puntuales();
  ASSERT_TRUE(reg.Mensajes().empty()) << reg.Textos().front();
  EXPECT_FLOAT_EQ(logica.GetMatHipNMV()(1, 1), -120.0f);
  EXPECT_TRUE(logica.Historial().Modificado());
  EXPECT_GT(avisos, 0);
  const CEstadoEntradas final = logica.Estado();

  // Back through the loads, the bar choice, "+" and the typed change, one step each.
  logica.Deshacer();
  EXPECT_FLOAT_EQ(logica.GetMatHipNMV()(1, 1), 0.0f);
  EXPECT_EQ(Campo("redoInfe"), "5 fi 16");
  logica.Deshacer();
  EXPECT_EQ(Campo("redoInfe"), "");
  EXPECT_EQ(Campo("a"), "2.86");
  logica.Deshacer();
  EXPECT_EQ(Campo("a"), "2.6");
  EXPECT_EQ(logica.GetInforme(), informe1);
  logica.Deshacer();
  EXPECT_EQ(Campo("a"), "2");
  EXPECT_EQ(logica.GetInforme(), informe0);
  EXPECT_FALSE(logica.Historial().PuedeDeshacer());
  EXPECT_FALSE(logica.Historial().Modificado());

  for (int i = 0; i < 4; ++i) logica.Rehacer();
  EXPECT_FALSE(logica.Historial().PuedeRehacer());
  EXPECT_EQ(logica.Estado(), final);
  EXPECT_NE(logica.GetInforme().find("5 fi 16"), std::string::npos);
  EXPECT_TRUE(reg.Mensajes().empty());

  // Saved: not modified until the inputs differ again.
  logica.MarcaGuardado();
  EXPECT_FALSE(logica.Historial().Modificado());
  logica.Deshacer();
  EXPECT_TRUE(logica.Historial().Modificado());
}

}  // namespace
}  // namespace talvero
