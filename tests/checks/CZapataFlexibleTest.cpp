// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/CZapataFlexible.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace talvero {
namespace {

// Square footing under a square pedestal with a uniform factored pressure and no weights.
CDatosZapataFlexible Uniforme(double lado, double pedestal, double h, double d, double presion) {
  CDatosZapataFlexible z;
  z.a = z.b = lado;
  z.a_1 = z.b_1 = pedestal;
  z.h = h;
  z.d = d;
  z.sigma1 = z.sigma2 = presion;
  z.x1 = -lado / 2;
  z.x2 = lado / 2;
  return z;
}

const CComprobacion& Busca(const std::vector<CComprobacion>& lista, const std::string& id) {
  for (const auto& c : lista)
    if (TextoId(c.id) == id) return c;
  ADD_FAILURE() << "falta " << id;
  return lista.front();
}

// Pad footing 2.5 x 2.5 x 0.5 m under a 200 x 300 mm column, N_Ed = 1.35·650 + 1.5·300 = 1327.5 kN,
// ULS pressure 212.4 kN/m2, d = 442 mm, T12 at 125 (rho = 0.0020475), C30, fyk 500. Source: "CSD
// Padfooting", https://www.scribd.com/document/343850557/CSD-Padfooting (figures per metre: moment
// 165.94 at the centre and 140.4495 at the face, shear 244.26 at the face and 150.3792 at d,
// k = 1.6727, V_Rd,c = 162.479 kN, As = 768.93 mm2 with z = 0.95d).
TEST(ZapataFlexible, PadFootingPerMetreWorkedExample) {
  CDatosZapataFlexible datos = Uniforme(2.5, 0.2, 0.5, 0.442, 212.4);
  datos.b_1 = 0.3;
  datos.fck = 30;
  const CZapataFlexible zapata(datos);
  const double b = datos.b;
  EXPECT_NEAR(zapata.MomentoEnX(0) / b, 165.9375, 0.01);
  EXPECT_NEAR(zapata.MomentoEnX(0.1) / b, 140.4495, 0.01);
  EXPECT_NEAR(zapata.MomentoEnX(-0.1) / b, 140.4495, 0.01);
  EXPECT_NEAR(zapata.CortanteEnX(0.1) / b, 244.26, 0.01);
  EXPECT_NEAR(zapata.CortanteEnX(0.1 + 0.442) / b, 150.3792, 0.01);
  EXPECT_NEAR(CZapataFlexible::TensionCortante(0.442, 0.0020475, 30) * 442, 162.479, 0.05);
  // The source caps the lever arm at 0.95d; the stress block gives a longer arm but the same
  // steel force times arm, M / fyd.
  double brazo = 0;
  bool basta = false;
  const double area = CZapataFlexible::AreaFlexion(140.4495, 1.0, 0.442, 30, 500, brazo, basta);
  EXPECT_TRUE(basta);
  EXPECT_GT(brazo, 0.95 * 0.442);
  EXPECT_LT(brazo, 0.442);
  EXPECT_NEAR(area * brazo, 7.6893 * 0.95 * 0.442, 0.002);
}

// Pad footing 2.9 m square, 500 mm thick, under a 400 mm square column, N_Ed = 1.35·900 + 1.5·400 =
// 1815 kN, ULS pressure 216 kN/m2, d = 452 mm, C30. Source: "Basic Steps for foundation design",
// https://ru.scribd.com/document/362837346/Basic-Steps-for-foundation-design (M_Ed at the column
// face 490 kN·m; control perimeter at 2d 7280 mm enclosing 4.17 m2, V_Ed 915.84 kN, v_Ed 0.28
// N/mm2; V_Rd,max = 0.5 nu fcd u0 d = 3818.5 kN).
TEST(ZapataFlexible, PadFootingPunchingWorkedExample) {
  CDatosZapataFlexible datos = Uniforme(2.9, 0.4, 0.5, 0.452, 216);
  datos.fck = 30;
  const CZapataFlexible zapata(datos);
  EXPECT_NEAR(zapata.MomentoEnX(0.2), 490, 1);
  EXPECT_NEAR(zapata.MomentoEnZ(0.2), 490, 1);
  const CPerimetroPunzonamiento p = zapata.Perimetro(2 * 0.452);
  EXPECT_NEAR(p.perimetro, 7.280, 0.001);
  EXPECT_NEAR(p.areaInterior, 4.17, 0.005);
  EXPECT_NEAR(216 * 2.9 * 2.9 - p.reaccionInterior, 915.84, 1.5);
  EXPECT_DOUBLE_EQ(p.beta, 1);
  EXPECT_NEAR(p.tension, 0.28, 0.005);
  // Pedestal face: the source's load against its 0.5 nu fcd; this design takes the 0.4 nu fcd
  // recommended since the 2014 amendment, 0.8 of the source's resistance.
  const CPunzonamientoZapata cara = zapata.Calcula().punzonamiento;
  EXPECT_NEAR(cara.tensionCara * cara.perimetroCara * 0.452 * 1000, 1815, 3);
  EXPECT_NEAR(cara.resistenciaCara * cara.perimetroCara * 0.452 * 1000, 0.8 * 3818.5, 0.5);
}

// Pad footing 1.75 m square, 400 mm thick, under a 300 mm square column, ULS load 908 kN (296
// kN/m2), d = 354 mm for the lower bars and 342 mm for the upper, 12 mm bars. Source: "Pad
// Foundation Design", https://de.scribd.com/document/364485911/Pad-Foundation-Design (moment at the
// column face 136 kN·m; shear at the mean depth 348 mm from the face 196 kN, 0.32 N/mm2).
TEST(ZapataFlexible, PadFootingFaceMomentAndShearWorkedExample) {
  CDatosZapataFlexible datos = Uniforme(1.75, 0.3, 0.4, 0.354, 908 / (1.75 * 1.75));
  datos.diametro = 0.012;
  const CZapataFlexible zapata(datos);
  EXPECT_NEAR(zapata.MomentoEnX(0.15), 136, 0.5);
  EXPECT_NEAR(zapata.MomentoEnZ(0.15), 136, 0.5);
  EXPECT_NEAR(zapata.CortanteEnX(0.15 + 0.348), 196, 1);
  EXPECT_NEAR(zapata.CortanteEnX(0.15 + 0.348) / (1.75 * 0.348) / 1000, 0.32, 0.005);
  EXPECT_NEAR(zapata.Calcula().punzonamiento.dMedia, 0.348, 1e-12);
}

// With a moment the eccentricity factor at 2d follows EN 1992-1-1 (6.51) with W_1 of (6.41) and
// k = 0.6 for a square pedestal.
TEST(ZapataFlexible, EccentricityFactorAtTwoD) {
  CDatosZapataFlexible datos = Uniforme(4, 0.5, 0.6, 0.55, 0);
  datos.sigma1 = 100;
  datos.sigma2 = 300;
  const CZapataFlexible zapata(datos);
  const CPunzonamientoZapata total = zapata.Calcula().punzonamiento;
  EXPECT_NEAR(total.cortante, 200 * 16, 1e-9);
  EXPECT_NEAR(total.momento, 4 * 50 * 64 / 12.0, 1e-9);  // b · slope · a³ / 12
  const double c = 0.5, d = 0.55;
  const CPerimetroPunzonamiento p = zapata.Perimetro(2 * d);
  const double w1 = c * c / 2 + c * c + 4 * c * d + 16 * d * d + 2 * std::numbers::pi * d * c;
  const double vRed = total.cortante - p.reaccionInterior;
  EXPECT_NEAR(p.beta, 1 + 0.6 * total.momento / vRed * p.perimetro / w1, 1e-12);
  EXPECT_NEAR(p.tension, p.beta * vRed / (p.perimetro * d) / 1000, 1e-12);
}

// The control perimeter's area matches the rounded rectangle and a uniform pressure's reaction
// inside it is pressure times area, whatever the distance.
TEST(ZapataFlexible, ReactionInsideControlPerimeter) {
  CDatosZapataFlexible datos = Uniforme(4, 0.5, 0.5, 0.45, 100);
  datos.b_1 = 0.3;
  datos.pesoPorArea = 20;
  const CZapataFlexible zapata(datos);
  for (double r : {0.05, 0.45, 0.9}) {
    SCOPED_TRACE(r);
    const double area = 0.5 * 0.3 + 2 * r * 0.8 + std::numbers::pi * r * r;
    EXPECT_NEAR(zapata.Perimetro(r).areaInterior, area, 1e-12);
    EXPECT_NEAR(zapata.ReaccionDentro(r), 80 * area, 1e-6 * 80 * area);
  }
}

// With partial contact ending inside the rounded ends, the reaction inside the perimeter matches a
// brute-force sum over a fine grid of the footing's plan.
TEST(ZapataFlexible, ReactionInsidePerimeterWithPartialContact) {
  CDatosZapataFlexible datos = Uniforme(4, 0.5, 0.5, 0.45, 0);
  datos.b_1 = 0.3;
  datos.sigma1 = 0;
  datos.x1 = -0.6;  // inside the left rounded end of the larger perimeters
  datos.sigma2 = 300;
  datos.pesoPorArea = 20;
  const CZapataFlexible zapata(datos);
  for (double r : {0.2, 0.5, 0.9}) {
    SCOPED_TRACE(r);
    constexpr int n = 1600;
    const double lx = 0.25 + r, lz = 0.15 + r, hx = 2 * lx / n, hz = 2 * lz / n;
    double suma = 0;
    for (int i = 0; i < n; ++i) {
      const double x = -lx + (i + 0.5) * hx;
      const double ex = std::max(0.0, std::fabs(x) - 0.25);
      for (int j = 0; j < n; ++j) {
        const double z = -lz + (j + 0.5) * hz;
        const double ez = std::max(0.0, std::fabs(z) - 0.15);
        if (ex * ex + ez * ez <= r * r) suma += zapata.PresionNeta(x) * hx * hz;
      }
    }
    EXPECT_NEAR(zapata.ReaccionDentro(r), suma, 2e-3 * std::fabs(suma) + 0.01);
  }
}

struct CasoRigidez {
  double a, b, a_1, b_1, h;
  bool rigida;
};

// The largest overhang exactly 2h is rigid; the smallest excess makes the footing flexible, in
// either direction, and only then the bending, shear and punching checks apply.
TEST(ZapataFlexible, RigidFlexibleBoundary) {
  const CasoRigidez casos[] = {
      {3.0, 3.0, 0.5, 0.5, 0.625, true},      // overhang 1.25 = 2h
      {3.0001, 3.0, 0.5, 0.5, 0.625, false},  // just over in x
      {3.0, 3.0001, 0.5, 0.5, 0.625, false},  // just over in z
      {3.0, 1.5, 0.5, 0.5, 0.625, true},     {4.0, 4.0, 0.5, 0.5, 0.5, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.a) + " x " + std::to_string(c.b));
    EXPECT_EQ(CZapataFlexible::EsRigida(c.a, c.b, c.a_1, c.b_1, c.h), c.rigida);
    CDatosZapataFlexible datos = Uniforme(c.a, c.a_1, c.h, c.h - 0.05, 150);
    datos.b = c.b;
    datos.b_1 = c.b_1;
    datos.areaInferior = 20;
    const auto lista = CZapataFlexible(datos).Comprobaciones(2);
    ASSERT_EQ(lista.size(), 5u);
    const char* ids[] = {"flexion_x", "flexion_z", "cortante", "punzonamiento",
                         "punzonamiento_cara"};
    for (std::size_t i = 0; i < lista.size(); ++i) {
      EXPECT_STREQ(TextoId(lista[i].id), ids[i]);
      EXPECT_EQ(lista[i].hipotesis, 2);
      EXPECT_FALSE(std::string(lista[i].regla).empty());
      EXPECT_EQ(lista[i].estado == EstadoComprobacion::NoAplica, c.rigida) << ids[i];
      EXPECT_EQ(lista[i].valor.has_value(), !c.rigida) << ids[i];
    }
  }
}

