// SPDX-License-Identifier: GPL-3.0-or-later
// The footing's design checks at their limits, the verdict, and published worked examples.
#include "checks/Comprobaciones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "footing/CProbZap.h"
#include "footing/CZapata.h"
#include "footing/Cmateria.h"
#include "footing/HojaPrueba.h"
#include "loads/CElem2D.h"
#include "sheets/Mensajes.h"

namespace talvero {
namespace {

using Estado = EstadoComprobacion;

// A 2 x 2 x 0.75 m rigid base fully in compression under 400 kN (600 kN factored from the 0.4 m
// pedestal), 10 bars of 16 mm along x and 12 across z.
CEntradaComprobaciones Base() {
  CEntradaComprobaciones e;
  e.a = 2, e.b = 2, e.h = 0.75, e.recub = 0.05, e.vuelo = 0.8, e.rigida = true, e.area18 = 18.36;
  e.a_1 = e.b_1 = 0.4, e.d = 0.7;
  for (auto& hip : e.hipotesis) {
    hip.equilibrio = true;
    hip.sigma1 = hip.sigma2 = 100;
    hip.x1 = -1, hip.x2 = 1;
    hip.N = 400;
    hip.armaInfe = 5;
    hip.nPedestal = 600;
  }
  e.numBarras = 10, e.diametro = 16;
  e.numBarrasZ = 12, e.diametroZ = 16;
  return e;
}

const CComprobacion& Busca(const std::vector<CComprobacion>& lista, const std::string& id,
                           int hipotesis = 0) {
  for (const CComprobacion& c : lista)
    if (TextoId(c.id) == id && c.hipotesis == hipotesis) return c;
  ADD_FAILURE() << "falta " << id << " " << hipotesis;
  return lista.front();
}

struct CCaso {
  const char* nombre;
  std::function<void(CEntradaComprobaciones&, CParametrosDiseno&)> prepara;
  const char* id;
  int hipotesis;
  Estado estado;
};

void CompruebaCasos(const std::vector<CCaso>& casos) {
  for (const CCaso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    CEntradaComprobaciones e = Base();
    CParametrosDiseno p;
    caso.prepara(e, p);
    const auto lista = ComprobacionesComunes(e, p);
    EXPECT_EQ(TextoEstado(Busca(lista, caso.id, caso.hipotesis).estado), TextoEstado(caso.estado));
  }
}

TEST(Comprobaciones, OrderedListWithEveryCheckOnce) {
  CEntradaComprobaciones e = Base();
  auto lista = ComprobacionesComunes(e, CParametrosDiseno());
  lista.push_back(Veredicto(lista));
  std::vector<std::string> ids;
  for (const auto& c : lista)
    ids.push_back(TextoId(c.id) + (c.hipotesis ? std::to_string(c.hipotesis) : ""));
  const std::vector<std::string> esperado = {"equilibrio1",
                                             "equilibrio2",
                                             "equilibrio3",
                                             "tension_borde1",
                                             "tension_borde2",
                                             "tension_borde3",
                                             "tension_media1",
                                             "tension_media2",
                                             "tension_media3",
                                             "vuelco1",
                                             "vuelco2",
                                             "vuelco3",
                                             "deslizamiento1",
                                             "deslizamiento2",
                                             "deslizamiento3",
                                             "vuelco_x1",
                                             "vuelco_x2",
                                             "vuelco_x3",
                                             "armadura_inferior_z",
                                             "diametro_minimo_z",
                                             "separacion_maxima_z",
                                             "separacion_minima_z",
                                             "anclaje_z",
                                             "rigidez",
                                             "armadura_inferior",
                                             "diametro_minimo",
                                             "separacion_maxima",
                                             "separacion_minima",
                                             "anclaje",
                                             "punzonamiento_cara1",
                                             "punzonamiento_cara2",
                                             "punzonamiento_cara3",
                                             "compresion_local1",
                                             "compresion_local2",
                                             "compresion_local3",
                                             "anclaje_esperas",
                                             "canto_borde",
                                             "veredicto"};
  EXPECT_EQ(ids, esperado);
  EXPECT_TRUE(CumpleLista(lista)) << lista.back().texto;
}

TEST(Comprobaciones, SoilPressuresAtTheirLimits) {
  CompruebaCasos({
      {"borde en 1.25 x 200", [](auto& e, auto&) { e.hipotesis[0].sigma2 = 250; }, "tension_borde",
       1, Estado::Cumple},
      {"borde por encima", [](auto& e, auto&) { e.hipotesis[0].sigma1 = 250.01; }, "tension_borde",
       1, Estado::NoCumple},
      {"borde con otro coeficiente",
       [](auto& e, auto& p) {
         e.hipotesis[1].sigma1 = 250;
         p.coefBorde = 1.2f;
       },
       "tension_borde", 2, Estado::NoCumple},
      {"media justo en la admisible", [](auto& e, auto&) { e.hipotesis[2].N = 800; },
       "tension_media", 3, Estado::Cumple},
      {"media por encima", [](auto& e, auto&) { e.hipotesis[2].N = 800.1; }, "tension_media", 3,
       Estado::NoCumple},
      {"media sobre la zona comprimida",
       [](auto& e, auto&) {
         e.hipotesis[0].x1 = 0;
         e.hipotesis[0].N = 500;
       },
       "tension_media", 1, Estado::NoCumple},
  });
}

TEST(Comprobaciones, OverturningAndSlidingAtTheirLimits) {
  CompruebaCasos({
      {"vuelco justo 1.5",
       [](auto& e, auto&) {
         e.hipotesis[0].N = 300;
         e.hipotesis[0].M = 200;
       },
       "vuelco", 1, Estado::Cumple},
      {"vuelco por debajo",
       [](auto& e, auto&) {
         e.hipotesis[0].N = 300;
         e.hipotesis[0].M = -200.01;
       },
       "vuelco", 1, Estado::NoCumple},
      {"sin momento", [](auto&, auto&) {}, "vuelco", 2, Estado::NoAplica},
      {"adherencia justa",
       [](auto& e, auto& p) {
         p.anguloRozamiento = 0;
         p.cohesion = 10;
         p.coefDeslizamiento = 2;
         e.hipotesis[1].V = 20;
       },
       "deslizamiento", 2, Estado::Cumple},
      {"adherencia corta",
       [](auto& e, auto& p) {
         p.anguloRozamiento = 0;
         p.cohesion = 10;
         p.coefDeslizamiento = 2;
         e.hipotesis[1].V = -20.01;
       },
       "deslizamiento", 2, Estado::NoCumple},
      // 400 tan 20° = 145.59 kN against 1.5 x 97 = 145.5 kN.
      {"rozamiento de 2/3 del ángulo", [](auto& e, auto&) { e.hipotesis[2].V = 97; },
       "deslizamiento", 3, Estado::Cumple},
      {"rozamiento insuficiente", [](auto& e, auto&) { e.hipotesis[2].V = 97.1; }, "deslizamiento",
       3, Estado::NoCumple},
      {"sin carga horizontal", [](auto&, auto&) {}, "deslizamiento", 1, Estado::NoAplica},
  });
}

TEST(Comprobaciones, ANoEquilibriumHypothesisFailsEveryOneOfItsChecks) {
  CEntradaComprobaciones e = Base();
  e.hipotesis[1].equilibrio = false;
  const auto lista = ComprobacionesComunes(e, CParametrosDiseno());
  for (const char* id :
       {"equilibrio", "tension_borde", "tension_media", "vuelco", "deslizamiento"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Busca(lista, id, 2).estado, Estado::NoCumple);
    EXPECT_NE(Busca(lista, id, 1).estado, Estado::NoCumple);
  }
  EXPECT_EQ(Busca(lista, "equilibrio", 2).campos, std::vector<std::string>{"cVuelco2"});
  EXPECT_EQ(Veredicto(lista).texto,
            "No cumple: equilibrio, hipótesis 2; tensión en el borde, hipótesis 2; tensión media, "
            "hipótesis 2; vuelco, hipótesis 2; deslizamiento, hipótesis 2; vuelco alrededor de x, "
            "hipótesis 2.");
}

TEST(Comprobaciones, BottomBarsAtTheirLimits) {
  CompruebaCasos({
      // 10 bars of 16 mm are 20.106 cm2.
      {"área justa", [](auto& e, auto&) { e.area18 = 10 * 3.141592653589793 * 16 * 16 / 4 / 100; },
       "armadura_inferior", 0, Estado::Cumple},
      {"el tirante pide más", [](auto& e, auto&) { e.hipotesis[2].armaInfe = 20.2; },
       "armadura_inferior", 0, Estado::NoCumple},
      {"el tirante sin equilibrio no cuenta",
       [](auto& e, auto&) {
         e.hipotesis[2].armaInfe = 20.2;
         e.hipotesis[2].equilibrio = false;
       },
       "armadura_inferior", 0, Estado::Cumple},
      {"sin barras", [](auto& e, auto&) { e.numBarras = 0; }, "armadura_inferior", 0,
       Estado::NoCumple},
      {"diámetro 12", [](auto& e, auto&) { e.diametro = 12; }, "diametro_minimo", 0,
       Estado::Cumple},
      {"diámetro 10", [](auto& e, auto&) { e.diametro = 10; }, "diametro_minimo", 0,
       Estado::NoCumple},
      {"diámetro sin barras", [](auto& e, auto&) { e.numBarras = 0; }, "diametro_minimo", 0,
       Estado::NoAplica},
      // 1.75 m less two covers of 0.125 m: 1500 mm over 5 spaces.
      {"300 mm entre ejes",
       [](auto& e, auto&) {
         e.b = 1.75;
         e.recub = 0.125;
         e.numBarras = 6;
       },
       "separacion_maxima", 0, Estado::Cumple},
      {"más de 300 mm",
       [](auto& e, auto&) {
         e.b = 1.75;
         e.recub = 0.125;
         e.numBarras = 5;
       },
       "separacion_maxima", 0, Estado::NoCumple},
      {"una barra", [](auto& e, auto&) { e.numBarras = 1; }, "separacion_maxima", 0,
       Estado::NoCumple},
      // 31 bars in 1500 mm: 50 mm between axes.
      {"libre igual al diámetro",
       [](auto& e, auto&) {
         e.b = 1.75;
         e.recub = 0.125;
         e.numBarras = 31;
         e.diametro = 25;
       },
       "separacion_minima", 0, Estado::Cumple},
      {"libre menor que el diámetro",
       [](auto& e, auto&) {
         e.b = 1.75;
         e.recub = 0.125;
         e.numBarras = 31;
         e.diametro = 26;
       },
       "separacion_minima", 0, Estado::NoCumple},
      {"libre menor que 20 mm",
       [](auto& e, auto&) {
         e.b = 1.75;
         e.recub = 0.125;
         e.numBarras = 61;
         e.diametro = 12;
       },
       "separacion_minima", 0, Estado::NoCumple},
  });
}

TEST(Comprobaciones, AnchorageFromTheStrutNodeStraightOrWithHooks) {
  // 20 mm bars, fck 45, B500: lb = max(1.0 x 20², 500/20 x 20) = 500 mm; with a hook 0.7 lb.
  struct CAnclaje {
    const char* nombre;
    double xNodo;
    Estado estado;
    const char* texto;
  };
  const CAnclaje casos[] = {
      {"recto justo", 0.625, Estado::Cumple, "Anclaje recto suficiente desde el nudo de la biela."},
      {"con patilla", 0.626, Estado::Cumple,
       "El anclaje recto no basta: las barras terminan en patilla."},
      {"corto con patilla", 0.776, Estado::NoCumple, nullptr},
  };
  for (const CAnclaje& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    CEntradaComprobaciones e = Base();
    e.a = 2.5, e.recub = 0.125, e.diametro = 20, e.numBarras = 10;
    e.area18 = 10 * 3.141592653589793 * 20 * 20 / 4 / 100;  // all of it needed: no reduction
    for (auto& hip : e.hipotesis) hip.tira1 = hip.tira2 = false;
    e.hipotesis[0].tira1 = true;
    e.hipotesis[0].xNodo1 = -caso.xNodo;
    CParametrosDiseno p;
    p.fck = 45;
    const auto lista = ComprobacionesComunes(e, p);
    const CComprobacion& c = Busca(lista, "anclaje");
    EXPECT_EQ(c.estado, caso.estado);
    EXPECT_NEAR(*c.valor, (1.125 - caso.xNodo) * 1000, 1e-9);
    if (caso.texto)
      EXPECT_EQ(c.texto, caso.texto);
    else
      EXPECT_NEAR(*c.limite, 350, 1e-9);
  }
}

// A 3 x 3 x 0.5 m flexible base under a 0.5 m pedestal, 2000 kN of factored net load spread
// over it; 20 bars of 16 mm.
CEntradaComprobaciones Flexible() {
  CEntradaComprobaciones e = Base();
  e.a = e.b = 3, e.h = 0.5, e.vuelo = 1.25, e.rigida = false, e.area18 = 3 * 0.85 * 0.5 * 18;
  e.a_1 = e.b_1 = 0.5, e.d = 0.45, e.pesoPorArea = 16.875;
  for (auto& hip : e.hipotesis) {
    hip.equilibrioMayorado = true;
    hip.sigma1Mayorada = hip.sigma2Mayorada = 2000.0 / 9 + e.pesoPorArea;
    hip.x1Mayorada = -1.5, hip.x2Mayorada = 1.5;
    hip.armaInfe = 100;  // a strut-and-tie area the flexible footing must not ask for
  }
  e.hipotesis[1].sigma1Mayorada = 0.5 * e.hipotesis[1].sigma2Mayorada;
  for (auto& hip : e.hipotesis) hip.nPedestal = 2000;
  e.numBarras = 20, e.diametro = 16;
  e.numBarrasZ = 20, e.diametroZ = 16;
  return e;
}

// Starters working at 70 % of f_yd, which the 0.5 m base anchors.
CParametrosDiseno ParametrosFlexible() {
  CParametrosDiseno p;
  p.tensionEsperas = 0.7f;
  return p;
}

TEST(Comprobaciones, AFlexibleFootingIsDesignedByBendingShearAndPunching) {
  const CEntradaComprobaciones e = Flexible();
  CParametrosDiseno p = ParametrosFlexible();
  p.fck = 30;
  auto lista = ComprobacionesComunes(e, p);
  std::vector<std::string> ids;
  for (std::size_t i = 29; i < lista.size(); ++i)
    ids.push_back(TextoId(lista[i].id) + std::to_string(lista[i].hipotesis));
  std::vector<std::string> esperado;
  for (const char* n : {"1", "2", "3"})
    for (const char* id :
         {"flexion_x", "flexion_z", "cortante", "punzonamiento", "punzonamiento_cara"})
      esperado.push_back(id + std::string(n));
  // Then what the pedestal asks of every footing.
  for (const char* id : {"compresion_local1", "compresion_local2", "compresion_local3",
                         "anclaje_esperas0", "canto_borde0"})
    esperado.push_back(id);
  EXPECT_EQ(ids, esperado);
  EXPECT_EQ(lista[28].id, IdComprobacion::Anclaje);

  // The bottom area is the bending one where it exceeds the minimum, never the tie's.
  double requerida = 0;
  for (int n = 1; n <= 3; ++n) {
    const CResultadoZapataFlexible r = CZapataFlexible(DatosFlexible(e, n, p)).Calcula();
    requerida = std::max(requerida, r.areaInferiorRequerida);
    EXPECT_NEAR(*Busca(lista, "flexion_x", n).valor, r.x.momento, 1e-9);
    EXPECT_NEAR(*Busca(lista, "punzonamiento", n).limite, r.punzonamiento.critico.resistencia,
                1e-12);
  }
  // Anchored from d beyond the reference section, 0.175 m from the centre: 1.5 - 0.05 - 0.625 m
  // along x, on d - 16 mm across z.
  EXPECT_NEAR(*Busca(lista, "anclaje").valor, 825, 1e-9);
  EXPECT_NEAR(*Busca(lista, "anclaje_z").valor, 841, 1e-9);
  EXPECT_STREQ(Busca(lista, "anclaje").regla,
               "EHE-08 art. 58.4.2.1.1 y 69.5.1; EN 1992-1-1 9.8.2.2; Código Estructural anejo 19, "
               "9.8.2.2");
  const CComprobacion& area = Busca(lista, "armadura_inferior");
  EXPECT_GT(requerida, e.area18);
  EXPECT_DOUBLE_EQ(*area.limite, requerida);
  EXPECT_STREQ(area.regla, "EHE-08 art. 58.4.2.1.1 (flexión) y art. 42.3.5 (0,18 %)");
  // The hypothesis with the sloping pressure bends more on its heavier side.
  EXPECT_GT(*Busca(lista, "flexion_x", 1).valor, *Busca(lista, "flexion_x", 2).valor);
  for (const CComprobacion& c : lista)
    EXPECT_NE(c.estado, Estado::NoCumple) << TextoId(c.id) << c.texto;
  EXPECT_EQ(Veredicto(lista).estado, Estado::Cumple);

  // Too few bars: the verdict names the bending checks that fail.
  CEntradaComprobaciones pocas = Flexible();
  pocas.numBarras = 12;
  lista = ComprobacionesComunes(pocas, p);
  EXPECT_EQ(Busca(lista, "flexion_x", 1).estado, Estado::NoCumple);
  EXPECT_NE(Veredicto(lista).texto.find("armadura inferior; flexión en x, hipótesis 1"),
            std::string::npos)
      << Veredicto(lista).texto;
}

TEST(Comprobaciones, AFlexibleHypothesisWithoutFactoredEquilibriumFailsItsFiveChecks) {
  CEntradaComprobaciones e = Flexible();
  e.hipotesis[2].equilibrioMayorado = false;
  CParametrosDiseno p = ParametrosFlexible();
  p.fck = 30;
  const auto lista = ComprobacionesComunes(e, p);
  for (const char* id :
       {"flexion_x", "flexion_z", "cortante", "punzonamiento", "punzonamiento_cara"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Busca(lista, id, 3).estado, Estado::NoCumple);
    EXPECT_EQ(Busca(lista, id, 3).texto,
              "Sin equilibrio con las cargas mayoradas en la hipótesis 3.");
    EXPECT_NE(Busca(lista, id, 1).estado, Estado::NoCumple);
  }
  EXPECT_FALSE(DisenoFlexible(e, p)[2].has_value());
  EXPECT_TRUE(DisenoFlexible(e, p)[0].has_value());
  EXPECT_EQ(Veredicto(lista).texto,
            "No cumple: flexión en x, hipótesis 3; flexión en z, hipótesis 3; cortante, "
            "hipótesis 3; punzonamiento, hipótesis 3; cortante en el perímetro del pedestal, "
            "hipótesis 3.");
}

TEST(Comprobaciones, BarsAcrossZOfAFlexibleFootingCoverTheBendingAboutZ) {
  CEntradaComprobaciones e = Flexible();
  e.dosDirecciones = true;
  e.numBarrasZ = 14, e.diametroZ = 16;
  CParametrosDiseno p;
  p.fck = 30;
  const auto lista = ComprobacionesComunes(e, p);
  double x = 0, z = 0;
  for (int n = 1; n <= 3; ++n) {
    const CDatosZapataFlexible datos = DatosFlexible(e, n, p);
    ASSERT_TRUE(datos.areaInferiorZ.has_value());
    EXPECT_NEAR(*datos.areaInferiorZ, 14 * 3.141592653589793 * 0.64, 1e-9);
    const CResultadoZapataFlexible r = CZapataFlexible(datos).Calcula();
    x = std::max(x, r.x.areaRequerida);
    z = std::max(z, r.z.areaRequerida);
  }
  // Each line answers for its own direction only.
  EXPECT_DOUBLE_EQ(*Busca(lista, "armadura_inferior").limite, x);
  const CComprobacion& enZ = Busca(lista, "armadura_inferior_z");
  EXPECT_DOUBLE_EQ(*enZ.limite, z);
  EXPECT_STREQ(enZ.regla, "EHE-08 art. 58.4.2.1.1 (flexión) y art. 42.3.5 (0,18 %)");
  EXPECT_EQ(enZ.estado, Estado::NoCumple);  // 28.1 cm2 of bars against the bending's need
  EXPECT_GT(z, 14 * 3.141592653589793 * 0.64);
}

TEST(Comprobaciones, ARigidFootingHasNoFlexibleDesign) {
  const CEntradaComprobaciones e = Base();
  EXPECT_FALSE(DisenoFlexible(e, CParametrosDiseno())[0].has_value());
  const auto lista = ComprobacionesComunes(e, CParametrosDiseno());
  EXPECT_EQ(lista.back().id, IdComprobacion::CantoBorde);
  EXPECT_STREQ(Busca(lista, "armadura_inferior").regla,
               "EHE-08 art. 58.4.1.1 (bielas y tirantes) y art. 42.3.5 (0,18 %)");
}

// A footing problem from its plan, depth and hypothesis 1 (kN and kN·m as stored, N downwards
// negative), the pedestal 1 x 1 m, soil 0.5 m, cover 0.05 m.
std::unique_ptr<CProbZap> Problema(float a, float b, float h, float N, float M) {
  prueba::CHojaPrueba hoja;
  hoja.entradas = {{"a", a},      {"b", b},      {"h", h},      {"h_4", 0.8f},
                   {"a_1", 1.0f}, {"b_1", 1.0f}, {"h_2", 0.5f}, {"rec", 0.05f}};
  CMatriz mat(1, 3, 1, 3);
  mat(1, 1) = N;
  mat(1, 2) = M;
  auto prob = std::make_unique<CProbZap>();
  EXPECT_TRUE(prob->IniDesdeHoja(&hoja, mat, "", ""));
  return prob;
}

// From the problem to the list: the overhang exactly 2h is rigid and keeps the strut-and-tie
// area; past it the footing bends as the factored pressure gives, uniform or in partial contact
// with the compressed zone ending inside the overhang.
TEST(Comprobaciones, WholeProblemAcrossTheRigidFlexibleBoundary) {
  struct CCaso {
    const char* nombre;
    float a, b, h, N, M;
    bool rigida;
  };
  // Binary-exact lengths, so that "exactly 2h" is exact.
  const CCaso casos[] = {
      {"vuelo 2h", 3, 3, 0.5f, -2000, 0, true},
      {"vuelo 2h en z", 2, 3, 0.5f, -2000, 0, true},
      {"vuelo en x sobre 2h", 3.0625f, 3, 0.5f, -2000, 0, false},
      {"vuelo en z sobre 2h", 3, 3.0625f, 0.5f, -2000, 0, false},
      {"contacto parcial", 4, 3, 0.5f, -1000, -1000, false},
  };
  const CParametrosDiseno p;
  for (const CCaso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto prob = Problema(c.a, c.b, c.h, c.N, c.M);
    const auto elem = prob->CreaElemTerreno();
    const auto lista = CompruebaZapata(*prob, *elem, p);
    ASSERT_EQ(lista.back().id, IdComprobacion::Veredicto);
    EXPECT_EQ(Busca(lista, "rigidez").estado, c.rigida ? Estado::Cumple : Estado::NoAplica);
    bool hayFlexion = false;
    for (const CComprobacion& comp : lista) hayFlexion |= comp.id == IdComprobacion::FlexionX;
    EXPECT_EQ(hayFlexion, !c.rigida);
    const CZapata& z = *prob->GetZapata();
    const double area = *Busca(lista, "armadura_inferior").limite;
    if (c.rigida) {
      EXPECT_NEAR(area, std::max(prob->GetArea18(), prob->GetAreaArmaInfe()), 1e-4);
      continue;
    }
    // Net factored pressure: 1.5 N and 1.35 times every weight, less 1.35 times base and soil.
    const double A = c.a * c.b;
    const double Wp = z.GetPesoPilastra(), W = z.GetPesoHormigon() + z.GetPesoTierra();
    const double Nf = -1.5 * c.N + 1.35 * W;
    const double w = 1.35 * (W - Wp) / A;
    // The bending section 0.35 m from the centre, L from the edge beyond it.
    const double L = c.a / 2 - 0.35;
    double esperado;
    if (c.M == 0) {
      esperado = (Nf / A - w) * c.b * L * L / 2;
    } else {
      // The partial-contact triangle: c = 3 (a/2 - e), peak 2 Nf / (c b) at the compressed edge.
      const double e = std::fabs(1.5 * c.M) / Nf;
      const double contacto = 3 * (c.a / 2 - e);
      ASSERT_GT(contacto, L) << "the section lies in the compressed zone";
      ASSERT_GT(contacto, c.a / 2 + 0.5) << "the zone ends in the far overhang";
      ASSERT_LT(contacto, c.a);
      const double p0 = 2 * Nf / (contacto * c.b);
      esperado = c.b * (p0 * (L * L / 2 - L * L * L / (6 * contacto)) - w * L * L / 2);
    }
    EXPECT_NEAR(*Busca(lista, "flexion_x", 1).valor, esperado, 1e-4 * esperado);
    // The bending area, not the tie's, with the minimum under it.
    const CEntradaComprobaciones entrada = CEntradaComprobaciones::DeProblema(*prob, *elem);
    const CDisenoFlexible diseno = DisenoFlexible(entrada, p);
    ASSERT_TRUE(diseno[0].has_value());
    double requerida = prob->GetArea18();
    for (const auto& r : diseno) requerida = std::max(requerida, r->areaInferiorRequerida);
    EXPECT_DOUBLE_EQ(area, requerida);
    EXPECT_GT(diseno[0]->x.areaRequerida, prob->GetArea18() * 0.99);
    for (const char* id : {"flexion_z", "cortante", "punzonamiento", "punzonamiento_cara"})
      EXPECT_TRUE(Busca(lista, id, 1).valor.has_value()) << id;
  }
}

// Published worked examples of the overturning safety of a footing: resisting moment of the
// vertical load about the toe, N a / 2, over the overturning moment.
TEST(Comprobaciones, PublishedOverturningExamples) {
  struct CEjemplo {
    const char* fuente;
    double a, N, M, coef;
  };
  const CEjemplo ejemplos[] = {
      // SEAOC mailing list, "FOS for Overturning", 25 Jun 1998
      // (seaintarchive.org/mailarchive/1998b/msg02370.html): 8 ft footing weighing 15 kip with
      // a 10 kip uplift and 3 kip shear 2 ft above the base: FS = (15 - 10) x 4 / 6 = 3.333.
      {"SEAOC 1998", 8, 15 - 10, 3 * 2, 3.333},
      // NCARB ARE 5.0 community, "Structures" thread: 20 ft footing, 240 + 144 + 36 = 420 kip
      // at 10 ft, wind 24 kip at 42 ft: FS = 4200 / 1008 = 4.17.
      {"NCARB ARE", 20, 420, 24 * 42, 4.17},
  };
  for (const CEjemplo& ej : ejemplos) {
    SCOPED_TRACE(ej.fuente);
    CEntradaComprobaciones e = Base();
    e.a = ej.a;
    e.hipotesis[0].N = ej.N;
    e.hipotesis[0].M = ej.M;
    const auto lista = ComprobacionesComunes(e, CParametrosDiseno());
    const CComprobacion& c = Busca(lista, "vuelco", 1);
    EXPECT_NEAR(*c.valor, ej.coef, 0.005);
    EXPECT_EQ(c.estado, Estado::Cumple);
  }
}

TEST(Comprobaciones, LinesForScripts) {
  CComprobacion c;
  c.id = IdComprobacion::TensionBorde;
  c.hipotesis = 1;
  c.valor = 4129.351;
  c.limite = 250;
  c.estado = Estado::NoCumple;
  c.texto = "x";
  CComprobacion v;
  v.id = IdComprobacion::Veredicto;
  v.valor = 0.000123456789;
  EXPECT_EQ(
      LineasComprobaciones({c, v}),
      "tension_borde\t1\t4129.35\t250\tno cumple\tx\nveredicto\t-\t0.000123457\t-\tno aplica\t\n");
}

// The number text is the exact %.6g of the value: carries, halfway cases, both notations.
TEST(Comprobaciones, NumberTextIsTheExactSixDigitGeneralForm) {
  std::vector<double> valores = {
      0.0,      -0.0,     1234565,      1234575,  0.5,           999999.5,       9999995, 999999.4,
      999999.6, 999999,   1e6,          1e-4,     9.999995e-5,   0.000123456789, 1e-5,    -4129.351,
      250,      2.5e-300, 1.7e308,      123456.5, 0.1 + 0.2,     24.44f,         1.25f,   4.9e-324,
      100000,   1e-20,    9.9999995e25, 1e26,     0.99999949999, 99999.95};
  std::mt19937_64 azar(7);
  std::uniform_real_distribution<double> mantisa(-10, 10);
  std::uniform_int_distribution<int> exponente(-24, 28);
  std::uniform_int_distribution<int> sieteCifras(1000000, 9999999);
  for (int i = 0; i < 20000; ++i) {
    const double v = mantisa(azar) * std::pow(10.0, exponente(azar));
    valores.push_back(v);
    valores.push_back(static_cast<float>(v));
    valores.push_back(std::round(v * 1e3) / 1e3);
    // Seven digits, often on a halfway 5 once scaled.
    valores.push_back(sieteCifras(azar) / std::pow(10.0, exponente(azar)));
  }
  for (const double v : valores) {
    char esperado[32];
    const auto fin =
        std::to_chars(esperado, esperado + sizeof esperado, v + 0.0, std::chars_format::general, 6);
    ASSERT_EQ(TextoNumeroComprobacion(v), std::string(esperado, fin.ptr)) << std::hexfloat << v;
  }
  EXPECT_EQ(TextoNumeroComprobacion(std::nullopt), "-");
  EXPECT_EQ(TextoNumeroComprobacion(std::numeric_limits<double>::infinity()), "-");
}

TEST(ParametrosDiseno, BadValuesAreRefusedNamingTheField) {
  struct CCaso {
    const char* tag;
    const char* texto;
    float queda;
    const char* mensaje;  // null: accepted
  };
  const CCaso casos[] = {
      {"tensionAdmisible", "150", 150, nullptr},
      {"tensionadmisible", "0", 200,
       "Error : valor 0. no esperado en la referencia tensionAdmisible"},
      {"coefBorde", "0.9", 1.25f,
       "Error : valor fuera de rango en la referencia coefBorde (de 1 a 5)"},
      {"anguloRozamiento", "0", 0, nullptr},
      {"anguloRozamiento", "61", 30,
       "Error : valor fuera de rango en la referencia anguloRozamiento (de 0 a 60)"},
      {"cohesion", "abc", 0, "Error : valor fuera de rango en la referencia cohesion"},
      {"fyk", "400", 400, nullptr},
  };
  for (const CCaso& caso : casos) {
    SCOPED_TRACE(std::string(caso.tag) + "=" + caso.texto);
    CRegistroMensajes reg;
    CParametrosDiseno p;
    const auto* def = CParametrosDiseno::Busca(caso.tag);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(p.Let(*def, caso.texto), caso.mensaje == nullptr);
    EXPECT_FLOAT_EQ(p.Get(*def), caso.queda);
    if (caso.mensaje)
      EXPECT_EQ(reg.Textos(), std::vector<std::string>{caso.mensaje});
    else
      EXPECT_TRUE(reg.Textos().empty());
  }
  EXPECT_EQ(CParametrosDiseno::Busca("otro"), nullptr);
}

TEST(ParametrosDiseno, TheDefaultAllowablePressureIsTheSoilMaterials) {
  Cmateria tierra;
  tierra.IniSegunTipo(Cmateria::kTierra);
  EXPECT_FLOAT_EQ(CParametrosDiseno().tensionAdmisible, tierra.GetPropMateria(4));
}

}  // namespace
}  // namespace talvero

