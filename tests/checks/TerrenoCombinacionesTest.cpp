// SPDX-License-Identifier: GPL-3.0-or-later
// The soil judged by its parameters on the code's combinations: which combinations feed each
// design approach, the governing one named, the sliding and the settlement.
#include "checks/TerrenoCombinaciones.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvero {
namespace {

using Estado = EstadoComprobacion;

const CComprobacion* Busca(const std::vector<CComprobacion>& lista, const std::string& id) {
  for (const CComprobacion& c : lista)
    if (TextoId(c.id) == id) return &c;
  return nullptr;
}

const CCombinacion* Combinacion(const std::vector<CCombinacion>& lista, const std::string& id) {
  for (const CCombinacion& c : lista)
    if (c.id == id) return &c;
  return nullptr;
}

// The load cases as the engineer gives them (N, M, V) and their loads at the base: the moment
// there is the case's own plus its horizontal load times the lever `brazo`, statics.
struct CFixture {
  CAccionesTipo acciones;
  CCargasBasePorTipo porTipo{};

  void Caso(TipoAccion t, double N, double V, double brazo) {
    acciones.casos[Indice(t)][ComponenteCarga::N] = N;
    acciones.casos[Indice(t)][ComponenteCarga::V] = V;
    porTipo[Indice(t)] = {N, V, 0, V * brazo, 0};
  }
  std::vector<CCombinacion> Lista() const { return FormaCombinaciones(acciones); }
};

CParametrosTerreno Arena(EnfoqueTerreno enfoque) {
  CParametrosTerreno pt;
  pt.modelo = ModeloTerreno::Drenado;
  pt.enfoque = enfoque;
  return pt;
}

CParametrosDiseno Phi(float grados) {
  CParametrosDiseno p;
  p.anguloRozamiento = grados;
  return p;
}

// The 2.5 x 1.5 m footing founded at 0.5 m on dry sand (phi' 35, gamma 18) with P_G 800 and P_Q
// 450 kN and its own weight 46.875 kN (tests/checks/ResistenciaTerrenoTest.cpp has the same
// footing's hand figures), now fed by the combinations of EN 1990 (CTE's for CTE).
// Combination 1 is 1.35 G + 1.5 Q (ELU2): V_d/A' = (1.35 * 846.875 + 1.5 * 450)/3.75 = 484.88
// against R/A' = 903.47 (M1). Combination 2 is 1.0 G + 1.3 Q (GEO2): (846.875 + 1.3 * 450)/3.75
// = 381.83 against 394.40 (M2). DA2: 903.47 / 1.4 = 645.33. DA3: the design load of
// combination 1 against the M2 resistance 394.40, which it exceeds. CTE, G + Q: 345.83 against
// R/A' / 3 by F.1: Nq 33.296, Nc 46.124, Ngamma = 1.5 (Nq - 1) tan 35 = 33.921, d = 1 + 2
// (Nq/Nc)(1 - sin 35)^2 arctan(0.5/1.5) = 1.084470, sq = 1 + 1.5 tan 35 * 0.6 = 1.630187,
// sgamma 0.82: R/A' = 9 * 33.296 * 1.084470 * 1.630187 + 0.5 * 18 * 1.5 * 33.921 * 0.82 =
// 905.28, / 3 = 301.76.
TEST(TerrenoCombinaciones, DoneWhenFootingUnderEachApproachFromTheCombinations) {
  struct CCaso {
    EnfoqueTerreno enfoque;
    NormaCargas norma;
    const char* id;
    const char* combinacion;
    const char* expresion;
    double valor, limite;
    Estado estado;
  };
  const CCaso casos[] = {
      {EnfoqueTerreno::DA1, NormaCargas::EN1990, "hundimiento_c1", "ELU2", "1.35·G + 1.5·Q", 484.88,
       903.47, Estado::Cumple},
      {EnfoqueTerreno::DA1, NormaCargas::EN1990, "hundimiento_c2", "GEO2", "1·G + 1.3·Q", 381.83,
       394.40, Estado::Cumple},
      {EnfoqueTerreno::DA2, NormaCargas::EN1990, "hundimiento", "ELU2", "1.35·G + 1.5·Q", 484.88,
       645.33, Estado::Cumple},
      {EnfoqueTerreno::DA3, NormaCargas::EN1990, "hundimiento", "ELU2", "1.35·G + 1.5·Q", 484.88,
       394.40, Estado::NoCumple},
      {EnfoqueTerreno::CTE, NormaCargas::CTE, "hundimiento", "CAR2", "1·G + 1·Q", 345.83, 301.76,
       Estado::NoCumple},
  };
  for (const CCaso& c : casos) {
    SCOPED_TRACE(std::string(TextoEnfoque(c.enfoque)) + " " + c.id);
    CFixture f;
    f.acciones.norma = c.norma;
    f.Caso(TipoAccion::G, 800, 0, 0);
    f.Caso(TipoAccion::Q, 450, 0, 0);
    const std::vector<CCombinacion> lista = f.Lista();
    ASSERT_NE(Combinacion(lista, c.combinacion), nullptr);
    EXPECT_EQ(Combinacion(lista, c.combinacion)->expresion, c.expresion);
    const CCalculoTerreno calculo =
        CalculaTerrenoCombinaciones({2.5, 1.5, 0.5}, lista, f.porTipo, {46.875, 0},
                                    f.acciones.Coeficientes(), Arena(c.enfoque), Phi(35));
    const CComprobacion* fila = Busca(calculo.filas, c.id);
    ASSERT_NE(fila, nullptr);
    EXPECT_EQ(fila->combinacion, c.combinacion);
    EXPECT_EQ(fila->hipotesis, 0);
    EXPECT_NEAR(*fila->valor, c.valor, 0.01);
    EXPECT_NEAR(*fila->limite, c.limite, 0.01);
    EXPECT_EQ(fila->estado, c.estado);
    EXPECT_NE(fila->texto.find(std::string(c.combinacion) + " = " + c.expresion), std::string::npos)
        << fila->texto;
    // One row per check, and the report's figures are the governing combination's.
    int filas = 0;
    for (const CComprobacion& k : calculo.filas) filas += TextoId(k.id) == std::string(c.id);
    EXPECT_EQ(filas, 1);
    bool detalle = false;
    for (const CDetalleHundimiento& d : calculo.hundimiento)
      detalle = detalle || d.situacion.combinacionId == c.combinacion;
    EXPECT_TRUE(detalle);
    // Nothing horizontal and no modulus: those rows name no combination.
    const CComprobacion* asiento = Busca(calculo.filas, "asiento");
    ASSERT_NE(asiento, nullptr);
    EXPECT_EQ(asiento->estado, Estado::NoAplica);
    EXPECT_EQ(asiento->combinacion, "");
  }
}

// The situations' loads, by hand, with wind W1 lifting (N -300 kN) and pushing (V 100 kN at a
// lever of 1.3 m), the concrete 46.875 kN and the backfill 20 kN. ELU3 = 1.35 G + 1.5 Q + 0.9
// W1: V_d = 1080 + 675 - 270 + 1.35 * 66.875 = 1575.28 kN, H 90, M 117; DA3 puts 1.0 on the
// backfill: 1080 + 675 - 270 + 1.35 * 46.875 + 20 = 1568.28. Its characteristic counterpart
// (DA2*) is G + Q + 0.6 W1: 800 + 450 - 180 + 66.875 = 1136.875 kN, H 60, M 78.
TEST(TerrenoCombinaciones, SituationsTakeEachApproachsFactors) {
  CFixture f;
  f.Caso(TipoAccion::G, 800, 0, 1.3);
  f.Caso(TipoAccion::Q, 450, 0, 1.3);
  f.Caso(TipoAccion::W1, -300, 100, 1.3);
  const std::vector<CCombinacion> lista = f.Lista();
  ASSERT_NE(Combinacion(lista, "ELU3"), nullptr);
  ASSERT_EQ(Combinacion(lista, "ELU3")->expresion, "1.35·G + 1.5·Q + 0.9·W1");
  const CCoeficientesCarga coef = f.acciones.Coeficientes();
  const auto situacion = [&](EnfoqueTerreno enfoque, const std::string& id, int comb) {
    for (const CSituacionTerreno& s :
         SituacionesCombinaciones(lista, f.porTipo, {46.875, 20}, coef, Arena(enfoque)))
      if (s.combinacionId == id && s.combinacion == comb) return s;
    ADD_FAILURE() << "sin la situación " << id;
    return CSituacionTerreno{};
  };
  const CSituacionTerreno da2a = situacion(EnfoqueTerreno::DA2Asterisco, "ELU3", 0);
  EXPECT_NEAR(da2a.diseno.V, 1575.28125, 1e-9);
  EXPECT_NEAR(da2a.diseno.Hx, 90, 1e-9);
  EXPECT_NEAR(da2a.diseno.M, 117, 1e-9);
  EXPECT_NEAR(da2a.caracteristica.V, 1136.875, 1e-9);
  EXPECT_NEAR(da2a.caracteristica.Hx, 60, 1e-9);
  EXPECT_NEAR(da2a.caracteristica.M, 78, 1e-9);
  EXPECT_NEAR(da2a.gammaRv, 1.4, 1e-6);
  EXPECT_NEAR(da2a.gammaRh, 1.1, 1e-6);
  EXPECT_FALSE(da2a.m2);
  const CSituacionTerreno da3 = situacion(EnfoqueTerreno::DA3, "ELU3", 0);
  EXPECT_NEAR(da3.diseno.V, 1568.28125, 1e-9);
  EXPECT_TRUE(da3.m2);
  EXPECT_EQ(da3.gammaRv, 1);
  // DA1: no set-C combination is taken as combination 1, nor a set-B one as combination 2.
  for (const CSituacionTerreno& s :
       SituacionesCombinaciones(lista, f.porTipo, {46.875, 20}, coef, Arena(EnfoqueTerreno::DA1))) {
    SCOPED_TRACE(s.combinacionId);
    EXPECT_EQ(s.combinacionId.rfind(s.combinacion == 1 ? "ELU" : "GEO", 0), 0u);
    EXPECT_EQ(s.m2, s.combinacion == 2);
  }
  // CTE on the characteristic combinations as they are.
  const CSituacionTerreno cte = situacion(EnfoqueTerreno::CTE, "CAR3", 0);
  EXPECT_EQ(Combinacion(lista, "CAR3")->expresion, "1·G + 1·Q + 0.6·W1");
  EXPECT_NEAR(cte.diseno.V, 1136.875, 1e-9);
  EXPECT_NEAR(cte.caracteristica.V, 1136.875, 1e-9);
}

// Wind lifting the footing: sliding is governed by the combination with G favourable and the
// imposed load left out, 1.0 G + 1.5 W1, whose vertical load is the least. Weights 46.875 kN,
// phi' 35: V'_d = 800 - 450 + 46.875 = 396.875 kN, R_d = V'_d tan 35 = 277.895 kN against H =
// 150 kN. Combination 2, 1.0 G + 1.3 W1: 800 - 390 + 46.875 = 456.875 kN, tan phi'_d = tan 35 /
// 1.25, R_d = 255.926 kN against 130 kN. A weaker sand, phi' 18, fails combination 1 there:
// 396.875 tan 18 = 128.95 kN < 150 kN.
TEST(TerrenoCombinaciones, WindUpliftLeavesTheFavourableCombinationGoverningSliding) {
  CFixture f;
  f.Caso(TipoAccion::G, 800, 0, 1.3);
  f.Caso(TipoAccion::Q, 450, 0, 1.3);
  f.Caso(TipoAccion::W1, -300, 100, 1.3);
  const std::vector<CCombinacion> lista = f.Lista();
  const CCoeficientesCarga coef = f.acciones.Coeficientes();
  struct CCaso {
    float phi;
    const char* id;
    const char* expresion;
    double valor, limite;
    Estado estado;
  };
  const CCaso casos[] = {
      {35, "deslizamiento_c1", "1·G + 1.5·W1", 150, 277.895, Estado::Cumple},
      {35, "deslizamiento_c2", "1·G + 1.3·W1", 130, 255.926, Estado::Cumple},
      {18, "deslizamiento_c1", "1·G + 1.5·W1", 150, 128.952, Estado::NoCumple},
  };
  for (const CCaso& c : casos) {
    SCOPED_TRACE(std::string(c.id) + " phi " + std::to_string(c.phi));
    const CCalculoTerreno calculo =
        CalculaTerrenoCombinaciones({2.5, 1.5, 0.5}, lista, f.porTipo, {46.875, 0}, coef,
                                    Arena(EnfoqueTerreno::DA1), Phi(c.phi));
    const CComprobacion* fila = Busca(calculo.filas, c.id);
    ASSERT_NE(fila, nullptr);
    const CCombinacion* gobierna = Combinacion(lista, fila->combinacion);
    ASSERT_NE(gobierna, nullptr) << fila->combinacion;
    EXPECT_EQ(gobierna->expresion, c.expresion);
    EXPECT_NEAR(*fila->valor, c.valor, 1e-9);
    EXPECT_NEAR(*fila->limite, c.limite, 0.001);
    EXPECT_EQ(fila->estado, c.estado);
  }
}

// The settlement on the quasi-permanent combinations, not the characteristic ones. A 2 x 2 m
// base at D = 1 m on gamma 18 (ResistenciaTerrenoTest's settlement case): G 680, Q 400
// (category A, psi2 0.3), weights 72 kN: CP2 = G + 0.3 Q gives 872 kN, net 218 - 18 = 200
// kN/m2; E 20 MPa, nu 0, deep: 0.8 * 1.1222 * 200 * 2 / 20000 = 17.955 mm.
TEST(TerrenoCombinaciones, SettlementOnTheQuasiPermanentCombinations) {
  CFixture f;
  f.Caso(TipoAccion::G, 680, 0, 1);
  f.Caso(TipoAccion::Q, 400, 0, 1);
  const std::vector<CCombinacion> lista = f.Lista();
  CParametrosTerreno pt = Arena(EnfoqueTerreno::DA1);
  pt.moduloTerreno = 20;
  pt.poissonTerreno = 0;
  const CCalculoTerreno calculo = CalculaTerrenoCombinaciones(
      {2, 2, 1}, lista, f.porTipo, {72, 0}, f.acciones.Coeficientes(), pt, Phi(30));
  const CComprobacion* asiento = Busca(calculo.filas, "asiento");
  ASSERT_NE(asiento, nullptr);
  ASSERT_NE(Combinacion(lista, asiento->combinacion), nullptr);
  EXPECT_EQ(Combinacion(lista, asiento->combinacion)->expresion, "1·G + 0.3·Q");
  EXPECT_NEAR(*asiento->valor, 17.955, 0.001);
  EXPECT_EQ(asiento->estado, Estado::Cumple);
  ASSERT_EQ(calculo.asiento.size(), 1u);
  EXPECT_EQ(calculo.asiento[0].combinacionId, asiento->combinacion);
  EXPECT_NEAR(calculo.asiento[0].presionNeta, 200, 1e-9);
}

}  // namespace
}  // namespace talvero
