// SPDX-License-Identifier: GPL-3.0-or-later
// The building's design: the overlap rule at its limit, the quantities by hand, the same types
// for any number of threads, the type limit and cancelling, and the soil by its parameters.
#include "checks/CObra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/CDimensionador.h"
#include "checks/CEvaluadorZapata.h"

namespace talvero {
namespace {

CPilarObra Pilar(const std::string& nombre, double x, double z, float n, float m = 0) {
  CPilarObra p;
  p.nombre = nombre;
  p.x = x;
  p.z = z;
  p.a_1 = p.b_1 = "0.4";
  p.matHipNMV(1, 1) = -10 * n;  // t typed, kN stored (compression down)
  p.matHipNMV(1, 2) = -10 * m;
  return p;
}

TEST(CObra, SolapesHastaDiezCentimetros) {
  // Two 2 x 1.5 m footings (a along x, b along z); the clear gap by hand from the centres.
  const struct {
    double x, z;
    bool solapa;
  } casos[] = {
      {2.10, 0, false},     // 0.10 m apart along x: at the limit, not flagged
      {2.09, 0, true},      // 0.09 m
      {0, 1.60, false},     // 0.10 m along z
      {0, 1.55, true},      // 0.05 m
      {1.0, 0.5, true},     // overlapping
      {2.08, 1.58, false},  // corners 0.08 and 0.08 apart: 0.113 m diagonally
      {2.05, 1.55, true},   // corners 0.05 and 0.05 apart: 0.071 m
      {2.0, 5.0, false},    // touching lines along x but far along z
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.z));
    const std::vector<CPilarObra> pilares = {Pilar("P1", 0, 0, 10), Pilar("P7", c.x, c.z, 10)};
    const CZapataObra z{2, 1.5f, 0.5f, "", ""};
    const auto s = CObra::Solapes(pilares, {z, z});
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(!s[0].empty(), c.solapa);
    EXPECT_EQ(!s[1].empty(), c.solapa);
    if (c.solapa) {
      EXPECT_EQ(CObra::Aviso(pilares, s[0]), "se solapan con P7: zapata combinada");
    }
  }
  const std::vector<CPilarObra> tres = {Pilar("A", 0, 0, 1), Pilar("B", 1, 0, 1),
                                        Pilar("C", -1, 0, 1)};
  const CZapataObra z{1.5f, 1.5f, 0.5f, "", ""};
  EXPECT_EQ(CObra::Aviso(tres, CObra::Solapes(tres, {z, z, z})[0]),
            "se solapan con B, C: zapata combinada");
}

TEST(CObra, CantidadesAMano) {
  CDatosDimension comun;  // cover 0.05 m, 0.5 m of soil over the base
  const CZapataObra z{2, 2, 0.5f, "10 fi 12", "10 fi 12"};
  const CCantidadesZapata c = CObra::Cantidades(z, comun, CPreciosObra{});
  // 10 bars of 12 mm, 1.9 m long between covers, 7850 kg/m3, in each direction.
  const double unaLinea = 10 * std::numbers::pi * 0.006 * 0.006 * 1.9 * 7850;
  EXPECT_NEAR(c.hormigon, 2.0, 1e-9);
  EXPECT_NEAR(c.acero, 2 * unaLinea, 1e-6);
  EXPECT_NEAR(c.acero, 33.736, 1e-3);
  EXPECT_NEAR(c.excavacion, 2 * 2 * 1.0, 1e-9);
  EXPECT_NEAR(c.coste, 2 * 100 + 33.736 * 1.2 + 4 * 15, 1e-2);
}

std::vector<CPilarObra> Doce() {
  std::vector<CPilarObra> p;
  for (int i = 0; i < 12; ++i)
    p.push_back(Pilar("P" + std::to_string(i + 1), 5.0 * (i % 4), 5.0 * (i / 4),
                      static_cast<float>(25 + (i * 29) % 90), static_cast<float>(i % 5)));
  return p;
}

TEST(CObra, LosMismosTiposConCualquierNumeroDeHilos) {
  const std::vector<CPilarObra> pilares = Doce();
  COpcionesObra uno;
  uno.hilos = 1;
  COpcionesObra varios;
  varios.hilos = 5;
  const CResultadoObra a = CObra::Disena(CDatosDimension{}, pilares, uno);
  const CResultadoObra b = CObra::Disena(CDatosDimension{}, pilares, varios);
  ASSERT_TRUE(a.hecho) << a.motivo;
  ASSERT_TRUE(b.hecho) << b.motivo;
  ASSERT_EQ(a.tipos.size(), b.tipos.size());
  for (std::size_t t = 0; t < a.tipos.size(); ++t) {
    EXPECT_EQ(a.tipos[t].zapata, b.tipos[t].zapata);
    EXPECT_EQ(a.tipos[t].miembros, b.tipos[t].miembros);
  }
  for (std::size_t i = 0; i < pilares.size(); ++i) {
    EXPECT_EQ(a.pilares[i].tipo, b.pilares[i].tipo);
    EXPECT_EQ(a.pilares[i].gobierna, b.pilares[i].gobierna);
    EXPECT_EQ(a.pilares[i].aprovechamiento, b.pilares[i].aprovechamiento);
  }
  EXPECT_EQ(a.costeTipos, b.costeTipos);
  // Each member complies in its type with its own loads; the total stays within 10 %.
  for (std::size_t i = 0; i < pilares.size(); ++i) {
    const auto lista =
        CObra::Comprueba(CDatosDimension{}, pilares[i], a.tipos[a.pilares[i].tipo].zapata);
    ASSERT_FALSE(lista.empty());
    EXPECT_EQ(lista.back().estado, EstadoComprobacion::Cumple) << pilares[i].nombre;
  }
  EXPECT_LE(a.costeTipos, a.costeAislado * 1.10 + 1e-6);
  EXPECT_GE(a.costeTipos, a.costeAislado - 1e-6);
  EXPECT_LT(a.tipos.size(), pilares.size());
}

