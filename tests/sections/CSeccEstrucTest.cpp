// SPDX-License-Identifier: GPL-3.0-or-later
// Structural section: properties by kind, torsion constants, contours, bars and drawing.
#include "sections/CSeccEstruc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "rebar/Carmasec.h"
#include "rebar/Cdiametro.h"
#include "sections/CSeccG.h"
#include "sheets/Mensajes.h"
#include "support/CCuadroRegistro.h"

namespace talvero {
namespace {

using Textos = std::vector<std::string>;

constexpr float kTol = 1e-6f;
const std::string kMensajeMultiplo = "El número de redondos no es multiplo del número de caras";
const std::string kMensajeCdg = "cdg fuera de cero, no esta preparado el tema...)";

std::shared_ptr<const Cdiametro> CatalogoEuro() {
  auto catalogo = std::make_shared<Cdiametro>();
  catalogo->Ini("Euro", "m");
  return catalogo;
}

CMatriz Contorno(std::initializer_list<std::pair<float, float>> puntos) {
  CMatriz pto = CMatriz::Puntos(static_cast<int>(puntos.size()));
  int i = 1;
  for (const auto& [y, z] : puntos) {
    pto(i, 1) = y;
    pto(i, 2) = z;
    ++i;
  }
  return pto;
}

// A 0.4 (y) x 0.6 (z) concrete rectangle that can take bars.
std::unique_ptr<CSeccEstruc> Rectangulo() {
  auto secc = std::make_unique<CSeccEstruc>();
  EXPECT_TRUE(secc->IniRectang(0, 0.6f, 0.4f, CatalogoEuro()));
  return secc;
}

TEST(CSeccEstrucTest, CircularTomaSusPropiedadesYContornoDe16Lados) {
  CSeccEstruc secc;
  ASSERT_TRUE(secc.IniCircular(0, 0.5f));
  EXPECT_EQ(secc.GetTipoSecc(), 0);
  EXPECT_NEAR(secc.GetArea(), 0.19634955f, kTol);
  EXPECT_NEAR(secc.GetIyy(), 0.0030679617f, 1e-9f);
  EXPECT_NEAR(secc.GetIzz(), 0.0030679617f, 1e-9f);
  EXPECT_NEAR(secc.GetIT(), 0.006125f, 1e-9f);
  EXPECT_EQ(secc.GetCantoY(), 0.5f);
  EXPECT_EQ(secc.GetCantoZ(), 0.5f);
  EXPECT_FALSE(secc.HayPuntosContorno());
  EXPECT_EQ(secc.NumP(), 0);

  std::int32_t np = 0;
  CMatriz pto;
  secc.GeneraContorno(np, pto, 1.0f);
  ASSERT_EQ(np, 17);
  const double a = 11.25 * M_PI / 180;
  EXPECT_NEAR(pto(1, 1), 0.25 * std::cos(a), kTol);
  EXPECT_NEAR(pto(1, 2), 0.25 * std::sin(a), kTol);
  EXPECT_EQ(pto(17, 1), pto(1, 1));
  EXPECT_EQ(pto(17, 2), pto(1, 2));
  for (int i = 1; i <= 16; ++i)
    EXPECT_NEAR(std::hypot(pto(i, 1), pto(i, 2)), 0.25, kTol) << "vértice " << i;
}

TEST(CSeccEstrucTest, CircularSinDiametroNoSeCrea) {
  CSeccEstruc secc;
  EXPECT_FALSE(secc.IniCircular(0, 0));
}

TEST(CSeccEstrucTest, JRectanguloEnCualquierOrden) {
  struct Caso {
    float p, q, j;
  };
  const Caso casos[] = {{0.6f, 0.3f, 0.0037077749f},
                        {0.3f, 0.6f, 0.0037077749f},
                        {1.0f, 1.0f, 0.14066667f},
                        {2.0f, 0.1f, 2.0f * 0.001f / 3 * (1 - 0.63f * 0.05f)}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.p << " x " << c.q);
    EXPECT_NEAR(CSeccEstruc::JRectangulo(c.p, c.q), c.j, c.j * 1e-6f);
  }
}

TEST(CSeccEstrucTest, TorsionSegunTipoCuandoNoSeDa) {
  const CMatriz cuadrado = Contorno({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
  const CMatriz centrado =
      Contorno({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}});
  {
    CSeccEstruc secc;
    ASSERT_TRUE(secc.IniPorPuntos(1, 0, centrado, nullptr, 0, false));
    EXPECT_NEAR(secc.GetIT(), 0.14066667f, kTol);
    EXPECT_NEAR(secc.GetArea(), 1.0f, kTol);
    EXPECT_NEAR(secc.GetIyy(), 1.0f / 12, kTol);
    EXPECT_NEAR(secc.GetIzz(), 1.0f / 12, kTol);
    EXPECT_TRUE(secc.HayPuntosContorno());
    EXPECT_EQ(secc.NumP(), 5);
  }
  {
    // Kind 3 accepts having no torsion constant.
    CRegistroMensajes reg;
    CSeccEstruc secc;
    EXPECT_TRUE(secc.IniPorPuntos(3, 0, cuadrado, nullptr, 0, true));
    EXPECT_EQ(secc.GetIT(), 0);
    EXPECT_TRUE(reg.Textos().empty());
  }
  {
    CSeccEstruc secc;
    EXPECT_FALSE(secc.IniPorPuntos(1, 0, centrado, nullptr, -1, false));
  }
  {
    CSeccEstruc secc;
    ASSERT_TRUE(secc.IniPorPuntos(1, 0, centrado, nullptr, 0.5f, false));
    EXPECT_EQ(secc.GetIT(), 0.5f);
  }
}

TEST(CSeccEstrucTest, CentroDeGravedadFueraDelOrigenAvisaYSigue) {
  // Centroid at (0.2, 0).
  const CMatriz desplazado =
      Contorno({{0, -0.5f}, {0.4f, -0.5f}, {0.4f, 0.5f}, {0, 0.5f}, {0, -0.5f}});
  {
    CRegistroMensajes reg;
    CSeccEstruc secc;
    EXPECT_TRUE(secc.IniPorPuntos(1, 0, desplazado, nullptr, 0, false));
    EXPECT_EQ(reg.Textos(), (Textos{kMensajeCdg}));
    EXPECT_NEAR(secc.Yg(), 0.2f, kTol);
    EXPECT_NEAR(secc.Zg(), 0.0f, kTol);
  }
  {
    CRegistroMensajes reg;
    CSeccEstruc secc;
    EXPECT_TRUE(secc.IniPorPuntos(1, 0, desplazado, nullptr, 0, true));
    EXPECT_TRUE(reg.Textos().empty());
  }
}

TEST(CSeccEstrucTest, ContornoSinAreaNoHaceSeccion) {
  // A typed width of 0 gives a flat outline; a negative one a clockwise outline.
  const CMatriz plano = Contorno({{-0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-0.5f, 0}, {-0.5f, 0}});
  const CMatriz horario =
      Contorno({{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}});
  {
    CRegistroMensajes reg;
    CSeccEstruc secc;
    EXPECT_FALSE(secc.IniPorPuntos(1, 0, plano, nullptr, 0, false));
    EXPECT_EQ(reg.Textos(), (Textos{"Area de sección=0..."}));
    EXPECT_FALSE(secc.HayPuntosContorno());
  }
  {
    CSeccEstruc secc;
    EXPECT_FALSE(secc.IniPorPuntos(1, 0, horario, nullptr, 0, false));
    EXPECT_FALSE(secc.HayPuntosContorno());
  }
}

TEST(CSeccEstrucTest, RectanguloRecibeAnchoAntesQueCanto) {
  CSeccEstruc secc;
  ASSERT_TRUE(secc.IniRectang(0, 0.6f, 0.4f));
  EXPECT_EQ(secc.GetTipoSecc(), 1);
  EXPECT_NEAR(secc.GetCantoY(), 0.4f, kTol);
  EXPECT_NEAR(secc.GetCantoZ(), 0.6f, kTol);
  EXPECT_NEAR(secc.GetArea(), 0.24f, kTol);
  EXPECT_NEAR(secc.GetIzz(), 0.6f * 0.064f / 12, 1e-8f);
  EXPECT_NEAR(secc.GetIyy(), 0.4f * 0.216f / 12, 1e-8f);
  EXPECT_NEAR(secc.GetIT(), CSeccEstruc::JRectangulo(0.6f, 0.4f), 1e-8f);

  struct Caso {
    std::int32_t orienta;
    float valor;
  };
  for (const Caso c : {Caso{0, -0.2f}, Caso{1, -0.3f}, Caso{2, 0.2f}, Caso{3, 0.3f}}) {
    SCOPED_TRACE(c.orienta);
    EXPECT_NEAR(secc.GetCoorExtrema(c.orienta), c.valor, kTol);
  }

  CRegistroMensajes reg;
  CSeccEstruc nula;
  EXPECT_FALSE(nula.IniRectang(0, 0, 0.4f));
  EXPECT_FALSE(nula.IniRectang(0, 0.6f, -1));
  // Sizes whose area or inertias leave single precision make no section either.
  EXPECT_FALSE(nula.IniRectang(0, 1e-30f, 0.6f));
  EXPECT_FALSE(nula.IniRectang(0, 0.6f, 3e38f));
  EXPECT_FALSE(nula.IniCircular(0, 1e-20f));
  EXPECT_FALSE(nula.IniCircular(0, 1e20f));
  EXPECT_TRUE(reg.Textos().empty());
}

// A piece's far end takes its rectangle from the near one: the same depths, area, inertias,
// torsion constant, material and outline as the 0.4 x 0.6 m rectangle found by hand above.
TEST(CSeccEstrucTest, RectanguloComoOtroTomaSusPropiedades) {
  CSeccEstruc modelo;
  ASSERT_TRUE(modelo.IniRectang(3, 0.6f, 0.4f));
  CSeccEstruc copia;
  ASSERT_TRUE(copia.IniRectangComo(modelo, CatalogoEuro()));
  EXPECT_EQ(copia.GetTipoSecc(), 1);
  EXPECT_EQ(copia.GetTipoMaterial(), 3);
  EXPECT_NEAR(copia.GetCantoY(), 0.4f, kTol);
  EXPECT_NEAR(copia.GetCantoZ(), 0.6f, kTol);
  EXPECT_NEAR(copia.GetArea(), 0.24f, kTol);
  EXPECT_NEAR(copia.GetIzz(), 0.6f * 0.064f / 12, 1e-8f);
  EXPECT_NEAR(copia.GetIyy(), 0.4f * 0.216f / 12, 1e-8f);
  EXPECT_NEAR(copia.GetIT(), CSeccEstruc::JRectangulo(0.6f, 0.4f), 1e-8f);
  ASSERT_TRUE(copia.HayPuntosContorno());
  struct Caso {
    std::int32_t orienta;
    float valor;
  };
  for (const Caso c : {Caso{0, -0.2f}, Caso{1, -0.3f}, Caso{2, 0.2f}, Caso{3, 0.3f}}) {
    SCOPED_TRACE(c.orienta);
    EXPECT_NEAR(copia.GetCoorExtrema(c.orienta), c.valor, kTol);
  }
}

TEST(CSeccEstrucTest, GeneraContornoConYSinDesplazamiento) {
  auto secc = Rectangulo();
  std::int32_t np = 0;
  CMatriz pto;
  secc->GeneraContorno(np, pto, 1.0f);
  ASSERT_EQ(np, 5);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(pto(i, 1), secc->pto2d(i, 1));
    EXPECT_EQ(pto(i, 2), secc->pto2d(i, 2));
  }

  secc->GeneraContorno(np, pto, 0.05f);
  ASSERT_EQ(np, 5);
  const float esperado[5][2] = {
      {-0.15f, -0.25f}, {0.15f, -0.25f}, {0.15f, 0.25f}, {-0.15f, 0.25f}, {-0.15f, -0.25f}};
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(pto(i, 1), esperado[i - 1][0], kTol);
    EXPECT_NEAR(pto(i, 2), esperado[i - 1][1], kTol);
  }
  // The stored points are not touched by an offset contour.
  EXPECT_NEAR(secc->pto2d(1, 1), -0.2f, kTol);
}

