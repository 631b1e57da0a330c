// SPDX-License-Identifier: GPL-3.0-or-later
// talvero-calc run as a separate process: options, output, messages and exit status.
#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/ResultadosPorDefecto.h"
#include "ui/TablasVentanas.h"

#include "app/EjecutaCalc.h"

namespace talvero {
namespace {

using namespace prueba;

// The value of `tag` in tag=valor lines, or "<ninguno>".
std::string Valor(const std::string& salida, const std::string& tag) {
  for (const std::string& linea : Lineas(salida))
    if (linea.rfind(tag + "=", 0) == 0) return linea.substr(tag.size() + 1);
  return "<ninguno>";
}

TEST(TalveroCalc, DefaultReportKeepsTheReportFieldsLineEnds) {
  const CEjecucion r = Ejecuta({});
  EXPECT_EQ(r.estado, 0);
  EXPECT_EQ(r.errores, "");
  EXPECT_EQ(r.salida.rfind("<!-- Resultados-->\r\n\r\n<Calculo-de-Zapata >\r\n", 0), 0u);
  EXPECT_NE(r.salida.find("\r\n   area18= \"18.36\""), std::string::npos);
  for (std::size_t i = r.salida.find('\n'); i != std::string::npos; i = r.salida.find('\n', i + 1))
    ASSERT_EQ(r.salida[i - 1], '\r') << "LF sin CR en la posición " << i;
  EXPECT_EQ(r.salida.substr(r.salida.size() - 2), "\r\n");
}

// A pedestal thinner than the base's single-precision step (1e-7 m on 50 m) is within its range:
// it is checked, not stopped on. 10^6 kN on 50 x 50 m is 400 kN/m2 before weights, over the
// 200 kN/m2 allowed: the mean pressure fails.
TEST(TalveroCalc, APedestalBelowTheBaseResolutionIsChecked) {
  const CEjecucion r = Ejecuta({"a=50", "b=50", "h=10", "b_1=0.0000001", "P_1=100000",
                                "MM_1=-100000", "rec=1", "h_2=0", "--salida", "comprobaciones"});
  ASSERT_EQ(r.estado, 0) << r.errores;
  const std::vector<std::string> lineas = Lineas(r.salida);
  ASSERT_FALSE(lineas.empty());
  EXPECT_EQ(lineas.back().rfind("veredicto\t-\t-\t-\tno cumple", 0), 0u) << lineas.back();
  EXPECT_NE(r.salida.find("tension_media\t1\t"), std::string::npos);
  EXPECT_NE(lineas.back().find("tensión media, hipótesis 1"), std::string::npos);
}

TEST(TalveroCalc, FieldsOfTheDefaultFootingInWindowOrder) {
  const CEjecucion r = Ejecuta({"--salida", "campos"});
  ASSERT_EQ(r.estado, 0);
  EXPECT_EQ(r.errores, "");
  std::vector<std::string> tags;
  for (const std::string& linea : Lineas(r.salida))
    tags.push_back(linea.substr(0, linea.find('=')));
  std::vector<std::string> esperados;
  for (const CDefControl& c : VentanaZapata().controles)
    if (!c.tag.empty()) esperados.push_back(c.tag);
  EXPECT_EQ(tags, esperados);

  for (const auto& [tag, valor] : prueba::ResultadosPorDefecto())
    EXPECT_EQ(Valor(r.salida, tag), valor) << tag;
  EXPECT_EQ(Valor(r.salida, "h"), "0.6");
}

TEST(TalveroCalc, ArgumentsSetFieldsAndLoadsBeforeTheCycle) {
  struct CCaso {
    std::vector<std::string> args;
    const char* tag;
    const char* esperado;
  };
  const CCaso casos[] = {
      {{"a=3", "h=0.8"}, "Wz", "120"},
      {{"b=2,5"}, "b", "2.5"},  // a decimal comma is read, and shown, as the point
      {{"b=2,5"}, "Wz", "75"},
      {{"H=0.8"}, "d", "0.75"},
      {{"redoInfe=5 fi 16", "redoSupe=9 fi 12"}, "redoInfe", "5 fi 16"},
      {{"redoInfe=5 fi 16", "redoSupe=9 fi 12"}, "redoSupe", "9 fi 12"},
      {{"P_1=100"}, "pcomp1", "100.00"},
  };
  for (const CCaso& caso : casos) {
    SCOPED_TRACE(caso.args.front());
    std::vector<std::string> args = caso.args;
    args.insert(args.end(), {"--salida", "campos"});
    const CEjecucion r = Ejecuta(args);
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.errores, "");
    EXPECT_EQ(Valor(r.salida, caso.tag), caso.esperado);
  }
  const CEjecucion cargada = Ejecuta({"P_1=100", "--salida", "campos"});
  EXPECT_EQ(Valor(cargada.salida, "s_11t"), "274.44");  // (97.76 + 1000) kN over 4 m2
}

TEST(TalveroCalc, LoadsAreTypedInTonnesAsInTheLoadsDialog) {
  const CEjecucion r = Ejecuta({"P_1=100", "MM_1=20", "V_1=5", "p_2=2,5", "V_3=-1"});
  ASSERT_EQ(r.estado, 0);
  EXPECT_EQ(r.errores, "");
  for (const char* linea :
       {"P_1= \"100\"", "MM_1= \"20\"", "V_1= \"5\"", "P_2= \"2.5\"", "V_3= \"-1\"", "P_3= \"0\""})
    EXPECT_NE(r.salida.find(linea), std::string::npos) << linea;
}

TEST(TalveroCalc, MessagesGoToStandardErrorOneLineEach) {
  const CEjecucion fallo = Ejecuta({"a_1=3"});
  EXPECT_EQ(fallo.estado, 1);
  EXPECT_EQ(fallo.salida, "");
  EXPECT_EQ(fallo.errores,
            "error: La pilastra no cabe en la base.\n"
            "error: Error al crear la zapata.\n"
            "error: Error al definir el problema. Corrija el valor erroneo. Los resultados "
            "actuales son erroneos.\n");

  // A flexible footing is designed: a notice, once, and no error.
  const CEjecucion noRigida = Ejecuta({"a=4", "--salida", "campos"});
  EXPECT_EQ(noRigida.estado, 0);
  EXPECT_EQ(noRigida.errores,
            "aviso: Zapata no rígida: se proyecta como flexible, por flexión, cortante y "
            "punzonamiento.\n");
  EXPECT_EQ(Valor(noRigida.salida, "Wz"), "120");

  for (const char* salida : {"informe", "campos", "armado"}) {
    const CEjecucion r = Ejecuta({"rec=0.6", "--salida", salida});
    EXPECT_EQ(r.estado, 1) << salida;
    EXPECT_EQ(r.salida, "") << salida;
  }
}

// Absurd magnitudes end in a message or a result, never in a crash, an infinity or a NaN: most
// are refused by their range (status 2), those at its ends are calculated.
TEST(TalveroCalc, AbsurdMagnitudesNeverShowInfinityOrNaN) {
  const std::vector<std::vector<std::string>> casos = {
      {"h=1e-30"},
      {"h=3e38"},
      {"a=1e20", "b=1e20"},
      {"h_2=1e38"},
      {"P_1=1e37"},
      {"P_1=-1e37"},
      {"MM_2=1e36"},
      {"V_3=1e36"},
      {"P_1=3e37", "V_2=-3e37"},
      {"h_4=1e30", "V_1=1e30"},
      {"rec=-1"},
      {"a=0.4", "b=0.4"},
      {"a=9000000"},
      {"b=1e7"},
      {"a=50", "b=50", "h=10", "h_4=10", "h_2=10", "rec=1"},
      {"a=50", "b=0.4", "h=0.1", "P_1=100000", "MM_1=-100000", "V_1=100000"},
      {"P_1=-100000", "MT_2=100000", "VT_3=-100000"},
  };
  const auto absurdo = [](const std::string& texto) {
    for (const char* malo : {"inf", "nan", "INF", "NAN", "Inf", "NaN"})
      for (std::size_t i = texto.find(malo); i != std::string::npos; i = texto.find(malo, i + 1))
        if (texto.compare(i, 4, "Infe") != 0 && texto.compare(i, 4, "infe") != 0) return true;
    return false;
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.front());
    for (const char* salida : {"informe", "campos", "armado"}) {
      std::vector<std::string> args = caso;
      args.insert(args.end(), {"--salida", salida});
      const CEjecucion r = Ejecuta(args);
      EXPECT_TRUE(r.estado == 0 || r.estado == 1 || r.estado == 2)
          << salida << ": " << r.estado << r.errores;
      EXPECT_FALSE(absurdo(r.salida)) << salida << "\n" << r.salida;
      EXPECT_FALSE(absurdo(r.errores)) << salida << "\n" << r.errores;
    }
  }
}

