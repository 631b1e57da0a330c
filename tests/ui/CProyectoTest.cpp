// SPDX-License-Identifier: GPL-3.0-or-later
// Project files: saving the report, reading its inputs back, refusing damaged or foreign files.
#include "support/CamposPrueba.h"
#include "ui/CProyecto.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "checks/Comprobaciones.h"
#include "footing/CProbZap.h"
#include "sheets/CFormMemoria.h"
#include "sheets/Mensajes.h"
#include "sheets/Numeros.h"
#include "sheets/Texto.h"
#include "ui/CLogicaCargas.h"
#include "ui/CLogicaZapata.h"
#include "ui/CServiciosMemoria.h"
#include "ui/TablasVentanas.h"

#include "support/FicherosPrueba.h"

namespace talvero {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk, so comparing with the report in memory is
// exact. A file that can't be opened gives an empty string, not an error.
std::string LeeFichero(const fs::path& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

// The stream is a temporary: it closes at the end of the statement, so the text is on disk before
// the next call reads it. An existing file is replaced, but the folder must already exist.
void EscribeFichero(const fs::path& ruta, const std::string& texto) {
  std::ofstream(ruta, std::ios::binary) << texto;
}

// Changes the first match in its own copy and leaves the caller's text alone. The search is plain
// text, so viejo also matches the tail of a longer attribute name. If viejo is not there the test
// is marked failed and the text comes back unchanged; otherwise a case could pass on a file that
// was never altered.
std::string Reemplaza(std::string texto, const std::string& viejo, const std::string& nuevo) {
  const std::size_t pos = texto.find(viejo);
  EXPECT_NE(pos, std::string::npos) << viejo;
  if (pos != std::string::npos) texto.replace(pos, viejo.size(), nuevo);
  return texto;
}

// One main window with its logic, in memory.
struct CVentana {
  CVentana() { logica.Inicia(); }

  std::string Campo(const std::string& tag) const { return prueba::ValorPorTag(*frm, tag); }
  // Writes the text at each position the tag has in the main window, and does nothing for a tag
  // without positions. The tests use it to leave typed data that no calculation has seen yet.
  void LetCampo(const std::string& tag, const std::string& texto) {
    for (int pos : PosicionesPorTag(*frm, tag)) frm->LetValor(pos, texto);
  }
  // Every control's value and the hypothesis matrix: what "nothing changed" compares.
  std::vector<std::string> Estado() {
    std::vector<std::string> estado;
    // Control positions start at 0, the matrix indices below at 1. Loads are compared as text with
    // six decimals: -123.4f becomes "-123.400002".
    for (int i = 0; i < frm->NumControles(); ++i) estado.push_back(frm->GetValor(i));
    for (int n = 1; n <= 3; ++n)
      for (int k = 1; k <= 3; ++k) estado.push_back(std::to_string(logica.GetMatHipNMV()(n, k)));
    return estado;
  }

  std::unique_ptr<CFormMemoria> frm = CreaVentanaMemoria(VentanaZapata());
  std::unique_ptr<CFormMemoria> frmCargas = CreaVentanaMemoria(VentanaCargas());
  CServiciosMemoria servicios;
  // Members are built in the order declared, so both windows and the services exist before the
  // logic receives them, and the logic is destroyed before they are. Keep it last.
  CLogicaZapata logica{*frm, *frmCargas, servicios};
};

// Each test gets its own fixture object, so it starts with an empty folder and a new message
// recorder. Windows are created inside the tests, since many need two of them or a new one for
// each case.
class Proyecto : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = prueba::CarpetaDePrueba("proyecto");
    // Clears what an interrupted run may have left. Tests that list the folder or expect a file to
    // be missing depend on starting from an empty one.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  // This also removes the file one test leaves without permissions: deleting depends on the rights
  // over the folder, not over the file.
  void TearDown() override { fs::remove_all(dir); }

  // A worked project: a non-default footing, three hypotheses and both bar lines.
  void PreparaProyecto(CVentana& v) {
    // Other tests search the saved report for these values, for example a= "2.4" and h= "0.7".
    // Changing one here means changing the replacement texts there as well.
    v.LetCampo("a", "2.4");
    v.LetCampo("b", "2.2");
    v.LetCampo("h", "0.7");
    v.LetCampo("h_2", "0.3");
    v.LetCampo("rec", "0.06");
    v.LetCampo("redoInfe", "9 fi 12");
    v.LetCampo("redoSupe", "5 fi 10");
    v.LetCampo("redoInfeZ", "9 fi 12");
    CMatriz& m = v.logica.GetMatHipNMV();
    // The matrix holds ten times the load of the file, with N and M of opposite sign and V of the
    // same sign. So -200 is saved as P_1 = 20, -30 as MM_1 = 3 and 10 as V_1 = 1.
    m(1, 1) = -200.0f, m(1, 2) = -30.0f, m(1, 3) = 10.0f;
    m(2, 1) = -123.4f, m(2, 2) = 45.6f;
    // The damaged-file cases look for P_3= "35", which is this -350 divided by -10.
    m(3, 1) = -350.0f, m(3, 3) = -7.5f;
    // A failed ASSERT leaves just this helper: the test is marked failed, but the calling test
    // goes on to its next line.
    ASSERT_TRUE(v.logica.CicloCalculo(nullptr, false));
  }

  // Messages pile up here through the whole test, so checks on an exact list or count need Limpia
  // first, unless nothing has been recorded before.
  CRegistroMensajes reg;
  fs::path dir;
};

TEST_F(Proyecto, SavedReportOpensIntoAFreshWindowAsTheSameCalculation) {
  CVentana origen;
  PreparaProyecto(origen);
  const fs::path fichero = dir / "zapata.xml";
  ASSERT_TRUE(CProyecto::Guarda(fichero.string(), origen.logica));
  // The streamed text is evaluated only if the check fails, when there is at least one message, so
  // front() is not reached on an empty list.
  EXPECT_TRUE(reg.Mensajes().empty()) << reg.Textos().front();
  const std::string guardado = LeeFichero(fichero);
  EXPECT_EQ(guardado, origen.logica.GetInforme()) << "the project file is the report itself";
  // The .part name next to the target must be gone once the save has succeeded.
  EXPECT_FALSE(fs::exists(dir / "zapata.xml.part"));

  // A separate window and logic, so whatever matches origen below beyond the defaults has come
  // through the file.
  CVentana destino;
  ASSERT_TRUE(CProyecto::Abre(fichero.string(), *destino.frm, destino.logica));
  EXPECT_TRUE(reg.Mensajes().empty()) << reg.Textos().front();
  for (const char* tag : CProyecto::kTags) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(destino.Campo(tag), origen.Campo(tag));
  }
  // Exact equality of floats is intended: values without an exact binary form, such as -123.4f,
  // must come back from their text as the same stored number.
  for (int n = 1; n <= 3; ++n)
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(destino.logica.GetMatHipNMV()(n, k), origen.logica.GetMatHipNMV()(n, k))
          << "hipótesis " << n << ", componente " << k;
  // The cycle ran: results, views and report are those of the saved calculation.
  EXPECT_EQ(destino.logica.GetInforme(), guardado);
  // Estado takes in all the controls of the window, not just the tags compared one by one above.
  EXPECT_EQ(destino.Estado(), origen.Estado());
}