TEST(CSeccEstrucTest, DobleTConSusDatosExtra) {
  // 0.3 deep, 0.2 wide, web 0.01, flanges 0.02; datum 3 is given but not a datum of this kind.
  const CDatosExtra datos = {0.01, 0.02, 0.7, 0.005};
  const float area = 2 * 0.02f * 0.2f + (0.3f - 0.04f) * 0.01f;
  CSeccEstruc secc;
  ASSERT_TRUE(secc.Ini(2, 0, 0.3f, 0.2f, 1e-5f, 1e-4f, 0, 1e-7f, area, 0, 0, datos));
  CDatosExtra leidos{};
  secc.GetDatosExtra(leidos);
  EXPECT_NEAR(leidos[0], 0.01, 1e-7);
  EXPECT_NEAR(leidos[1], 0.02, 1e-7);
  EXPECT_EQ(leidos[2], 0.0);
  EXPECT_NEAR(leidos[3], 0.005, 1e-7);

  std::int32_t np = 0;
  CMatriz pto;
  secc.GeneraContorno(np, pto, 1.0f);
  ASSERT_EQ(np, 13);
  EXPECT_NEAR(pto(3, 1), -0.15f + 0.02f, kTol);
  EXPECT_NEAR(pto(3, 2), -0.005f, kTol);
  EXPECT_NEAR(pto(9, 1), 0.15f - 0.02f, kTol);
  EXPECT_NEAR(pto(9, 2), 0.005f, kTol);
  CSeccG poligono;
  ASSERT_TRUE(poligono.asigna_coor(np, pto));
  EXPECT_NEAR(poligono.area(), area, 1e-6f);
  EXPECT_NEAR(poligono.cantoY(), 0.3f, kTol);
  EXPECT_NEAR(poligono.cantoZ(), 0.2f, kTol);
}