TEST(TalveroCalc, ArmadoPrintsTheResultsDialogFields) {
  const CEjecucion r = Ejecuta({"--salida", "armado", "P_2=50"});
  ASSERT_EQ(r.estado, 0);
  EXPECT_EQ(r.errores, "");
  std::vector<std::string> tags;
  for (const std::string& linea : Lineas(r.salida))
    tags.push_back(linea.substr(0, linea.find('=')));
  std::vector<std::string> esperados;
  for (const CDefControl& c : VentanaResul().controles)
    if (!c.tag.empty()) esperados.push_back("Arma." + c.tag);
  EXPECT_EQ(tags, esperados);
  EXPECT_EQ(Valor(r.salida, "Arma.s_11t"), "no-op");
  EXPECT_EQ(Valor(r.salida, "Arma.area18"), "18.36");
  EXPECT_EQ(Valor(r.salida, "Arma.xs_11t"), "-.50");
  EXPECT_NE(Valor(r.salida, "Arma.R12t"), Valor(r.salida, "Arma.R11t"));
  EXPECT_EQ(Valor(r.salida, "Arma.R12t"), Valor(r.salida, "Arma.R22t"));
}

TEST(TalveroCalc, ArmadosListsTheChoosersRows) {
  const CEjecucion r = Ejecuta({"--armados", "10", "1.0", "0.05"});
  EXPECT_EQ(r.estado, 0);
  EXPECT_EQ(r.errores, "");
  EXPECT_EQ(r.salida,
            "13 fi 10\t.79\t10.21\tfi 10 c/7\n"
            "9 fi 12\t1.13\t10.18\tfi 12 c/11\n"
            "5 fi 16\t2.01\t10.05\tfi 16 c/22\n"
            "4 fi 20\t3.14\t12.57\tfi 20 c/29\n");

  const CEjecucion pares = Ejecuta({"--armados", "10", "1", "0.05", "2"});
  EXPECT_EQ(pares.estado, 0);
  for (const std::string& linea : Lineas(pares.salida))
    EXPECT_EQ(std::atoi(linea.c_str()) % 2, 0) << linea;
  EXPECT_FALSE(pares.salida.empty());

  // What the dialog would answer with an error and a changed value is a usage error here.
  const struct {
    std::vector<std::string> args;
    const char* error;
  } rechazos[] = {
      {{"10", "0.05", "0.05"}, "el recubrimiento ha de estar entre 0 y la mitad del ancho"},
      {{"10", "1", "-0.01"}, "el recubrimiento ha de estar entre 0 y la mitad del ancho"},
      {{"10", "1", "0.05", "0"}, "el múltiplo ha de ser un número entero mayor o igual que 1"},
      {{"10", "1", "0.05", "1.5"}, "el múltiplo ha de ser un número entero mayor o igual que 1"},
      {{"0", "1", "0.05"}, "el área ha de ser mayor que 0 cm2"},
      {{"10", "0", "0"}, "el ancho ha de ser mayor que 0 m"},
  };
  for (const auto& c : rechazos) {
    std::vector<std::string> args = {"--armados"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(::testing::PrintToString(args));
    const CEjecucion r = Ejecuta(args);
    EXPECT_EQ(r.estado, 2);
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(Lineas(r.errores).front(), std::string("talvero-calc: --armados: ") + c.error);
  }
  // Half the width is still a cover: no row fits, as the dialog would say.
  const CEjecucion justa = Ejecuta({"--armados", "10", "0.1", "0.05"});
  EXPECT_EQ(justa.estado, 0);
  EXPECT_EQ(justa.salida, "");
}

TEST(TalveroCalc, DxfReceivesTheModelAfterTheCycle) {
  const std::string fichero =
      ::testing::TempDir() + std::to_string(getpid()) + "talvero_calc_modelo.dxf";
  const CEjecucion r = Ejecuta({"--dxf", fichero, "--salida", "campos"});
  EXPECT_EQ(r.estado, 0);
  EXPECT_EQ(r.errores, "");
  EXPECT_EQ(Valor(r.salida, "Wz"), "60");
  // The group codes and values in pairs: a 3D polyline is a POLYLINE whose flags (70) have 8.
  int polilineas = 0;
  const std::vector<std::string> lineas3d = Lineas(LeeFichero(fichero));
  bool enPolilinea = false;
  for (std::size_t i = 0; i + 1 < lineas3d.size(); i += 2) {
    const int codigo = std::stoi(lineas3d[i]);
    if (codigo == 0) enPolilinea = lineas3d[i + 1].rfind("POLYLINE", 0) == 0;
    if (enPolilinea && codigo == 70 && (std::stoi(lineas3d[i + 1]) & 8) != 0) ++polilineas;
  }
  EXPECT_EQ(polilineas, 21);  // seven per piece
  std::remove(fichero.c_str());

  const CEjecucion fallo = Ejecuta({"--dxf=/no/existe/modelo.dxf"});
  EXPECT_EQ(fallo.estado, 3);
  const std::vector<std::string> lineas = Lineas(fallo.errores);
  ASSERT_FALSE(lineas.empty());
  EXPECT_EQ(lineas.back().rfind("error: no se puede escribir /no/existe/modelo.dxf: ", 0), 0u);

  const CEjecucion sinZapata = Ejecuta({"a_1=3", "--dxf", fichero});
  EXPECT_EQ(sinZapata.estado, 1);
  EXPECT_EQ(LeeFichero(fichero), "");
}

// The DXF as a CAD reader sees it (ezdxf): units, layers, the 3D model on its layers and the
// drawing sheet beside it at full size, with its dimensions and bar labels.
TEST(TalveroCalc, DxfCarriesLayersMetresAndTheDrawingSheet) {
  if (std::system("/usr/bin/python3 -c 'import ezdxf' 2>/dev/null") != 0)
    GTEST_SKIP() << "sin python3-ezdxf";
  const std::string fichero = ::testing::TempDir() + std::to_string(getpid()) + "_hoja.dxf";
  const CEjecucion r = Ejecuta({"a=3", "b=2.2", "h=0.7", "a_1=0.5", "b_1=0.35", "h_4=0.9",
                                "h_2=0.4", "redoInfe=15 fi 12", "--dxf", fichero});
  ASSERT_EQ(r.estado, 0) << r.errores;
  const std::string guion = ::testing::TempDir() + std::to_string(getpid()) + "_lee.py";
  std::ofstream(guion) << R"(import sys, collections
from ezdxf import recover
doc, aud = recover.readfile(sys.argv[1])
print('auditoria', len(aud.errors))
print('unidades', doc.header.get('$INSUNITS'))
print('capas', ' '.join('%s:%d' % (l.dxf.name, l.dxf.color) for l in doc.layers
                        if l.dxf.name not in ('0', 'Defpoints')))
msp = list(doc.modelspace())
tres = [e for e in msp if e.dxftype() == 'POLYLINE' and e.is_3d_polyline]
dos = [e for e in msp if e not in tres]
print('modelo', ' '.join('%s:%d' % c for c in sorted(collections.Counter(e.dxf.layer for e in tres).items())))
def xs(e):
    t = e.dxftype()
    if t == 'LINE': return [e.dxf.start[0], e.dxf.end[0]]
    if t == 'POLYLINE': return [v.dxf.location[0] for v in e.vertices]
    if t == 'TEXT': return [e.dxf.insert[0]]
    return [e.dxf.center[0]]
print('hoja a la derecha', min(x for e in dos for x in xs(e)) > max(x for e in tres for x in xs(e)))
for e in dos:
    if e.dxftype() == 'POLYLINE' and e.dxf.layer == 'HORMIGON' and e.is_closed:
        p = [v.dxf.location for v in e.vertices]
        print('hormigon %.3f x %.3f' % (max(q[0] for q in p) - min(q[0] for q in p),
                                        max(q[1] for q in p) - min(q[1] for q in p)))
textos = collections.Counter((e.dxf.layer, e.dxf.text) for e in dos if e.dxftype() == 'TEXT')
for clave in [('TEXTOS', '15 Ø12 c/15'), ('TEXTOS', '1:50'), ('TEXTOS', 'Sección A-A'),
              ('COTAS', '3.00'), ('COTAS', '0.35')]:
    print(clave[0], clave[1], textos[clave])
)";
  std::FILE* p = popen(("/usr/bin/python3 " + guion + " " + fichero + " 2>&1").c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string salida;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p) != nullptr) salida += buf;
  pclose(p);
  // 7 polylines a prism of four sides, 9 a bar's hexagonal one (the same construction).
  EXPECT_EQ(salida,
            "auditoria 0\n"
            "unidades 6\n"
            "capas HORMIGON:7 ARMADURA:1 TERRENO:32 COTAS:4 TEXTOS:2 CAJETIN:8\n"
            "modelo ARMADURA:135 HORMIGON:14 TERRENO:7\n"
            "hoja a la derecha True\n"
            "hormigon 3.000 x 0.700\n"
            "hormigon 0.500 x 0.900\n"
            "hormigon 2.200 x 0.700\n"
            "hormigon 0.350 x 0.900\n"
            "hormigon 3.000 x 2.200\n"
            "hormigon 0.500 x 0.350\n"
            "TEXTOS 15 Ø12 c/15 3\n"
            "TEXTOS 1:50 1\n"
            "TEXTOS Sección A-A 1\n"
            "COTAS 3.00 2\n"
            "COTAS 0.35 1\n");
  std::remove(fichero.c_str());
  std::remove(guion.c_str());
}