// The starter bars' parameters travel in the project only when set; a project without them opens
// with the defaults, and its report stays as it was.
TEST_F(Proyecto, StarterBarParametersAreSavedOnlyWhenSet) {
  CVentana origen;
  PreparaProyecto(origen);
  const fs::path porDefecto = dir / "defecto.xml";
  ASSERT_TRUE(CProyecto::Guarda(porDefecto.string(), origen.logica));
  // With default parameters the attribute must be missing altogether, not written with its default
  // value.
  EXPECT_EQ(LeeFichero(porDefecto).find("diametroEsperas"), std::string::npos);
  CParametrosDiseno p = origen.logica.GetParametros();
  p.diametroEsperas = 20, p.tensionEsperas = 0.75f;
  origen.logica.LetParametros(p);
  const fs::path fichero = dir / "esperas.xml";
  // The parameters changed after the last calculation made in this test, so the new diameter can
  // be in the file only if saving takes them into account.
  ASSERT_TRUE(CProyecto::Guarda(fichero.string(), origen.logica));
  EXPECT_NE(LeeFichero(fichero).find("diametroEsperas= \"20\""), std::string::npos);
  CVentana destino;
  ASSERT_TRUE(CProyecto::Abre(fichero.string(), *destino.frm, destino.logica));
  // Compares the whole parameter set, so the 0.75 stress is checked here although the search in
  // the text covers the diameter alone.
  EXPECT_EQ(destino.logica.GetParametros(), p);
  CVentana otra;
  ASSERT_TRUE(CProyecto::Abre(porDefecto.string(), *otra.frm, otra.logica));
  EXPECT_EQ(otra.logica.GetParametros(), CParametrosDiseno());
}