TEST(CSeccEstrucTest, SinDatosExtraDaCeros) {
  CDatosExtra datos = {1, 2, 3, 4};
  Rectangulo()->GetDatosExtra(datos);
  EXPECT_EQ(datos, (CDatosExtra{0, 0, 0, 0}));
}

TEST(CSeccEstrucTest, PoligonoGeneralPorPropiedadesSeContorneaPorSusCantos) {
  CSeccEstruc secc;
  ASSERT_TRUE(secc.Ini(3, 1, 0.4f, 0.6f, 1, 1, 0, 0, 0.24f, 0, 0, std::nullopt));
  std::int32_t np = 0;
  CMatriz pto;
  secc.GeneraContorno(np, pto, 1.0f);
  ASSERT_EQ(np, 5);
  const float esperado[5][2] = {
      {-0.2f, -0.3f}, {-0.2f, 0.3f}, {0.2f, 0.3f}, {0.2f, -0.3f}, {-0.2f, -0.3f}};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(pto(i, 1), esperado[i - 1][0]) << i;
    EXPECT_EQ(pto(i, 2), esperado[i - 1][1]) << i;
  }
}

// Bar centres as drawn end-on: (y, z) of each bolita.
std::vector<std::pair<float, float>> Redondos(const CSeccEstruc& secc) {
  CCuadroRegistro reg;
  secc.GetArmadura()->Dibuja(reg);
  std::vector<std::pair<float, float>> centros;
  for (const auto& l : reg.Filtra("bolita")) centros.emplace_back(*l.args[1], *l.args[0]);
  return centros;
}