TEST(TalveroCalc, UsageErrorsExitWithTwo) {
  const std::vector<std::vector<std::string>> casos = {
      {"foo=1"},
      {"--bogus"},
      {"--salida"},
      {"--salida", "xml"},
      {"P_4=1"},
      {"a"},
      {"Text1=3"},
      {"--armados", "10", "1"},
      {"--armados", "10", "1", "0.05", "1", "3"},
      {"a=2", "--armados", "10", "1", "0.05"},
      {"--armados", "1e39", "1", "0.05"},
      {"--dxf"},
      {"--dxf="},
  };
  for (const auto& args : casos) {
    SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args[1] : ""));
    const CEjecucion r = Ejecuta(args);
    EXPECT_EQ(r.estado, 2);
    EXPECT_EQ(r.salida, "");
    EXPECT_NE(r.errores.find("Uso: talvero-calc"), std::string::npos);
  }
}

TEST(TalveroCalc, HelpIsInSpanish) {
  const CEjecucion r = Ejecuta({"--help"});
  EXPECT_EQ(r.estado, 0);
  EXPECT_EQ(r.errores, "");
  EXPECT_EQ(r.salida.rfind("Uso: talvero-calc", 0), 0u);
  for (const char* texto : {"--salida informe", "--armados", "Estado de salida"})
    EXPECT_NE(r.salida.find(texto), std::string::npos) << texto;
}

TEST(TalveroCalcDatos, AReportIsAProjectThatGivesTheSameReportBack) {
  const std::vector<std::string> trabajo = {"a=2.4",  "h=0.7",  "P_1=30",          "MM_1=4",
                                            "P_2=15", "V_2=-2", "redoInfe=9 fi 12"};
  const CEjecucion original = Ejecuta(trabajo);
  ASSERT_EQ(original.estado, 0) << original.errores;
  const std::string proyecto =
      ::testing::TempDir() + std::to_string(getpid()) + "talvero_calc_proyecto.xml";
  std::ofstream(proyecto, std::ios::binary) << original.salida;

  const CEjecucion reabierto = Ejecuta({"--datos", proyecto});
  EXPECT_EQ(reabierto.estado, 0) << reabierto.errores;
  EXPECT_EQ(reabierto.errores, "");
  EXPECT_EQ(reabierto.salida, original.salida);

  // Arguments change what was read; the rest stays as in the project.
  const CEjecucion cambiado =
      Ejecuta({"--datos=" + proyecto, "h=0.8", "P_2=20", "--salida", "campos"});
  ASSERT_EQ(cambiado.estado, 0) << cambiado.errores;
  const CEjecucion esperado = Ejecuta({"a=2.4", "h=0.8", "P_1=30", "MM_1=4", "P_2=20", "V_2=-2",
                                       "redoInfe=9 fi 12", "--salida", "campos"});
  EXPECT_EQ(cambiado.salida, esperado.salida);
  std::remove(proyecto.c_str());
}

