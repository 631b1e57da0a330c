// SPDX-License-Identifier: GPL-3.0-or-later
// The column table: both separators, the decimal comma, quoting, the refusals and a round trip.
#include "ui/CTablaPilares.h"

#include <gtest/gtest.h>

#include "sheets/Mensajes.h"

namespace talvero {
namespace {

TEST(CTablaPilares, LeeConPuntoYComaYComaDecimal) {
  const CRegistroMensajes registro;
  std::vector<CPilarObra> p;
  ASSERT_TRUE(
      CTablaPilares::Lee("\xEF\xBB\xBFPilar;X;z;a_1;b_1;h_4;P_1;MM_1;V_1;MT_2;VT_3\r\n"
                         "\"P;1\";2,5;-1;0,4;0,35;;57;3,5;-1;2;0,5\r\n"
                         "\r\n"
                         "P2 ; 7 ; 0 ; 0.5 ; 0.5 ; 1 ; 10 ; ; ; ; \r\n",
                         "t.csv", p));
  EXPECT_TRUE(registro.Mensajes().empty());
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].nombre, "P;1");
  EXPECT_DOUBLE_EQ(p[0].x, 2.5);
  EXPECT_DOUBLE_EQ(p[0].z, -1);
  EXPECT_EQ(p[0].a_1, "0.4");
  EXPECT_EQ(p[0].b_1, "0.35");
  EXPECT_EQ(p[0].h_4, "");
  // As the loads dialog stores them: t and t·m times 10, N and M negative, V and VT positive.
  EXPECT_FLOAT_EQ(p[0].matHipNMV(1, 1), -570);
  EXPECT_FLOAT_EQ(p[0].matHipNMV(1, 2), -35);
  EXPECT_FLOAT_EQ(p[0].matHipNMV(1, 3), -10);
  EXPECT_FLOAT_EQ(p[0].matHipNMV(2, 4), -20);
  EXPECT_FLOAT_EQ(p[0].matHipNMV(3, 5), 5);
  EXPECT_FLOAT_EQ(p[0].matHipNMV(2, 1), 0);
  EXPECT_EQ(p[1].nombre, "P2");
  EXPECT_EQ(p[1].h_4, "1");
  EXPECT_FLOAT_EQ(p[1].matHipNMV(1, 2), 0);
}

TEST(CTablaPilares, RechazosConFilaYColumna) {
  const struct {
    const char* texto;
    const char* mensaje;
  } casos[] = {
      {"pilar,x,z,a_1,b_1,MM_4\nA,0,0,1,1,1\n", "t.csv, fila 1, columna MM_4: columna desconocida"},
      {"pilar,x,z,a_1,b_1,P_1,p_1\nA,0,0,1,1,1,1\n",
       "t.csv, fila 1, columna p_1: columna repetida."},
      {"pilar,x,a_1,b_1\nA,0,1,1\n", "t.csv, fila 1: falta la columna z."},
      {"pilar,x,z,a_1,b_1\n", "t.csv, fila 1: la tabla no tiene ningún pilar."},
      {"pilar,x,z,a_1,b_1\nA,0,0,1\n", "t.csv, fila 2: tiene 4 valores y la cabecera 5 columnas."},
      {"pilar,x,z,a_1,b_1\nA,0,0,1,1\n\nB,1,0,1,1\na,2,0,1,1\n",
       "t.csv, fila 5, columna pilar: el pilar a ya está en la fila 2."},
      {"pilar,x,z,a_1,b_1\n,0,0,1,1\n", "t.csv, fila 2, columna pilar: falta el nombre del pilar."},
      {"pilar,x,z,a_1,b_1\nA,,0,1,1\n", "t.csv, fila 2, columna x: falta el valor."},
      {"pilar;x;z;a_1;b_1\nA;0;0;0.4m;1\n",
       "t.csv, fila 2, columna a_1: el texto \"0.4m\" no es un número."},
      {"pilar,x,z,a_1,b_1,VT_1\nA,0,0,1,1,1e38\n",
       "t.csv, fila 2, columna VT_1: valor fuera de rango (|VT| <= 100000 t)."},
      // The hypotheses' loads in t, within the range the command line gives them.
      {"pilar,x,z,a_1,b_1,P_1\nA,0,0,1,1,100000.5\n",
       "t.csv, fila 2, columna P_1: valor fuera de rango (|N| <= 100000 t)."},
      {"pilar,x,z,a_1,b_1,MT_2\nA,0,0,1,1,-1e30\n",
       "t.csv, fila 2, columna MT_2: valor fuera de rango (|MT| <= 100000 t·m)."},
      {"pilar,x,z,a_1,b_1\n\"A,0,0,1,1\n", "t.csv, línea 2: unas comillas sin cerrar."},
      // The load cases by type: one way of giving loads per table, kN within their range.
      {"pilar,x,z,a_1,b_1,P_G,P_1\nA,0,0,1,1,800,80\n",
       "t.csv, fila 1, columnas P_1 y P_G: una tabla lleva las cargas de las hipótesis directas"},
      {"pilar,x,z,a_1,b_1,P_G,p_g\nA,0,0,1,1,800,80\n",
       "t.csv, fila 1, columna p_g: columna repetida."},
      {"pilar,x,z,a_1,b_1,P_W5\nA,0,0,1,1,1\n", "t.csv, fila 1, columna P_W5: columna desconocida"},
      {"pilar;x;z;a_1;b_1;P_G;P_Q\nA;0;0;1;1;800;450\nB;6;0;1;1;800;45O\n",
       "t.csv, fila 3, columna P_Q: el texto \"45O\" no es un número."},
      {"pilar,x,z,a_1,b_1,P_G,MM_W1\nA,0,0,1,1,800,-1000000.5\n",
       "t.csv, fila 2, columna MM_W1: valor fuera de rango (|M| <= 1000000 kN·m)."},
      {"pilar,x,z,a_1,b_1,VT_E2\nA,0,0,1,1,2e6\n",
       "t.csv, fila 2, columna VT_E2: valor fuera de rango (|VT| <= 1000000 kN)."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const CRegistroMensajes registro;
    std::vector<CPilarObra> p = {CPilarObra{}};
    EXPECT_FALSE(CTablaPilares::Lee(c.texto, "t.csv", p));
    EXPECT_EQ(p.size(), 1u);  // left as it was
    ASSERT_EQ(registro.Mensajes().size(), 1u);
    EXPECT_EQ(registro.Mensajes()[0].icono, Icono::Error);
    EXPECT_EQ(registro.Mensajes()[0].texto.rfind(c.mensaje, 0), 0u) << registro.Mensajes()[0].texto;
  }
}

TEST(CTablaPilares, IdaYVuelta) {
  const std::string texto =
      "pilar;x;z;a_1;b_1;h_4;P_1;MM_1;MT_1;VT_3\n"
      "\"Pilar \"\"esquina\"\"\";0;12,25;0,3;0,45;0,9;57,5;-3;1;2\n"
      "P2;6;0;0,4;0,4;;120;0;0;0\n";
  std::vector<CPilarObra> p, q;
  ASSERT_TRUE(CTablaPilares::Lee(texto, "t.csv", p));
  const std::string escrito = CTablaPilares::Texto(p);
  ASSERT_TRUE(CTablaPilares::Lee(escrito, "t.csv", q));
  EXPECT_EQ(CTablaPilares::Texto(q), escrito);
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0].nombre, "Pilar \"esquina\"");
  EXPECT_EQ(CTablaPilares::Celdas(q[0], CTablaPilares::Cabecera())[2], "12.25");
  EXPECT_EQ(CTablaPilares::Celdas(q[0], CTablaPilares::Cabecera())[6], "57.5");
  EXPECT_EQ(CTablaPilares::Celdas(q[0], CTablaPilares::Cabecera())[7], "-3");
  EXPECT_EQ(CTablaPilares::Celdas(q[0], CTablaPilares::Cabecera())[20],
            "2");  // VT_3, the last column
  EXPECT_EQ(CTablaPilares::Texto(q, ';').substr(0, 12), "pilar;x;z;a_");
}