TEST(CSeccEstrucTest, RefuerzoDeContornoPorCaras) {
  auto secc = Rectangulo();
  CRegistroMensajes reg;
  ASSERT_TRUE(secc->AnyadeRefuerzoContorno("8 fi 12", 0.05f));
  EXPECT_TRUE(reg.Textos().empty());
  ASSERT_NE(secc->GetArmadura(), nullptr);
  const auto centros = Redondos(*secc);
  // Two bars per side, each corner once: corners of the 0.3 x 0.5 offset contour and midpoints.
  const std::pair<float, float> esperado[] = {{-0.15f, -0.25f}, {0, -0.25f},    {0.15f, -0.25f},
                                              {0.15f, 0},       {0.15f, 0.25f}, {0, 0.25f},
                                              {-0.15f, 0.25f},  {-0.15f, 0}};
  ASSERT_EQ(centros.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(centros[i].first, esperado[i].first, kTol);
    EXPECT_NEAR(centros[i].second, esperado[i].second, kTol);
  }
}

TEST(CSeccEstrucTest, RefuerzoDeContornoQueNoSeReparte) {
  struct Caso {
    const char* linea;
    std::vector<std::string> mensajes;
  };
  const Caso casos[] = {
      {"7 fi 12", {kMensajeMultiplo}},
      {"ocho fi 12", {kMensajeMultiplo}},
      {"8 fi 14", {"no se ha encontrado diametro."}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linea);
    auto secc = Rectangulo();
    CRegistroMensajes reg;
    EXPECT_FALSE(secc->AnyadeRefuerzoContorno(c.linea, 0.05f));
    EXPECT_EQ(reg.Textos(), c.mensajes);
    EXPECT_TRUE(secc->GetArmadura() == nullptr || secc->GetArmadura()->GetNumeroRedondos() == 0);
  }
}