// A project saved without bars across z opens as it was, says what it lacks, and "Edit" on the
// z row offers the chooser the area the checks ask for in one step.
TEST_F(Proyecto, AProjectWithoutBarsAcrossZOpensSaysSoAndOffersThem) {
  CVentana origen;
  PreparaProyecto(origen);
  // Emptied after the calculation, so the report saved next must come from a new cycle that
  // accepts a footing without this bar line.
  origen.LetCampo("redoInfeZ", "");
  const fs::path fichero = dir / "sin-z.xml";
  ASSERT_TRUE(CProyecto::Guarda(fichero.string(), origen.logica));
  // Drops whatever preparing and saving have recorded, so the single message counted below can
  // come only from opening.
  reg.Limpia();
  CVentana destino;
  ASSERT_TRUE(CProyecto::Abre(fichero.string(), *destino.frm, destino.logica));
  EXPECT_EQ(destino.logica.GetInforme(), LeeFichero(fichero));
  ASSERT_EQ(reg.Mensajes().size(), 1u);
  EXPECT_NE(reg.Textos().front().find("no tiene armadura inferior en z"), std::string::npos);
  const std::optional<double> falta = destino.logica.GetFaltaArmaduraZ();
  // Stops the test before the optional is dereferenced. The value is in cm2: 0.18 % of 1 m2 is 18
  // cm2, so the lower bound below is 2.4 x 0.85 x 0.7 x 18 = 25.704 cm2.
  ASSERT_TRUE(falta.has_value());
  // 0.18 % of a x 0.85 h at least: 2.4 x 0.85 x 0.7 x 18 cm2.
  EXPECT_GE(*falta, 2.4 * 0.85 * 0.7 * 18 - 1e-3);
  EXPECT_NE(reg.Textos().front().find(TextoNumeroComprobacion(*falta) + " cm2"), std::string::npos);

  // Plays the part of the user in the chooser: whatever is asked for, it answers with a fixed bar
  // line. The request itself is kept in peticionesArmado and checked afterwards.
  destino.servicios.alElegirArmado = [](const CServiciosMemoria::CPeticionArmado&) {
    return std::string("14 fi 16");
  };
  destino.logica.Edit(2);
  ASSERT_EQ(destino.servicios.peticionesArmado.size(), 1u);
  // The request gives the area in m2 and the logic gives the shortage in cm2, hence the factor:
  // 25.704 cm2 would be asked for as 0.0025704 m2.
  EXPECT_NEAR(destino.servicios.peticionesArmado[0].area * 10000, *falta, 1e-3);
  EXPECT_NEAR(destino.servicios.peticionesArmado[0].ancho, 2.4, 1e-6);  // spread along a
  EXPECT_EQ(destino.Campo("redoInfeZ"), "14 fi 16");
  // The shortage must be worked out again once the chosen bars are in the field; a value kept from
  // opening would still be there.
  EXPECT_FALSE(destino.logica.GetFaltaArmaduraZ().has_value());
}

TEST_F(Proyecto, SavingRunsTheCycleOnWhatTheWindowShowsAndKeepsTheBarLines) {
  CVentana v;
  PreparaProyecto(v);
  // The last calculation had h = 0.7. Writing that report as it stood would put 0.7 in the file,
  // so reading 0.8 back shows that the cycle ran on the window's text.
  v.LetCampo("h", "0.8");  // typed after the last calculation
  const fs::path fichero = dir / "p.xml";
  ASSERT_TRUE(CProyecto::Guarda(fichero.string(), v.logica));
  // Reads into a project object alone, with no window to fill in, so the checks see the values
  // taken from the file.
  CProyecto leido;
  ASSERT_TRUE(leido.Lee(fichero.string()));
  EXPECT_EQ(leido.GetCampo("h"), "0.8");
  EXPECT_EQ(leido.GetCampo("redoInfe"), "9 fi 12");
  EXPECT_EQ(leido.GetCampo("redoSupe"), "5 fi 10");
}

TEST_F(Proyecto, SavingAFailedCalculationWritesNothing) {
  CVentana v;
  v.LetCampo("h", "0");
  const fs::path fichero = dir / "malo.xml";
  EXPECT_FALSE(CProyecto::Guarda(fichero.string(), v.logica));
  EXPECT_FALSE(fs::exists(fichero));
  // Guards back(), which is undefined on an empty vector. Only the last message is compared, so
  // the calculation may have reported its own errors before it.
  ASSERT_FALSE(reg.Mensajes().empty());
  EXPECT_EQ(reg.Mensajes().back(),
            (CMensajeRegistrado{Icono::Error, "No se ha guardado el proyecto " + fichero.string() +
                                                  ": los datos de la zapata tienen errores."}));
}

TEST_F(Proyecto, AWriteThatFailsKeepsTheOldFileAndSaysSo) {
  CVentana v;
  const fs::path viejo = dir / "viejo.xml";
  EscribeFichero(viejo, "contenido anterior");
  // The target is a directory: the rename over it fails after the text was written.
  fs::create_directories(dir / "carpeta.xml" / "dentro");
  // Two points of failure: without the folder the text can't be written at all, while with a
  // directory as target the writing works and the final step does not. The second could leave a
  // temporary behind.
  const std::pair<fs::path, std::string> casos[] = {
      {dir / "no-existe" / "p.xml", "no existe la carpeta"},
      {dir / "carpeta.xml", "es una carpeta"}};
  // Kept in alphabetical order, because the names found are sorted before being compared with it.
  const std::vector<std::string> entradas = {"carpeta.xml", "viejo.xml"};
  for (const auto& [fichero, razon] : casos) {
    SCOPED_TRACE(razon);
    reg.Limpia();
    EXPECT_FALSE(CProyecto::Guarda(fichero.string(), v.logica));
    EXPECT_EQ(reg.Textos(),
              std::vector<std::string>{"No se puede escribir " + fichero.string() + ": " + razon});
    std::vector<std::string> quedan;
    for (const auto& e : fs::directory_iterator(dir))
      quedan.push_back(e.path().filename().string());
    // directory_iterator gives entries in no fixed order, so they are sorted to make the
    // comparison stable.
    std::sort(quedan.begin(), quedan.end());
    EXPECT_EQ(quedan, entradas) << "no temporary is left";
  }
  EXPECT_EQ(LeeFichero(viejo), "contenido anterior");
}

