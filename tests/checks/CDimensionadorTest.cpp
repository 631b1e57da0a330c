// SPDX-License-Identifier: GPL-3.0-or-later
// The sizing search against brute force over synthetic verdicts.
#include "checks/CDimensionador.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

namespace talvero {
namespace {

// A footing that complies when the mean pressure is within q, the overhang within 2h
// (rigid) and the depth at least k·N (a stand-in for shear); counts its calls.
class CEvaluadorSintetico : public IEvaluadorCandidato {
 public:
  double N = 400, q = 200, kCorte = 0.001, pilastra = 0.4;
  bool flexibleFalla = true;
  int llamadas = 0;

  CEvaluacionCandidato Evalua(float a, float b, float h) override {
    ++llamadas;
    CEvaluacionCandidato e;
    e.valida = a >= pilastra && b >= pilastra;
    if (!e.valida) return e;
    const double tension = N / (static_cast<double>(a) * b);
    const double vuelo = (std::max(a, b) - pilastra) / 2;
    e.rigida = vuelo <= 2.0 * h + 1e-9;
    const bool corte = h >= kCorte * N - 1e-9;
    e.cumple = tension <= q && corte;
    if (tension > q)
      e.falla = IdComprobacion::TensionMedia;
    else if (!corte)
      e.falla = IdComprobacion::Cortante;
    e.gobierna =
        tension / q > kCorte * N / h ? IdComprobacion::TensionMedia : IdComprobacion::Cortante;
    e.utilizacion = std::max(tension / q, kCorte * N / h);
    return e;
  }
};

// Least volume over the whole grid, ties by plan area then depth.
std::optional<CPropuesta> FuerzaBruta(CEvaluadorSintetico& ev, const COpcionesDimension& o) {
  std::optional<CPropuesta> mejor;
  for (std::int64_t kh = 1; CDimensionador::EnRejilla(o.paso, kh) <= o.cantoMax + 1e-6; ++kh) {
    const float h = CDimensionador::EnRejilla(o.paso, kh);
    if (h < o.cantoMin - 1e-6) continue;
    float a = 0, b = 0;
    for (std::int64_t k = 1; CDimensionador::Planta(o, k, a, b); ++k) {
      if (a < o.ladoMinA - 1e-6 || b < o.ladoMinB - 1e-6) continue;
      const auto e = ev.Evalua(a, b, h);
      if (!e.valida || !e.cumple || (!e.rigida && !o.admiteFlexibles)) continue;
      const double v = static_cast<double>(a) * b * h;
      const auto clave = std::make_tuple(std::llround(v * 1e9), std::llround(a * b * 1e6), h);
      if (!mejor || clave < std::make_tuple(std::llround(mejor->volumen * 1e9),
                                            std::llround(mejor->a * mejor->b * 1e6), mejor->h)) {
        mejor = CPropuesta{};
        mejor->a = a;
        mejor->b = b;
        mejor->h = h;
        mejor->volumen = v;
      }
    }
  }
  return mejor;
}

TEST(Dimensionador, GridValuesAreDecimal) {
  EXPECT_EQ(CDimensionador::EnRejilla(0.05, 47), 2.35f);
  EXPECT_EQ(CDimensionador::EnRejilla(0.05, 8), 0.4f);
  COpcionesDimension o;
  o.forma = FormaDimension::Proporcion;
  o.proporcion = 1.5;
  float a = 0, b = 0;
  ASSERT_TRUE(CDimensionador::Planta(o, 40, a, b));
  EXPECT_EQ(b, 2.0f);
  EXPECT_EQ(a, 3.0f);
  o.forma = FormaDimension::Ancho;
  o.ancho = 1.2;
  ASSERT_TRUE(CDimensionador::Planta(o, 60, a, b));
  EXPECT_EQ(a, 3.0f);
  EXPECT_EQ(b, 1.2f);
  EXPECT_FALSE(CDimensionador::Planta(o, 201, a, b));
}

// Options that leave no footing on the grid say which limit does it, and the judge is not asked.
TEST(Dimensionador, AnEmptyGridNamesTheLimit) {
  const struct {
    const char* nombre;
    std::function<void(COpcionesDimension&)> prepara;
    const char* porque;
  } casos[] = {
      {"canto", [](COpcionesDimension& o) { o.cantoMin = 0.26, o.cantoMax = 0.28; },
       ": ningún canto de la rejilla (paso 0.05 m) está entre 0.26 m y 0.28 m"},
      {"ancho mayor", [](COpcionesDimension& o) { o.forma = FormaDimension::Ancho, o.ancho = 20; },
       ": el ancho b (20 m) es mayor que el lado máximo (10 m)"},
      {"ancho menor", [](COpcionesDimension& o) { o.forma = FormaDimension::Ancho, o.ancho = 0.3; },
       ": el ancho b (0.3 m) es menor que el de la pilastra (0.4 m)"},
      {"pilastra", [](COpcionesDimension& o) { o.ladoMax = 0.35; },
       ": la pilastra no cabe en el lado máximo (0.35 m)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    CEvaluadorSintetico ev;
    COpcionesDimension o;
    o.ladoMinA = o.ladoMinB = ev.pilastra;
    c.prepara(o);
    const CResultadoDimension r = CDimensionador::Busca(ev, o);
    EXPECT_FALSE(r.propuesta.has_value());
    EXPECT_EQ(r.motivo,
              std::string("No hay ninguna zapata dentro de los límites de la búsqueda") + c.porque);
    EXPECT_EQ(ev.llamadas, 0);
  }
}

TEST(Dimensionador, FindsTheLeastVolumeOfTheGridInEveryShape) {
  std::mt19937 azar(7);
  std::uniform_real_distribution<double> carga(50, 3000), tension(100, 400), corte(0, 0.0008);
  for (int caso = 0; caso < 60; ++caso) {
    CEvaluadorSintetico ev;
    ev.N = carga(azar);
    ev.q = tension(azar);
    ev.kCorte = corte(azar);
    COpcionesDimension o;
    o.forma = static_cast<FormaDimension>(caso % 3);
    o.proporcion = 1.5;
    o.ancho = 1.5;
    o.admiteFlexibles = caso % 2 == 0;
    o.ladoMinA = o.ladoMinB = ev.pilastra;
    SCOPED_TRACE(::testing::Message() << "caso " << caso << " N=" << ev.N << " q=" << ev.q
                                      << " k=" << ev.kCorte << " forma=" << caso % 3);
    const auto esperado = FuerzaBruta(ev, o);
    const auto r = CDimensionador::Busca(ev, o);
    ASSERT_EQ(r.propuesta.has_value(), esperado.has_value()) << r.motivo;
    if (!esperado) {
      EXPECT_FALSE(r.motivo.empty());
      continue;
    }
    EXPECT_EQ(r.propuesta->a, esperado->a);
    EXPECT_EQ(r.propuesta->b, esperado->b);
    EXPECT_EQ(r.propuesta->h, esperado->h);
    EXPECT_TRUE(r.propuesta->evaluacion.cumple);
    for (int i = 0; i < r.propuesta->numVecinos; ++i) {
      SCOPED_TRACE(r.propuesta->vecinos[i].direccion);
      EXPECT_FALSE(r.propuesta->vecinos[i].cumple);
    }
  }
}

TEST(Dimensionador, NeighboursOneStepSmallerFailNamedChecks) {
  CEvaluadorSintetico ev;
  ev.N = 570;  // 57 t
  ev.kCorte = 0.0008;
  COpcionesDimension o;
  o.ladoMinA = o.ladoMinB = ev.pilastra;
  const auto r = CDimensionador::Busca(ev, o);
  ASSERT_TRUE(r.propuesta);
  const CPropuesta& p = *r.propuesta;
  EXPECT_EQ(p.a, 1.7f);  // 570 / 200 = 2.85 m2: 1.7 x 1.7 = 2.89
  EXPECT_EQ(p.h, 0.5f);  // 0.0008 x 570 = 0.456
  ASSERT_EQ(p.numVecinos, 2);
  EXPECT_EQ(p.vecinos[0].direccion, "a");
  EXPECT_EQ(p.vecinos[0].a, 1.65f);
  EXPECT_EQ(p.vecinos[0].falla, IdComprobacion::TensionMedia);
  EXPECT_EQ(p.vecinos[1].direccion, "h");
  EXPECT_EQ(p.vecinos[1].h, 0.45f);
  EXPECT_EQ(p.vecinos[1].falla, IdComprobacion::Cortante);
  // Pruning by volume keeps the search far below the whole grid.
  EXPECT_LT(ev.llamadas, 200 * 50 / 4);
}

TEST(Dimensionador, NoSolutionNamesTheCheckOfTheLargestFooting) {
  CEvaluadorSintetico ev;
  ev.N = 1e6;
  COpcionesDimension o;
  const auto r = CDimensionador::Busca(ev, o);
  EXPECT_FALSE(r.propuesta);
  EXPECT_EQ(r.fallaMayor, IdComprobacion::TensionMedia);
  EXPECT_NE(r.motivo.find("no cumple la comprobación tensión media"), std::string::npos);
}

TEST(Dimensionador, RigidOnlyUnlessFlexibleAdmitted) {
  // A load so large that a rigid footing needs h beyond the limit.
  CEvaluadorSintetico ev;
  ev.N = 12000;
  ev.kCorte = 0;
  COpcionesDimension o;
  EXPECT_TRUE(o.admiteFlexibles);  // by default: a flexible footing is designed by bending
  o.admiteFlexibles = false;
  o.cantoMax = 1.0;
  o.ladoMinA = o.ladoMinB = ev.pilastra;
  const auto rigida = CDimensionador::Busca(ev, o);
  EXPECT_FALSE(rigida.propuesta);
  EXPECT_EQ(rigida.fallaMayor, IdComprobacion::Rigidez);
  o.admiteFlexibles = true;
  const auto flexible = CDimensionador::Busca(ev, o);
  ASSERT_TRUE(flexible.propuesta);
  EXPECT_FALSE(flexible.propuesta->evaluacion.rigida);
}

TEST(Dimensionador, ProgressCanCancel) {
  CEvaluadorSintetico ev;
  ev.N = 1e6;
  int llamadas = 0;
  const auto r = CDimensionador::Busca(ev, COpcionesDimension{}, [&](double parte) {
    EXPECT_GE(parte, 0.0);
    EXPECT_LT(parte, 1.0);
    return ++llamadas < 3;
  });
  EXPECT_TRUE(r.cancelada);
  EXPECT_FALSE(r.propuesta);
  EXPECT_EQ(llamadas, 3);
}

// A search that ends once the bound passes its best footing long before the grid's end still
// shows its bar going forward to the end: the user sees it run, not stop at a few percent.
TEST(Dimensionador, ProgressRisesToTheEndOfASearchCutShort) {
  CEvaluadorSintetico ev;
  std::vector<double> partes;
  const auto r = CDimensionador::Busca(ev, COpcionesDimension{}, [&](double parte) {
    partes.push_back(parte);
    return true;
  });
  ASSERT_TRUE(r.propuesta);
  ASSERT_GE(partes.size(), 2u);
  for (std::size_t i = 1; i < partes.size(); ++i) EXPECT_GE(partes[i], partes[i - 1]);
  EXPECT_LT(partes[partes.size() - 2], 1.0);
  EXPECT_EQ(partes.back(), 1.0);
}

TEST(Dimensionador, NoteNamesTheShapeAndTheGrid) {
  struct CCaso {
    FormaDimension forma;
    double proporcion, ancho, paso;
    const char* nota;
  } casos[] = {
      {FormaDimension::Cuadrada, 1, 1, 0.05,
       "dimensionada por el programa (planta cuadrada, rejilla 0.05 m)"},
      {FormaDimension::Proporcion, 1.5, 1, 0.1,
       "dimensionada por el programa (a/b = 1.5, rejilla 0.1 m)"},
      {FormaDimension::Ancho, 1, 2.25, 0.05,
       "dimensionada por el programa (ancho b = 2.25 m, rejilla 0.05 m)"},
  };
  for (const CCaso& c : casos) {
    SCOPED_TRACE(c.nota);
    COpcionesDimension o;
    o.forma = c.forma;
    o.proporcion = c.proporcion;
    o.ancho = c.ancho;
    o.paso = c.paso;
    EXPECT_EQ(CDimensionador::Nota(o), c.nota);
  }
}

}  // namespace
}  // namespace talvero
