// SPDX-License-Identifier: GPL-3.0-or-later
// Every check a footing can be judged by has its written id, a plain name and the unit of its
// figures, and the ids' order is the order the list gives them.
#include "checks/NombresComprobaciones.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "checks/Comprobaciones.h"
#include "footing/CProbZap.h"
#include "footing/HojaPrueba.h"
#include "loads/CElem2D.h"

namespace talvero {
namespace {

// Base a x 2 x h under 1000 kN, with a moment about x and bars across z when `dos`: two
// directions, and a flexible footing once a = 4 and h = 0.4.
std::vector<CComprobacion> Lista(float a, float h, bool dos) {
  prueba::CHojaPrueba hoja = prueba::CHojaPrueba::PorDefecto();
  hoja.entradas["a"] = a, hoja.entradas["b"] = 2, hoja.entradas["h"] = h;
  CMatriz mat(1, 3, 1, CProbZap::kColVT);
  mat(1, 1) = -1000, mat(1, 3) = 20;
  if (dos) mat(1, CProbZap::kColMT) = -100, mat(1, CProbZap::kColVT) = 5;
  CProbZap prob;
  EXPECT_TRUE(prob.IniDesdeHoja(&hoja, mat, "14 fi 16", "", dos ? "14 fi 12" : ""));
  return CompruebaZapata(prob, *prob.CreaElemTerreno(), CParametrosDiseno());
}

TEST(NombresComprobaciones, EveryIdHasOneTextAPlainNameAndAUnit) {
  std::set<std::string> textos;
  for (std::size_t i = 0; i < kNumComprobaciones; ++i) {
    const auto id = static_cast<IdComprobacion>(i);
    const std::string texto = TextoId(id);
    SCOPED_TRACE(texto);
    EXPECT_TRUE(textos.insert(texto).second) << "texto repetido";
    EXPECT_EQ(texto.find_first_not_of("abcdefghijklmnopqrstuvwxyz_0123456789"), std::string::npos);
    ASSERT_TRUE(IdDeTexto(texto).has_value());
    EXPECT_EQ(*IdDeTexto(texto), id);
    const std::string nombre = NombreComprobacion(id);
    EXPECT_FALSE(nombre.empty());
    EXPECT_EQ(nombre.find('_'), std::string::npos) << nombre;
  }
  EXPECT_FALSE(IdDeTexto("otra_cosa").has_value());
  EXPECT_FALSE(IdDeTexto("").has_value());
  EXPECT_STREQ(TextoId(std::optional<IdComprobacion>()), "");
  // The texts every output writes (the TSV, the report, the PDF) and the names and units shown.
  const struct {
    IdComprobacion id;
    const char* texto;
    const char* nombre;
    const char* unidad;
  } casos[] = {
      {IdComprobacion::TensionBorde, "tension_borde", "tensión en el borde", "kN/m2"},
      {IdComprobacion::Vuelco, "vuelco", "vuelco", ""},
      {IdComprobacion::ArmaduraInferiorZ, "armadura_inferior_z", "armadura inferior en z", "cm2"},
      {IdComprobacion::SeparacionMaxima, "separacion_maxima", "separación máxima", "mm"},
      {IdComprobacion::Punzonamiento, "punzonamiento", "punzonamiento", "N/mm2"},
      {IdComprobacion::FlexionZ, "flexion_z", "flexión en z", "kN·m"},
      {IdComprobacion::HundimientoC2, "hundimiento_c2", "hundimiento (DA1, combinación 2)",
       "kN/m2"},
      {IdComprobacion::Veredicto, "veredicto", "veredicto", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_STREQ(TextoId(c.id), c.texto);
    EXPECT_STREQ(NombreComprobacion(c.id), c.nombre);
    EXPECT_STREQ(UnidadComprobacion(c.id), c.unidad);
  }
}

// The lists of each set of load combinations are put in the ids' order: it must be the order in
// which a footing's list first gives each check, rigid or flexible, in one or two directions.
TEST(NombresComprobaciones, TheIdsComeInTheOrderOfTheList) {
  const struct {
    float a, h;
    bool dos;
  } casos[] = {{3, 0.7f, false}, {3, 0.7f, true}, {4, 0.4f, false}, {4, 0.4f, true}};
  std::set<IdComprobacion> vistas;
  for (const auto& caso : casos) {
    SCOPED_TRACE("a " + std::to_string(caso.a) + " h " + std::to_string(caso.h) +
                 (caso.dos ? " dos direcciones" : ""));
    const std::vector<CComprobacion> lista = Lista(caso.a, caso.h, caso.dos);
    ASSERT_FALSE(lista.empty());
    std::set<IdComprobacion> previas;
    for (const CComprobacion& c : lista) {
      if (previas.count(c.id)) continue;
      if (!previas.empty()) {
        EXPECT_LT(*previas.rbegin(), c.id) << TextoId(c.id);
      }
      previas.insert(c.id);
      vistas.insert(c.id);
      // A check per hypothesis comes with one, the others with none.
      EXPECT_EQ(c.hipotesis != 0, EsPorHipotesis(c.id)) << TextoId(c.id);
    }
  }
  for (IdComprobacion id : {IdComprobacion::VuelcoX, IdComprobacion::FlexionX,
                            IdComprobacion::AnclajeZ, IdComprobacion::PunzonamientoCara}) {
    EXPECT_TRUE(vistas.count(id)) << TextoId(id);
  }
}

}  // namespace
}  // namespace talvero
