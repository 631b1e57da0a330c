// SPDX-License-Identifier: GPL-3.0-or-later
// The fit of a bar line on a footing face: the one rule of the chooser, sizing and the check.
#include "checks/LineaArmado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checks/CEntradaComprobaciones.h"
#include "checks/Comprobaciones.h"
#include "rebar/CArmador.h"
#include "rebar/Cdiametro.h"
#include "sheets/Mensajes.h"

namespace talvero {
namespace {

std::shared_ptr<Cdiametro> Euro() {
  auto d = std::make_shared<Cdiametro>();
  d->Ini("Euro", "m");
  return d;
}

// The lines the chooser offers for `area` m2 on a 2 m face with 5 cm of cover, its fit rule set
// by `regla` (none: the chooser's own).
std::vector<std::string> LineasDelElector(const std::shared_ptr<Cdiametro>& d, float area,
                                          const std::function<void(CArmador&)>& regla) {
  float lado = 2.0f, recub = 0.05f;
  CArmador armador;
  regla(armador);
  armador.Ini(area, d, lado, false, 0.05f, 0.3f, 1, 1000, recub, 1);
  std::vector<std::string> todas;
  for (int i = 1; i <= armador.GetNumRedondos(); ++i) todas.push_back(armador.GetLinea(i));
  return todas;
}

// The bars of a footing face run with their axes between the covers: 2 m less 2 x 5 cm leaves
// 1900 mm, and n bars fit while 1900 / (n - 1) - phi reaches max(phi, 20 mm). By hand: phi 16
// needs 36 mm between axes, 53 bars give 36.54 and 54 give 35.85; phi 25 needs 50 mm, which 39
// bars give exactly; phi 12 needs 32 mm, 60 bars give 32.20 and 61 give 31.67.
TEST(LineaArmado, FitsByTheClearSpacingTheCheckAsks) {
  CRegistroMensajes reg;
  const auto d = Euro();
  struct CCaso {
    const char* linea;
    float ancho, recub;
    bool cabe;
  };
  const CCaso casos[] = {{"53 fi 16", 2.0f, 0.05f, true},  {"54 fi 16", 2.0f, 0.05f, false},
                         {"39 fi 25", 2.0f, 0.05f, true},  {"40 fi 25", 2.0f, 0.05f, false},
                         {"60 fi 12", 2.0f, 0.05f, true},  {"61 fi 12", 2.0f, 0.05f, false},
                         {"1 fi 25", 0.2f, 0.05f, true},   {"5 fi 16", 2.0f, 1.1f, false},
                         {"5 fi 13", 2.0f, 0.05f, false},  {"cinco fi 16", 2.0f, 0.05f, false},
                         {"", 2.0f, 0.05f, false},         {"0 fi 16", 2.0f, 0.05f, false},
                         {" 53 fi 16", 2.0f, 0.05f, false}};
  for (const CCaso& c : casos) {
    SCOPED_TRACE(std::string(c.linea) + " en " + std::to_string(c.ancho));
    EXPECT_EQ(CabeLineaArmado(*d, c.linea, c.ancho, c.recub), c.cabe);
  }
  EXPECT_TRUE(reg.Mensajes().empty());
  EXPECT_DOUBLE_EQ(SeparacionLibreMinima(12), 20);
  EXPECT_DOUBLE_EQ(SeparacionLibreMinima(25), 25);
  EXPECT_NEAR(SeparacionLibre(53, 16, 1900), 1900.0 / 52 - 16, 1e-12);
}

// The check "separacion_minima" of the same lines on a 2 m wide base judges as the fit does.
TEST(LineaArmado, TheCheckAndTheFitAgree) {
  const auto d = Euro();
  for (int n = 35; n <= 62; ++n) {
    for (const double phi : {12.0, 16.0, 20.0, 25.0}) {
      const std::string linea = std::to_string(n) + " fi " + std::to_string(static_cast<int>(phi));
      SCOPED_TRACE(linea);
      CEntradaComprobaciones e;
      e.a = 2, e.b = 2, e.h = 0.75, e.recub = 0.05f, e.vuelo = 0.8, e.rigida = true;
      e.a_1 = e.b_1 = 0.4, e.d = 0.7;
      e.numBarras = n, e.diametro = phi;
      bool cumple = false;
      for (const CComprobacion& c : ComprobacionesComunes(e, CParametrosDiseno()))
        if (c.id == IdComprobacion::SeparacionMinima)
          cumple = c.estado == EstadoComprobacion::Cumple;
      EXPECT_EQ(CabeLineaArmado(*d, linea, 2.0f, 0.05f), cumple);
    }
  }
}

// Given the footing's rule, the chooser offers the dense lines the check admits (53 fi 16 over
// 2 m for 106.5 cm2) and none it refuses; without it, a beam face's 5 cm between centres hides
// them.
TEST(LineaArmado, TheChooserOffersWhatTheCheckAdmits) {
  CRegistroMensajes reg;
  const auto d = Euro();
  const auto lineas = [&](float area, bool deZapata) {
    return LineasDelElector(d, area, [&](CArmador& armador) {
      if (deZapata)
        armador.LetReglaCabe(
            [&](const std::string& linea) { return CabeLineaArmado(*d, linea, 2.0f, 0.05f); });
    });
  };
  const auto ofrece = [](const std::vector<std::string>& v, const char* linea) {
    return std::find(v.begin(), v.end(), linea) != v.end();
  };
  EXPECT_TRUE(ofrece(lineas(106.5e-4f, true), "53 fi 16"));
  EXPECT_FALSE(ofrece(lineas(106.5e-4f, false), "53 fi 16"));
  EXPECT_FALSE(ofrece(lineas(108.6e-4f, true), "54 fi 16"));
  for (float area : {2e-4f, 18.36e-4f, 60e-4f, 106.5e-4f, 190e-4f})
    for (const std::string& linea : lineas(area, true)) {
      SCOPED_TRACE(linea);
      EXPECT_TRUE(CabeLineaArmado(*d, linea, 2.0f, 0.05f));
    }
}

// The fit judged on the bars as their line reads (as sizing asks it) is the fit of the line: for
// every catalogue diameter, counts either side of the limits found by hand above and faces with
// no room inside the cover; and a chooser given it offers the very lines it offers with the text.
TEST(LineaArmado, TheFitOfTheBarsIsTheFitOfTheirLine) {
  CRegistroMensajes reg;
  const auto d = Euro();
  for (std::int32_t k = d->GetIndiMin(); k <= d->GetIndiMax(); ++k) {
    const std::optional<double> phi = DiametroLineaArmado(*d, k);
    ASSERT_TRUE(phi) << d->GetDiamRefer(k);
    EXPECT_EQ(*phi, std::stod(d->GetDiamRefer(k)));
    for (int n : {1, 2, 38, 39, 40, 53, 54, 60, 61, 200})
      for (const float ancho : {0.08f, 0.4f, 2.0f, 3.3f}) {
        const std::string linea = std::to_string(n) + " fi " + d->GetDiamRefer(k);
        SCOPED_TRACE(linea + " en " + std::to_string(ancho));
        EXPECT_EQ(CabenBarrasCara(n, *phi, ancho, 0.05f), CabeLineaArmado(*d, linea, ancho, 0.05f));
      }
  }
  for (float area : {2e-4f, 18.36e-4f, 60e-4f, 106.5e-4f, 190e-4f}) {
    SCOPED_TRACE(area);
    const auto lineas = [&](bool porBarras) {
      return LineasDelElector(d, area, [&](CArmador& armador) {
        if (porBarras)
          armador.LetReglaCabeBarras([&](std::int32_t n, std::int32_t k) {
            return CabenBarrasCara(n, *DiametroLineaArmado(*d, k), 2.0f, 0.05f);
          });
        else
          armador.LetReglaCabe(
              [&](const std::string& linea) { return CabeLineaArmado(*d, linea, 2.0f, 0.05f); });
      });
    };
    EXPECT_EQ(lineas(true), lineas(false));
  }
}

TEST(LineaArmado, EveryLineTheDialogOffersFitsTheFaceItWasOfferedFor) {
  CRegistroMensajes reg;
  const auto d = Euro();
  for (float area : {2e-4f, 18.36e-4f, 60e-4f}) {
    for (float ancho : {0.4f, 2.0f, 3.3f}) {
      float lado = ancho, recub = 0.05f;
      CArmador armador;
      armador.Ini(area, d, lado, false, 0.05f, 0.3f, 1, 1000, recub, 1);
      for (int i = 1; i <= armador.GetNumRedondos(); ++i) {
        SCOPED_TRACE(armador.GetLinea(i) + " en " + std::to_string(ancho));
        EXPECT_TRUE(CabeLineaArmado(*d, armador.GetLinea(i), ancho, 0.05f));
      }
    }
  }
}

}  // namespace
}  // namespace talvero