TEST(TalveroCalcDatos, AnUnreadableProjectEndsWithStatus4AndItsMessage) {
  const std::string roto =
      ::testing::TempDir() + std::to_string(getpid()) + "talvero_calc_roto.xml";
  const std::string ajeno =
      ::testing::TempDir() + std::to_string(getpid()) + "talvero_calc_ajeno.xml";
  std::ofstream(roto, std::ios::binary) << "<Calculo-de-Zapata><Prob-Zapata";
  std::ofstream(ajeno, std::ios::binary) << "<a><b/></a>";
  struct CCaso {
    std::vector<std::string> args;
    std::string error;  // beginning of the line on standard error
    int estado;
  };
  const CCaso casos[] = {
      {{"--datos", roto},
       "error: No se puede abrir el proyecto " + roto +
           ": no es un proyecto de Talvero (Parser Error: ",
       4},
      {{"--datos", ajeno},
       "error: No se puede abrir el proyecto " + ajeno +
           ": no es un proyecto de Talvero (el elemento raíz es \"a\", no "
           "\"Calculo-de-Zapata\").\n",
       4},
      {{"--datos", ::testing::TempDir() + "no-existe.xml"},
       "error: No se puede abrir el proyecto " + ::testing::TempDir() +
           "no-existe.xml: no existe.\n",
       4},
      {{"--datos"}, "talvero-calc: falta el fichero de --datos", 2},
  };
  for (const CCaso& caso : casos) {
    SCOPED_TRACE(caso.args.back());
    const CEjecucion r = Ejecuta(caso.args);
    EXPECT_EQ(r.estado, caso.estado);
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(r.errores.rfind(caso.error, 0), 0u) << r.errores;
  }
  std::remove(roto.c_str());
  std::remove(ajeno.c_str());
}

}  // namespace

TEST(TalveroCalcDosEjes, LoadsAboutXGiveTheirFieldsAndObjectAndTravelInTheProject) {
  const std::vector<std::string> base = {"a=3", "b=2", "h=0.7", "P_1=100", "MM_1=10"};
  // Zero loads about x change nothing: report and fields as without them.
  std::vector<std::string> ceros = base;
  ceros.insert(ceros.end(), {"MT_1=0", "VT_2=0", "mt_3=0"});
  const CEjecucion sin = Ejecuta(base), conCeros = Ejecuta(ceros);
  ASSERT_EQ(sin.estado, 0) << sin.errores;
  EXPECT_EQ(conCeros.salida, sin.salida);
  EXPECT_EQ(sin.salida.find("Biaxial"), std::string::npos);

  std::vector<std::string> trabajo = base;
  trabajo.insert(trabajo.end(), {"MT_1=20", "VT_1=1", "redoInfeZ=14 fi 12"});
  const CEjecucion informe = Ejecuta(trabajo);
  ASSERT_EQ(informe.estado, 0) << informe.errores;
  EXPECT_NE(informe.salida.find("resultado-Biaxial"), std::string::npos);
  EXPECT_NE(informe.salida.find("MT_1= \"20\""), std::string::npos);
  EXPECT_NE(informe.salida.find("VT_1= \"1\""), std::string::npos);
  EXPECT_NE(informe.salida.find("RedoInfeZ= \"14 fi 12\""), std::string::npos);

  trabajo.insert(trabajo.end(), {"--salida", "campos"});
  const CEjecucion campos = Ejecuta(trabajo);
  // N = 1000 kN, M = 100 kN·m, MT = 200 kN·m and 1.5 m x 10 kN of VT in the same sense: the
  // peak corner above the mean of 1160.76 kN / 6 m2 and the overturning about x as b·N/2 over
  // the moment.
  const double fy = -(1000 + 105 + 3.2 + 52.56), mx = 200 + 1.5 * 10;
  EXPECT_NEAR(std::stod(Valor(campos.salida, "cVuelcoT1")), 2 * -fy * 0.5 / mx, 0.005);
  EXPECT_EQ(Valor(campos.salida, "pcompA1"), "100.00");
  EXPECT_GT(std::stod(Valor(campos.salida, "s_max1t")), -fy / 6 * 1.5);
  EXPECT_EQ(Valor(campos.salida, "cVuelcoT2"), ".00");
  EXPECT_EQ(Valor(campos.salida, "redoInfeZ"), "14 fi 12");

  // "armado" adds the ties across z after the dialog's fields along x, which stay as they are.
  std::vector<std::string> armado = base;
  armado.insert(armado.end(), {"--salida", "armado"});
  const CEjecucion armadoX = Ejecuta(armado);
  ASSERT_EQ(armadoX.estado, 0) << armadoX.errores;
  EXPECT_EQ(armadoX.salida.find("Arma.RZ"), std::string::npos);
  trabajo.back() = "armado";
  const CEjecucion armadoZ = Ejecuta(trabajo);
  ASSERT_EQ(armadoZ.estado, 0) << armadoZ.errores;
  EXPECT_EQ(armadoZ.salida.substr(0, armadoX.salida.size()).find("Arma.RZ"), std::string::npos);
  std::vector<std::string> tags;
  for (const std::string& linea : Lineas(armadoZ.salida))
    tags.push_back(linea.substr(0, linea.find('=')));
  std::vector<std::string> esperados;
  for (const CDefControl& c : VentanaResulDosDirecciones().controles)
    if (!c.tag.empty()) esperados.push_back("Arma." + c.tag);
  EXPECT_EQ(tags, esperados);
  for (const char* tag : {"Arma.R11t", "Arma.T11t", "Arma.AT11t", "Arma.xs_11t", "Arma.area18"})
    EXPECT_EQ(Valor(armadoZ.salida, tag), Valor(armadoX.salida, tag)) << tag;
  // MT = 200 kN·m less 1.5 m x 10 kN loads one half across z more than the other.
  EXPECT_GT(std::stod(Valor(armadoZ.salida, "Arma.TZ11t")), 0);
  EXPECT_NE(Valor(armadoZ.salida, "Arma.TZ11t"), Valor(armadoZ.salida, "Arma.TZ21t"));
  // The largest area across z covers every hypothesis' ties.
  const double maximaZ = std::stod(Valor(armadoZ.salida, "Arma.armaInfeZ"));
  for (const char* tag : {"Arma.AZ11t", "Arma.AZ21t", "Arma.AZ12t", "Arma.AZ23t"})
    EXPECT_LE(std::stod(Valor(armadoZ.salida, tag)), maximaZ + 0.005) << tag;
  EXPECT_GT(maximaZ, 0);

  const std::string proyecto =
      ::testing::TempDir() + "talvero_calc_dos_ejes_" + std::to_string(::getpid()) + ".xml";
  std::ofstream(proyecto, std::ios::binary) << informe.salida;
  const CEjecucion reabierto = Ejecuta({"--datos", proyecto});
  EXPECT_EQ(reabierto.errores, "");
  EXPECT_EQ(reabierto.salida, informe.salida);
  std::remove(proyecto.c_str());
}

}  // namespace talvero