TEST(CSeccEstrucTest, RefuerzoCentradoEnUnaCara) {
  struct Caso {
    std::int32_t plano;
    float y;
  };
  // Clear cover 0.05 to the bar surface across y and along z; 12 mm bars.
  for (const Caso c : {Caso{0, -0.2f + 0.05f + 0.006f}, Caso{1, 0.2f - 0.05f - 0.006f}}) {
    SCOPED_TRACE(c.plano);
    auto secc = Rectangulo();
    secc->AnyadeRefuerzoLineaCentrada("4 fi 12", 0.05f, c.plano);
    const auto centros = Redondos(*secc);
    ASSERT_EQ(centros.size(), 4u);
    const float zExtremo = 0.3f - 0.05f - 0.006f;
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(centros[i].first, c.y, kTol);
      EXPECT_NEAR(centros[i].second, -zExtremo + i * 2 * zExtremo / 3, kTol);
    }
    EXPECT_EQ(secc->GetArmadura()->GetLineaRedondos(), "4 fi 12");
  }
}

TEST(CSeccEstrucTest, DibujaContornoEnmarcadoYSusBarras) {
  auto secc = Rectangulo();
  secc->ptoyd(0.7f);
  secc->AnyadeRefuerzoLineaCentrada("2 fi 10", 0.05f, 0);
  CCuadroRegistro reg;
  secc->DibujaSeccion(reg, nullptr, nullptr, 2, 1.2f, 3);
  EXPECT_EQ(reg.Nombres(), (Textos{"escala", "MaxMinMargenNoPic", "PoneQBColor", "DibuGener3D",
                                   "PoneQBColor", "bolita", "bolita"}));
  EXPECT_EQ(*reg.Llamadas()[0].args[0], 1.2f);
  EXPECT_EQ(*reg.Llamadas()[2].args[0], 3.0f);
  EXPECT_EQ(*reg.Llamadas()[4].args[0], 0.0f);
  const auto& contorno = reg.Llamadas()[3];
  ASSERT_EQ(contorno.puntos.size(), 5u);
  // YZ view: z across, y up, x as depth.
  EXPECT_NEAR(contorno.puntos[0].x, -0.3f, kTol);
  EXPECT_NEAR(contorno.puntos[0].y, -0.2f, kTol);
  EXPECT_NEAR(contorno.puntos[0].z, 0.7f, kTol);
  EXPECT_NEAR(contorno.puntos[2].x, 0.3f, kTol);
  EXPECT_NEAR(contorno.puntos[2].y, 0.2f, kTol);
  EXPECT_NEAR(*reg.Llamadas()[5].args[2], 0.005f, kTol);
}

TEST(CSeccEstrucTest, DibujaPrismaHastaLaSeccionFinal) {
  auto ini = Rectangulo();
  auto fin = Rectangulo();
  ini->ptoyd(-1);
  fin->ptoyd(1);
  CCuadroRegistro reg;
  ini->DibujaSeccion(reg, fin.get(), nullptr, 0, 0, 0);
  EXPECT_EQ(reg.Nombres(),
            (Textos{"PoneQBColor", "DibuGener3D", "DibuGener3D", "DibuUnePtos3D", "PoneQBColor"}));
  // XY view: x across, y up, z as depth.
  EXPECT_NEAR(reg.Llamadas()[1].puntos[0].x, -1, kTol);
  EXPECT_NEAR(reg.Llamadas()[2].puntos[0].x, 1, kTol);
  EXPECT_NEAR(reg.Llamadas()[2].puntos[0].z, -0.3f, kTol);
  EXPECT_EQ(reg.Llamadas()[3].puntos.size(), 10u);
}