namespace talvero {
namespace {

// Base() has a 0.4 m square pedestal on a 2 x 2 x 0.75 m base: d_x = 0.7, d_z = 0.684 (the
// bars across z lie on the 16 mm ones), d = 0.692 m; f_cd = 25 / 1.5 N/mm2.
TEST(Comprobaciones, WhatThePedestalAsksOfTheFootingAtItsLimits) {
  const double fcd = 25 / 1.5;
  const double dMedia = (0.7 + 0.684) / 2;
  // v_Rd,max = 0.4 x 0.6 (1 - 25/250) f_cd = 3.6 N/mm2 over u0 = 1.6 m; A_c1 of sides
  // 0.4 + 0.75 m: F_Rdu / A_c0 = f_cd x 1.15 / 0.4; 1.5 m deep, three times the pedestal.
  const double cortanteLimite = 3.6 * 1.6 * dMedia * 1000;
  const double localLimite = fcd * 1.15 / 0.4 * 0.16 * 1000;
  const struct {
    const char* nombre;
    double h, n;
    const char* id;
    Estado estado;
  } casos[] = {
      {"cortante en el límite", 0.75, cortanteLimite, "punzonamiento_cara", Estado::Cumple},
      {"cortante sobre el límite", 0.75, cortanteLimite * 1.001, "punzonamiento_cara",
       Estado::NoCumple},
      {"compresión en el límite", 0.75, localLimite, "compresion_local", Estado::Cumple},
      {"compresión sobre el límite", 0.75, localLimite * 1.001, "compresion_local",
       Estado::NoCumple},
      {"área repartida de lados 3 a_1", 1.5, fcd * 3 * 0.16 * 1000, "compresion_local",
       Estado::Cumple},
      {"más que 3 f_cd", 1.5, fcd * 3 * 0.16 * 1000 * 1.001, "compresion_local", Estado::NoCumple},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    CEntradaComprobaciones e = Base();
    e.h = caso.h, e.d = caso.h - 0.05;
    e.hipotesis[1].nPedestal = caso.n;
    const auto lista = ComprobacionesComunes(e, CParametrosDiseno());
    const CComprobacion& c = Busca(lista, caso.id, 2);
    EXPECT_EQ(TextoEstado(c.estado), TextoEstado(caso.estado)) << c.texto;
    EXPECT_EQ(Busca(lista, caso.id, 1).estado, Estado::Cumple);
  }
  // The text gives both figures with their units.
  CEntradaComprobaciones e = Base();
  e.hipotesis[0].nPedestal = 2 * cortanteLimite;
  const auto lista = ComprobacionesComunes(e, CParametrosDiseno());
  EXPECT_EQ(Busca(lista, "punzonamiento_cara", 1).texto,
            "La tensión tangencial en el perímetro del pedestal, β V_Ed / (u0 d) = 7.2 N/mm2, "
            "supera v_Rd,max = 0,4 ν f_cd = 3.6 N/mm2.");
  EXPECT_NE(Veredicto(lista).texto.find("cortante en el perímetro del pedestal, hipótesis 1"),
            std::string::npos);
}

// beta of (6.39) with u1 and W1 (6.41) at 2d, by hand: c1 = c2 = 0.4, d = 0.5 m, k = 0.6;
// u1 = 1.6 + 2 pi, W1 = 0.08 + 0.16 + 0.8 + 4 + 0.4 pi.
TEST(Comprobaciones, EccentricityFactorOfThePedestalByHand) {
  const double pi = 3.141592653589793;
  const double u1 = 1.6 + 2 * pi, w1 = 0.08 + 0.16 + 0.8 + 4 + 0.4 * pi;
  EXPECT_NEAR(CZapataFlexible::BetaExcentricidad(0.4, 0.4, 1.0, 1000, 100, 0),
              1 + 0.6 * 0.1 * u1 / w1, 1e-12);
  // Both moments: both shares.
  EXPECT_NEAR(CZapataFlexible::BetaExcentricidad(0.4, 0.4, 1.0, 1000, 100, 100),
              1 + 2 * 0.6 * 0.1 * u1 / w1, 1e-12);
  EXPECT_EQ(CZapataFlexible::BetaExcentricidad(0.4, 0.4, 1.0, 0, 100, 0), 1);
}

// Compression anchorage of the starters, C25, B500, good bond: f_ctk,0.05 = 0.21 x 25^(2/3),
// f_bd = 2.25 f_ctk,0.05 / 1.5, l_b,rqd = phi / 4 x 434.78 / f_bd = 40.36 phi (645.7 mm for 16 mm).
// Published: 12 mm bars, C25, compression, good bond, l_bd = 484 mm (calculocivil.com, Eurocode
// 2 anchorage calculator, clause 8.4).
TEST(Comprobaciones, StartersAnchorInTheDepthAboveTheBottomBars) {
  const double fbd = 2.25 * 0.21 * std::pow(25.0, 2.0 / 3.0) / 1.5;
  const double l16 = 16 / 4.0 * 500 / 1.15 / fbd;
  // Above the two 16 mm layers and the 50 mm cover: h = 0.05 + 0.032 + l.
  const struct {
    const char* nombre;
    double h;
    float phi, ratio;
    double requerida;
    Estado estado;
  } casos[] = {
      {"justo", 0.082 + l16 / 1000 + 1e-6, 16, 1, l16, Estado::Cumple},
      {"un décimo de mm corto", 0.082 + l16 / 1000 - 1e-4, 16, 1, l16, Estado::NoCumple},
      {"ejemplo publicado, 12 mm", 0.8, 12, 1, 484, Estado::Cumple},
      {"a media tensión", 0.5, 16, 0.5f, l16 / 2, Estado::Cumple},
      {"mínimo de 10 phi", 0.3, 16, 0.2f, 160, Estado::Cumple},
      {"mínimo de 100 mm", 0.3, 8, 0.1f, 100, Estado::Cumple},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    CEntradaComprobaciones e = Base();
    e.h = caso.h;
    CParametrosDiseno p;
    p.diametroEsperas = caso.phi, p.tensionEsperas = caso.ratio;
    const auto lista = ComprobacionesComunes(e, p);
    const CComprobacion& c = Busca(lista, "anclaje_esperas");
    EXPECT_NEAR(*c.limite, caso.requerida, caso.requerida * 2e-3);
    EXPECT_NEAR(*c.valor, (caso.h - 0.05) * 1000 - 32, 1e-6);
    EXPECT_EQ(TextoEstado(c.estado), TextoEstado(caso.estado)) << c.texto;
  }
  // Least edge depth 0.25 m.
  for (const double h : {0.25, 0.2499}) {
    CEntradaComprobaciones e = Base();
    e.h = h;
    CParametrosDiseno p;
    p.tensionEsperas = 0;
    const auto lista = ComprobacionesComunes(e, p);
    const CComprobacion& c = Busca(lista, "canto_borde");
    EXPECT_EQ(c.estado, h >= 0.25 ? Estado::Cumple : Estado::NoCumple) << h;
  }
}

// A value equal to its limit at the six significant digits every output prints meets it, and
// the text never reads "20 mm, es menor que 20 mm".
TEST(Comprobaciones, LimitsMetAtThePrintedPrecision) {
  const struct {
    double valor, limite;
    bool minimo, cumple;
  } casos[] = {
      {19.99999905, 20, true, true},  // b = 2.1 m, 51 fi 20: clear spacing in single precision
      {19.9999, 20, true, false},     // prints 19.9999
      {1.4999999, 1.5, true, true},   // overturning at its limit
      {250.0000004, 250, false, true},  {250.001, 250, false, false}, {0, 0, false, true},
      {1000004, 1000000, false, true},   // both print 1e+06
      {1000006, 1000000, false, false},  // 1.00001e+06
      {9.9999951, 10, true, true},       // prints 10
      {9.999994, 10, true, false},       // prints 9.99999
      {0.99999951, 1, true, true},       // prints 1
      {1e-300, 0, false, false},        {-250, 250, true, false},     {-1e308, 1e308, true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    EXPECT_EQ(CumpleLimite(c.valor, c.limite, c.minimo), c.cumple);
  }
}

// Sizing forms the rows the bottom bars along x do not change once and completes them for each
// line: the two parts make the very list of the whole, and the area it asks is the list's.
TEST(Comprobaciones, TheListInTwoPartsIsTheWholeList) {
  const struct {
    const char* nombre;
    int barras;
    double diametro;
  } casos[] = {{"10 fi 16", 10, 16},
               {"4 fi 12, pocas y juntas", 4, 12},
               {"sin barras", 0, 0},
               {"60 fi 25, demasiado juntas", 60, 25}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    CEntradaComprobaciones e = Base();
    e.dosDirecciones = false;
    e.numBarrasZ = 0;
    e.numBarras = caso.barras, e.diametro = caso.diametro;
    ASSERT_TRUE(BarrasAparte(e));
    const CParametrosDiseno p;
    const auto entera = ComprobacionesConVeredicto(e, p);
    auto partes = ComprobacionesSinArmado(e, p);
    CompletaComprobaciones(partes, e, p);
    ASSERT_EQ(partes.size(), entera.size());
    for (std::size_t i = 0; i < entera.size(); ++i) {
      SCOPED_TRACE(TextoId(entera[i].id));
      EXPECT_EQ(partes[i].id, entera[i].id);
      EXPECT_EQ(partes[i].hipotesis, entera[i].hipotesis);
      EXPECT_EQ(partes[i].valor, entera[i].valor);
      EXPECT_EQ(partes[i].limite, entera[i].limite);
      EXPECT_EQ(partes[i].estado, entera[i].estado);
      EXPECT_EQ(partes[i].texto, entera[i].texto);
    }
    EXPECT_EQ(AreaInferiorRequerida(e, p), *Busca(entera, "armadura_inferior").limite);
  }
}

// Formed without texts (as sizing's quick answer forms them), a list judges as the whole one:
// the same rows, values, limits and states, the verdict's too, only the sentences and the marked
// fields left out. The cases fail in different rows, so that a state that followed its text
// would show.
TEST(Comprobaciones, AListWithoutTextsJudgesAsTheWholeOne) {
  const struct {
    const char* nombre;
    std::function<CEntradaComprobaciones()> entrada;
  } casos[] = {
      {"rígida que cumple", [] { return Base(); }},
      {"tensión en el borde y vuelco",
       [] {
         CEntradaComprobaciones e = Base();
         e.hipotesis[0].sigma1 = 900, e.hipotesis[0].M = 300;
         return e;
       }},
      {"sin equilibrio en la hipótesis 2",
       [] {
         CEntradaComprobaciones e = Base();
         e.hipotesis[1].equilibrio = false;
         return e;
       }},
      {"sin barras en z, dos direcciones",
       [] {
         CEntradaComprobaciones e = Base();
         e.dosDirecciones = true, e.numBarrasZ = 0;
         e.hipotesis[2].biaxial = true, e.hipotesis[2].sigmaMax = 400, e.hipotesis[2].Mx = 50;
         return e;
       }},
      {"flexible", [] { return Flexible(); }},
  };
  const CParametrosDiseno p = ParametrosFlexible();
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const CEntradaComprobaciones e = caso.entrada();
    const auto entera = ComprobacionesConVeredicto(e, p);
    std::vector<CComprobacion> sinTextos;
    {
      const CSinTextosComprobaciones guarda;
      EXPECT_FALSE(FormaTextosComprobaciones());
      sinTextos = ComprobacionesConVeredicto(e, p);
    }
    EXPECT_TRUE(FormaTextosComprobaciones());
    ASSERT_EQ(sinTextos.size(), entera.size());
    bool hayTextoOmitido = false;
    for (std::size_t i = 0; i < entera.size(); ++i) {
      SCOPED_TRACE(entera[i].Nombre());
      EXPECT_EQ(sinTextos[i].id, entera[i].id);
      EXPECT_EQ(sinTextos[i].hipotesis, entera[i].hipotesis);
      EXPECT_EQ(sinTextos[i].valor, entera[i].valor);
      EXPECT_EQ(sinTextos[i].limite, entera[i].limite);
      EXPECT_EQ(sinTextos[i].estado, entera[i].estado);
      EXPECT_EQ(sinTextos[i].minimo, entera[i].minimo);
      hayTextoOmitido |= sinTextos[i].texto.empty() && !entera[i].texto.empty();
    }
    EXPECT_TRUE(hayTextoOmitido);
    EXPECT_EQ(CumpleLista(sinTextos), CumpleLista(entera));
    // Formed again with texts, the list is the whole one.
    EXPECT_EQ(LineasComprobaciones(ComprobacionesConVeredicto(e, p)), LineasComprobaciones(entera));
  }
}

// The area across z asked without a list is the limit of the list's row: the minimum ratio's
// over a x 0.85 h (2 x 0.85 x 0.75 m x 0.18 % = 22.95 cm2 on the base), a larger tie's of a
// hypothesis in equilibrium only, and the bending's of a flexible footing.
TEST(Comprobaciones, TheAreaAcrossZAskedIsTheLimitOfItsRow) {
  const struct {
    const char* nombre;
    std::function<CEntradaComprobaciones()> entrada;
    std::optional<double> aMano;
  } casos[] = {
      {"la cuantía mínima", [] { return Base(); }, 22.95},
      {"un tirante mayor",
       [] {
         CEntradaComprobaciones e = Base();
         e.hipotesis[1].armaInfeZ = 30;
         return e;
       },
       30.0},
      {"el tirante de una hipótesis sin equilibrio no cuenta",
       [] {
         CEntradaComprobaciones e = Base();
         e.hipotesis[2].armaInfeZ = 40, e.hipotesis[2].equilibrio = false;
         return e;
       },
       22.95},
      {"flexible", [] { return Flexible(); }, std::nullopt},
  };
  const CParametrosDiseno p = ParametrosFlexible();
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const CEntradaComprobaciones e = caso.entrada();
    const double area = AreaInferiorZRequerida(e, p);
    EXPECT_EQ(area, *Busca(ComprobacionesComunes(e, p), "armadura_inferior_z").limite);
    if (caso.aMano) {
      EXPECT_NEAR(area, *caso.aMano, 1e-9);
    }
  }
}

// Whether a line covers the area asked is what its row says, at the printed precision: 27 bars of
// 12 mm give 27·π·1.2²/4 = 30.5363 cm² (30.53628...), which meets 30.5363 as printed and not
// 30.5364; 20 of 12 mm (22.62 cm²) miss the 22.95 cm² of the minimum ratio along x, 21 (23.75)
// cover it. Across z the same rule.
TEST(Comprobaciones, ALineCoversTheAreaAsItsRowJudgesIt) {
  const struct {
    int numBarras;
    double diametro;
    std::optional<double> tirante;  // the ties' area in the second hypothesis, cm2
    bool cubre;
  } casos[] = {
      {27, 12, 30.5363, true},      {27, 12, 30.5364, false},     {20, 12, std::nullopt, false},
      {21, 12, std::nullopt, true}, {0, 12, std::nullopt, false},
  };
  const CParametrosDiseno p;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.numBarras) + " fi " + std::to_string(c.diametro));
    for (const bool enZ : {false, true}) {
      SCOPED_TRACE(enZ ? "en z" : "en x");
      CEntradaComprobaciones e = Base();
      e.area18 = AreaMinimaInferior(e.b, e.h);  // 22.95 cm2, the same both ways on 2 x 2 m
      if (c.tirante) (enZ ? e.hipotesis[1].armaInfeZ : e.hipotesis[1].armaInfe) = *c.tirante;
      (enZ ? e.numBarrasZ : e.numBarras) = c.numBarras;
      (enZ ? e.diametroZ : e.diametro) = c.diametro;
      const double requerida = enZ ? AreaInferiorZRequerida(e, p) : AreaInferiorRequerida(e, p);
      EXPECT_EQ(CubreArea(c.numBarras, c.diametro, requerida), c.cubre);
      const std::vector<CComprobacion> lista = ComprobacionesComunes(e, p);
      const CComprobacion& fila = Busca(lista, enZ ? "armadura_inferior_z" : "armadura_inferior");
      EXPECT_EQ(fila.estado == EstadoComprobacion::Cumple, c.cubre);
    }
  }
}