namespace talvero {
namespace {

// The line of check `id` (and hypothesis) in the checks output, split at the tabs.
std::vector<std::string> LineaComprobacion(const std::string& salida, const std::string& id,
                                           const std::string& hipotesis) {
  for (const std::string& linea : Lineas(salida)) {
    std::vector<std::string> campos;
    std::istringstream entrada(linea);
    for (std::string campo; std::getline(entrada, campo, '\t');) campos.push_back(campo);
    if (campos.size() >= 2 && campos[0] == id && campos[1] == hipotesis) return campos;
  }
  return {};
}

TEST(TalveroCalcComprobaciones, DangerousFootingsDoNotComplyAndFailTheScript) {
  struct CCaso {
    std::vector<std::string> args;
    const char* id;
    const char* hipotesis;
  };
  const CCaso casos[] = {
      {{"P_1=20", "MM_1=30"}, "equilibrio", "1"},
      {{"P_1=500", "MM_1=300"}, "tension_borde", "1"},
      {{"a=3", "h=0.4"}, "veredicto", "-"},
      {{"P_1=50", "V_1=20", "redoInfe=10 fi 16"}, "deslizamiento", "1"},
  };
  for (const CCaso& caso : casos) {
    std::vector<std::string> args = caso.args;
    SCOPED_TRACE(args.front());
    args.insert(args.end(), {"--salida", "comprobaciones", "--exige-cumplir"});
    const CEjecucion r = Ejecuta(args);
    EXPECT_EQ(r.estado, 5);
    const auto linea = LineaComprobacion(r.salida, caso.id, caso.hipotesis);
    ASSERT_EQ(linea.size(), 6u) << r.salida;
    EXPECT_EQ(linea[4], "no cumple");
    EXPECT_EQ(Lineas(r.salida).back().rfind("veredicto\t-\t-\t-\tno cumple\t", 0), 0u);
  }
  const auto flexible = Ejecuta({"a=3", "h=0.4", "--salida", "comprobaciones"});
  EXPECT_EQ(flexible.estado, 0);
  EXPECT_EQ(LineaComprobacion(flexible.salida, "rigidez", "-")[4], "no aplica");
  EXPECT_NE(flexible.salida.find(
                "No cumple: armadura inferior en z; armadura inferior; flexión en x, hipótesis 1"),
            std::string::npos)
      << flexible.salida;
  const auto borde = Ejecuta({"P_1=500", "MM_1=300", "--salida", "comprobaciones"});
  EXPECT_EQ(LineaComprobacion(borde.salida, "tension_borde", "1")[2], "4129.35");
}

TEST(TalveroCalcComprobaciones, ParametersAreTagsAndBadOnesAreUsageErrors) {
  // 12 bars of 16 mm cover the 18.36 cm2 the default footing needs.
  const CEjecucion r = Ejecuta({"redoInfe=12 fi 16", "tensionAdmisible=20", "--salida",
                                "comprobaciones", "--exige-cumplir"});
  EXPECT_EQ(r.estado, 5);
  EXPECT_EQ(r.errores, "");
  ASSERT_EQ(LineaComprobacion(r.salida, "tension_borde", "2").size(), 6u) << r.salida;
  EXPECT_EQ(LineaComprobacion(r.salida, "tension_borde", "2")[3], "25");
  EXPECT_EQ(LineaComprobacion(r.salida, "tension_media", "2")[4], "no cumple");
  // A value the parameter refuses, typed on the command line, stops before any output.
  for (const char* malo : {"coefBorde=0", "fck=x25", "tensionAdmisible=1e39"}) {
    SCOPED_TRACE(malo);
    const CEjecucion rechazo = Ejecuta({malo, "--salida", "comprobaciones"});
    EXPECT_EQ(rechazo.estado, 2);
    EXPECT_EQ(rechazo.salida, "");
    EXPECT_NE(rechazo.errores.find(std::string(malo).substr(0, std::string(malo).find('='))),
              std::string::npos)
        << rechazo.errores;
  }
  EXPECT_EQ(Ejecuta({"coefBorde=0"}).errores,
            "error: Error : valor 0. no esperado en la referencia coefBorde\n");
  // Bars both ways and 12 mm starters, which the 0.6 m base anchors (484 mm above the bars).
  const CEjecucion bien = Ejecuta({"redoInfe=12 fi 16", "redoInfeZ=12 fi 16", "diametroEsperas=12",
                                   "--salida", "comprobaciones", "--exige-cumplir"});
  EXPECT_EQ(bien.estado, 0) << bien.salida;
  EXPECT_EQ(Lineas(bien.salida).back().rfind("veredicto\t-\t-\t-\tcumple\t", 0), 0u);
}

}  // namespace
}  // namespace talvero