TEST_F(Proyecto, DamagedOrForeignFilesChangeNothingAndSayWhy) {
  CVentana origen;
  PreparaProyecto(origen);
  const fs::path bueno = dir / "bueno.xml";
  ASSERT_TRUE(CProyecto::Guarda(bueno.string(), origen.logica));
  // The sound report is the base for most cases: each applies one or a few replacements to it, so
  // the refusal can be put down to that damage.
  const std::string informe = LeeFichero(bueno);

  struct CCaso {
    const char* nombre;
    std::string contenido;
    std::string
        mensaje;  // after the file's name: the whole message, or its beginning for the parser's
    // When true, only the beginning of the message is compared. The parser's detail for the
    // truncated report depends on where the cut falls, and so on the report's length. The empty
    // file has a fixed position and is compared whole.
    bool esDelParser;
  };
  const std::string delParser = ": no es un proyecto de Talvero (Parser Error: ";
  // The texts replaced come from PreparaProyecto or from the defaults: tensionAdmisible 200 and
  // fck 25. The cases also fix how errors are grouped: missing data are listed together, and so
  // are invalid ones, joined with semicolons in a single message.
  const CCaso casos[] = {
      {"truncado", informe.substr(0, informe.size() / 2), delParser, true},
      {"vacío", "",
       delParser + "No document element found, Linea: 1, Pos. linea: 1, Pos. fichero : 0).", false},
      {"ajeno", "<?xml version=\"1.0\"?><html><body><p a=\"2\"/></body></html>",
       ": no es un proyecto de Talvero (el elemento raíz es \"html\", no "
       "\"Calculo-de-Zapata\").",
       false},
      {"raíz ajena con un proyecto dentro",
       "<Otro>" + informe.substr(informe.find("<Calculo-de-Zapata")) + "</Otro>",
       ": no es un proyecto de Talvero (el elemento raíz es \"Otro\", no "
       "\"Calculo-de-Zapata\").",
       false},
      {"dato repetido", Reemplaza(informe, "h= \"0.7\"", "h= \"0.7\" h= \"0.9\""),
       ": no es un proyecto de Talvero (el dato h está repetido en Zapata).", false},
      {"segunda Zapata",
       Reemplaza(informe, "</Prob-Zapata>",
                 "<Zapata a=\"9\" b=\"9\" h=\"1\" a_1=\"1\" b_1=\"1\" h_4=\"1\" rec=\"0.1\" "
                 "h_2=\"0\"/></Prob-Zapata>"),
       ": no es un proyecto de Talvero (el objeto Zapata está repetido).", false},
      {"sin h ni MM_2",
       Reemplaza(Reemplaza(informe, "MM_2= ", "XX_2= "), "h= \"0.7\"", "alto= \"0.7\""),
       ": faltan los datos Prob-Zapata/MM_2, Prob-Zapata/Zapata/h.", false},
      {"sin Zapata",
       Reemplaza(Reemplaza(informe, "<Zapata ", "<Zapata2 "), "</Zapata>", "</Zapata2>"),
       ": faltan los datos Prob-Zapata/Zapata.", false},
      // Stored texts pass the rule of typed ones: wholly one number within its range.
      {"carga fuera de rango", Reemplaza(informe, "P_3= \"35\"", "P_3= \"1e39\""),
       ": datos no válidos: P_3 = \"1e39\" (fuera de su rango: |N| <= 100000 t).", false},
      {"carga un poco fuera de rango", Reemplaza(informe, "V_1= \"1\"", "V_1= \"100000.5\""),
       ": datos no válidos: V_1 = \"100000.5\" (fuera de su rango: |V| <= 100000 t).", false},
      {"carga nan", Reemplaza(informe, "P_3= \"35\"", "P_3= \"nan\""),
       ": datos no válidos: P_3 = \"nan\" (no es un número).", false},
      {"carga -nan", Reemplaza(informe, "P_3= \"35\"", "P_3= \"-nan\""),
       ": datos no válidos: P_3 = \"-nan\" (no es un número).", false},
      {"carga x100", Reemplaza(informe, "P_3= \"35\"", "P_3= \"x100\""),
       ": datos no válidos: P_3 = \"x100\" (no es un número).", false},
      {"carga 0x64", Reemplaza(informe, "P_3= \"35\"", "P_3= \"0x64\""),
       ": datos no válidos: P_3 = \"0x64\" (no es un número).", false},
      // Blanks aside, as typed: 100100 t, beyond the range.
      {"carga 100 100", Reemplaza(informe, "P_3= \"35\"", "P_3= \"100 100\""),
       ": datos no válidos: P_3 = \"100 100\" (fuera de su rango: |N| <= 100000 t).", false},
      {"largo con unidad", Reemplaza(informe, "a= \"2.4\"", "a= \"2.4m\""),
       ": datos no válidos: a = \"2.4m\" (no es un número).", false},
      {"largo enorme", Reemplaza(informe, "a= \"2.4\"", "a= \"9000000\""),
       ": datos no válidos: a = \"9000000\" (fuera de su rango: 0 < a <= 50 m).", false},
      {"largo vacío", Reemplaza(informe, "a= \"2.4\"", "a= \"\""),
       ": datos no válidos: a = \"\" (vacío).", false},
      {"dos datos y un parámetro",
       Reemplaza(
           Reemplaza(Reemplaza(informe, "a= \"2.4\"", "a= \"-1\""), "P_3= \"35\"", "P_3= \"1e6\""),
           "tensionAdmisible= \"200\"", "tensionAdmisible= \"150kN\""),
       ": datos no válidos: a = \"-1\" (fuera de su rango: 0 < a <= 50 m); P_3 = \"1e6\" "
       "(fuera de su rango: |N| <= 100000 t); tensionAdmisible = \"150kN\" (valor fuera de "
       "rango en la referencia tensionAdmisible).",
       false},
      {"parámetro nan",
       Reemplaza(informe, "tensionAdmisible= \"200\"", "tensionAdmisible= \"nan\""),
       ": datos no válidos: tensionAdmisible = \"nan\" (valor fuera de rango en la referencia "
       "tensionAdmisible).",
       false},
      {"fck cero", Reemplaza(informe, "fck= \"25\"", "fck= \"0\""),
       ": datos no válidos: fck = \"0\" (valor 0. no esperado en la referencia fck).", false},
  };
  for (const CCaso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const fs::path fichero = dir / "danyado.xml";
    EscribeFichero(fichero, caso.contenido);
    // A new window for each case, so changes left by one refused file can't hide or cause a
    // failure in the next.
    CVentana v;
    v.LetCampo("a", "3");  // typed, not yet calculated: must survive too
    // Taken after typing a = 3 and before opening. Comparing with it afterwards shows that the
    // typed text is still there, not just that the window holds some valid state.
    const std::vector<std::string> antes = v.Estado();
    const std::string informeAntes = v.logica.GetInforme();
    reg.Limpia();
    EXPECT_FALSE(CProyecto::Abre(fichero.string(), *v.frm, v.logica));
    ASSERT_EQ(reg.Mensajes().size(), 1u) << reg.Textos().back();
    const CMensajeRegistrado& m = reg.Mensajes()[0];
    EXPECT_EQ(m.icono, Icono::Error);
    const std::string esperado = "No se puede abrir el proyecto " + fichero.string() + caso.mensaje;
    // rfind with position 0 can match only at the start, so a result of 0 means that the message
    // begins with the expected text.
    if (caso.esDelParser)
      EXPECT_EQ(m.texto.rfind(esperado, 0), 0u) << m.texto;
    else
      EXPECT_EQ(m.texto, esperado);
    EXPECT_EQ(v.Estado(), antes);
    // The report must not change either: a refused file may not leave the results of another
    // calculation behind the old window.
    EXPECT_EQ(v.logica.GetInforme(), informeAntes);
  }
}