// The load cases by type as the command line takes them: kN and kN·m, each with its own sign
// (downward N positive, a negative P_W1 is uplift), no factor applied, blank as zero.
TEST(CTablaPilares, CargasPorTipoEnKNIdaYVuelta) {
  const CRegistroMensajes registro;
  const std::string texto =
      "pilar;x;z;a_1;b_1;p_g;MM_Q;V_W1;P_W1;MT_G\n"
      "P1;0;0;0,4;0,4;812,5;-40;12;-150;\n"
      "P2;6;0;0,3;0,3;300;;;;7,25\n";
  std::vector<CPilarObra> p, q;
  ASSERT_TRUE(CTablaPilares::Lee(texto, "t.csv", p));
  EXPECT_TRUE(registro.Mensajes().empty());
  ASSERT_EQ(p.size(), 2u);
  using C = ComponenteCarga;
  const auto caso = [](const CPilarObra& pilar, TipoAccion t) { return pilar.casos[Indice(t)]; };
  EXPECT_DOUBLE_EQ(caso(p[0], TipoAccion::G)[C::N], 812.5);
  EXPECT_DOUBLE_EQ(caso(p[0], TipoAccion::Q)[C::M], -40);
  EXPECT_DOUBLE_EQ(caso(p[0], TipoAccion::W1)[C::V], 12);
  EXPECT_DOUBLE_EQ(caso(p[0], TipoAccion::W1)[C::N], -150);
  EXPECT_DOUBLE_EQ(caso(p[0], TipoAccion::G)[C::MT], 0);
  EXPECT_DOUBLE_EQ(caso(p[1], TipoAccion::G)[C::MT], 7.25);
  EXPECT_TRUE(caso(p[1], TipoAccion::Q).EsNulo());
  EXPECT_TRUE(p[1].HayCasos());
  // The hypotheses stay unloaded: these columns are judged on the combinations.
  for (int j = 1; j <= 3; ++j)
    for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(p[0].matHipNMV(j, k), 0);

  // Written back with every component of each type loaded, in the order of the types.
  const std::vector<std::string> cabecera = CTablaPilares::Cabecera(p);
  const std::vector<std::string> esperada = {
      "pilar", "x",    "z",   "a_1",  "b_1",  "h_4",  "P_G",   "MM_G", "V_G",   "MT_G", "VT_G",
      "P_Q",   "MM_Q", "V_Q", "MT_Q", "VT_Q", "P_W1", "MM_W1", "V_W1", "MT_W1", "VT_W1"};
  EXPECT_EQ(cabecera, esperada);
  const std::string escrito = CTablaPilares::Texto(p);
  ASSERT_TRUE(CTablaPilares::Lee(escrito, "t.csv", q));
  EXPECT_EQ(CTablaPilares::Texto(q), escrito);
  ASSERT_EQ(q.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(q[i].casos, p[i].casos) << i;
  EXPECT_EQ(CTablaPilares::Celdas(q[0], cabecera)[6], "812.5");
  EXPECT_EQ(CTablaPilares::Celdas(q[0], cabecera)[16], "-150");
  // A table without load cases by type is written as before, with the hypotheses' columns.
  EXPECT_EQ(CTablaPilares::Cabecera({CPilarObra{}}), CTablaPilares::Cabecera());
  EXPECT_EQ(CTablaPilares::Cabecera().back(), "VT_3");
}

}  // namespace
}  // namespace talvero