namespace talvero {
namespace {

// The "vecino=" lines: direction, a, b, h and the check failed.
std::vector<std::vector<std::string>> Vecinos(const std::string& salida) {
  std::vector<std::vector<std::string>> vecinos;
  for (const std::string& linea : Lineas(salida)) {
    if (linea.rfind("vecino=", 0) != 0) continue;
    std::istringstream campos(linea.substr(7));
    std::vector<std::string> v;
    for (std::string c; campos >> c;) v.push_back(c);
    vecinos.push_back(v);
  }
  return vecinos;
}

TEST(TalveroCalcDimensiona, SquareSearchCompliesAndEachSmallerNeighbourFails) {
  const CEjecucion r =
      Ejecuta({"--dimensiona", "cuadrada", "P_1=57", "MM_1=3", "--salida", "comprobaciones"});
  ASSERT_EQ(r.estado, 0) << r.errores;
  const std::string a = Valor(r.salida, "a"), b = Valor(r.salida, "b"), h = Valor(r.salida, "h");
  const std::string redoInfe = Valor(r.salida, "redoInfe");
  const std::string redoInfeZ = Valor(r.salida, "redoInfeZ");
  EXPECT_EQ(a, b);
  EXPECT_NE(redoInfe, "");
  EXPECT_NE(redoInfeZ, "");
  EXPECT_NE(r.salida.find("veredicto\t-\t-\t-\tcumple\t"), std::string::npos);
  // The chosen footing typed by hand gives the same verdict through the plain cycle.
  const CEjecucion propia =
      Ejecuta({"a=" + a, "b=" + b, "h=" + h, "redoInfe=" + redoInfe, "redoInfeZ=" + redoInfeZ,
               "P_1=57", "MM_1=3", "--exige-cumplir", "--salida", "comprobaciones"});
  EXPECT_EQ(propia.estado, 0) << propia.salida;
  const auto vecinos = Vecinos(r.salida);
  ASSERT_EQ(vecinos.size(), 2u);
  EXPECT_EQ(vecinos[0][0], "a");
  EXPECT_EQ(vecinos[1][0], "h");
  for (const auto& v : vecinos) {
    SCOPED_TRACE(v[0]);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_NE(v[4], "-");
    // Soil and rigidity failures do not depend on the bars: the cycle fails them too.
    const CEjecucion menor =
        Ejecuta({"a=" + v[1], "b=" + v[2], "h=" + v[3], "redoInfe=" + redoInfe, "P_1=57", "MM_1=3",
                 "--exige-cumplir", "--salida", "comprobaciones"});
    EXPECT_EQ(menor.estado, 5) << menor.salida;
    if (v[4] != "rigidez") {
      EXPECT_NE(menor.salida.find(v[4] + "\t"), std::string::npos);
    }
  }
  // The usual output follows: the footing's fields after the proposal's lines.
  const CEjecucion campos = Ejecuta({"--dimensiona", "P_1=57", "MM_1=3", "--salida", "campos"});
  EXPECT_EQ(Lineas(campos.salida).at(0), "a=" + a);
  EXPECT_NE(campos.salida.find("\nredoInfe=" + redoInfe + "\n"), std::string::npos);
}

TEST(TalveroCalcDimensiona, FixedRatioAndFixedWidthKeepTheirShape) {
  const CEjecucion proporcion =
      Ejecuta({"--dimensiona", "proporcion", "2", "P_1=57", "--salida", "campos"});
  ASSERT_EQ(proporcion.estado, 0) << proporcion.errores;
  EXPECT_NEAR(std::stod(Valor(proporcion.salida, "a")),
              2 * std::stod(Valor(proporcion.salida, "b")), 0.05 + 1e-6);
  const CEjecucion ancho =
      Ejecuta({"--dimensiona", "ancho", "1.5", "--paso", "0.1", "P_1=57", "--salida", "campos"});
  ASSERT_EQ(ancho.estado, 0) << ancho.errores;
  EXPECT_EQ(Valor(ancho.salida, "b"), "1.5");
  const double aAncho = std::stod(Valor(ancho.salida, "a"));
  EXPECT_NEAR(aAncho * 10, std::round(aAncho * 10), 1e-6);  // on the 0.1 m grid
  // The report notes the proposal.
  const CEjecucion informe = Ejecuta({"--dimensiona", "P_1=57"});
  EXPECT_NE(informe.salida.find("dimensionada por el programa (planta cuadrada, rejilla 0.05 m)"),
            std::string::npos);
}

TEST(TalveroCalcDimensiona, NoSolutionEndsWithOneAndNamesTheFailingCheck) {
  const CEjecucion r = Ejecuta({"--dimensiona", "P_1=5000", "tensionAdmisible=10"});
  EXPECT_EQ(r.estado, 1);
  EXPECT_EQ(r.salida, "");
  EXPECT_NE(r.errores.find("error: No hay ninguna zapata que cumpla"), std::string::npos)
      << r.errores;
  EXPECT_NE(r.errores.find("(10 x 10 x 2.5 m) no cumple la comprobación tensión en el borde"),
            std::string::npos)
      << r.errores;
}

TEST(TalveroCalcDimensiona, BadShapeOrStepIsAUsageError) {
  const std::vector<std::vector<std::string>> casos = {{"--dimensiona", "proporcion"},
                                                       {"--dimensiona", "ancho", "x"},
                                                       {"--dimensiona", "ancho", "-1"},
                                                       {"--dimensiona", "ancho", "60"},
                                                       {"--dimensiona", "proporcion", "1e9"},
                                                       {"--dimensiona", "proporcion", "0.005"},
                                                       {"--paso", "0.05"},
                                                       {"--dimensiona", "--paso", "0"},
                                                       {"--dimensiona", "--paso"}};
  for (const auto& args : casos) {
    SCOPED_TRACE(args.back());
    const CEjecucion r = Ejecuta(args);
    EXPECT_EQ(r.estado, 2);
    EXPECT_EQ(r.salida, "");
    EXPECT_NE(r.errores.find("Uso: talvero-calc"), std::string::npos);
  }
}

// The cases of a verdict an engineer can sign, through the command.
TEST(TalveroCalcComprobaciones, ACrushedPedestalMissingBarsAndLimitsAtThePrintedPrecision) {
  // 4500 kN factored (and 1.69 kN of pedestal) on a 0.25 m pedestal, d = (0.75 + 0.73) / 2:
  // v_Ed,0 = 4501.69 / (1.0 x 0.74) / 1000 N/mm2 against 0.4 x 0.54 x 25 / 1.5 = 3.6; under it
  // 72.03 N/mm2 against 3 f_cd = 50 (sides of A_c1 3 x 0.25 m, within 0.25 + 0.8 and the base).
  const CEjecucion aplastada =
      Ejecuta({"a=1.6", "b=1.6", "h=0.8", "a_1=0.25", "b_1=0.25", "P_1=300", "redoInfe=14 fi 20",
               "redoInfeZ=14 fi 20", "tensionAdmisible=1500", "--salida", "comprobaciones",
               "--exige-cumplir"});
  EXPECT_EQ(aplastada.estado, 5);
  const auto cara = LineaComprobacion(aplastada.salida, "punzonamiento_cara", "1");
  ASSERT_EQ(cara.size(), 6u) << aplastada.salida;
  EXPECT_NEAR(std::stod(cara[2]), 4501.69 / 0.74 / 1000, 0.01);
  EXPECT_EQ(cara[3], "3.6");
  EXPECT_EQ(cara[4], "no cumple");
  const auto local = LineaComprobacion(aplastada.salida, "compresion_local", "1");
  EXPECT_NEAR(std::stod(local[2]), 4501.69 / 0.0625 / 1000, 0.01);
  EXPECT_EQ(local[3], "50");
  EXPECT_NE(Lineas(aplastada.salida)
                .back()
                .find("cortante en el perímetro del pedestal, hipótesis "
                      "1; compresión bajo el pedestal, hipótesis 1"),
            std::string::npos);

  // Bars one way only: the z direction is checked and fails.
  const CEjecucion unaDireccion = Ejecuta({"redoInfe=12 fi 16", "--salida", "comprobaciones"});
  const auto z = LineaComprobacion(unaDireccion.salida, "armadura_inferior_z", "-");
  ASSERT_EQ(z.size(), 6u);
  EXPECT_EQ(z[4], "no cumple");
  EXPECT_EQ(z[5], "Falta la armadura inferior en z.");

  // Clear spacings of exactly 20 mm and overturning at exactly 1.5 meet their limits.
  const struct {
    std::vector<std::string> args;
    const char* id;
    const char* hipotesis;
  } limites[] = {
      {{"b=2.1", "redoInfe=51 fi 20", "P_1=50"}, "separacion_minima", "-"},
      {{"b=1.3", "redoInfe=31 fi 20", "P_1=50"}, "separacion_minima", "-"},
      {{"b=1.9", "redoInfe=61 fi 10", "P_1=50"}, "separacion_minima", "-"},
      {{"P_1=50", "MM_1=39.8507"}, "vuelco", "1"},
  };
  for (const auto& caso : limites) {
    SCOPED_TRACE(caso.args.front() + " " + caso.args.back());
    std::vector<std::string> args = caso.args;
    args.insert(args.end(), {"--salida", "comprobaciones"});
    const CEjecucion r = Ejecuta(args);
    const auto linea = LineaComprobacion(r.salida, caso.id, caso.hipotesis);
    ASSERT_EQ(linea.size(), 6u) << r.salida;
    EXPECT_EQ(linea[2], linea[3]);
    EXPECT_EQ(linea[4], "cumple") << linea[5];
    // No failing line prints a value equal to its limit.
    for (const std::string& l : Lineas(r.salida)) {
      std::vector<std::string> c;
      std::istringstream campos(l);
      for (std::string s; std::getline(campos, s, '\t');) c.push_back(s);
      if (c.size() == 6 && c[4] == "no cumple" && c[2] != "-") {
        EXPECT_NE(c[2], c[3]) << l;
      }
    }
  }
}

// Sizing with loads about x designs both bar lines, and a large area finds an arrangement that
// covers it.
TEST(TalveroCalcDimensiona, BothBarLinesAndArrangementsThatCoverTheArea) {
  const CEjecucion dosEjes = Ejecuta({"P_1=50", "MT_1=5", "VT_1=1", "--dimensiona", "--salida",
                                      "comprobaciones", "--exige-cumplir"});
  ASSERT_EQ(dosEjes.estado, 0) << dosEjes.errores;
  const std::vector<std::string> lineas = Lineas(dosEjes.salida);
  ASSERT_GE(lineas.size(), 5u);
  EXPECT_EQ(lineas[3].rfind("redoInfe=", 0), 0u);
  EXPECT_EQ(lineas[4].rfind("redoInfeZ=", 0), 0u);
  EXPECT_NE(Valor(dosEjes.salida, "redoInfeZ"), "");
  EXPECT_NE(Valor(dosEjes.salida, "coste"), "");
  // Flexible footings are admitted: no neighbour fails for want of rigidity.
  const CEjecucion flexibles = Ejecuta({"P_1=100", "--dimensiona", "--salida", "comprobaciones"});
  ASSERT_EQ(flexibles.estado, 0) << flexibles.errores;
  EXPECT_EQ(flexibles.salida.find(" rigidez\n"), std::string::npos) << flexibles.salida;
  EXPECT_NE(Valor(flexibles.salida, "gobierna"), "rigidez");
  // 250 t, rigid ones by volume: the 3.9 m plan needs more than 50 fi 12 (the chooser's last
  // line, 56.55 cm2); 51 fi 12 covers it.
  const CEjecucion grande = Ejecuta({"P_1=250", "--dimensiona", "--solo-rigidas", "--criterio",
                                     "volumen", "--salida", "comprobaciones"});
  ASSERT_EQ(grande.estado, 0) << grande.errores;
  EXPECT_EQ(Valor(grande.salida, "a"), "3.9");
  EXPECT_EQ(Valor(grande.salida, "redoInfe"), "51 fi 12");
  EXPECT_EQ(Ejecuta({"--criterio", "coste"}).estado, 2);
  EXPECT_EQ(Ejecuta({"--dimensiona", "precioAcero=-1"}).estado, 2);
}

// A square flexible footing bends across z under MT as it bends along x under the same M: the
// quarter turn of the same footing (statics), in full and in partial contact; without the
// pressures along z the moment across z would stay the axial load's.
TEST(TalveroCalcComprobaciones, AFlexibleFootingBendsAcrossZWithThePressuresAlongZ) {
  const struct {
    const char* P;
    const char* momento;
  } casos[] = {{"P_1=100", "20"}, {"P_1=10", "40"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.P) + " " + caso.momento);
    const auto lista = [&](const std::string& carga) {
      return Ejecuta({"a=4", "b=4", "h=0.5", caso.P, carga + caso.momento, "--salida",
                      "comprobaciones"})
          .salida;
    };
    const std::string enX = lista("MM_1="), enZ = lista("MT_1=");
    ASSERT_EQ(LineaComprobacion(enZ, "flexion_z", "1").size(), 6u) << enZ;
    EXPECT_EQ(LineaComprobacion(enZ, "flexion_z", "1")[2],
              LineaComprobacion(enX, "flexion_x", "1")[2]);
    EXPECT_EQ(LineaComprobacion(enZ, "flexion_x", "1")[2],
              LineaComprobacion(enX, "flexion_z", "1")[2]);
    EXPECT_EQ(LineaComprobacion(enZ, "cortante", "1")[2],
              LineaComprobacion(enX, "cortante", "1")[2]);
    EXPECT_NE(LineaComprobacion(enZ, "flexion_z", "1")[2],
              LineaComprobacion(enZ, "flexion_x", "1")[2]);
  }
}

// A flexible footing's results are its bending design: "--salida armado" gives the moments, the
// areas the checks ask, shear and punching, and no strut-and-tie area (31.95 cm2 here).
TEST(TalveroCalcComprobaciones, AFlexibleFootingsResultsAreItsBendingDesign) {
  const std::vector<std::string> base = {"a=3", "b=3", "h=0.5", "P_1=100", "redoInfe=15 fi 16"};
  std::vector<std::string> args = base;
  args.insert(args.end(), {"--salida", "armado"});
  const CEjecucion armado = Ejecuta(args);
  ASSERT_EQ(armado.estado, 0) << armado.errores;
  EXPECT_EQ(armado.salida.find("AT11t"), std::string::npos) << armado.salida;
  EXPECT_EQ(armado.salida.find("31.95"), std::string::npos);
  args = base;
  args.insert(args.end(), {"--salida", "comprobaciones"});
  const CEjecucion lista = Ejecuta(args);
  const auto dos = [](const std::string& numero) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.2f", std::stod(numero));
    std::string t = texto;
    return t.rfind("0.", 0) == 0 ? t.substr(1) : t;
  };
  EXPECT_EQ(Valor(armado.salida, "Arma.armaInfe"),
            dos(LineaComprobacion(lista.salida, "armadura_inferior", "-")[3]));
  EXPECT_EQ(Valor(armado.salida, "Arma.armaInfeZ"),
            dos(LineaComprobacion(lista.salida, "armadura_inferior_z", "-")[3]));
  EXPECT_EQ(Valor(armado.salida, "Arma.Mx1f"),
            dos(LineaComprobacion(lista.salida, "flexion_x", "1")[2]));
  EXPECT_EQ(Valor(armado.salida, "Arma.vp1f"),
            dos(LineaComprobacion(lista.salida, "punzonamiento", "1")[2]));
  EXPECT_EQ(Valor(armado.salida, "Arma.V1f"),
            dos(LineaComprobacion(lista.salida, "cortante", "1")[2]));
}