// Whatever the path leads to, opening ends with one message and the window as it was.
TEST_F(Proyecto, WhatIsNotAProjectFileIsRefusedWithItsReason) {
  EscribeFichero(dir / "cerrado.xml", "<a/>");
  fs::permissions(dir / "cerrado.xml", fs::perms::none);
  EscribeFichero(dir / "enorme.xml", "");
  // One byte over the limit: 16 x 1024 x 1024 + 1 = 16777217. The content is all zero bytes, so
  // getting the size as the reason, and not a parser error, shows that the size is judged before
  // the text is parsed.
  fs::resize_file(dir / "enorme.xml", 16 * 1024 * 1024 + 1);
  struct CCaso {
    std::string fichero;
    std::string razon;
  };
  // The two devices never reach an end, so they must be refused by their kind, not by reading them
  // to the end. /proc/self/mem passes as a regular file on Linux and fails when it is read, which
  // exercises the error of the read itself.
  std::vector<CCaso> casos = {
      {dir.string(), "es una carpeta"},
      {"/dev/zero", "no es un fichero normal"},
      {"/dev/urandom", "no es un fichero normal"},
      {"/proc/self/mem", "no se puede leer (error de entrada/salida)"},
      {(dir / "enorme.xml").string(), "demasiado grande (más de 16 MB)"},
  };
  // Root can open a file whatever its permission bits say, so the case would not fail as expected
  // there.
  if (::geteuid() != 0) casos.push_back({(dir / "cerrado.xml").string(), "permiso denegado"});
  for (const CCaso& caso : casos) {
    SCOPED_TRACE(caso.fichero);
    CVentana v;
    v.LetCampo("b", "3");  // typed, not yet calculated
    const std::vector<std::string> antes = v.Estado();
    const std::string informe = v.logica.GetInforme();
    reg.Limpia();
    EXPECT_FALSE(CProyecto::Abre(caso.fichero, *v.frm, v.logica));
    EXPECT_EQ(reg.Mensajes(), (std::vector<CMensajeRegistrado>{
                                  {Icono::Error, "No se puede abrir el proyecto " + caso.fichero +
                                                     ": " + caso.razon + "."}}));
    EXPECT_EQ(v.Estado(), antes);
    EXPECT_EQ(v.logica.GetInforme(), informe);
  }
}

