// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the bottom bar line the checks judge.
#include "checks/CEntradaComprobaciones.h"

#include <string>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace talvero