TEST(CObra, TiposLimitadosYCancelacion) {
  const std::vector<CPilarObra> pilares = Doce();
  COpcionesObra o;
  o.maxTipos = 2;
  const CResultadoObra r = CObra::Disena(CDatosDimension{}, pilares, o);
  ASSERT_TRUE(r.hecho) << r.motivo;
  EXPECT_LE(r.tipos.size(), 2u);
  // Types are named from the cheapest.
  for (std::size_t t = 1; t < r.tipos.size(); ++t)
    EXPECT_LT(r.tipos[t - 1].una.coste, r.tipos[t].una.coste);

  COpcionesObra cancela;
  cancela.progreso = [](std::size_t, std::size_t) { return false; };
  const CResultadoObra c = CObra::Disena(CDatosDimension{}, pilares, cancela);
  EXPECT_FALSE(c.hecho);
  EXPECT_TRUE(c.cancelado);

  std::vector<CPilarObra> imposible = pilares;
  imposible[3].matHipNMV(1, 1) = -1e5f;  // 10 000 t
  const CResultadoObra sin = CObra::Disena(CDatosDimension{}, imposible, COpcionesObra{});
  EXPECT_FALSE(sin.hecho);
  EXPECT_EQ(sin.motivo.rfind("El pilar P4 no tiene ninguna zapata que cumpla", 0), 0u)
      << sin.motivo;
}

// With the soil judged by its own parameters (drained, EN 1997-1 annex D) the building's footings
// are those each column gets designed alone on that soil, and every member is verified on it
// (hundimiento; the admissible pressure does not apply). The building used to keep the default
// admissible pressure, and so larger footings.
TEST(CObra, ElTerrenoPorSusParametrosJuzgaCadaZapata) {
  CDatosDimension admisible;
  CDatosDimension drenado;
  drenado.terreno.modelo = ModeloTerreno::Drenado;
  const std::vector<CPilarObra> pilares = {Pilar("P1", 0, 0, 125), Pilar("P2", 6, 0, 30)};
  COpcionesObra o;
  o.hilos = 1;
  const CResultadoObra r = CObra::Disena(drenado, pilares, o);
  const CResultadoObra ra = CObra::Disena(admisible, pilares, o);
  ASSERT_TRUE(r.hecho) << r.motivo;
  ASSERT_TRUE(ra.hecho) << ra.motivo;
  for (std::size_t i = 0; i < pilares.size(); ++i) {
    SCOPED_TRACE(pilares[i].nombre);
    CDatosDimension d = CObra::DatosPilar(drenado, pilares[i]);
    d.evaluaFlexibles = o.dimension.admiteFlexibles;
    COpcionesDimension od = o.dimension;
    od.ladoMinA = od.ladoMinB = 0.4f;
    CEvaluadorZapata juez(d);
    const CResultadoDimension sola = CDimensionador::Busca(juez, od);
    ASSERT_TRUE(sola.propuesta);
    const CZapataObra& propia = r.pilares[i].propia;
    EXPECT_EQ(propia.a, sola.propuesta->a);
    EXPECT_EQ(propia.h, sola.propuesta->h);
    EXPECT_LT(static_cast<double>(propia.a) * propia.b * propia.h,
              static_cast<double>(ra.pilares[i].propia.a) * ra.pilares[i].propia.b *
                  ra.pilares[i].propia.h);
    const auto lista = CObra::Comprueba(drenado, pilares[i], r.tipos[r.pilares[i].tipo].zapata);
    ASSERT_FALSE(lista.empty());
    EXPECT_EQ(lista.back().estado, EstadoComprobacion::Cumple);
    bool hundimiento = false;
    for (const CComprobacion& c : lista) {
      hundimiento |= c.id == IdComprobacion::Hundimiento;
      if (c.id == IdComprobacion::TensionMedia) {
        EXPECT_EQ(c.estado, EstadoComprobacion::NoAplica);
      }
    }
    EXPECT_TRUE(hundimiento);
  }
}

}  // namespace
}  // namespace talvero