// A file that reads well but whose footing the calculation refuses is refused whole.
TEST_F(Proyecto, AProjectWhoseCalculationCannotBeSetUpChangesNothing) {
  // Left at its defaults on purpose: the texts in viejos, rec 0.05 and a_1 0.4, are the ones a new
  // window saves.
  CVentana origen;
  const fs::path bueno = dir / "bueno.xml";
  ASSERT_TRUE(CProyecto::Guarda(bueno.string(), origen.logica));
  const std::string informe = LeeFichero(bueno);
  // Each value is acceptable on its own and fails only against the rest of the footing. A column 3
  // wide, for instance, does not fit on the default base, whose a is 2. The refusal therefore
  // comes from setting up the calculation, not from the range checks.
  const std::pair<std::string, std::string> casos[] = {
      {"rec= \"1\"", "Recubrimiento mayor o igual que el canto."},
      {"a_1= \"3\"", "La pilastra no cabe en la base."},
  };
  // Paired by index with casos: viejos[i] is the text that the value of casos[i] replaces.
  const std::string viejos[] = {"rec= \"0.05\"", "a_1= \"0.4\""};
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    const auto& [valor, razon] = casos[i];
    SCOPED_TRACE(valor);
    const fs::path fichero = dir / "malo.xml";
    EscribeFichero(fichero, Reemplaza(informe, viejos[i], valor));
    CVentana v;
    v.LetCampo("h", "0.9");  // typed, not yet calculated
    const std::vector<std::string> antes = v.Estado();
    const std::string informeAntes = v.logica.GetInforme();
    reg.Limpia();
    EXPECT_FALSE(CProyecto::Abre(fichero.string(), *v.frm, v.logica));
    EXPECT_EQ(
        reg.Mensajes(),
        (std::vector<CMensajeRegistrado>{
            {Icono::Error, "No se puede abrir el proyecto " + fichero.string() +
                               ": sus datos no permiten plantear el cálculo (" + razon + ")"}}));
    // The footing is refused at the calculation, a later stage than reading, so this checks that
    // no data of the file stay in the window after that attempt.
    EXPECT_EQ(v.Estado(), antes);
    EXPECT_EQ(v.logica.GetInforme(), informeAntes);
  }
}

TEST_F(Proyecto, AMissingFileIsNamedWithItsReason) {
  CVentana v;
  const std::vector<std::string> antes = v.Estado();
  const std::string fichero = (dir / "no-esta.xml").string();
  EXPECT_FALSE(CProyecto::Abre(fichero, *v.frm, v.logica));
  EXPECT_EQ(reg.Mensajes(),
            (std::vector<CMensajeRegistrado>{
                {Icono::Error, "No se puede abrir el proyecto " + fichero + ": no existe."}}));
  EXPECT_EQ(v.Estado(), antes);
}

TEST_F(Proyecto, AHandWrittenDataFileNeedsNoResults) {
  // Only the data objects; values keep their text and the bar lines stay empty.
  const std::string datos =
      "<Calculo-de-Zapata>\n"
      "  <Prob-Zapata P_1=\"12.5\" P_2=\"0\" P_3=\"0\" MM_1=\"-2\" MM_2=\"0\" MM_3=\"0\""
      " V_1=\"0.5\" V_2=\"0\" V_3=\"0\">\n"
      "    <Zapata a=\"2.50\" b=\"2\" h=\"0.6\" a_1=\"0.4\" b_1=\"0.4\" h_4=\"0.8\""
      " rec=\"0.05\" h_2=\"0.5\"/>\n"
      "  </Prob-Zapata>\n"
      "</Calculo-de-Zapata>\n";
  CVentana v;
  // Typed beforehand so that the empty field expected below shows that applying the project clears
  // it. On an empty field the check would prove nothing.
  v.LetCampo("redoInfe", "4 fi 16");
  CProyecto p;
  // The text is passed directly; the second argument is the name that error messages give to the
  // file.
  ASSERT_TRUE(p.LeeDeTexto(datos, "datos.xml"));
  EXPECT_TRUE(reg.Mensajes().empty()) << reg.Textos().front();
  p.Aplica(*v.frm, v.logica.GetMatHipNMV());
  // The trailing zero shows that the text is carried over as written, without passing through a
  // number and back.
  EXPECT_EQ(v.Campo("a"), "2.50");
  EXPECT_EQ(v.Campo("redoInfe"), "");
  const CMatriz& m = v.logica.GetMatHipNMV();
  // The file's 12.5, -2 and 0.5 are stored as -125, 20 and 5: times ten, with the sign turned for
  // N and M but not for V.
  EXPECT_FLOAT_EQ(m(1, 1), -125.0f);
  EXPECT_FLOAT_EQ(m(1, 2), 20.0f);
  EXPECT_FLOAT_EQ(m(1, 3), 5.0f);
  EXPECT_EQ(m(2, 1), 0.0f);
}