// 4 x 4 x 0.5 m under 100 t on a 0.4 m pedestal: 1.8 m of overhang against 2h = 1 m.
TEST(TalveroCalcComprobaciones, AFlexibleFootingListsBendingShearAndPunchingWithoutTheTie) {
  const CEjecucion r = Ejecuta({"a=4", "b=4", "h=0.5", "P_1=100", "--salida", "comprobaciones"});
  EXPECT_EQ(r.estado, 0);
  ASSERT_EQ(LineaComprobacion(r.salida, "rigidez", "-").size(), 6u) << r.salida;
  EXPECT_EQ(LineaComprobacion(r.salida, "rigidez", "-")[2], "1.8");
  EXPECT_EQ(LineaComprobacion(r.salida, "rigidez", "-")[3], "1");
  // 1.5 x 1000 kN over 16 m2 and the pedestal's factored weight, 1.86 m beyond the reference
  // section: 94.02 x 4 x 1.86² / 2 kN·m; no bars, no resistance.
  const auto flexion = LineaComprobacion(r.salida, "flexion_x", "1");
  ASSERT_EQ(flexion.size(), 6u) << r.salida;
  EXPECT_NEAR(std::stod(flexion[2]), 94.02 * 4 * 1.86 * 1.86 / 2, 0.5);
  EXPECT_EQ(flexion[3], "0");
  EXPECT_EQ(flexion[4], "no cumple");
  for (const char* id : {"flexion_z", "cortante", "punzonamiento", "punzonamiento_cara"})
    for (const char* n : {"1", "2", "3"}) {
      SCOPED_TRACE(std::string(id) + n);
      const auto linea = LineaComprobacion(r.salida, id, n);
      ASSERT_EQ(linea.size(), 6u);
      EXPECT_NE(linea[2], "-");
      EXPECT_NE(linea[3], "-");
    }
  // The bending area (34.09 cm2 for 650.5 kN·m on d = 0.45 m) over the 30.6 cm2 minimum, not the
  // 44.24 cm2 of the tie.
  const auto area = LineaComprobacion(r.salida, "armadura_inferior", "-");
  ASSERT_EQ(area.size(), 6u);
  EXPECT_NEAR(std::stod(area[3]), 34.09, 0.01);
  EXPECT_EQ(r.salida.find("44.24"), std::string::npos);
  // With enough bars only what the concrete cannot carry is left.
  // (Bars across z of their own, and starters of 12 mm at 80 % of f_yd that 0.5 m anchors.)
  const CEjecucion armada =
      Ejecuta({"a=4", "b=4", "h=0.5", "P_1=100", "redoInfe=20 fi 16", "redoInfeZ=20 fi 16",
               "diametroEsperas=12", "tensionEsperas=0.8", "--salida", "comprobaciones"});
  EXPECT_EQ(LineaComprobacion(armada.salida, "flexion_x", "1")[4], "cumple") << armada.salida;
  EXPECT_EQ(LineaComprobacion(armada.salida, "armadura_inferior", "-")[4], "cumple");
  EXPECT_EQ(Lineas(armada.salida).back().rfind("veredicto\t-\t-\t-\tcumple\t", 0), 0u)
      << armada.salida;
  // The report object carries the same checks.
  const CEjecucion informe = Ejecuta({"a=4", "b=4", "h=0.5", "P_1=100", "--salida", "informe"});
  EXPECT_NE(informe.salida.find("flexion_x_1= \"no cumple; valor 650.543; límite 0\""),
            std::string::npos)
      << informe.salida;
  EXPECT_NE(informe.salida.find("punzonamiento_cara_3= \"cumple; valor "), std::string::npos);
}

