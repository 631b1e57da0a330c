// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of a footing judged on the combinations each rule needs.
#include "checks/CCalculoCombinaciones.h"

#include <gtest/gtest.h>

#include <memory>

#include "sheets/CFormMemoria.h"
#include "sheets/CHojaFrm.h"

namespace talvero {
namespace {

CDefControl Campo(const char* tag, const char* texto) {
  CDefControl c;
  c.nombre = tag;
  c.tag = tag;
  c.texto = texto;
  return c;
}

// A base 2.5 x 1.5 x 0.6 m under a 0.4 x 0.4 x 0.8 m pedestal and 0.5 m of soil. Its weights
// by hand: base 2.25 m3 · 25 = 56.25 kN, pedestal 0.128 m3 · 25 = 3.2 kN, soil
// (3.75 - 0.16) m2 · 0.5 m · 18 = 32.31 kN; 91.76 kN in all.
class CalculoCombinaciones : public ::testing::Test {
 protected:
  std::vector<CComprobacion> Calcula(const CAccionesTipo& a, const char* redoInfe = "") {
    CFormMemoria frm(
        "frmZapata", "",
        {Campo("a", "2.5"), Campo("b", "1.5"), Campo("h", "0.6"), Campo("h_4", "0.8"),
         Campo("a_1", "0.4"), Campo("b_1", "0.4"), Campo("h_2", "0.5"), Campo("rec", "0.05")});
    CHojaFrm hoja;
    hoja.Ini(frm, false, "");
    EXPECT_TRUE(calculo.Prepara(hoja, redoInfe, "", "", a, CParametrosDiseno{}));
    return calculo.Comprobaciones();
  }
  static const CComprobacion& Busca(const std::vector<CComprobacion>& lista, const char* id) {
    for (const CComprobacion& c : lista)
      if (TextoId(c.id) == std::string(id)) return c;
    ADD_FAILURE() << "falta " << id;
    static const CComprobacion ninguna;
    return ninguna;
  }
  static CAccionesTipo Acciones(NormaCargas norma, double g, double q) {
    CAccionesTipo a;
    a.norma = norma;
    a.casos[Indice(TipoAccion::G)][ComponenteCarga::N] = g;
    a.casos[Indice(TipoAccion::Q)][ComponenteCarga::N] = q;
    return a;
  }
  CCalculoCombinaciones calculo;
};

// G 800 kN and Q 450 kN. Bearing on G + Q: (1250 + 91.76) / 3.75 = 357.803 kN/m2. The tie of
// EHE-08 58.4.1.1 from the governing ULS load, each half R = (N_d + γ·3.2) / 2 (the pedestal's
// weight rides on the base), T = R (a/4 - 0.25 a_1) / (0.85 d) = R · 0.525 / 0.4675, at
// 400 N/mm2: 6.10 and CTE take 1.35·800 + 1.5·450 = 1755 kN (R 879.66, 24.6963 cm2); 6.10a gives
// 1.35·800 + 1.05·450 = 1552.5 kN but 6.10b 0.85·1.35·800 + 1.5·450 = 1593 kN governs
// (R 798.336, 22.4132 cm2).
TEST_F(CalculoCombinaciones, DesignValuesOfEachCodeByHand) {
  struct Caso {
    NormaCargas norma;
    const char* elu;
    double area;
  };
  const Caso casos[] = {{NormaCargas::EN1990, "1.35·G + 1.5·Q", 24.6963},
                        {NormaCargas::EN1990_610ab, "1.1475·G + 1.5·Q", 22.4132},
                        {NormaCargas::CTE, "1.35·G + 1.5·Q", 24.6963}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(NombreNorma(c.norma));
    const auto lista = Calcula(Acciones(c.norma, 800, 450));
    EXPECT_NEAR(calculo.GetPesos(), 91.76, 1e-3);
    const CComprobacion& media = Busca(lista, "tension_media");
    EXPECT_EQ(media.combinacion, "CAR2");
    EXPECT_NEAR(*media.valor, 1341.76 / 3.75, 1e-3);
    EXPECT_EQ(media.estado, EstadoComprobacion::NoCumple);
    const CComprobacion& area = Busca(lista, "armadura_inferior");
    EXPECT_NEAR(*area.limite, c.area, 1e-3);
    bool nombrada = false;
    for (const CCombinacion& comb : calculo.Combinaciones())
      if (comb.id == area.combinacion) nombrada = comb.expresion == c.elu;
    EXPECT_TRUE(nombrada) << area.combinacion;
    // Not load-dependent: no combination is named.
    EXPECT_EQ(Busca(lista, "rigidez").combinacion, "");
    EXPECT_EQ(lista.back().id, IdComprobacion::Veredicto);
    EXPECT_NE(lista.back().texto.find("tensión media, combinación CAR2"), std::string::npos);
  }
}

// G 300 kN, Q 100 kN and an uplifting wind W1 (N -150 kN, M 60 kN·m). EN 1990 EQU with G
// favourable, wind leading, Q left out: N = 0.9 (300 + 91.76) - 1.5·150 = 127.584 kN,
// M = 90 kN·m, a N / 2 M = 1.772 against 1. CTE on G + W1: N = 300 - 150 + 91.76 = 241.76 kN,
// M = 60 kN·m, 5.03667 against 1.8 / 0.9 = 2.
TEST_F(CalculoCombinaciones, UpliftGovernsOverturning) {
  struct Caso {
    NormaCargas norma;
    const char* expresion;
    double coef, limite;
  };
  const Caso casos[] = {{NormaCargas::EN1990, "0.9·G + 1.5·W1", 1.772, 1},
                        {NormaCargas::CTE, "1·G + 1·W1", 5.03667, 2}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(NombreNorma(c.norma));
    CAccionesTipo a = Acciones(c.norma, 300, 100);
    a.casos[Indice(TipoAccion::W1)] = CEsfuerzos{{-150, 60, 0, 0, 0}};
    const auto lista = Calcula(a, "9 fi 16");
    const CComprobacion& vuelco = Busca(lista, "vuelco");
    EXPECT_NEAR(*vuelco.valor, c.coef, 1e-4);
    EXPECT_NEAR(*vuelco.limite, c.limite, 1e-6);
    std::string expresion;
    for (const CCombinacion& comb : calculo.Combinaciones())
      if (comb.id == vuelco.combinacion) expresion = comb.expresion;
    EXPECT_EQ(expresion, c.expresion);
    // The hypotheses shown carry that combination second, its weights' factor in N.
    const auto g = calculo.Gobernantes(lista);
    EXPECT_EQ(g.ids[1], vuelco.combinacion);
    const double nBase = -g.matHipNMV(2, 1) + calculo.GetPesos();
    EXPECT_NEAR(2.5 * nBase / 2 / -g.matHipNMV(2, 2), c.coef, 1e-4);
  }
}

TEST_F(CalculoCombinaciones, UnknownChecksAreStructural) {
  // A check the list of sets does not name (the edge depth) is judged on the ULS ones.
  EXPECT_TRUE(SirveParaComprobacion(IdComprobacion::CantoBorde, FamiliaCombinacion::EluPersistente,
                                    NormaCargas::EN1990));
  EXPECT_FALSE(SirveParaComprobacion(IdComprobacion::CantoBorde, FamiliaCombinacion::Caracteristica,
                                     NormaCargas::EN1990));
  EXPECT_TRUE(SirveParaComprobacion(IdComprobacion::Vuelco, FamiliaCombinacion::Caracteristica,
                                    NormaCargas::CTE));
  EXPECT_FALSE(SirveParaComprobacion(IdComprobacion::Vuelco, FamiliaCombinacion::Caracteristica,
                                     NormaCargas::EN1990));
  EXPECT_TRUE(SirveParaComprobacion(IdComprobacion::TensionBorde,
                                    FamiliaCombinacion::Caracteristica, NormaCargas::EN1990));
}

// Changing the bars of a prepared calculation gives, check by check, the list of a calculation
// prepared with those bars from the start: along x, across z alone, and back to none; in one
// plane and with loads about x (whose ties across z rest on the bars along x).
TEST(CalculoCombinacionesBarras, ChangingTheBarsGivesTheListOfAFreshSetUp) {
  CDatosZapata datos;
  datos.a = 2.6f, datos.b = 2.2f, datos.h = 0.7f;
  datos.a_1 = datos.b_1 = 0.4f, datos.h_4 = 0.8f, datos.h_2 = 0.5f, datos.rec = 0.05f;
  struct CPaso {
    const char *x, *z;
    bool soloZ;  // the line along x stays: CambiaArmadoZ
  };
  const CPaso pasos[] = {{"12 fi 16", "", false},       {"12 fi 16", "14 fi 12", true},
                         {"12 fi 16", "9 fi 20", true}, {"20 fi 12", "9 fi 20", false},
                         {"20 fi 12", "", true},        {"", "", false}};
  for (const bool conMT : {false, true}) {
    CAccionesTipo acciones;
    acciones.casos[Indice(TipoAccion::G)][ComponenteCarga::N] = 900;
    acciones.casos[Indice(TipoAccion::Q)][ComponenteCarga::N] = 300;
    acciones.casos[Indice(TipoAccion::Q)][ComponenteCarga::M] = 60;
    acciones.casos[Indice(TipoAccion::W1)][ComponenteCarga::MT] = conMT ? 80 : 0;
    acciones.casos[Indice(TipoAccion::W1)][ComponenteCarga::V] = 25;
    CCalculoCombinaciones cambiado;
    ASSERT_TRUE(cambiado.Prepara(datos, acciones, CParametrosDiseno{}));
    for (const CPaso& paso : pasos) {
      SCOPED_TRACE(std::string(conMT ? "MT " : "") + paso.x + " / " + paso.z);
      if (paso.soloZ)
        cambiado.CambiaArmadoZ(paso.z);
      else
        ASSERT_TRUE(cambiado.CambiaArmado(paso.x, "", paso.z));
      CDatosZapata conBarras = datos;
      conBarras.redoInfe = paso.x;
      conBarras.redoInfeZ = paso.z;
      CCalculoCombinaciones nuevo;
      ASSERT_TRUE(nuevo.Prepara(conBarras, acciones, CParametrosDiseno{}));
      const std::vector<CComprobacion> esperada = nuevo.Comprobaciones();
      const std::vector<CComprobacion> lista = cambiado.Comprobaciones();
      ASSERT_EQ(lista.size(), esperada.size());
      for (std::size_t i = 0; i < lista.size(); ++i) {
        SCOPED_TRACE(TextoId(esperada[i].id));
        EXPECT_EQ(lista[i].id, esperada[i].id);
        EXPECT_EQ(lista[i].combinacion, esperada[i].combinacion);
        EXPECT_EQ(lista[i].valor, esperada[i].valor);
        EXPECT_EQ(lista[i].limite, esperada[i].limite);
        EXPECT_EQ(lista[i].estado, esperada[i].estado);
        EXPECT_EQ(lista[i].texto, esperada[i].texto);
      }
      EXPECT_EQ(cambiado.AreaInferiorRequerida(), nuevo.AreaInferiorRequerida());
    }
  }
}

}  // namespace
}  // namespace talvero
