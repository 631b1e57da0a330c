// SPDX-License-Identifier: GPL-3.0-or-later
// The footing problem built from plain data: the same problem as the window's sheet gives, any
// number of load cases, the materials and factors it carries, and bar lines replaced in place.
#include "footing/CDatosZapata.h"

#include <gtest/gtest.h>

#include <cmath>

#include "footing/CProbZap.h"
#include "footing/CZapata.h"
#include "footing/HojaPrueba.h"
#include "loads/CElem2D.h"
#include "sheets/CHojaText.h"
#include "sheets/Mensajes.h"

namespace talvero {
namespace {

using prueba::CHojaPrueba;

// The report's data and results of a problem, as the cycle writes them.
std::string Informe(const CProbZap& prob) {
  CHojaText hoja;
  hoja.IniEscritura("Resultados");
  prob.OutDatHoja(hoja, true);
  prob.OutResHoja(hoja, true, true);
  if (prob.GetHayDosDirecciones()) prob.OutResBiaxialHoja(hoja);
  return hoja.GetTexto(true);
}

// Vertical force and moment at the base centre of load case ref, kN and kN·m.
void Esfuerzos(const CProbZap& prob, const std::string& ref, float& fy, float& mz) {
  prob.CreaElemTerreno()->GetEsfuerzosPtoMedio(ref, fy, mz);
}

TEST(CDatosZapata, SameProblemAsTheWindowsSheet) {
  // Hypotheses as the loads dialog stores them: 57 t with 3 t·m; 2 t along x; 10 t with 2 t·m
  // about x and 1 t along z (the second direction's report object joins).
  const float cargas[3][5] = {{-570, -30, 0, 0, 0}, {0, 0, 20, 0, 0}, {-100, 0, 0, -20, 10}};
  for (const bool dosEjes : {false, true}) {
    SCOPED_TRACE(dosEjes ? "con cargas alrededor de x" : "en un plano");
    CMatriz mat(1, 3, 1, CProbZap::kColVT);
    CDatosZapata datos;
    for (int n = 1; n <= 3; ++n) {
      const float* c = cargas[n - 1];
      const bool t = dosEjes || n < 3;
      for (int j = 1; j <= CProbZap::kColVT; ++j) mat(n, j) = t ? c[j - 1] : 0;
      datos.hipotesis.push_back({mat(n, 1), mat(n, 2), mat(n, 3), mat(n, 4), mat(n, 5)});
    }
    datos.redoInfe = "12 fi 16";
    datos.redoInfeZ = dosEjes ? "12 fi 16" : "";
    CHojaPrueba hoja = CHojaPrueba::PorDefecto();
    CProbZap deHoja, deDatos;
    ASSERT_TRUE(deHoja.IniDesdeHoja(&hoja, mat, datos.redoInfe, "", datos.redoInfeZ));
    ASSERT_TRUE(deDatos.IniDesdeDatos(datos));
    EXPECT_EQ(Informe(deDatos), Informe(deHoja));
    EXPECT_EQ(deDatos.GetDatos().redoInfe, "12 fi 16");
  }
}

TEST(CDatosZapata, AnyNumberOfLoadCases) {
  // Twelve hypotheses, the 4th and the 12th 10 t and 100 t; the default footing weighs 97.76 kN
  // (63.2 of concrete at 25 kN/m3, 34.56 of soil at 18 kN/m3 over the base less the pedestal).
  CDatosZapata datos;
  datos.hipotesis.resize(12);
  datos.hipotesis[3].N = -100;
  datos.hipotesis[11] = {-1000, -50, 0, 0, 0};
  CProbZap prob;
  ASSERT_TRUE(prob.IniDesdeDatos(datos));
  EXPECT_EQ(prob.GetNumHipotesis(), 12);
  const struct {
    const char* ref;
    double fy, mz;
  } casos[] = {
      {"PPySC04", -(100 + 97.76), 0},
      {"PPySC12", -(1000 + 97.76), -50},
      // Factored: 1.5 on the load, 1.35 on the weight of base and soil.
      {"CoefPPySC12", -(1.5 * 1000 + 1.35 * 97.76), -1.5 * 50},
      {"PPySC05", -97.76, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ref);
    float fy = 0, mz = 0;
    Esfuerzos(prob, c.ref, fy, mz);
    EXPECT_NEAR(fy, c.fy, 0.01);
    EXPECT_NEAR(mz, c.mz, 0.01);
  }
  // The results name every hypothesis: 1100 kN over 4 m2 with e = 50 / 1097.76 m.
  CHojaPrueba res;
  prob.OutResHoja(res, true, false);
  const double n = 1097.76, e = 50 / n;
  EXPECT_NEAR(res.Numero("resultado-Prob-Zapata", "s_212t"), n / 4 * (1 + 6 * e / 2), 0.05);
  EXPECT_NEAR(res.Numero("resultado-Prob-Zapata", "s_112t"), n / 4 * (1 - 6 * e / 2), 0.05);
  EXPECT_EQ(CProbZap::GetRefHipo(120, 2), "CoefPPySC120");
}

TEST(CDatosZapata, MaterialsAndFactorsComeFromTheData) {
  CDatosZapata datos;
  ASSERT_TRUE(datos.hormigon.Ini("HA-24", Cmateria::kHormigon, {24821128, 24, 0.2, 25000, 0}));
  datos.coefPP = 1.0f;
  datos.coefSC = 1.6f;
  datos.hipotesis = {{-100, 0, 0, 0, 0}};
  CProbZap prob;
  ASSERT_TRUE(prob.IniDesdeDatos(datos));
  // 24 kN/m3 over 2 x 2 x 0.6 + 0.4 x 0.4 x 0.8 = 2.528 m3; soil 34.56 kN as by default.
  EXPECT_NEAR(prob.GetZapata()->GetPesoHormigon(), 60.672, 0.001);
  float fy = 0, mz = 0;
  Esfuerzos(prob, "CoefPPySC01", fy, mz);
  EXPECT_NEAR(fy, -(1.6 * 100 + 1.0 * (60.672 + 34.56)), 0.01);
}

TEST(CDatosZapata, AMaterialWithoutWeightIsRefusedByName) {
  CDatosZapata datos;
  datos.tierra = Cmateria();  // never set up
  CRegistroMensajes registro;
  CProbZap prob;
  EXPECT_FALSE(prob.IniDesdeDatos(datos));
  EXPECT_FALSE(prob.GetHayZapata());
  ASSERT_EQ(registro.Mensajes().size(), 1u);
  EXPECT_NE(registro.Mensajes()[0].texto.find("Peso por volumen"), std::string::npos);
}

TEST(CDatosZapata, BarLinesReplacedInPlaceGiveTheFreshProblem) {
  CDatosZapata datos;
  datos.hipotesis = {{-570, -30, 0, -10, 0}};
  CProbZap cambiado;
  ASSERT_TRUE(cambiado.IniDesdeDatos(datos));
  const CZapata* zapata = cambiado.GetZapata();
  cambiado.CambiaArmado("10 fi 16", "6 fi 10", "12 fi 12");
  EXPECT_EQ(cambiado.GetZapata(), zapata);
  datos.redoInfe = "10 fi 16", datos.redoSupe = "6 fi 10", datos.redoInfeZ = "12 fi 12";
  CProbZap nuevo;
  ASSERT_TRUE(nuevo.IniDesdeDatos(datos));
  EXPECT_EQ(Informe(cambiado), Informe(nuevo));
  EXPECT_EQ(cambiado.GetZapata()->GetLineaRedondos(2), "12 fi 12");
}

// One problem set up again in place from data after data, as sizing does, with its bars changed
// between them, is each time the problem a fresh one gives: a new base under the same pedestal,
// another pedestal, a set-up refused (cover at the depth) and the next one after it, no soil,
// loads about x with bars both ways.
TEST(CDatosZapata, AProblemSetUpAgainInPlaceIsTheFreshProblem) {
  const auto con = [](auto cambia) {
    CDatosZapata d;
    d.hipotesis = {{-570, -30, 5, 0, 0}, {-300, 40, 0, 0, 0}};
    cambia(d);
    return d;
  };
  const struct {
    const char* nombre;
    CDatosZapata datos;
    bool planteada;
  } casos[] = {
      {"por defecto", con([](CDatosZapata&) {}), true},
      {"otra base", con([](CDatosZapata& d) { d.a = 1.75f, d.b = 1.5f, d.h = 0.35f; }), true},
      {"otra pilastra", con([](CDatosZapata& d) { d.a_1 = 0.5f, d.h_4 = 1.2f; }), true},
      {"recubrimiento igual al canto", con([](CDatosZapata& d) { d.h = d.rec; }), false},
      {"después de una rechazada", con([](CDatosZapata& d) { d.a = 2.5f, d.h = 0.8f; }), true},
      {"sin terreno", con([](CDatosZapata& d) { d.h_2 = 0; }), true},
      {"con barras en los dos sentidos y cargas alrededor de x", con([](CDatosZapata& d) {
         d.hipotesis[0].MT = -40, d.hipotesis[1].VT = 10;
         d.redoInfe = "10 fi 16", d.redoInfeZ = "12 fi 12";
       }),
       true},
      {"la misma base con otras barras", con([](CDatosZapata& d) {
         d.hipotesis[0].MT = -40, d.hipotesis[1].VT = 10;
         d.redoInfe = "8 fi 20", d.redoInfeZ = "10 fi 12";
       }),
       true},
  };
  const CSilencioMensajes silencio;
  CProbZap replanteado;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    CProbZap nuevo;
    ASSERT_EQ(nuevo.IniDesdeDatos(caso.datos), caso.planteada);
    ASSERT_EQ(replanteado.ReplanteaDesdeDatos(caso.datos), caso.planteada);
    if (!caso.planteada) {
      EXPECT_FALSE(replanteado.GetHayZapata());
      continue;
    }
    EXPECT_EQ(Informe(replanteado), Informe(nuevo));
    float n[6], r[6];
    nuevo.GetZapata()->GetMaxMinXYZ(n[0], n[1], n[2], n[3], n[4], n[5]);
    replanteado.GetZapata()->GetMaxMinXYZ(r[0], r[1], r[2], r[3], r[4], r[5]);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r[i], n[i]) << i;
    // Bars changed before the next set-up, as a search tries them.
    replanteado.CambiaArmado("20 fi 12", "", "14 fi 12");
  }
}

}  // namespace
}  // namespace talvero