// The soil by its parameters from the command line: the allowable-pressure report untouched
// with the default soil, the soil's rows and objects with a parameter model, the project read back
// to the same report, and a refused value a usage error naming the field.
TEST(TalveroCalcTerreno, SoilByItsParametersThroughTheCommandAndTheProject) {
  const std::vector<std::string> zapata = {
      "a=2.5", "b=1.5", "h=0.6", "h_2=0", "P_1=125", "V_1=3", "anguloRozamiento=35"};
  std::vector<std::string> porDefecto = zapata;
  porDefecto.insert(porDefecto.end(), {"modeloTerreno=admisible", "enfoque=CTE"});
  const CEjecucion base = Ejecuta(zapata);
  const CEjecucion igual = Ejecuta(porDefecto);
  ASSERT_EQ(base.estado, 0) << base.errores;
  EXPECT_EQ(igual.salida, base.salida);
  EXPECT_EQ(base.salida.find("Terreno "), std::string::npos);

  std::vector<std::string> drenado = zapata;
  drenado.insert(drenado.end(), {"modeloTerreno=drenado", "enfoque=DA1", "moduloTerreno=30",
                                 "nivelFreatico=2,5", "--salida", "comprobaciones"});
  const CEjecucion r = Ejecuta(drenado);
  ASSERT_EQ(r.estado, 0) << r.errores;
  // 125 t = 1250 kN as variable: the figures of ResistenciaTerreno's whole-problem case.
  const auto h1 = LineaComprobacion(r.salida, "hundimiento_c1", "1");
  ASSERT_EQ(h1.size(), 6u);
  EXPECT_EQ(h1[2], "535.198");
  EXPECT_EQ(h1[4], "cumple");
  EXPECT_EQ(LineaComprobacion(r.salida, "tension_media", "1")[4], "no aplica");
  EXPECT_EQ(LineaComprobacion(r.salida, "deslizamiento_c2", "1")[2], "39");  // 1.3 * 30 kN
  EXPECT_EQ(LineaComprobacion(r.salida, "asiento", "1")[3], "25");

  drenado.resize(drenado.size() - 2);
  const CEjecucion informe = Ejecuta(drenado);
  ASSERT_EQ(informe.estado, 0) << informe.errores;
  EXPECT_NE(informe.salida.find("nivelFreatico= \"2.5\""), std::string::npos);
  EXPECT_NE(informe.salida.find("hundimiento_c1_1= \"B' 1.5 m; L' 2.43556 m;"), std::string::npos)
      << informe.salida;
  const std::string proyecto =
      ::testing::TempDir() + std::to_string(getpid()) + "talvero_calc_terreno.xml";
  std::ofstream(proyecto, std::ios::binary) << informe.salida;
  const CEjecucion reabierto = Ejecuta({"--datos", proyecto});
  EXPECT_EQ(reabierto.errores, "");
  EXPECT_EQ(reabierto.salida, informe.salida);
  std::remove(proyecto.c_str());

  // The sizing search judges by the soil too: on a weak sand the footing one step smaller fails
  // its bearing under combination 2.
  const CEjecucion dimension =
      Ejecuta({"P_1=125", "--dimensiona", "modeloTerreno=drenado", "enfoque=DA1",
               "anguloRozamiento=22", "--salida", "comprobaciones"});
  ASSERT_EQ(dimension.estado, 0) << dimension.errores;
  const std::string vecino = Valor(dimension.salida, "vecino");
  EXPECT_EQ(vecino.substr(0, 2), "a ") << vecino;
  EXPECT_NE(vecino.find(" hundimiento_c2"), std::string::npos) << vecino;
  EXPECT_EQ(LineaComprobacion(dimension.salida, "hundimiento_c2", "1")[4], "cumple");

  const CEjecucion mal = Ejecuta({"modeloTerreno=roca"});
  EXPECT_EQ(mal.estado, 2);
  EXPECT_NE(mal.errores.find("referencia modeloTerreno"), std::string::npos) << mal.errores;
  const CEjecucion fuera = Ejecuta({"poissonTerreno=0.7"});
  EXPECT_EQ(fuera.estado, 2);
  EXPECT_NE(fuera.errores.find("poissonTerreno (de 0 a 0.5)"), std::string::npos) << fuera.errores;
}

}  // namespace
}  // namespace talvero
