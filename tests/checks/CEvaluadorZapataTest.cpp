// SPDX-License-Identifier: GPL-3.0-or-later
// The sizing judge: the quick answer the search asks for against the full one, and a search on
// load cases by type against the bearing found by hand.
#include "checks/CEvaluadorZapata.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "checks/CDimensionador.h"
#include "checks/CEntradaComprobaciones.h"

namespace talvero {
namespace {

CAccionesTipo Acciones(double g, double q) {
  CAccionesTipo a;
  a.casos[Indice(TipoAccion::G)][ComponenteCarga::N] = g;
  a.casos[Indice(TipoAccion::Q)][ComponenteCarga::N] = q;
  return a;
}

// The judge tries only bars the minimum diameter admits (12 mm, EHE-08 58.8.2): a small footing
// that fails names what it lacks with such bars, never the thin bars nobody would place.
TEST(EvaluadorZapata, TriesOnlyBarsOfTheMinimumDiameter) {
  CDatosDimension datos;
  datos.matHipNMV(1, 1) = -100;  // P_1 = 10 t
  CEvaluadorZapata evaluador(datos);
  for (const float a : {0.8f, 0.95f, 1.2f, 2.0f}) {
    for (const float h : {0.3f, 0.5f, 0.75f}) {
      SCOPED_TRACE(std::to_string(a) + " x " + std::to_string(h));
      const CEvaluacionCandidato e = evaluador.Evalua(a, a, h);
      if (!e.valida) continue;
      for (const std::string& linea : {e.redoInfe, e.redoInfeZ}) {
        int n = 0;
        double phi = 0;
        if (!CEntradaComprobaciones::LeeLineaBarras(linea, n, phi)) continue;
        EXPECT_GE(phi, 12.0) << linea;
      }
      EXPECT_NE(e.falla, IdComprobacion::DiametroMinimo);
      EXPECT_NE(e.falla, IdComprobacion::DiametroMinimoZ);
    }
  }
}

// Random candidates, with direct hypotheses (in one plane, in both, with a line across z given)
// and with load cases by type: EvaluaSiCumple complies exactly where Evalua does, and then
// with the same bars and the same governing check; some failures it tells without bars.
TEST(EvaluadorZapata, TheQuickAnswerCompliesWhereTheFullOneDoes) {
  struct CCaso {
    const char* nombre;
    float N, M, MT;  // the hypothesis matrix's kN and kN·m
    const char* redoInfeZ;
    double G, Q;  // load cases by type, kN (none: 0)
  };
  const CCaso casos[] = {{"un plano", -570, -30, 0, "", 0, 0},
                         {"dos planos", -900, -80, -60, "", 0, 0},
                         {"z dada", -700, -40, 0, "16 fi 16", 0, 0},
                         {"por tipo", 0, 0, 0, "", 400, 200}};
  std::mt19937 azar(20261225);
  std::uniform_int_distribution<int> lado(16, 56), canto(10, 24);
  for (const CCaso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CDatosDimension datos;
    datos.matHipNMV(1, 1) = c.N;
    datos.matHipNMV(1, 2) = c.M;
    datos.matHipNMV(1, CProbZap::kColMT) = c.MT;
    datos.redoInfeZ = c.redoInfeZ;
    if (c.G != 0) datos.acciones = Acciones(c.G, c.Q);
    CEvaluadorZapata evaluador(datos);
    int cumplen = 0, atajos = 0;
    for (int k = 0; k < 80; ++k) {
      const float a = static_cast<float>(lado(azar) * 0.05);
      const float h = static_cast<float>(canto(azar) * 0.05);
      SCOPED_TRACE(std::to_string(a) + " x " + std::to_string(h));
      const CEvaluacionCandidato completa = evaluador.Evalua(a, a, h);
      const CEvaluacionCandidato rapida = evaluador.EvaluaSiCumple(a, a, h);
      ASSERT_EQ(rapida.valida, completa.valida);
      ASSERT_EQ(rapida.cumple, completa.cumple);
      if (!completa.cumple) {
        if (rapida.redoInfe.empty() && !completa.redoInfe.empty()) ++atajos;
        continue;
      }
      ++cumplen;
      EXPECT_EQ(rapida.rigida, completa.rigida);
      EXPECT_EQ(rapida.redoInfe, completa.redoInfe);
      EXPECT_EQ(rapida.redoInfeZ, completa.redoInfeZ);
      EXPECT_EQ(rapida.pesoAcero, completa.pesoAcero);
      EXPECT_EQ(rapida.gobierna, completa.gobierna);
      EXPECT_EQ(rapida.utilizacion, completa.utilizacion);
      EXPECT_EQ(rapida.volumenExcavacion, completa.volumenExcavacion);
    }
    // The sample reaches both verdicts and the short way, or it proves little.
    EXPECT_GT(cumplen, 3);
    if (c.G == 0) {
      EXPECT_GT(atajos, 3);
    }
  }
}

// G 800 kN and Q 450 kN on the default pedestal (0.4 x 0.4 x 0.8 m) under 0.5 m of soil,
// EN 1990 6.10, 200 kN/m2: the square plan is the smallest whose characteristic mean pressure,
// (G + Q + weights) / a², stays within 200 kN/m2 at its depth. By hand at h = 0.75 m:
// a = 2.7: 25·2.7²·0.75 + 25·0.128 + 18·(2.7² - 0.16)·0.5 = 136.69 + 3.2 + 64.17 = 204.06 kN,
// (1250 + 204.06) / 7.29 = 199.46 kN/m2; a = 2.65: 131.67 + 3.2 + 61.76 = 196.63 kN,
// (1250 + 196.63) / 7.0225 = 206.00 kN/m2.
TEST(EvaluadorZapata, SizingOnLoadCasesByTypeStopsAtTheBearingFoundByHand) {
  CDatosDimension datos;
  datos.acciones = Acciones(800, 450);
  CEvaluadorZapata evaluador(datos);
  COpcionesDimension o;
  o.ladoMinA = o.ladoMinB = 0.4;
  const CResultadoDimension r = CDimensionador::Busca(evaluador, o);
  ASSERT_TRUE(r.propuesta) << r.motivo;
  const CPropuesta& p = *r.propuesta;
  const auto media = [&](double a) {
    const double pesos = 25 * a * a * p.h + 25 * 0.4 * 0.4 * 0.8 + 18 * (a * a - 0.16) * 0.5;
    return (1250 + pesos) / (a * a);
  };
  EXPECT_EQ(p.a, p.b);
  EXPECT_LE(media(p.a), 200);
  EXPECT_GT(media(p.a - 0.05), 200);
  EXPECT_EQ(p.a, 2.7f);
  EXPECT_EQ(p.h, 0.75f);
  EXPECT_NEAR(media(2.7), 199.46, 0.01);
  EXPECT_EQ(p.evaluacion.gobierna, IdComprobacion::TensionMedia);
  EXPECT_NEAR(p.evaluacion.utilizacion, 199.46 / 200, 1e-4);
  EXPECT_TRUE(p.evaluacion.cumple);
  EXPECT_FALSE(p.evaluacion.redoInfe.empty());
  EXPECT_FALSE(p.evaluacion.redoInfeZ.empty());
}

}  // namespace
}  // namespace talvero