TEST(CSeccEstrucTest, DibujaSoloSeccionEnmarcadaEnSusCantosConBarras) {
  auto secc = Rectangulo();
  secc->AnyadeRefuerzoContorno("4 fi 16", 0.05f);
  CCuadroRegistro reg;
  secc->DibujaSoloSeccion(reg, nullptr, nullptr, 2, 1.2f, 5);
  const auto marcos = reg.Filtra("MargenSinPic");
  ASSERT_EQ(marcos.size(), 1u);
  ASSERT_EQ(reg.Nombres().front(), "MargenSinPic");
  // Abscissa range z, ordinate range y.
  EXPECT_NEAR(*marcos[0].args[0], 0.3f, kTol);
  EXPECT_NEAR(*marcos[0].args[1], -0.3f, kTol);
  EXPECT_NEAR(*marcos[0].args[2], 0.2f, kTol);
  EXPECT_NEAR(*marcos[0].args[3], -0.2f, kTol);
  EXPECT_EQ(reg.Filtra("bolita").size(), 4u);
  for (const auto& l : reg.Filtra("PoneQBColor")) EXPECT_EQ(*l.args[0], 0.0f);
}

TEST(CSeccEstrucTest, EjesPorElCentroDeGravedad) {
  auto secc = Rectangulo();
  CCuadroRegistro reg;
  secc->DibujaEjes(reg);
  const auto lineas = reg.Filtra("DibuGener");
  ASSERT_EQ(lineas.size(), 2u);
  ASSERT_EQ(lineas[0].puntos.size(), 2u);
  ASSERT_EQ(lineas[1].puntos.size(), 2u);
  // Along z at y = 0, then along y at z = 0.
  EXPECT_NEAR(lineas[0].puntos[0].x, 0.33f, kTol);
  EXPECT_NEAR(lineas[0].puntos[1].x, -0.33f, kTol);
  EXPECT_NEAR(lineas[0].puntos[0].y, 0, kTol);
  EXPECT_NEAR(lineas[1].puntos[0].y, 0.22f, kTol);
  EXPECT_NEAR(lineas[1].puntos[1].y, -0.22f, kTol);
  EXPECT_NEAR(lineas[1].puntos[0].x, 0, kTol);
}

TEST(CSeccEstrucTest, CaptionsDelContornoSoloSinPuntos) {
  CEtiquetas etiquetas;
  {
    CRegistroMensajes reg;
    std::int32_t indi = 3;
    EXPECT_EQ(Rectangulo()->LetPropiedadesDeContorno(etiquetas, indi), 0);
    EXPECT_EQ(reg.Textos(),
              (Textos{"Se han pedido propiedades de contorno cuando son las únicas que hay."}));
    EXPECT_EQ(indi, 3);
    EXPECT_TRUE(etiquetas.empty());
  }
  CSeccEstruc circulo;
  ASSERT_TRUE(circulo.IniCircular(0, 2));
  std::int32_t indi = 1;
  EXPECT_EQ(circulo.LetPropiedadesDeContorno(etiquetas, indi), -1);
  EXPECT_EQ(indi, 6);
  ASSERT_EQ(etiquetas.size(), 5u);
  // The 16-sided polygon, not the circle: 8 sin(22.5 degrees) = 3.0614674.
  EXPECT_EQ(etiquetas[1].rfind("area = 3.06146", 0), 0u) << etiquetas[1];
  EXPECT_EQ(etiquetas[2].rfind("CantoY = ", 0), 0u);
  EXPECT_EQ(etiquetas[4].rfind("Izz = ", 0), 0u);
}

TEST(CSeccEstrucDeathTest, OperacionesNoSoportadas) {
  CSeccEstruc circulo;
  ASSERT_TRUE(circulo.IniCircular(0, 1));
  EXPECT_DEATH(circulo.GetCoorExtrema(0), "coordenada extrema solo de secciones rectangulares");
  EXPECT_DEATH(circulo.Iy(), "CSeccEstruc::Iy no soportado");
  auto secc = Rectangulo();
  EXPECT_DEATH(secc->GetCoorExtrema(4), "orientación de coordenada extrema");
  secc->AnyadeRefuerzoContorno("4 fi 12", 0.05f);
  CCuadroRegistro reg;
  EXPECT_DEATH(secc->DibujaSeccion(reg, nullptr, nullptr, 0, 0, 0),
               "las barras de una sección solo se dibujan en la vista YZ");
}

}  // namespace
}  // namespace talvero