TEST_F(Proyecto, LoadsAboutXAndTheBarsAcrossZAreReadWhenPresentAndZeroWhenNot) {
  // Builds the same file with or without the optional attributes. Both pieces are joined straight
  // after a closing quote, so a piece that is not empty must start with a blank.
  const auto archivo = [](const std::string& cargasT, const std::string& lineaZ) {
    return "<Calculo-de-Zapata>\n"
           "  <Prob-Zapata P_1=\"12.5\" P_2=\"0\" P_3=\"0\" MM_1=\"0\" MM_2=\"0\" MM_3=\"0\""
           " V_1=\"0\" V_2=\"0\" V_3=\"0\"" +
           cargasT +
           ">\n"
           "    <Zapata a=\"3\" b=\"2\" h=\"0.7\" a_1=\"0.4\" b_1=\"0.4\" h_4=\"0.8\""
           " rec=\"0.05\" h_2=\"0.5\"/>\n"
           "  </Prob-Zapata>\n"
           "  <resultado-Prob-Zapata>\n"
           "    <resultado-Zapata RedoInfe=\"10 fi 12\"" +
           lineaZ +
           "/>\n"
           "  </resultado-Prob-Zapata>\n"
           "</Calculo-de-Zapata>\n";
  };
  CVentana v;
  // The file gives no MT_2, so this 55 must become 0. An attribute that is missing means no load,
  // not "keep what was there".
  v.logica.GetMatHipNMV()(2, CProbZap::kColMT) = 55;  // replaced by what the file says
  CProyecto p;
  ASSERT_TRUE(
      p.LeeDeTexto(archivo(" MT_1=\"3.5\" VT_3=\"-2\"", " RedoInfeZ=\"14 fi 12\""), "t.xml"));
  EXPECT_TRUE(reg.Mensajes().empty()) << reg.Textos().front();
  p.Aplica(*v.frm, v.logica.GetMatHipNMV());
  // A reference to the logic's own matrix, so after the second Aplica it shows the new values
  // without being fetched again.
  const CMatriz& m = v.logica.GetMatHipNMV();
  // MT follows the rule of M and VT that of V: 3.5 is stored as -35, and -2 as -20.
  EXPECT_FLOAT_EQ(m(1, CProbZap::kColMT), -35.0f);
  EXPECT_FLOAT_EQ(m(3, CProbZap::kColVT), -20.0f);
  EXPECT_FLOAT_EQ(m(2, CProbZap::kColMT), 0.0f);
  EXPECT_EQ(v.Campo("redoInfeZ"), "14 fi 12");

  // A file from before them: no loads about x, no bars across z.
  ASSERT_TRUE(p.LeeDeTexto(archivo("", ""), "antes.xml"));
  // The same project object is used for a second reading, so the loads and bars of the first must
  // not remain in it.
  p.Aplica(*v.frm, v.logica.GetMatHipNMV());
  EXPECT_FLOAT_EQ(m(1, CProbZap::kColMT), 0.0f);
  EXPECT_EQ(v.Campo("redoInfeZ"), "");
  EXPECT_TRUE(reg.Mensajes().empty()) << reg.Textos().front();

  // An out-of-range one is named like the others.
  EXPECT_FALSE(p.LeeDeTexto(archivo(" VT_2=\"1e39\"", ""), "malo.xml"));
  EXPECT_EQ(reg.Textos(), std::vector<std::string>{
                              "No se puede abrir el proyecto malo.xml: datos no válidos: VT_2 = "
                              "\"1e39\" (fuera de su rango: |VT| <= 100000 t)."});
}

// Loads are saved as the shortest text that gives back the same stored load, and a file written
// before (with single-precision noise) opens to the very same loads.
TEST_F(Proyecto, LoadsAreSavedWithoutNoiseAndOldTextsGiveTheSameLoads) {
  // The last entry has to stay "7": the decimal comma check after the loop opens the file left by
  // the last pass and looks for that text.
  const char* const tecleados[] = {"6.12", "0.1", "-0.3", "1234.567", "99999.99", "0.001", "7"};
  CVentana v;
  CMatriz& m = v.logica.GetMatHipNMV();
  for (const char* t : tecleados) {
    SCOPED_TRACE(t);
    // Column 2 is M, so the stored load is the typed one times -10: "6.12" becomes -61.2 in single
    // precision. Finding MM_2= "6.12" in the saved file shows that the rounding error has not
    // reached the text.
    m(2, 2) = *CLogicaCargas::Almacenado(t, 2);
    const float almacenado = m(2, 2);
    const fs::path fichero = dir / "cargas.xml";
    ASSERT_TRUE(CProyecto::Guarda(fichero.string(), v.logica));
    const std::string texto = LeeFichero(fichero);
    EXPECT_NE(texto.find(std::string("MM_2= \"") + t + "\""), std::string::npos);
    CProyecto p;
    ASSERT_TRUE(p.Lee(fichero.string()));
    EXPECT_EQ(p.GetMatHipNMV()(2, 2), almacenado);  // bit for bit
    // The text the program wrote before: 15 digits of the same value as a double.
    const std::string viejo =
        Reemplaza(texto, std::string("MM_2= \"") + t + "\"",
                  "MM_2= \"" + TextoGeneral(static_cast<double>(almacenado) * -0.1 + 0.0) + "\"");
    // The older text shows the noise, as dividing the stored value by -10 in double precision
    // gives 6.12000007629395 for 6.12. Reading it must still round to the very same float, so old
    // projects keep their loads exactly.
    CProyecto antiguo;
    ASSERT_TRUE(antiguo.LeeDeTexto(viejo, "antiguo.xml"));
    EXPECT_EQ(antiguo.GetMatHipNMV()(2, 2), almacenado);
  }
  // A decimal comma, as a typed one, is the point.
  {
    CProyecto coma;
    ASSERT_TRUE(coma.LeeDeTexto(
        Reemplaza(Reemplaza(LeeFichero(dir / "cargas.xml"), "MM_2= \"7\"", "MM_2= \"2,5\""),
                  "a= \"2\"", "a= \"2,5\""),
        "coma.xml"));
    EXPECT_FLOAT_EQ(coma.GetMatHipNMV()(2, 2), -25.0f);
    // The field gets the point as well, so what reaches the window is written the same way
    // whichever separator the file used.
    EXPECT_EQ(coma.GetCampo("a"), "2.5");
  }
}