struct CasoContacto {
  const char* nombre;
  double x1;          // start of the compressed zone (zero pressure there), the maximum at x = +2
  double mDer, mIzq;  // closed-form moments at the right and left reference sections, kN·m
};

// Triangular pressure with partial contact on a 4 x 4 footing under a 0.5 m pedestal: maximum
// 300 kN/m2 at the right edge, falling to 0 at x1; weights 20 kN/m2. Reference sections at
// +-0.175 m. The closed forms sum the triangle and rectangle resultants.
TEST(ZapataFlexible, PartialContactMoments) {
  const double pm = 300, g = 20, b = 4, xs = 0.175, vuelo = 2 - xs;
  const auto p = [&](double x1, double x) { return x < x1 ? 0.0 : pm * (x - x1) / (2 - x1); };
  // Right part: trapezoid over [xs, 2] when the zone starts before xs, a triangle otherwise.
  const auto derecha = [&](double x1) {
    const double carga = x1 <= xs
                             ? p(x1, xs) * vuelo * vuelo / 2 + (pm - p(x1, xs)) * vuelo * vuelo / 3
                             : pm * (2 - x1) / 2 * (vuelo - (2 - x1) / 3);
    return b * (carga - g * vuelo * vuelo / 2);
  };
  // Left part: a triangle from x1 to -xs when the zone reaches past -xs, nothing otherwise.
  const auto izquierda = [&](double x1) {
    const double largo = -xs - x1;
    const double carga = largo > 0 ? p(x1, -xs) * largo * largo / 6 : 0;
    return b * (carga - g * vuelo * vuelo / 2);
  };
  const CasoContacto casos[] = {
      {"contacto total", -2, derecha(-2), izquierda(-2)},
      {"termina en el vuelo izquierdo", -1, derecha(-1), izquierda(-1)},
      {"termina bajo el pedestal", 0.1, derecha(0.1), izquierda(0.1)},
      {"termina en el vuelo derecho", 0.5, derecha(0.5), izquierda(0.5)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    CDatosZapataFlexible datos = Uniforme(4, 0.5, 0.5, 0.45, 0);
    datos.x1 = c.x1;
    datos.sigma1 = 0;
    datos.sigma2 = pm;
    datos.pesoPorArea = g;
    const CZapataFlexible zapata(datos);
    EXPECT_NEAR(zapata.MomentoEnX(xs), c.mDer, 1e-9 * std::fabs(c.mDer) + 1e-9);
    EXPECT_NEAR(zapata.MomentoEnX(-xs), c.mIzq, 1e-9 * std::fabs(c.mIzq) + 1e-9);
    const CResultadoZapataFlexible r = zapata.Calcula();
    EXPECT_NEAR(r.x.seccion, xs, 1e-12);
    EXPECT_NEAR(r.x.momento, std::max({c.mDer, c.mIzq, 0.0}), 1e-9 * std::fabs(c.mDer));
    // z sees the mean net pressure of the whole length a.
    const double carga = pm * (2 - c.x1) / 2 - g * 4;
    EXPECT_NEAR(r.punzonamiento.cortante, b * carga, 1e-9 * b * carga);
    EXPECT_NEAR(r.z.momento, carga * vuelo * vuelo / 2, 1e-9 * carga);
    // The moment moves the punching stress up at the face.
    EXPECT_GT(r.punzonamiento.betaCara, 1);
  }
}

// Steel for a moment and the moment of that steel are inverse within the stress block; beyond the
// neutral-axis limit the depth does not suffice and extra steel adds no strength.
TEST(ZapataFlexible, BendingSteelAndResistance) {
  double brazo = 0;
  bool basta = false;
  for (double m : {10.0, 300.0, 1500.0}) {
    SCOPED_TRACE(m);
    const double area = CZapataFlexible::AreaFlexion(m, 2.0, 0.45, 25, 500, brazo, basta);
    EXPECT_TRUE(basta);
    EXPECT_NEAR(CZapataFlexible::MomentoResistente(area, 2.0, 0.45, 25, 500), m, 1e-9 * m);
    EXPECT_NEAR(area * 1e-4 * 500 / 1.15 * 1000 * brazo, m, 1e-9 * m);
  }
  EXPECT_DOUBLE_EQ(CZapataFlexible::AreaFlexion(0, 2.0, 0.45, 25, 500, brazo, basta), 0);
  // mu_lim = 0.36 (1 - 0.18) with fcd = 25/1.5.
  const double mLimite = 0.36 * 0.82 * 2.0 * 0.45 * 0.45 * 25 / 1.5 * 1000;
  CZapataFlexible::AreaFlexion(mLimite * 0.999, 2.0, 0.45, 25, 500, brazo, basta);
  EXPECT_TRUE(basta);
  const double areaLimite =
      CZapataFlexible::AreaFlexion(mLimite * 1.5, 2.0, 0.45, 25, 500, brazo, basta);
  EXPECT_FALSE(basta);
  EXPECT_NEAR(CZapataFlexible::MomentoResistente(areaLimite * 3, 2.0, 0.45, 25, 500), mLimite,
              1e-9 * mLimite);
}

// Shear strength: k is capped at 2 for shallow sections, rho at 0.02, and v_min governs lightly
// reinforced footings.
TEST(ZapataFlexible, ShearStrengthLimits) {
  EXPECT_NEAR(CZapataFlexible::TensionCortante(0.15, 0.01, 25), 0.12 * 2 * std::cbrt(25.0), 1e-12);
  EXPECT_DOUBLE_EQ(CZapataFlexible::TensionCortante(0.45, 0.05, 25),
                   CZapataFlexible::TensionCortante(0.45, 0.02, 25));
  EXPECT_NEAR(CZapataFlexible::TensionCortanteMinima(0.15, 25), 0.035 * std::pow(2.0, 1.5) * 5,
              1e-12);
  // Without bars the footing's shear rests on the minimum steel and v_min.
  CDatosZapataFlexible datos = Uniforme(4, 0.5, 0.5, 0.45, 150);
  const CFlexionZapata x = CZapataFlexible(datos).Calcula().x;
  ASSERT_TRUE(x.hayCortante);
  EXPECT_NEAR(x.seccionCortante, 0.25 + 0.45, 1e-12);
  EXPECT_NEAR(x.cortante, 150 * 4 * (2 - 0.7), 1e-9);
  EXPECT_NEAR(x.cortanteResistente,
              CZapataFlexible::TensionCortanteMinima(0.45, 25) * 4 * 0.45 * 1000, 1e-9);
}

// A light load on a wide footing: the minimum steel governs both directions and the bar line
// must give it; without bars the bending checks fail with a zero resistance.
TEST(ZapataFlexible, MinimumSteelGovernsLightFooting) {
  CDatosZapataFlexible datos = Uniforme(4, 0.5, 0.5, 0.45, 150.0 / 16);
  const CZapataFlexible zapata(datos);
  const CResultadoZapataFlexible r = zapata.Calcula();
  const double area18 = 0.0018 * 4 * 0.85 * 0.5 * 1e4;
  EXPECT_LT(r.x.areaFlexion, area18);
  EXPECT_DOUBLE_EQ(r.x.areaMinima, area18);
  EXPECT_DOUBLE_EQ(r.x.areaRequerida, area18);
  EXPECT_DOUBLE_EQ(r.areaInferiorRequerida, area18);
  const auto lista = zapata.Comprobaciones();
  const CComprobacion& fx = Busca(lista, "flexion_x");
  EXPECT_EQ(fx.estado, EstadoComprobacion::NoCumple);
  EXPECT_DOUBLE_EQ(*fx.limite, 0);
  EXPECT_NE(fx.texto.find("sin armadura inferior"), std::string::npos);
  EXPECT_EQ(Busca(lista, "punzonamiento").estado, EstadoComprobacion::Cumple);
  EXPECT_EQ(Busca(lista, "punzonamiento_cara").estado, EstadoComprobacion::Cumple);
}

// A rectangular footing with one bar line laid both ways: z gets the line's share a/b, and the
// line must be large enough for the direction that needs more.
TEST(ZapataFlexible, OneBarLineCoversBothDirections) {
  CDatosZapataFlexible datos = Uniforme(2, 0.4, 0.4, 0.35, 400);
  datos.b = 5;
  datos.sigma1 = datos.sigma2 = 400;
  datos.areaInferior = 30;
  datos.diametro = 0.016;
  const CResultadoZapataFlexible r = CZapataFlexible(datos).Calcula();
  EXPECT_DOUBLE_EQ(r.z.area, 30 * 2.0 / 5);
  EXPECT_NEAR(r.z.seccionCortante, 0.2 + 0.35 - 0.016, 1e-12);
  EXPECT_GT(r.z.areaRequerida * 5 / 2, r.x.areaRequerida);
  EXPECT_DOUBLE_EQ(r.areaInferiorRequerida, r.z.areaRequerida * 5 / 2);
  datos.areaInferiorZ = 12;
  EXPECT_DOUBLE_EQ(CZapataFlexible(datos).Calcula().areaInferiorRequerida,
                   CZapataFlexible(datos).Calcula().x.areaRequerida);
}

// The critical perimeter is the worst of those within 2d; a narrow footing admits only the ones
// that fit, and one with no room at all leaves punching out.
TEST(ZapataFlexible, CriticalPerimeterSearch) {
  CDatosZapataFlexible datos = Uniforme(4, 0.5, 0.6, 0.55, 250);
  datos.areaInferior = 40;
  const CZapataFlexible zapata(datos);
  const CPunzonamientoZapata p = zapata.Calcula().punzonamiento;
  ASSERT_TRUE(p.hayPerimetro);
  EXPECT_GT(p.critico.distancia, 0);
  EXPECT_LE(p.critico.distancia, 2 * 0.55 + 1e-12);
  const double razon = p.critico.tension / p.critico.resistencia;
  for (double r : {0.1 * 0.55, 0.55, 2 * 0.55}) {
    SCOPED_TRACE(r);
    const CPerimetroPunzonamiento c = zapata.Perimetro(r);
    EXPECT_GE(razon, c.tension / c.resistencia - 1e-12);
  }
  // b - b_1 = 0.3: only perimeters up to 0.15 m fit.
  datos.b = 0.8;
  const CPunzonamientoZapata estrecha = CZapataFlexible(datos).Calcula().punzonamiento;
  ASSERT_TRUE(estrecha.hayPerimetro);
  EXPECT_LE(estrecha.critico.distancia, 0.15 + 1e-12);
  datos.b = 0.5;
  const auto lista = CZapataFlexible(datos).Comprobaciones();
  EXPECT_EQ(Busca(lista, "punzonamiento").estado, EstadoComprobacion::NoAplica);
}

// A bar too thick for the effective depth keeps the z layer at half of it instead of stopping.
TEST(ZapataFlexible, ThickBarOnShallowDepth) {
  CDatosZapataFlexible datos = Uniforme(4, 0.5, 0.1, 0.01, 50);
  datos.diametro = 0.016;
  const CFlexionZapata z = CZapataFlexible(datos).Calcula().z;
  EXPECT_NEAR(z.seccionCortante, 0.25 + 0.005, 1e-12);
  EXPECT_TRUE(std::isfinite(z.cortanteResistente));
}

TEST(ZapataFlexibleDeathTest, ProgrammingErrorsStop) {
  CDatosZapataFlexible datos = Uniforme(2, 0.4, 0.5, 0.45, 100);
  datos.x1 = 1;
  datos.x2 = -1;
  EXPECT_DEATH(CZapataFlexible{datos}, "zona comprimida invertida");
  datos = Uniforme(2, 2.5, 0.5, 0.45, 100);
  EXPECT_DEATH(CZapataFlexible{datos}, "pedestal fuera de la base");
}

}  // namespace
}  // namespace talvero
