// SPDX-License-Identifier: GPL-3.0-or-later
// The window's load units: kN typed and shown again through the project's t, t projects as
// before, the choice as one step of the history.
#include "ui/UnidadesCargas.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "footing/Rangos.h"
#include "sheets/CFormMemoria.h"
#include "sheets/Mensajes.h"
#include "support/CamposPrueba.h"
#include "ui/CLogicaCargas.h"
#include "ui/CLogicaZapata.h"
#include "ui/CProyecto.h"
#include "ui/CServiciosMemoria.h"
#include "ui/TablasVentanas.h"

#include "support/FicherosPrueba.h"

namespace talvero {
namespace {

namespace fs = std::filesystem;

std::string LeeFichero(const fs::path& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

// One main window with its logic and its loads dialog, in memory.
struct CVentana {
  explicit CVentana(UnidadesCargas unidades) {
    logica.LetUnidades(unidades);
    logica.Inicia();
  }
  // Opens the loads dialog: `vistos` gets its boxes, its headings and its note; the user types
  // `tecleos` (tag, text) and accepts.
  void Cargas(const std::vector<std::pair<std::string, std::string>>& tecleos) {
    frmCargas->LetAlMostrar([&](CFormMemoria& d) {
      vistos.clear();
      for (int i = 0; i < 15; ++i) vistos.push_back(d.Valor("Text1", i));
      cabezas.clear();
      for (int k = 0; k < 5; ++k) cabezas.push_back(d.Valor("Label1", k));
      nota = d.Valor("Label4");
      for (const auto& [tag, texto] : tecleos) prueba::LetValorPorTag(d, tag, texto);
      logica.GetCargas().Acepta();
    });
    logica.Puntuales();
  }

  std::unique_ptr<CFormMemoria> frm = CreaVentanaMemoria(VentanaZapata());
  std::unique_ptr<CFormMemoria> frmCargas = CreaVentanaMemoria(VentanaCargas());
  CServiciosMemoria servicios;
  CLogicaZapata logica{*frm, *frmCargas, servicios};
  std::vector<std::string> vistos, cabezas;
  std::string nota;
};

class Unidades : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = prueba::CarpetaDePrueba("unidades");
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  CRegistroMensajes reg;
  fs::path dir;
};

TEST_F(Unidades, EachComponentInKNAndInTWithItsSignAndItsRange) {
  // Stored kN in the model's axes: N, M and MT negative for a positive typed value.
  struct CCaso {
    int k;
    const char* tecleado;
    UnidadesCargas u;
    float almacenado;
    const char* unidad;
    const char* rango;
  };
  const CCaso casos[] = {
      {1, "15", UnidadesCargas::KiloNewtons, -15.0f, "kN", "|N| <= 1000000 kN"},
      {2, "2.5", UnidadesCargas::KiloNewtons, -2.5f, "kN·m", "|M| <= 1000000 kN·m"},
      {3, "-4", UnidadesCargas::KiloNewtons, -4.0f, "kN", "|V| <= 1000000 kN"},
      {4, "30", UnidadesCargas::KiloNewtons, -30.0f, "kN·m", "|MT| <= 1000000 kN·m"},
      {5, "7", UnidadesCargas::KiloNewtons, 7.0f, "kN", "|VT| <= 1000000 kN"},
      {1, "1.5", UnidadesCargas::Toneladas, -15.0f, "t", "|N| <= 100000 t"},
      {2, "2.5", UnidadesCargas::Toneladas, -25.0f, "t·m", "|M| <= 100000 t·m"},
      {5, "0.7", UnidadesCargas::Toneladas, 7.0f, "t", "|VT| <= 100000 t"},
  };
  for (const CCaso& c : casos) {
    SCOPED_TRACE(std::string(c.tecleado) + " " + c.unidad);
    const std::optional<float> guardado = CLogicaCargas::Almacenado(c.tecleado, c.k, c.u);
    ASSERT_TRUE(guardado.has_value());
    EXPECT_FLOAT_EQ(*guardado, c.almacenado);
    EXPECT_EQ(CLogicaCargas::Tecleado(*guardado, c.k, c.u), c.tecleado);
    EXPECT_STREQ(UnidadCarga(c.k, c.u), c.unidad);
    EXPECT_EQ(TextoRango(RangoCargaEn(c.k, c.u)), c.rango);
  }
  EXPECT_EQ(LeeUnidades("KN"), UnidadesCargas::KiloNewtons);
  EXPECT_EQ(LeeUnidades("t"), UnidadesCargas::Toneladas);
  EXPECT_EQ(LeeUnidades("ton"), std::nullopt);
}

TEST_F(Unidades, LoadsTypedInKNComeBackAsTypedFromTheProjectsT) {
  // 0.01, 0.04, 0.1 and 0.2 kN are values whose t text, multiplied back in single or double
  // precision, gives a neighbour float ("0.099999994", "0.039999995").
  const std::vector<std::pair<std::string, std::string>> tecleos = {
      {"P_1", "15"},     {"MM_1", "1.23"},  {"V_1", "0.1"},   {"P_2", "123.45"}, {"MM_2", "0.04"},
      {"V_2", "-0.2"},   {"P_3", "999999"}, {"MM_3", "0.01"}, {"V_3", "3.3"},    {"MT_1", "57"},
      {"VT_1", "-12.5"}, {"MT_2", "0.3"},   {"VT_2", "0.07"}, {"MT_3", "6.12"},  {"VT_3", "1234.5"},
  };
  CVentana origen(UnidadesCargas::KiloNewtons);
  origen.Cargas(tecleos);
  origen.Cargas({});  // shown again after the cycle
  const std::vector<std::string> tecleados = [&] {
    std::vector<std::string> v;
    for (int i = 0; i < 15; ++i) {
      // The boxes' order: N, M, V by hypothesis, then MT, VT by hypothesis.
      const char* tags[15] = {"P_1", "MM_1", "V_1",  "P_2",  "MM_2", "V_2",  "P_3", "MM_3",
                              "V_3", "MT_1", "VT_1", "MT_2", "VT_2", "MT_3", "VT_3"};
      for (const auto& [tag, texto] : tecleos)
        if (tag == tags[i]) v.push_back(texto);
    }
    return v;
  }();
  EXPECT_EQ(origen.vistos, tecleados);

  const fs::path fichero = dir / "kn.xml";
  ASSERT_TRUE(CProyecto::Guarda(fichero.string(), origen.logica));
  const std::string texto = LeeFichero(fichero);
  // The file keeps the loads in t (15 kN is 1.5 t) and names the window's units.
  EXPECT_NE(texto.find("P_1= \"1.5\""), std::string::npos);
  EXPECT_NE(texto.find("<Unidades"), std::string::npos);
  EXPECT_NE(texto.find("unidadesCargas= \"kN\""), std::string::npos);

  CVentana destino(UnidadesCargas::Toneladas);
  ASSERT_TRUE(CProyecto::Abre(fichero.string(), *destino.frm, destino.logica));
  EXPECT_EQ(destino.logica.GetUnidades(), UnidadesCargas::KiloNewtons);
  for (int n = 1; n <= 3; ++n)
    for (int k = 1; k <= 5; ++k)
      EXPECT_EQ(destino.logica.GetMatHipNMV()(n, k), origen.logica.GetMatHipNMV()(n, k))
          << n << " " << k;  // bit for bit
  destino.Cargas({});
  EXPECT_EQ(destino.vistos, tecleados);
  const fs::path otra = dir / "otra.xml";
  ASSERT_TRUE(CProyecto::Guarda(otra.string(), destino.logica));
  EXPECT_EQ(LeeFichero(otra), texto);
  for (const CMensajeRegistrado& m : reg.Mensajes()) EXPECT_NE(m.icono, Icono::Error) << m.texto;
}

TEST_F(Unidades, TheDialogsHeadingsSayTheUnitsAndTInTellsItsWorth) {
  CVentana kN(UnidadesCargas::KiloNewtons);
  kN.Cargas({});
  EXPECT_EQ(kN.cabezas,
            (std::vector<std::string>{"N (kN)", "M (kN·m)", "V (kN)", "MT (kN·m)", "VT (kN)"}));
  EXPECT_EQ(kN.nota, "");
  CVentana t(UnidadesCargas::Toneladas);
  t.Cargas({{"P_1", "3"}});
  EXPECT_EQ(t.cabezas,
            (std::vector<std::string>{"N (t)", "M (t·m)", "V (t)", "MT (t·m)", "VT (t)"}));
  EXPECT_EQ(t.nota, "1 t = 10 kN");
  EXPECT_FLOAT_EQ(t.logica.GetMatHipNMV()(1, 1), -30.0f);
  // The same window switched to kN shows the same load as 30 kN.
  t.logica.CambiaUnidades(UnidadesCargas::KiloNewtons);
  t.Cargas({});
  EXPECT_EQ(t.vistos.front(), "30");
  EXPECT_EQ(t.nota, "");
}

TEST_F(Unidades, AnOutOfRangeLoadIsRefusedWithTheRangeInTheUnitInUse) {
  CVentana v(UnidadesCargas::KiloNewtons);
  int descargado = -1;
  v.frmCargas->LetAlMostrar([&](CFormMemoria& d) {
    prueba::LetValorPorTag(d, "P_1", "2000000");
    v.logica.GetCargas().Acepta();
    descargado = d.GetVecesDescargado();
    v.logica.GetCargas().Cancela();
  });
  v.logica.Puntuales();
  EXPECT_EQ(descargado, 0);  // "Aceptar" left it open
  EXPECT_EQ(reg.Textos(), std::vector<std::string>{"Hipotesis 1, N (kN): 2000000 está fuera de "
                                                   "su rango (|N| <= 1000000 kN)."});
  EXPECT_EQ(v.logica.GetMatHipNMV()(1, 1), 0.0f);
}

TEST_F(Unidades, AProjectInTIsWrittenAndReadAsBefore) {
  CVentana v(UnidadesCargas::Toneladas);
  v.Cargas({{"P_1", "30"}, {"MM_1", "4"}});
  const std::string enT = v.logica.GetInforme();
  EXPECT_EQ(enT.find("Unidades"), std::string::npos);
  // Switching to kN adds the object and nothing else; switching back gives the same report.
  v.logica.CambiaUnidades(UnidadesCargas::KiloNewtons);
  const std::string enKN = v.logica.GetInforme();
  ASSERT_NE(enKN.find("<Unidades"), std::string::npos);
  const std::size_t comun = enT.rfind("</resultado-Comprobaciones>");
  ASSERT_NE(comun, std::string::npos);
  EXPECT_EQ(enKN.substr(0, comun), enT.substr(0, comun));
  const std::string cierre = enT.substr(enT.rfind("</Calculo-de-Zapata>"));
  EXPECT_EQ(enKN.substr(enKN.size() - cierre.size()), cierre);
  v.logica.CambiaUnidades(UnidadesCargas::Toneladas);
  EXPECT_EQ(v.logica.GetInforme(), enT);

  // A file without the object (every file of before) opens in t, into a window in kN.
  const fs::path fichero = dir / "t.xml";
  ASSERT_TRUE(CProyecto::Guarda(fichero.string(), v.logica));
  EXPECT_EQ(LeeFichero(fichero), enT);
  CVentana otra(UnidadesCargas::KiloNewtons);
  ASSERT_TRUE(CProyecto::Abre(fichero.string(), *otra.frm, otra.logica));
  EXPECT_EQ(otra.logica.GetUnidades(), UnidadesCargas::Toneladas);
  EXPECT_EQ(otra.logica.GetInforme(), enT);
  otra.Cargas({});
  EXPECT_EQ(otra.vistos[0], "30");
  EXPECT_EQ(otra.vistos[1], "4");
  for (const CMensajeRegistrado& m : reg.Mensajes()) EXPECT_NE(m.icono, Icono::Error) << m.texto;
}

TEST_F(Unidades, UnitsTheProgramDoesNotKnowAreRefusedByName) {
  CVentana v(UnidadesCargas::KiloNewtons);
  std::string texto = v.logica.GetInforme();
  const std::string kn = "unidadesCargas= \"kN\"";
  const std::size_t pos = texto.find(kn);
  ASSERT_NE(pos, std::string::npos);
  texto.replace(pos, kn.size(), "unidadesCargas= \"lb\"");
  CProyecto p;
  EXPECT_FALSE(p.LeeDeTexto(texto, "lb.xml"));
  EXPECT_EQ(reg.Textos(), std::vector<std::string>{"No se puede abrir el proyecto lb.xml: valor "
                                                   "no válido en Unidades/unidadesCargas."});
}

TEST_F(Unidades, TheChoiceIsOneStepOfTheHistoryAndAChangeOfTheProject) {
  CVentana v(UnidadesCargas::Toneladas);
  v.logica.MarcaGuardado();
  EXPECT_FALSE(v.logica.Historial().Modificado());
  v.logica.CambiaUnidades(UnidadesCargas::KiloNewtons);
  EXPECT_TRUE(v.logica.Historial().Modificado());
  EXPECT_NE(v.logica.GetInforme().find("<Unidades"), std::string::npos);
  v.logica.Deshacer();
  EXPECT_EQ(v.logica.GetUnidades(), UnidadesCargas::Toneladas);
  EXPECT_FALSE(v.logica.Historial().Modificado());
  EXPECT_EQ(v.logica.GetInforme().find("<Unidades"), std::string::npos);
  v.logica.Rehacer();
  EXPECT_EQ(v.logica.GetUnidades(), UnidadesCargas::KiloNewtons);
}

TEST_F(Unidades, LoadsByTypeInTAreTenTimesTheirKNAndShowAsTyped) {
  struct CCaso {
    const char* tecleado;
    double kN;
  };
  const CCaso casos[] = {{"80", 800.0}, {"1.23", 12.3}, {"-0.7", -7.0}, {"0.05", 0.5}};
  for (const CCaso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    const double kN = CargaTipoDeTecleado(std::stod(c.tecleado), UnidadesCargas::Toneladas);
    EXPECT_NEAR(kN, c.kN, 1e-12);
    EXPECT_EQ(TextoCargaTipo(kN, UnidadesCargas::Toneladas), c.tecleado);
  }
  EXPECT_EQ(TextoCargaTipo(12.3, UnidadesCargas::KiloNewtons), "12.3");
  EXPECT_EQ(TextoCargaCalculada(1080.0, UnidadesCargas::Toneladas), "108");
  EXPECT_EQ(TextoDesdeToneladas("0.0009999999", UnidadesCargas::KiloNewtons), "0.01");
  EXPECT_EQ(TextoDesdeToneladas("1.5", UnidadesCargas::Toneladas), "1.5");
}

}  // namespace
}  // namespace talvero
