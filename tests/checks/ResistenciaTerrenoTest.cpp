// SPDX-License-Identifier: GPL-3.0-or-later
// The soil judged by its parameters: bearing factors, effective area, bearing resistance by
// EN 1997-1 Annex D and CTE DB SE-C F.1, sliding, settlement, and the list of a whole problem.
#include "checks/ResistenciaTerreno.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "checks/Comprobaciones.h"
#include "footing/CProbZap.h"
#include "footing/HojaPrueba.h"
#include "loads/CElem2D.h"
#include "sheets/Mensajes.h"

namespace talvero {
namespace {

using Estado = EstadoComprobacion;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const CComprobacion* Busca(const std::vector<CComprobacion>& lista, const std::string& id,
                           int hipotesis) {
  for (const CComprobacion& c : lista)
    if (TextoId(c.id) == id && c.hipotesis == hipotesis) return &c;
  return nullptr;
}

// The tabulated factors of EN 1997-1 D.4 (as printed in the usual tables to two decimals, e.g.
// Bond & Harris, Decoding Eurocode 7, table 10.3) and CTE's Ngamma = 1.5 (Nq - 1) tan phi.
TEST(ResistenciaTerreno, BearingFactorsHaveTheirTabulatedValues) {
  struct CCaso {
    double phi, Nq, Nc, NgEN, NgCTE;
  };
  const CCaso casos[] = {
      {0, 1.00, 5.14, 0.00, 0.00},
      {20, 6.40, 14.83, 3.93, 2.95},
      {30, 18.40, 30.14, 20.09, 15.07},
      {35, 33.30, 46.12, 45.23, 33.92},
  };
  for (const CCaso& c : casos) {
    SCOPED_TRACE(c.phi);
    const CFactoresCapacidad en = FactoresEN1997(c.phi);
    const CFactoresCapacidad cte = FactoresCTE(c.phi);
    EXPECT_NEAR(en.Nq, c.Nq, 0.006);
    EXPECT_NEAR(en.Nc, c.Nc, 0.006);
    EXPECT_NEAR(en.Ngamma, c.NgEN, 0.006);
    EXPECT_NEAR(cte.Nq, c.Nq, 0.006);
    EXPECT_NEAR(cte.Ngamma, c.NgCTE, 0.006);
  }
}

// Each side is reduced by its own eccentricity and B' is the shorter result: a moment that moves
// the resultant along the long side shortens the long side, not the short one.
TEST(ResistenciaTerreno, EffectiveAreaReducesTheSideTheEccentricityLiesAlong) {
  struct CCaso {
    const char* nombre;
    double a, b, M, Mx;
    double B, L;
    bool largoEnX;
  };
  // V = 1000 kN: e = M/1000.
  const CCaso casos[] = {
      {"excentricidad en el lado largo", 3, 2, 400, 0, 2.0, 2.2, true},
      {"el lado largo se vuelve corto", 3, 2, 700, 0, 1.6, 2.0, false},
      {"excentricidad en el lado corto", 3, 2, 0, 400, 1.2, 3.0, true},
      {"largo en z", 2, 3, 0, 400, 2.0, 2.2, false},
      {"en los dos ejes", 3, 2, 300, 200, 1.6, 2.4, true},
  };
  for (const CCaso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const CAreaEfectiva r = AreaEfectiva({c.a, c.b, 1}, {1000, 0, 0, c.M, c.Mx});
    ASSERT_TRUE(r.valida);
    EXPECT_NEAR(r.B, c.B, 1e-12);
    EXPECT_NEAR(r.L, c.L, 1e-12);
    EXPECT_EQ(r.largoEnX, c.largoEnX);
  }
  EXPECT_FALSE(AreaEfectiva({3, 2, 1}, {1000, 0, 0, 1500, 0}).valida);  // e = a/2
  EXPECT_FALSE(AreaEfectiva({3, 2, 1}, {0, 0, 0, 0, 0}).valida);
}

// Published: "Bearing resistance calculation - Annex D BS EN 1997-1:2004" (scribd document
// 383761215): a 1 x 6 m footing 0.75 m deep, gamma 10, phi' 30, c' 0, V 200 kN, H 60 kN along B
// and 30 kN along L, moments giving eB 0.15 m and eL 0.44 m. It gives B' 0.7, L' 5.12, A' 3.6,
// theta 63.43, mB 1.88, mL 1.12, m 1.73, iq 0.4936, igamma 0.3281, q 7.5, Ed 56 and Rd 95 kPa.
// The same footing turned a quarter turn gives the same figures.
TEST(ResistenciaTerreno, PublishedDrainedExampleWithEccentricityAboutBothAxes) {
  CSueloHundimiento suelo;
  suelo.phi = 30;
  suelo.gamma = 10;
  suelo.zw = kNaN;
  struct CCaso {
    const char* nombre;
    CGeometriaTerreno g;
    CCargasBase c;
  };
  const CCaso casos[] = {
      {"L en x", {6, 1, 0.75}, {200, 30, 60, 88, 30}},
      {"L en z", {1, 6, 0.75}, {200, 60, 30, 30, 88}},
  };
  for (const CCaso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const CResultadoHundimiento r = ResistenciaHundimiento(c.g, c.c, suelo);
    ASSERT_TRUE(r.valido);
    EXPECT_NEAR(r.area.B, 0.7, 1e-9);
    EXPECT_NEAR(r.area.L, 5.12, 1e-9);
    EXPECT_NEAR(r.q, 7.5, 1e-9);
    EXPECT_NEAR(r.m, 1.73, 0.005);
    EXPECT_NEAR(r.iq, 0.4936, 0.0001);
    EXPECT_NEAR(r.ig, 0.3281, 0.0001);
    EXPECT_NEAR(r.sq, 1.07, 0.005);
    EXPECT_NEAR(r.sg, 0.96, 0.005);
    EXPECT_NEAR(200 / r.area.Area(), 56, 0.5);
    EXPECT_NEAR(r.resistencia, 95, 0.5);
  }
}

// Undrained, by hand (EN 1997-1 D.3): 2 x 2 m at 1 m, cu 60, gamma 19, V 600, H 100 along x.
// A' 4, sc = 1.2, ic = (1 + sqrt(1 - 100/240))/2 = 0.88188, R/A' = 5.14159 * 60 * 1.2 * 0.88188
// + 19 = 345.47 kN/m2. H above A' cu leaves no resistance.
TEST(ResistenciaTerreno, UndrainedWithHorizontalLoadByHand) {
  CSueloHundimiento suelo;
  suelo.drenado = false;
  suelo.c = 60;
  suelo.gamma = 19;
  suelo.zw = kNaN;
  const CResultadoHundimiento r = ResistenciaHundimiento({2, 2, 1}, {600, 100, 0, 0, 0}, suelo);
  ASSERT_TRUE(r.valido);
  EXPECT_NEAR(r.sc, 1.2, 1e-12);
  EXPECT_NEAR(r.ic, 0.881881, 1e-6);
  EXPECT_NEAR(r.resistencia, 345.468, 0.001);
  const CResultadoHundimiento fuera = ResistenciaHundimiento({2, 2, 1}, {600, 241, 0, 0, 0}, suelo);
  EXPECT_FALSE(fuera.valido);
  EXPECT_EQ(fuera.motivo, "la carga horizontal supera A'·c");
}

// CTE DB SE-C F.1 by hand on a 2 x 3 m base at D = 1 m, gamma 18, V 1000, H 100 along x. The
// depth factor as the DB writes it, 1 + 2 (Nq/Nc)(1 - sin phi)^2 arctan(D/B*) (quoted in the
// soloarquitectura.com thread "Factor de corrección de la presión de hundimiento con la
// profundidad en el CTE"), Ngamma = 1.5 (Nq - 1) tan phi.
// phi 30, c 10: Nq 18.401, Nc 30.140, Ngamma 15.070; d = 1 + 2 (Nq/Nc)(1 - 0.5)^2 arctan(0.5) =
// 1 + 0.30527 * 0.46365 = 1.141535; sc 1.13333, sq = 1 + 1.5 tan30 (2/3) = 1.57735, sgamma 0.8;
// tan delta 0.1: iq = 0.93^3 = 0.804357, igamma = 0.9^3 = 0.729, ic = (iq Nq - 1)/(Nq - 1) =
// 0.793114. qh = 10 * 30.140 * 1.141535 * 1.13333 * 0.793114 + 18 * 18.401 * 1.141535 * 1.57735
// * 0.804357 + 0.5 * 18 * 2 * 15.070 * 0.8 * 0.729 = 309.25 + 479.71 + 158.21 = 947.17 kN/m2.
// phi 0, cu 50: dc = 1 + 2/(pi + 2) arctan(0.5) = 1.180352, ic = (1 + sqrt(1 - 100/300))/2 =
// 0.908248; qh = 5.14159 * 50 * 1.180352 * 1.13333 * 0.908248 + 18 = 330.35 kN/m2.
TEST(ResistenciaTerreno, CteAnnexFByHandAtZeroAndThirtyDegrees) {
  CSueloHundimiento suelo;
  suelo.cte = true;
  suelo.gamma = 18;
  suelo.zw = kNaN;
  suelo.phi = 30;
  suelo.c = 10;
  const CResultadoHundimiento r30 = ResistenciaHundimiento({2, 3, 1}, {1000, 100, 0, 0, 0}, suelo);
  ASSERT_TRUE(r30.valido);
  EXPECT_NEAR(r30.dq, 1.141535, 1e-5);
  EXPECT_NEAR(r30.iq, 0.804357, 1e-6);
  EXPECT_NEAR(r30.ic, 0.793114, 1e-5);
  EXPECT_NEAR(r30.resistencia, 947.17, 0.01);
  suelo.drenado = false;
  suelo.c = 50;
  const CResultadoHundimiento r0 = ResistenciaHundimiento({2, 3, 1}, {1000, 100, 0, 0, 0}, suelo);
  ASSERT_TRUE(r0.valido);
  EXPECT_NEAR(r0.dc, 1.180352, 1e-5);
  EXPECT_NEAR(r0.resistencia, 330.35, 0.01);
}

// The water table: gamma' below the base when the table is at the base or above it, gamma
// B' below it, linearly between; above the base its uplift gamma_w (D - zw) A leaves V.
// 2 x 2 m at D = 1, gamma 18, gamma' 8, phi 30, V 800.
TEST(ResistenciaTerreno, WaterTableThroughTheSubmergedWeightAndTheUplift) {
  struct CCaso {
    double zw, gammaBase, q, subpresion;
  };
  const CCaso casos[] = {
      {kNaN, 18, 18, 0}, {3.0, 18, 18, 0}, {2.0, 13, 18, 0},
      {1.0, 8, 18, 0},   {0.5, 8, 13, 20}, {0, 8, 8, 40},
  };
  for (const CCaso& c : casos) {
    SCOPED_TRACE(c.zw);
    CSueloHundimiento suelo;
    suelo.phi = 30;
    suelo.gamma = 18;
    suelo.gammaSumergido = 8;
    suelo.zw = c.zw;
    const CResultadoHundimiento r = ResistenciaHundimiento({2, 2, 1}, {800, 0, 0, 0, 0}, suelo);
    ASSERT_TRUE(r.valido);
    EXPECT_NEAR(r.gammaBase, c.gammaBase, 1e-12);
    EXPECT_NEAR(r.q, c.q, 1e-12);
    EXPECT_NEAR(r.subpresion, c.subpresion, 1e-12);
    EXPECT_NEAR(r.V, 800 - c.subpresion, 1e-12);
  }
}

// The situations of a 2.5 x 1.5 m footing founded at 0.5 m on dry sand (phi' 35, gamma 18), G 800
// kN, Q 450 kN, its own weight 2.5 * 1.5 * 0.5 * 25 = 46.875 kN (the problem as published on
// askfilo.com, "A rectangular pad footing ... length = 2.5 m, width = 1.5 m, and depth = 0.5 m"),
// as a caller with typed loads gives them.
std::vector<CSituacionTerreno> SituacionesDA1() {
  const double G = 800 + 46.875, Q = 450;
  CSituacionTerreno c1;
  c1.hipotesis = 1;
  c1.combinacion = 1;
  c1.diseno.V = 1.35 * G + 1.5 * Q;
  c1.caracteristica.V = G + Q;
  c1.vFavorable = G;
  c1.descripcion = "DA1 combinación 1";
  CSituacionTerreno c2 = c1;
  c2.combinacion = 2;
  c2.m2 = true;
  c2.diseno.V = G + 1.3 * Q;
  c2.descripcion = "DA1 combinación 2";
  return {c1, c2};
}

// By hand. Combination 1 (M1): Nq 33.296, Ngamma 45.228, B'/L' 0.6, sq = 1 + 0.6 sin 35 =
// 1.34415, sgamma 0.82, q = 9: R/A' = 9 * 33.296 * 1.34415 + 0.5 * 18 * 1.5 * 45.228 * 0.82 =
// 402.80 + 500.67 = 903.47 kN/m2 against V_d/A' = (1.35 * 846.875 + 1.5 * 450)/3.75 = 484.88.
// Combination 2 (M2): phi'd = atan(tan 35 / 1.25) = 29.256, Nq 16.921, Ngamma 17.837, sq =
// 1.29323: R/A' = 9 * 16.921 * 1.29323 + 0.5 * 18 * 1.5 * 17.837 * 0.82 = 196.95 + 197.45 =
// 394.40 kN/m2 against (846.875 + 1.3 * 450)/3.75 = 381.83.
TEST(ResistenciaTerreno, DoneWhenFootingUnderBothCombinationsOfDA1) {
  CParametrosTerreno pt;
  pt.modelo = ModeloTerreno::Drenado;
  pt.enfoque = EnfoqueTerreno::DA1;
  CParametrosDiseno p;
  p.anguloRozamiento = 35;
  const CCalculoTerreno calculo = CalculaTerreno({2.5, 1.5, 0.5}, SituacionesDA1(), {}, pt, p);
  const CComprobacion* c1 = Busca(calculo.filas, "hundimiento_c1", 1);
  const CComprobacion* c2 = Busca(calculo.filas, "hundimiento_c2", 1);
  ASSERT_NE(c1, nullptr);
  ASSERT_NE(c2, nullptr);
  EXPECT_NEAR(*c1->valor, 484.88, 0.01);
  EXPECT_NEAR(*c1->limite, 903.47, 0.01);
  EXPECT_NEAR(*c2->valor, 381.83, 0.01);
  EXPECT_NEAR(*c2->limite, 394.40, 0.01);
  EXPECT_EQ(c1->estado, Estado::Cumple);
  EXPECT_EQ(c2->estado, Estado::Cumple);
  EXPECT_STREQ(c1->regla, "EN 1997-1 6.5.2, anejo D (D.4), anejo A");
  EXPECT_NE(c2->texto.find("381.833 kN/m2, no supera"), std::string::npos) << c2->texto;
  EXPECT_NE(c2->texto.find("394.396 kN/m2 (DA1 combinación 2)"), std::string::npos) << c2->texto;
  // No horizontal load: nothing slides.
  EXPECT_EQ(Busca(calculo.filas, "deslizamiento_c1", 1)->estado, Estado::NoAplica);
  // A variable load 1 % larger fails combination 2 only (its margin is 3.3 %, combination 1's
  // 46 %): 381.83 + 1.3 * 4.5 / 3.75 * ... by the same figures.
  std::vector<CSituacionTerreno> mas = SituacionesDA1();
  mas[1].diseno.V = 846.875 + 1.3 * 480;  // 392.23 kN/m2, below 394.40
  mas.push_back(mas[1]);
  mas.back().hipotesis = 2;
  mas.back().diseno.V = 846.875 + 1.3 * 490;  // 395.70 kN/m2, above
  const CCalculoTerreno otro = CalculaTerreno({2.5, 1.5, 0.5}, mas, {}, pt, p);
  EXPECT_EQ(Busca(otro.filas, "hundimiento_c2", 1)->estado, Estado::Cumple);
  EXPECT_EQ(Busca(otro.filas, "hundimiento_c2", 2)->estado, Estado::NoCumple);
}

// DA2 divides R/A' by gammaR;v; DA2* takes the area and the inclination from the
// characteristic loads; CTE compares the characteristic pressure with R/A' / 3.
TEST(ResistenciaTerreno, ResistanceFactorsOfTheApproaches) {
  CParametrosDiseno p;
  p.anguloRozamiento = 35;
  CParametrosTerreno pt;
  pt.modelo = ModeloTerreno::Drenado;
  CSituacionTerreno s = SituacionesDA1()[0];
  s.combinacion = 0;
  s.gammaRv = 1.4;
  pt.enfoque = EnfoqueTerreno::DA2;
  const CCalculoTerreno da2 = CalculaTerreno({2.5, 1.5, 0.5}, {s}, {}, pt, p);
  EXPECT_NEAR(*Busca(da2.filas, "hundimiento", 1)->limite, 903.47 / 1.4, 0.01);
  // DA2*: a moment of the design loads only (none characteristic) leaves the full area.
  s.diseno.M = 300;
  pt.enfoque = EnfoqueTerreno::DA2Asterisco;
  const CCalculoTerreno da2a = CalculaTerreno({2.5, 1.5, 0.5}, {s}, {}, pt, p);
  EXPECT_NEAR(da2a.hundimiento[0].resultado.area.Area(), 3.75, 1e-12);
  pt.enfoque = EnfoqueTerreno::DA2;
  const CCalculoTerreno da2m = CalculaTerreno({2.5, 1.5, 0.5}, {s}, {}, pt, p);
  EXPECT_LT(da2m.hundimiento[0].resultado.area.Area(), 3.75);
  // CTE on the same footing: (800 + 46.875 + 450)/3.75 = 345.83 kN/m2.
  pt.enfoque = EnfoqueTerreno::CTE;
  const CCalculoTerreno cte = CalculaTerreno({2.5, 1.5, 0.5}, {SituacionesDA1()[0]}, {}, pt, p);
  const CComprobacion* c = Busca(cte.filas, "hundimiento_c1", 1);
  ASSERT_NE(c, nullptr);
  EXPECT_NEAR(*c->valor, 345.833, 0.001);
  EXPECT_NEAR(*c->limite, cte.hundimiento[0].resultado.resistencia / 3, 1e-9);
  EXPECT_STREQ(c->regla, "CTE DB SE-C art. 4.3.2, anejo F.1, tabla 2.1");
  EXPECT_EQ(Busca(cte.filas, "deslizamiento_c1", 1), nullptr);
}

// Sliding (EN 1997-1 6.5.3). Drained: R_d = V'_d tan phi'_d / gammaR;h with V'_d the
// favourable load, 100 kN; phi' 30: combination 1 57.735 kN, combination 2 (tan 30 / 1.25)
// 46.188 kN, DA2 57.735 / 1.1 = 52.486 kN. Undrained, 2 x 2 m, cu 40: A' cu;d = 160 kN (M1)
// above 0.4 V_d = 120 kN for V_d 300.
TEST(ResistenciaTerreno, SlidingFromTheSoil) {
  CParametrosDiseno p;
  p.anguloRozamiento = 30;
  CParametrosTerreno pt;
  pt.modelo = ModeloTerreno::Drenado;
  pt.enfoque = EnfoqueTerreno::DA1;
  CSituacionTerreno s;
  s.hipotesis = 1;
  s.diseno = {300, 50, 0, 0, 0};
  s.caracteristica = s.diseno;
  s.vFavorable = 100;
  struct CCaso {
    const char* nombre;
    int combinacion;
    bool m2;
    double gammaRh, limite;
    Estado estado;
  };
  const CCaso casos[] = {
      {"DA1 C1", 1, false, 1.0, 57.735, Estado::Cumple},
      {"DA1 C2", 2, true, 1.0, 46.188, Estado::NoCumple},
      {"DA2", 0, false, 1.1, 52.486, Estado::Cumple},
  };
  for (const CCaso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CSituacionTerreno t = s;
    t.combinacion = c.combinacion;
    t.m2 = c.m2;
    t.gammaRh = c.gammaRh;
    const CCalculoTerreno r = CalculaTerreno({2, 2, 1}, {t}, {}, pt, p);
    const std::string id = c.combinacion ? "deslizamiento_c" + std::to_string(c.combinacion)
                                         : std::string("deslizamiento");
    const CComprobacion* d = Busca(r.filas, id, 1);
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(*d->valor, 50, 1e-12);
    EXPECT_NEAR(*d->limite, c.limite, 0.001);
    EXPECT_EQ(d->estado, c.estado);
    EXPECT_STREQ(d->regla, "EN 1997-1 6.5.3 (8), (10), anejo A");
  }
  pt.modelo = ModeloTerreno::SinDrenar;
  pt.cu = 40;
  s.combinacion = 1;
  const CCalculoTerreno u = CalculaTerreno({2, 2, 1}, {s}, {}, pt, p);
  EXPECT_NEAR(*Busca(u.filas, "deslizamiento_c1", 1)->limite, 120, 1e-9);
  s.diseno.V = 500;  // 0.4 V_d = 200 above A' cu = 160
  const CCalculoTerreno u2 = CalculaTerreno({2, 2, 1}, {s}, {}, pt, p);
  EXPECT_NEAR(*Busca(u2.filas, "deslizamiento_c1", 1)->limite, 160, 1e-9);
}

// Published influence values: the centre of a flexible square on a deep elastic soil settles
// 1.12 q B (1 - nu^2)/E (exactly (4/pi) ln(1 + sqrt 2) = 1.1222); Steinbrenner's corner factors for
// L/B = 1, H/B = 1 are F1 = 0.142 and F2 = 0.083 (Bowles, Foundation Analysis and Design, table
// 5-2); under the centre of a square at a depth equal to its side the vertical stress is 0.336 q
// (Fadum's corner factor 0.084 with m = n = 0.5). Consolidation by hand: Cc 0.3, e0 0.9, 2 m, 50 +
// 50 kN/m2: 0.3 * 2 / 1.9 * log10 2 = 0.095062 m.
TEST(ResistenciaTerreno, SettlementInfluenceValuesAndConsolidation) {
  EXPECT_NEAR(AsientoElasticoCentro(2, 2, kNaN, 100, 10000, 0), 1.12 * 100 * 2 / 10000, 0.0002);
  // nu = 0: the corner factor is F1 + F2; four corners of 1 x 1 over H = 1 under q = E.
  EXPECT_NEAR(AsientoElasticoCentro(2, 2, 1, 1000, 1000, 0) / 4, 0.142 + 0.083, 0.002);
  // nu = 0.5 leaves F1 alone and (1 - nu^2) = 0.75.
  EXPECT_NEAR(AsientoElasticoCentro(2, 2, 1, 1000, 1000, 0.5) / 4 / 0.75, 0.142, 0.002);
  EXPECT_NEAR(IncrementoTensionCentro(2, 2, 2, 100), 33.6, 0.05);
  EXPECT_NEAR(IncrementoTensionCentro(2, 2, 0, 100), 100, 1e-12);
  EXPECT_NEAR(AsientoConsolidacion(0.3, 0.9, 2, 50, 50), 0.095062, 1e-6);
}

// The row "asiento": the net pressure, the rigid factor 0.8, and the limit in mm. 2 x 2 m at D
// = 1, gamma 18, quasi-permanent V 872 kN: net 218 - 18 = 200 kN/m2; E 20 MPa, nu 0 on a deep
// soil: 0.8 * 1.1222 * 200 * 2 / 20000 = 17.955 mm.
TEST(ResistenciaTerreno, SettlementRowAgainstTheAdmissibleSettlement) {
  CParametrosDiseno p;
  CParametrosTerreno pt;
  pt.modelo = ModeloTerreno::Drenado;
  pt.poissonTerreno = 0;
  const std::vector<CSituacionAsiento> servicio = {{1, 872, "casi permanente", ""}};
  const CCalculoTerreno sin = CalculaTerreno({2, 2, 1}, {}, servicio, pt, p);
  EXPECT_EQ(Busca(sin.filas, "asiento", 1)->estado, Estado::NoAplica);
  pt.moduloTerreno = 20;
  const CCalculoTerreno con = CalculaTerreno({2, 2, 1}, {}, servicio, pt, p);
  const CComprobacion* c = Busca(con.filas, "asiento", 1);
  EXPECT_NEAR(*c->valor, 17.955, 0.001);
  EXPECT_EQ(*c->limite, 25);
  EXPECT_EQ(c->estado, Estado::Cumple);
  EXPECT_NEAR(con.asiento[0].presionNeta, 200, 1e-9);
  pt.asientoAdmisible = 17;
  EXPECT_EQ(Busca(CalculaTerreno({2, 2, 1}, {}, servicio, pt, p).filas, "asiento", 1)->estado,
            Estado::NoCumple);
  // A water table at 0.5 m: gamma' + gamma_w = 18 = gamma, the total overburden and so the net
  // pressure stay 200 kN/m2.
  pt.nivelFreatico = 0.5f;
  EXPECT_NEAR(CalculaTerreno({2, 2, 1}, {}, servicio, pt, p).asiento[0].presionNeta, 200, 1e-9);
  // A clay layer from 1 to 3 m below the base, dry: at its middle, 3 m below the ground, s'0 = 54
  // kN/m2 and Fadum's 4 * 0.0840 * 200 = 67.2 kN/m2; Cc 0.3, e0 0.9: 0.3 * 2 / 1.9 * log10(121.2
  // / 54) = 0.1109 m.
  pt.nivelFreatico = CParametrosTerreno::kAusente;
  pt.espesorArcilla = 2;
  pt.profArcilla = 1;
  pt.indiceCompresion = 0.3f;
  pt.indicePoros = 0.9f;
  const CCalculoTerreno arcilla = CalculaTerreno({2, 2, 1}, {}, servicio, pt, p);
  EXPECT_NEAR(arcilla.asiento[0].consolidacion, 110.9, 0.2);
  EXPECT_NEAR(*Busca(arcilla.filas, "asiento", 1)->valor, 17.955 + 110.9, 0.2);
}

// The direct hypotheses: applied loads variable (A1 coefSC, A2 1.3), weights permanent (A1
// coefPP, A2 1.0), DA3 A2 on the soil's weight; the favourable load the weights alone.
TEST(ResistenciaTerreno, SituationsOfTheDirectHypotheses) {
  CParametrosTerreno pt;
  pt.modelo = ModeloTerreno::Drenado;
  const std::vector<CCargasBase> aplicadas = {{500, 40, 0, 60, 0}};
  struct CCaso {
    EnfoqueTerreno enfoque;
    std::size_t filas;
    double V1, H1, gammaRv;
  };
  // Concrete 60 kN, soil 40 kN.
  const CCaso casos[] = {
      {EnfoqueTerreno::DA1, 2, 1.5 * 500 + 1.35 * 100, 1.5 * 40, 1},
      {EnfoqueTerreno::DA2, 1, 1.5 * 500 + 1.35 * 100, 60, 1.4},
      {EnfoqueTerreno::DA3, 1, 1.5 * 500 + 1.35 * 60 + 40, 60, 1},
      {EnfoqueTerreno::CTE, 1, 600, 40, 1},
  };
  for (const CCaso& c : casos) {
    SCOPED_TRACE(TextoEnfoque(c.enfoque));
    pt.enfoque = c.enfoque;
    const auto s = SituacionesHipotesis(aplicadas, 60, 40, 1.35, 1.5, pt);
    ASSERT_EQ(s.size(), c.filas);
    EXPECT_NEAR(s[0].diseno.V, c.V1, 1e-9);
    EXPECT_NEAR(s[0].diseno.Hx, c.H1, 1e-9);
    EXPECT_NEAR(s[0].gammaRv, c.gammaRv, 1e-6);
    EXPECT_EQ(s[0].vFavorable, 100);
    EXPECT_EQ(s[0].caracteristica.V, 600);
  }
  pt.enfoque = EnfoqueTerreno::DA1;
  const auto s = SituacionesHipotesis(aplicadas, 60, 40, 1.35, 1.5, pt);
  EXPECT_NEAR(s[1].diseno.V, 1.3 * 500 + 100, 1e-9);
  EXPECT_TRUE(s[1].m2);
  EXPECT_NE(s[1].descripcion.find("cargas de la pilastra como variables desfavorables (γQ 1,3)"),
            std::string::npos)
      << s[1].descripcion;
}

std::unique_ptr<CProbZap> Problema(float N, float V) {
  prueba::CHojaPrueba hoja;
  hoja.entradas = {{"a", 2.5f},   {"b", 1.5f},   {"h", 0.6f},   {"h_4", 0.8f},
                   {"a_1", 0.4f}, {"b_1", 0.4f}, {"h_2", 0.0f}, {"rec", 0.05f}};
  CMatriz mat(1, 3, 1, 3);
  mat(1, 1) = N;
  mat(1, 3) = V;
  auto prob = std::make_unique<CProbZap>();
  EXPECT_TRUE(prob->IniDesdeHoja(&hoja, mat, "", ""));
  return prob;
}

// A whole problem: the allowable-pressure model leaves the list exactly as it was; by
// parameters the allowable-pressure rows do not apply, the soil rows join before the verdict
// and the verdict counts them.
TEST(ResistenciaTerreno, WholeProblemListWithTheSoilByItsParameters) {
  CRegistroMensajes registro;
  const auto prob = Problema(-1250, 30);
  const auto elem = prob->CreaElemTerreno();
  CParametrosDiseno p;
  p.anguloRozamiento = 35;
  const std::vector<CComprobacion> antes = CompruebaZapata(*prob, *elem, p);
  CParametrosTerreno pt;
  const std::vector<CComprobacion> igual = CompruebaZapataTerreno(*prob, *elem, p, pt);
  EXPECT_EQ(LineasComprobaciones(igual), LineasComprobaciones(antes));

  pt.modelo = ModeloTerreno::Drenado;
  pt.enfoque = EnfoqueTerreno::DA1;
  const std::vector<CComprobacion> lista = CompruebaZapataTerreno(*prob, *elem, p, pt);
  EXPECT_EQ(Busca(lista, "tension_media", 1)->estado, Estado::NoAplica);
  EXPECT_EQ(Busca(lista, "deslizamiento", 1), nullptr);
  const CComprobacion* h1 = Busca(lista, "hundimiento_c1", 1);
  ASSERT_NE(h1, nullptr);
  // By hand: the pedestal's 1250 kN as variable (1.5), the concrete of base and pedestal (56.25
  // + 3.2 kN) at 1.35: V_d = 1955.2575 kN; M_d = 1.5 * 30 * (0.6 + 0.8) = 63 kN·m, e = 0.032221
  // m on the long side: L' = 2.435558, B' = 1.5, V_d/A' = 535.198 kN/m2. D = 0.6, q = 10.8;
  // B'/L' = 0.615878: sq 1.353253, sgamma 0.815237; H along L': m = mL = 1.381136, iq =
  // (1 - 45/1955.2575)^m = 0.968354, igamma 0.946067; R/A' = 10.8 * 33.296 * 1.353253 *
  // 0.968354 + 0.5 * 18 * 1.5 * 45.228 * 0.815237 * 0.946067 = 471.226 + 470.920 = 942.146.
  EXPECT_NEAR(*h1->valor, 535.198, 0.001);
  EXPECT_NEAR(*h1->limite, 942.146, 0.002);
  EXPECT_EQ(h1->estado, Estado::Cumple);
  const CComprobacion* s1 = Busca(lista, "deslizamiento_c1", 1);
  ASSERT_NE(s1, nullptr);
  EXPECT_NEAR(*s1->valor, 45, 1e-4);  // 1.5 * 30 kN
  EXPECT_EQ(Busca(lista, "asiento", 1)->estado, Estado::NoAplica);
  EXPECT_EQ(lista.back().id, IdComprobacion::Veredicto);
  EXPECT_EQ(lista.back().estado, CumpleLista(lista) ? Estado::Cumple : Estado::NoCumple);
  for (const std::string& t : registro.Textos()) ADD_FAILURE() << t;
}

// The parameters: defaults, the choices, ranges, the absent fields.
TEST(CParametrosTerreno, SetByTagWithOneMessageNamingTheField) {
  CRegistroMensajes registro;
  CParametrosTerreno pt;
  EXPECT_TRUE(pt.EsPorDefecto());
  EXPECT_EQ(pt.Texto("modeloTerreno"), "admisible");
  EXPECT_EQ(pt.Texto("enfoque"), "CTE");
  EXPECT_EQ(pt.Texto("nivelFreatico"), "");
  EXPECT_NEAR(pt.PesoSumergido(), 8, 1e-12);
  EXPECT_TRUE(pt.Let("MODELOTERRENO", "sin_drenar"));
  EXPECT_TRUE(pt.Let("enfoque", "da2*"));
  EXPECT_EQ(pt.enfoque, EnfoqueTerreno::DA2Asterisco);
  EXPECT_TRUE(pt.Let("nivelFreatico", "1,5"));
  EXPECT_EQ(pt.Texto("nivelFreatico"), "1.5");
  EXPECT_TRUE(pt.Let("nivelFreatico", ""));
  EXPECT_TRUE(std::isnan(pt.nivelFreatico));
  EXPECT_TRUE(registro.Mensajes().empty());
  struct CCaso {
    const char* tag;
    const char* texto;
    const char* mensaje;
  };
  const CCaso casos[] = {
      {"modeloTerreno", "roca", "referencia modeloTerreno"},
      {"enfoque", "DA4", "referencia enfoque"},
      {"poissonTerreno", "0.51", "referencia poissonTerreno (de 0 a 0.5)"},
      {"cu", "", "referencia cu"},
      {"gammaPhi", "0.9", "referencia gammaPhi"},
  };
  for (const CCaso& c : casos) {
    SCOPED_TRACE(c.tag);
    CParametrosTerreno otro = pt;
    registro.Limpia();
    EXPECT_FALSE(otro.Let(c.tag, c.texto));
    EXPECT_TRUE(otro == pt);
    ASSERT_EQ(registro.Mensajes().size(), 1u);
    EXPECT_NE(registro.Mensajes()[0].texto.find(c.mensaje), std::string::npos)
        << registro.Mensajes()[0].texto;
  }
}

}  // namespace
}  // namespace talvero
