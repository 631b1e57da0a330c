// SPDX-License-Identifier: GPL-3.0-or-later
// Design checks of a footing with loads about x and bars across z.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "checks/CEntradaComprobaciones.h"
#include "checks/Comprobaciones.h"
#include "footing/CProbZap.h"
#include "footing/HojaPrueba.h"
#include "loads/CElem2D.h"
#include "loads/CPresionBiaxial.h"

namespace talvero {
namespace {

// Base 3 x 2 x 0.7 m, the default pedestal and soil; N = 1000 kN on hypothesis 1 with the moment
// about x and the loads along x and z given (kN·m, kN), 14 fi 16 along x.
std::unique_ptr<CProbZap> Problema(float mt, float v, float vt, const std::string& barrasZ) {
  prueba::CHojaPrueba hoja = prueba::CHojaPrueba::PorDefecto();
  hoja.entradas["a"] = 3, hoja.entradas["b"] = 2, hoja.entradas["h"] = 0.7f;
  CMatriz mat(1, 3, 1, CProbZap::kColVT);
  mat(1, 1) = -1000, mat(1, 3) = v, mat(1, CProbZap::kColMT) = mt, mat(1, CProbZap::kColVT) = vt;
  auto prob = std::make_unique<CProbZap>();
  EXPECT_TRUE(prob->IniDesdeHoja(&hoja, mat, "14 fi 16", "", barrasZ));
  return prob;
}

std::vector<CComprobacion> Lista(const CProbZap& prob) {
  return CompruebaZapata(prob, *prob.CreaElemTerreno(), CParametrosDiseno());
}

const CComprobacion& Busca(const std::vector<CComprobacion>& l, const std::string& id, int n) {
  for (const auto& c : l)
    if (TextoId(c.id) == id && c.hipotesis == n) return c;
  ADD_FAILURE() << id << " " << n;
  return l.back();
}

bool Tiene(const std::vector<CComprobacion>& l, const std::string& id) {
  for (const auto& c : l)
    if (TextoId(c.id) == id) return true;
  return false;
}

TEST(ComprobacionesDosEjes, APlaneFootingKeepsItsListAndTheSecondDirectionJoinsWithItsLoads) {
  // Without loads about x the overturning about x has nothing to check, but the bars across z
  // are asked of every isolated footing.
  const auto plano = Lista(*Problema(0, 0, 0, ""));
  EXPECT_EQ(Busca(plano, "vuelco_x", 1).estado, EstadoComprobacion::NoAplica);
  EXPECT_EQ(Busca(plano, "armadura_inferior_z", 0).estado, EstadoComprobacion::NoCumple);
  EXPECT_EQ(Busca(plano, "armadura_inferior_z", 0).texto, "Falta la armadura inferior en z.");

  // N 1160.76 kN with the weights; MT = -55.5 t·m and 30 kN along z 1.5 m up, which turns the
  // base the other way: 510 kN·m about -x.
  const auto prob = Problema(555, 0, 30, "14 fi 12");
  const auto lista = Lista(*prob);
  CPresionBiaxial p;
  float fy, mz, mx;
  ASSERT_TRUE(prob->PresionBiaxial(1, 1, p, fy, mz, mx));
  EXPECT_NEAR(mx, -510, 1e-3);
  const auto& vuelco = Busca(lista, "vuelco_x", 1);
  ASSERT_TRUE(vuelco.valor.has_value());
  EXPECT_NEAR(*vuelco.valor, 2 * -fy / 2 / 510, 1e-4);
  EXPECT_EQ(vuelco.estado, EstadoComprobacion::Cumple);
  // Bearing on the peak corner and on the mean over the contact, as the solver gives them.
  EXPECT_NEAR(*Busca(lista, "tension_borde", 1).valor, p.GetPresionMax(), 1e-3);
  EXPECT_NEAR(*Busca(lista, "tension_media", 1).valor, p.GetPresionMedia(), 1e-3);
  EXPECT_EQ(Busca(lista, "tension_borde", 1).campos, std::vector<std::string>{"s_max1t"});
  // Sliding with the load along z alone: tan(2/3 · 30°) N over 30 kN.
  EXPECT_NEAR(*Busca(lista, "deslizamiento", 1).valor, -fy * std::tan(20 * M_PI / 180) / 30, 1e-3);
  // 14 fi 12 across z: 15.83 cm2 against 0.18 % of a x 0.85 h = 32.13 cm2.
  const auto& z = Busca(lista, "armadura_inferior_z", 0);
  EXPECT_NEAR(*z.valor, 14 * M_PI * 1.2 * 1.2 / 4, 1e-3);
  EXPECT_NEAR(*z.limite, 3 * 0.85 * 0.7 * 0.0018 * 10000, 1e-3);
  EXPECT_EQ(z.estado, EstadoComprobacion::NoCumple);
  EXPECT_EQ(lista.back().estado, EstadoComprobacion::NoCumple);
  // 14 bars along 3 m less the covers: 2900 / 13 mm between axes.
  EXPECT_NEAR(*Busca(lista, "separacion_maxima_z", 0).valor, 2900.0 / 13, 1e-3);
  EXPECT_NEAR(*Busca(lista, "separacion_minima_z", 0).valor, 2900.0 / 13 - 12, 1e-3);
  EXPECT_EQ(Busca(lista, "diametro_minimo_z", 0).estado, EstadoComprobacion::Cumple);
  // Eight 10 mm bars: too thin and too far apart.
  const auto ralas = Lista(*Problema(555, 0, 30, "8 fi 10"));
  EXPECT_EQ(Busca(ralas, "diametro_minimo_z", 0).estado, EstadoComprobacion::NoCumple);
  EXPECT_EQ(Busca(ralas, "separacion_maxima_z", 0).estado, EstadoComprobacion::NoCumple);
  // Without a line across z only its area is judged.
  EXPECT_FALSE(Tiene(Lista(*Problema(555, 0, 30, "")), "separacion_maxima_z"));
}

TEST(ComprobacionesDosEjes, OverturningAboutXAtItsLimitAndSlidingWithTheResultant) {
  // The moment about x that puts the coefficient exactly at 1.5, and just beyond it.
  const double n = 1000 + 3 * 2 * 0.7 * 25 + 0.4 * 0.4 * 0.8 * 25 + (6 - 0.16) * 0.5 * 18;
  const double limite = 2 * n / 2 / 1.5;
  for (const auto& [mt, estado] : {std::pair{-limite * 0.999, EstadoComprobacion::Cumple},
                                   std::pair{-limite * 1.001, EstadoComprobacion::NoCumple}}) {
    SCOPED_TRACE(mt);
    const auto lista = Lista(*Problema(static_cast<float>(mt), 0, 0, "20 fi 12"));
    EXPECT_EQ(Busca(lista, "vuelco_x", 1).estado, estado);
  }
  // V = 30 and VT = 40 kN slide as 50 kN.
  const auto lista = Lista(*Problema(-1, 30, 40, "20 fi 12"));
  const auto& d = Busca(lista, "deslizamiento", 1);
  EXPECT_NEAR(*d.valor, n * std::tan(20 * M_PI / 180) / 50, 2e-3);
}

TEST(ComprobacionesDosEjes, AnchorageAcrossZFromTheStrutNodeAlongTheWidth) {
  // 20 mm bars, fck 45, B500: lb = 500 mm, 350 with a hook; the bars across z run along b = 2.5 m
  // while the base is 2 m along x, so a swapped length would move every limit.
  struct CAnclaje {
    const char* nombre;
    double zNodo;
    EstadoComprobacion estado;
    const char* texto;
  };
  const CAnclaje casos[] = {
      {"recto justo", 0.625, EstadoComprobacion::Cumple,
       "Anclaje recto suficiente en z desde el nudo de la biela."},
      {"con patilla", 0.626, EstadoComprobacion::Cumple,
       "El anclaje recto no basta en z: las barras terminan en patilla."},
      {"corto con patilla", 0.776, EstadoComprobacion::NoCumple, nullptr},
  };
  for (const CAnclaje& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    CEntradaComprobaciones e;
    e.a = 2, e.b = 2.5, e.h = 0.6, e.recub = 0.125, e.vuelo = 0.8, e.area18 = 18.36;
    for (auto& hip : e.hipotesis) {
      hip.equilibrio = true;
      hip.sigma1 = hip.sigma2 = 100;
      hip.x1 = -1, hip.x2 = 1;
      hip.N = 400;
    }
    e.numBarras = 10, e.diametro = 16;
    e.dosDirecciones = true;
    e.numBarrasZ = 10, e.diametroZ = 20;
    e.hipotesis[0].armaInfeZ = 10 * M_PI * 20 * 20 / 4 / 100;  // all of it needed: no reduction
    e.hipotesis[1].tiraZ2 = true;
    e.hipotesis[1].zNodo2 = caso.zNodo;
    // A node nearer the end on a side that does not pull is no limit.
    e.hipotesis[2].zNodo1 = -1.1;
    CParametrosDiseno p;
    p.fck = 45;
    const auto lista = ComprobacionesComunes(e, p);
    const CComprobacion& c = Busca(lista, "anclaje_z", 0);
    EXPECT_EQ(c.estado, caso.estado);
    ASSERT_TRUE(c.valor.has_value());
    EXPECT_NEAR(*c.valor, (1.25 - 0.125 - caso.zNodo) * 1000, 1e-9);
    if (caso.texto)
      EXPECT_EQ(c.texto, caso.texto);
    else
      EXPECT_NEAR(*c.limite, 350, 1e-9);
  }
}

TEST(ComprobacionesDosEjes, AnchorageAcrossZOfASolvedFootingOnlyWithTwoDirections) {
  EXPECT_FALSE(Tiene(Lista(*Problema(0, 0, 0, "")), "anclaje_z"));
  // The 3 x 2 m base: bars across z run the 2 m, from the nodes GetBielasTirantes places.
  const auto prob = Problema(-300, 0, 0, "20 fi 16");
  const CBielasTirantes bielas = prob->GetBielasTirantes(1, Direccion::Z);
  const float z1 = bielas.lado1.c, t1 = bielas.lado1.T, z2 = bielas.lado2.c, t2 = bielas.lado2.T;
  ASSERT_TRUE(t1 > 0 || t2 > 0);
  double esperado = 1e9;
  if (t1 > 0) esperado = std::min(esperado, (1.0 - 0.05 - std::fabs(z1)) * 1000);
  if (t2 > 0) esperado = std::min(esperado, (1.0 - 0.05 - std::fabs(z2)) * 1000);
  const auto lista = Lista(*prob);
  const auto& c = Busca(lista, "anclaje_z", 0);
  ASSERT_TRUE(c.valor.has_value());
  EXPECT_NEAR(*c.valor, esperado, 1e-3);
  EXPECT_NE(c.estado, EstadoComprobacion::NoAplica);
}

}  // namespace
}  // namespace talvero