// The bottom area asked is the largest of the minimum ratio's and the ties' (rigid) or the
// bending's (flexible).
TEST(Comprobaciones, TheBottomAreaAskedIsTheLargestDemand) {
  CEntradaComprobaciones e = Base();
  const CParametrosDiseno p;
  // 0.18 % of 2 m x 0.85 x 0.75 m = 22.95 cm2 against ties asking 5 cm2 and then 30 cm2.
  e.area18 = AreaMinimaInferior(e.b, e.h);
  EXPECT_NEAR(e.area18, 22.95, 1e-9);
  EXPECT_NEAR(AreaInferiorRequerida(e, p), 22.95, 1e-9);
  e.hipotesis[1].armaInfe = 30;
  EXPECT_DOUBLE_EQ(AreaInferiorRequerida(e, p), 30);
  // A hypothesis without equilibrium asks nothing of the bars.
  e.hipotesis[1].equilibrio = false;
  EXPECT_NEAR(AreaInferiorRequerida(e, p), 22.95, 1e-9);
  // Across z the same ratio over the other width: a = 2 m.
  EXPECT_NEAR(*Busca(ComprobacionesComunes(Base(), p), "armadura_inferior_z").limite,
              AreaMinimaInferior(2, 0.75), 1e-9);
}

// A footing is rigid while its largest overhang is at most 2 h: the model, the flexible design
// and the check agree at the limit.
TEST(Comprobaciones, RigidityAtItsLimit) {
  const struct {
    double vuelo, h;
    bool rigida;
  } casos[] = {{1.0, 0.5, true},
               {1.0001, 0.5, false},
               {0.9999, 0.5, true},
               {2.4, 1.2, true},
               {2.41, 1.2, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.vuelo) + " / " + std::to_string(c.h));
    EXPECT_EQ(CZapata::EsRigida(static_cast<float>(c.vuelo), 0.1f, static_cast<float>(c.h)),
              c.rigida);
    EXPECT_EQ(CZapata::EsRigida(0.1f, static_cast<float>(c.vuelo), static_cast<float>(c.h)),
              c.rigida);
    // A 0.4 m pedestal on a base 0.4 + 2 vuelo long.
    EXPECT_EQ(CZapataFlexible::EsRigida(0.4 + 2 * c.vuelo, 1, 0.4, 0.4, c.h), c.rigida);
    EXPECT_DOUBLE_EQ(VueloMaximoRigido(c.h), 2 * c.h);
  }
  CEntradaComprobaciones e = Base();
  const CComprobacion r = Busca(ComprobacionesComunes(e, CParametrosDiseno()), "rigidez");
  EXPECT_DOUBLE_EQ(*r.limite, 1.5);  // 2 x 0.75 m
  EXPECT_DOUBLE_EQ(*r.valor, 0.8);
}

}  // namespace
}  // namespace talvero
