// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the bottom bar line the checks judge.
#include "checks/CEntradaComprobaciones.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "checks/CParametrosDiseno.h"
#include "checks/Comprobaciones.h"
#include "footing/CDatosZapata.h"
#include "footing/CProbZap.h"
#include "loads/CElem2D.h"
#include "sheets/Mensajes.h"

namespace talvero {
namespace {

// The checks read a bar line as the model does (Cdiametro::LeeLineaArma): what gives bars in
// the footing gives the same bars to its checks, and nothing else does.
TEST(EntradaComprobaciones, BarLineIsReadAsTheModelReadsIt) {
  struct Caso {
    const char* linea;
    bool valida;
    int barras;
    double diametro;
  };
  const Caso casos[] = {{"9 fi 12", true, 9, 12},
                        {"9 fi  16 ", true, 9, 16},
                        {"1 fi 8.5", true, 1, 8.5},
                        {"10 # 16", true, 10, 16},
                        {"2.5 fi 12", true, 2, 12},  // the count halves to even, as the model's
                        {"3.5 fi 12", true, 4, 12},
                        {" \t9  fi\r\n16 ", false, 0, 0},
                        {"\v12\fX\f25\v", false, 0, 0},
                        {" 9 fi 12", false, 0, 0},
                        {"9  fi 12", false, 0, 0},
                        {"9\tfi 12", false, 0, 0},
                        {"", false, 0, 0},
                        {"   ", false, 0, 0},
                        {"9 fi", false, 0, 0},
                        {"9 fi 12 x", false, 0, 0},
                        {"9fi12", false, 0, 0},
                        {"0 fi 12", false, 0, 0},
                        {"0.4 fi 12", false, 0, 0},
                        {"9 fi 0", false, 0, 0},
                        {"9 fi -12", false, 0, 0},
                        {"nueve fi 12", false, 0, 0},
                        {"9 fi\xC2\xA0"
                         "12",
                         false, 0, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    int barras = -1;
    double diametro = -1;
    ASSERT_EQ(CEntradaComprobaciones::LeeLineaBarras(c.linea, barras, diametro), c.valida);
    if (c.valida) {
      EXPECT_EQ(barras, c.barras);
      EXPECT_DOUBLE_EQ(diametro, c.diametro);
    } else {
      // A refused line leaves the outputs alone.
      EXPECT_EQ(barras, -1);
      EXPECT_EQ(diametro, -1);
    }
  }
}

// A search reads the same few lines over and over, among many others: each reading stays the
// line's own, whatever was read before it.
TEST(CEntradaComprobacionesTest, UnaLineaLeidaDeNuevoSeLeeIgual) {
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    for (int n = 1; n <= 150; ++n) {
      SCOPED_TRACE(n);
      const double phi = n % 2 == 0 ? 12 : 16;
      const std::string linea = std::to_string(n) + " fi " + (n % 2 == 0 ? "12" : "16");
      int barras = -1;
      double diametro = -1;
      ASSERT_TRUE(CEntradaComprobaciones::LeeLineaBarras(linea, barras, diametro));
      EXPECT_EQ(barras, n);
      EXPECT_EQ(diametro, phi);
      barras = -1, diametro = -1;
      EXPECT_FALSE(CEntradaComprobaciones::LeeLineaBarras(linea + " x", barras, diametro));
      EXPECT_EQ(barras, -1);
      EXPECT_EQ(diametro, -1);
    }
  }
}

// A search changes only the bars of a problem and reads only them again (LeeArmado): the checks
// on those inputs are the checks on the inputs read afresh, for footings whose ties across z rest
// on the bars along x, rigid and flexible, with equal hypotheses and a line that does not read.
TEST(CEntradaComprobacionesTest, LasBarrasLeidasDeNuevoDanLasComprobacionesDelProblema) {
  struct Caso {
    const char* nombre;
    float a, h;
    std::vector<CCargaHipotesis> hipotesis;
  };
  const Caso casos[] = {
      {"rígida con cargas alrededor de x",
       2.0f,
       0.6f,
       {{-3000, -100, 0, -100, 0}, {-3000, 0, 0, 0, 10}, {-3000, 0, 0, 0, 10}}},
      {"rígida en un plano", 2.0f, 0.6f, {{-3000, -30, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
      {"flexible", 3.2f, 0.4f, {{-900, -60, 10, -20, 0}, {-500, 0, 0, 0, 0}, {-500, 0, 0, 0, 0}}},
  };
  const std::pair<const char*, const char*> lineas[] = {{"10 fi 16", "12 fi 12"},
                                                        {"8 fi 25", ""},
                                                        {"20 fi 12", "9 fi 20"},
                                                        {"", "10 fi 16"},
                                                        {"7 fi", "10 fi 12"}};
  const CSilencioMensajes silencio;
  const CParametrosDiseno parametros;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    CDatosZapata datos;
    datos.a = datos.b = caso.a;
    datos.h = caso.h;
    datos.hipotesis = caso.hipotesis;
    CProbZap prob;
    ASSERT_TRUE(prob.IniDesdeDatos(datos));
    const std::unique_ptr<CElem2D> elem = prob.TomaElemTerreno();
    const CEntradaComprobaciones sinBarras = CEntradaComprobaciones::DeProblema(prob, *elem);
    for (const auto& [x, z] : lineas) {
      SCOPED_TRACE(std::string(x) + " / " + z);
      prob.CambiaArmado(x, "", z);
      CEntradaComprobaciones leidas = sinBarras;
      leidas.LeeArmado(prob);
      const auto esperada =
          ComprobacionesConVeredicto(CEntradaComprobaciones::DeProblema(prob, *elem), parametros);
      const auto obtenida = ComprobacionesConVeredicto(leidas, parametros);
      ASSERT_EQ(obtenida.size(), esperada.size());
      for (std::size_t k = 0; k < esperada.size(); ++k) {
        SCOPED_TRACE(TextoId(esperada[k].id));
        EXPECT_EQ(obtenida[k].id, esperada[k].id);
        EXPECT_EQ(obtenida[k].hipotesis, esperada[k].hipotesis);
        EXPECT_EQ(obtenida[k].estado, esperada[k].estado);
        EXPECT_EQ(obtenida[k].valor, esperada[k].valor);
        EXPECT_EQ(obtenida[k].limite, esperada[k].limite);
      }
    }
  }
}

}  // namespace
}  // namespace talvero