TEST_F(Proyecto, DesignParametersTravelInTheFileAndOldFilesKeepTheDefaults) {
  // Left without its closing tag so that each use can add a parameter element, or nothing, before
  // closing the document.
  const std::string antiguo =
      "<Calculo-de-Zapata>\n"
      "  <Prob-Zapata P_1=\"0\" P_2=\"0\" P_3=\"0\" MM_1=\"0\" MM_2=\"0\" MM_3=\"0\""
      " V_1=\"0\" V_2=\"0\" V_3=\"0\">\n"
      "    <Zapata a=\"2\" b=\"2\" h=\"0.6\" a_1=\"0.4\" b_1=\"0.4\" h_4=\"0.8\""
      " rec=\"0.05\" h_2=\"0.5\"/>\n"
      "  </Prob-Zapata>\n";
  CProyecto p;
  ASSERT_TRUE(p.LeeDeTexto(antiguo + "</Calculo-de-Zapata>\n", "antiguo.xml"));
  EXPECT_TRUE(reg.Mensajes().empty()) << reg.Textos().front();
  EXPECT_EQ(p.GetParametros(), CParametrosDiseno());

  // Saved parameters come back; a bad one refuses the file whole, named in its one message.
  ASSERT_TRUE(p.LeeDeTexto(antiguo + "  <Parametros-Diseno tensionAdmisible=\"150\"/>\n"
                                     "</Calculo-de-Zapata>\n",
                           "nuevo.xml"));
  EXPECT_TRUE(reg.Mensajes().empty()) << reg.Textos().front();
  EXPECT_FLOAT_EQ(p.GetParametros().tensionAdmisible, 150);
  // A parameter that the element does not mention keeps its default, here 25.
  EXPECT_FLOAT_EQ(p.GetParametros().fck, 25);
  EXPECT_FALSE(p.LeeDeTexto(antiguo + "  <Parametros-Diseno tensionAdmisible=\"100\" fck=\"0\"/>\n"
                                      "</Calculo-de-Zapata>\n",
                            "malo.xml"));
  EXPECT_EQ(reg.Textos(), std::vector<std::string>{
                              "No se puede abrir el proyecto malo.xml: datos no válidos: fck = "
                              "\"0\" (valor 0. no esperado en la referencia fck)."});
  reg.Limpia();
  // The refused file carried a valid 100 next to the bad fck. Still finding 150 shows that a
  // failed reading leaves the project's earlier parameters alone and does not take the valid part.
  EXPECT_FLOAT_EQ(p.GetParametros().tensionAdmisible, 150);

  CVentana v;
  CParametrosDiseno otros;
  otros.coefVuelco = 2;
  v.logica.LetParametros(otros);
  // Renews the report after the parameters change, so that the text read back below carries them.
  v.logica.Calcula();
  CProyecto leido;
  ASSERT_TRUE(leido.LeeDeTexto(v.logica.GetInforme(), "informe.xml"));
  EXPECT_EQ(leido.GetParametros(), otros);
}

TEST_F(Proyecto, MissingDataMessagesReachTheUserAgainAfterReading) {
  // Reading collects the text sheet's "not found" messages only while it reads.
  CProyecto p;
  // The foreign root makes the reading fail, which is the path of interest: the collecting of
  // messages must end on a failure too. The refusal's own message is cleared next.
  ASSERT_FALSE(p.LeeDeTexto("<r/>", "r.xml"));
  reg.Limpia();
  // Worded like the messages collected while reading. If the collecting were still on, this one
  // would not reach the recorder.
  Mensaje(Icono::Error, "Error grave: no se ha encontrado el parámetro x");
  EXPECT_EQ(reg.Textos(),
            std::vector<std::string>{"Error grave: no se ha encontrado el parámetro x"});
}

TEST(ProyectoExtension, AddsXmlUnlessPresent) {
  // The extension counts in any letter case, and only at the very end: "zapata.xm" keeps its
  // ending and gets the whole extension added, and the .xml of a folder does not count. An empty
  // name gives ".xml".
  const std::pair<const char*, const char*> casos[] = {
      {"zapata", "zapata.xml"},       {"zapata.xml", "zapata.xml"},   {"ZAPATA.XML", "ZAPATA.XML"},
      {"zapata.xm", "zapata.xm.xml"}, {"dir.xml/p", "dir.xml/p.xml"}, {"", ".xml"}};
  for (const auto& [entrada, salida] : casos) {
    SCOPED_TRACE(entrada);
    EXPECT_EQ(CProyecto::ConExtension(entrada), salida);
  }
}

}  // namespace
}  // namespace talvero
