// SPDX-License-Identifier: GPL-3.0-or-later
// What the sizing knows of a candidate before judging it: each bound refuses only what the judge
// refuses, and the search finds with them exactly what it finds without them.
#include "checks/CotasCandidato.h"

#include <gtest/gtest.h>

#include <string>

#include "checks/CDimensionador.h"
#include "checks/CEvaluadorZapata.h"
#include "checks/Comprobaciones.h"

namespace talvero {
namespace {

// The same judge with none of its bounds: the search then judges every candidate it reaches.
class CSinCotas : public IEvaluadorCandidato {
 public:
  explicit CSinCotas(IEvaluadorCandidato& juez) : juez_(juez) {}
  CEvaluacionCandidato Evalua(float a, float b, float h) override { return juez_.Evalua(a, b, h); }
  CEvaluacionCandidato EvaluaSiCumple(float a, float b, float h) override {
    return juez_.EvaluaSiCumple(a, b, h);
  }

 private:
  IEvaluadorCandidato& juez_;
};

CDatosDimension Hipotesis(float N, float M) {
  CDatosDimension d;
  d.matHipNMV(1, 1) = N;  // kN, compression negative as the cycle takes it
  d.matHipNMV(1, 2) = M;
  return d;
}

// Starters of 16 mm at f_yd, C25, B500: f_ctd = 0.7 · 0.30 · 25^(2/3) / 1.5 = 1.19698 N/mm2,
// f_bd = 2.25 f_ctd = 2.69321 N/mm2, l_b,rqd = 16 / 4 · (500 / 1.15) / 2.69321 = 645.75 mm
// (EN 1992-1-1 8.4.2, 8.4.3). With 50 mm of cover the depth needs 0.69575 m at least with no
// bars, and 0.71975 m above two layers of 12 mm, the thinnest a footing admits.
TEST(CotasCandidato, TheStartersAskTheirAnchorageOfTheDepthAlone) {
  const CParametrosDiseno p;
  EXPECT_TRUE(AnclanEsperasSobreBarras(0.6958, 0.05, 0, 0, p));
  EXPECT_FALSE(AnclanEsperasSobreBarras(0.6957, 0.05, 0, 0, p));
  EXPECT_FALSE(AnclanEsperasSobreBarras(0.5, 0.05, 0, 0, p));
  EXPECT_TRUE(AnclanEsperasSobreBarras(0.7198, 0.05, 12, 12, p));
  EXPECT_FALSE(AnclanEsperasSobreBarras(0.7197, 0.05, 12, 12, p));
  // Whatever the plan and the bars, the judge then fails the footing on that check; at 0.7 m
  // it would anchor them without bars, not above any it admits.
  CDatosDimension d = Hipotesis(-100, 0);
  const CCotasCandidato cotas(d);
  EXPECT_FALSE(cotas.AnclanEsperas(0.65f));
  EXPECT_FALSE(cotas.AnclanEsperas(0.7f));
  EXPECT_TRUE(cotas.AnclanEsperas(0.72f));
  CEvaluadorZapata juez(d);
  for (const auto& [a, h] : {std::pair{1.0f, 0.65f},
                             {2.0f, 0.65f},
                             {4.0f, 0.65f},
                             {1.5f, 0.7f},
                             {2.0f, 0.7f},
                             {3.0f, 0.7f}}) {
    SCOPED_TRACE(std::to_string(a) + " x " + std::to_string(h));
    const CEvaluacionCandidato e = juez.Evalua(a, a, h);
    ASSERT_TRUE(e.valida);
    EXPECT_FALSE(e.cumple);
    bool falla = false;
    for (const CComprobacion& c : juez.GetComprobaciones())
      falla |= c.id == IdComprobacion::AnclajeEsperas && c.estado == EstadoComprobacion::NoCumple;
    EXPECT_TRUE(falla);
  }
}

// 570 kN on 200 kN/m2 need at least 2.85 m2 of plan: 1.68 m square (2.8224 m2) is refused,
// 1.69 m (2.8561 m2) is left to the judge. A soil judged by its own parameters has no admissible
// pressure, and no plan is refused for it.
TEST(CotasCandidato, TheBearingBoundHoldsOnlyForAnAdmissiblePressure) {
  CDatosDimension d = Hipotesis(-570, -30);
  EXPECT_EQ(CCotasCandidato(d).Descarta(1.68f, 1.68f, 0.8f, true), IdComprobacion::TensionMedia);
  EXPECT_EQ(CCotasCandidato(d).Descarta(1.69f, 1.69f, 0.8f, true), std::nullopt);
  d.terreno.modelo = ModeloTerreno::Drenado;
  EXPECT_EQ(CCotasCandidato(d).Descarta(1.2f, 1.2f, 0.8f, true), std::nullopt);
  // There the soil's own resistance takes a plan the admissible pressure would not.
  CEvaluadorZapata juez(d);
  bool cumpleAlguna = false;
  for (const float a : {1.5f, 1.6f, 1.65f}) cumpleAlguna |= juez.Evalua(a, a, 0.8f).cumple;
  EXPECT_TRUE(cumpleAlguna);
}

// The search with the judge's bounds finds the footing, its bars and its neighbours it finds
// judging every candidate it reaches, and judges fewer; the bounds stay below the footing found.
TEST(CotasCandidato, TheSearchFindsWithTheBoundsWhatItFindsWithout) {
  struct CCaso {
    const char* nombre;
    CDatosDimension datos;
    COpcionesDimension opciones;
  };
  std::vector<CCaso> casos;
  casos.push_back({"por defecto", Hipotesis(-570, -30), {}});
  casos.push_back({"dos planos", Hipotesis(-900, -80), {}});
  casos.back().datos.matHipNMV(1, CProbZap::kColMT) = -60;
  casos.push_back({"terreno drenado", Hipotesis(-1250, 0), {}});
  casos.back().datos.terreno.modelo = ModeloTerreno::Drenado;
  casos.push_back({"sin tierra, más recubrimiento", Hipotesis(-570, -30), {}});
  casos.back().datos.h_2 = "0";
  casos.back().datos.rec = "0.08";
  casos.push_back({"solo rígidas, volumen", Hipotesis(-1500, -100), {}});
  casos.back().opciones.admiteFlexibles = false;
  casos.back().opciones.criterio = CriterioDimension::Volumen;
  casos.push_back({"por tipo", {}, {}});
  casos.back().datos.acciones.casos[Indice(TipoAccion::G)][ComponenteCarga::N] = 500;
  casos.back().datos.acciones.casos[Indice(TipoAccion::Q)][ComponenteCarga::N] = 200;
  casos.back().opciones.paso = 0.1;
  for (CCaso& c : casos) {
    SCOPED_TRACE(c.nombre);
    c.datos.evaluaFlexibles = c.opciones.admiteFlexibles;
    c.opciones.ladoMinA = c.opciones.ladoMinB = 0.4;
    CEvaluadorZapata juez(c.datos);
    CSinCotas sinCotas(juez);
    const CResultadoDimension con = CDimensionador::Busca(juez, c.opciones);
    const CResultadoDimension sin = CDimensionador::Busca(sinCotas, c.opciones);
    ASSERT_TRUE(con.propuesta);
    ASSERT_TRUE(sin.propuesta);
    const CPropuesta &p = *con.propuesta, &q = *sin.propuesta;
    EXPECT_EQ(p.a, q.a);
    EXPECT_EQ(p.b, q.b);
    EXPECT_EQ(p.h, q.h);
    EXPECT_EQ(p.evaluacion.redoInfe, q.evaluacion.redoInfe);
    EXPECT_EQ(p.evaluacion.redoInfeZ, q.evaluacion.redoInfeZ);
    EXPECT_EQ(p.coste, q.coste);
    ASSERT_EQ(p.numVecinos, q.numVecinos);
    for (int i = 0; i < p.numVecinos; ++i) {
      EXPECT_EQ(p.vecinos[i].falla, q.vecinos[i].falla);
      EXPECT_EQ(p.vecinos[i].coste, q.vecinos[i].coste);
    }
    EXPECT_LT(p.candidatos, q.candidatos);
    const CCotasCandidato cotas(c.datos);
    EXPECT_LE(cotas.AceroMinimo(p.a, p.b, p.h), p.evaluacion.pesoAcero);
    EXPECT_LE(cotas.ExcavacionMinima(p.a, p.b, p.h), p.evaluacion.volumenExcavacion);
  }
}

}  // namespace
}  // namespace talvero
