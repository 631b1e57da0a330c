// SPDX-License-Identifier: GPL-3.0-or-later
// talvero-calc --obra run as a separate process: the schedule, its types verified column by
// column with plain runs, the overlap flag, the refusals and the files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/EjecutaCalc.h"

namespace talvero {
namespace {

using namespace prueba;

std::string Base() {
  return ::testing::TempDir() + "talvero_obra_" + std::to_string(getpid()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

void Escribe(const std::string& ruta, const std::string& texto) {
  std::ofstream(ruta, std::ios::binary) << texto;
}

std::vector<std::string> Trozos(const std::string& linea, char sep) {
  std::vector<std::string> t;
  std::string actual;
  bool comillas = false;
  for (char c : linea) {
    if (c == '"') {
      comillas = !comillas;
    } else if (c == sep && !comillas) {
      t.push_back(actual);
      actual.clear();
    } else {
      actual += c;
    }
  }
  t.push_back(actual);
  return t;
}

// The rows of a ';' column table by the column's name, its header in `cabecera`.
std::map<std::string, std::vector<std::string>> PorNombre(const std::string& tabla,
                                                          std::vector<std::string>& cabecera) {
  const std::vector<std::string> filas = Lineas(tabla);
  cabecera = Trozos(filas[0], ';');
  std::map<std::string, std::vector<std::string>> porNombre;
  for (std::size_t f = 1; f < filas.size(); ++f) {
    std::vector<std::string> celdas = Trozos(filas[f], ';');
    const std::string nombre = celdas[0];
    porNombre[nombre] = std::move(celdas);
  }
  return porNombre;
}

// 60 columns on a 6 m grid with mixed loads: axial from 20 to 150 t, moments in one or both
// planes, shears, and pedestals of 0.3 to 0.5 m; fixed numbers, no randomness.
std::string Tabla60() {
  std::string s = "pilar;x;z;a_1;b_1;P_1;MM_1;V_1;MT_1;P_2;MM_2;VT_2\n";
  for (int i = 0; i < 60; ++i) {
    const int p = 20 + (i * 37) % 131;
    const int mm = (i * 7) % 12;
    const int v = i % 3;
    const int mt = i % 5 == 0 ? (i % 4) + 1 : 0;
    const int p2 = p / 2 + (i * 11) % 40;
    const int mm2 = (i * 5) % 9;
    const std::string pilastra = i % 3 == 0 ? "0,3" : i % 3 == 1 ? "0,4" : "0,5";
    s += "P" + std::to_string(i + 1) + ";" + std::to_string((i % 10) * 6) + ";" +
         std::to_string((i / 10) * 6) + ";" + pilastra + ";" + pilastra + ";" + std::to_string(p) +
         ";" + std::to_string(mm) + ";" + std::to_string(v) + ";" + std::to_string(mt) + ";" +
         std::to_string(p2) + ";" + std::to_string(mm2) + ";" + (i % 7 == 0 ? "1,5" : "0") + "\n";
  }
  return s;
}

TEST(ObraCalc, CadaPilarRecalculadoSoloConSuTipoCumple) {
  const std::string tabla = Base() + ".csv";
  const std::string cuadro = Base() + "_cuadro.csv";
  Escribe(tabla, Tabla60());
  const CEjecucion r = Ejecuta({"--obra", tabla, "--salida-obra", cuadro});
  ASSERT_EQ(r.estado, 0) << r.errores;
  EXPECT_EQ(LeeFichero(cuadro), r.salida);
  const std::vector<std::string> lineas = Lineas(r.salida);
  ASSERT_GT(lineas.size(), 62u);
  EXPECT_EQ(lineas[0], "pilar,tipo,a,b,h,redoInfe,redoInfeZ,gobierna,aprovechamiento,aviso");
  EXPECT_EQ(lineas[61], "");

  // The input rows by name, to run each column alone with its own loads as typed.
  std::vector<std::string> cabecera;
  const std::map<std::string, std::vector<std::string>> entrada = PorNombre(Tabla60(), cabecera);

  std::map<std::string, int> miembros;
  for (int i = 1; i <= 60; ++i) {
    const std::vector<std::string> c = Trozos(lineas[i], ',');
    ASSERT_EQ(c.size(), 10u) << lineas[i];
    SCOPED_TRACE(lineas[i]);
    ++miembros[c[1]];
    const std::vector<std::string>& e = entrada.at(c[0]);
    std::vector<std::string> args = {"a=" + c[2],        "b=" + c[3],         "h=" + c[4],
                                     "redoInfe=" + c[5], "redoInfeZ=" + c[6], "a_1=" + e[3],
                                     "b_1=" + e[4]};
    for (std::size_t k = 5; k < cabecera.size(); ++k) args.push_back(cabecera[k] + "=" + e[k]);
    args.insert(args.end(), {"--salida", "comprobaciones", "--exige-cumplir"});
    const CEjecucion sola = Ejecuta(args);
    EXPECT_EQ(sola.estado, 0) << sola.salida << sola.errores;
    const std::vector<std::string> comprobaciones = Lineas(sola.salida);
    ASSERT_FALSE(comprobaciones.empty());
    EXPECT_NE(comprobaciones.back().find("\tcumple\t"), std::string::npos) << comprobaciones.back();
  }
  // Grouping did group, and the types table counts every column once.
  EXPECT_GE(miembros.size(), 2u);
  EXPECT_LT(miembros.size(), 20u);
  const std::string tipos =
      "tipo,número,a × b × h (m),redoInfe,redoInfeZ,hormigón (m3),"
      "acero (kg),coste (EUR)";
  EXPECT_EQ(lineas[62], tipos);
  int suma = 0;
  double costeTipos = 0, costeAislado = 0;
  for (std::size_t k = 63; k < lineas.size(); ++k) {
    const std::vector<std::string> c = Trozos(lineas[k], ',');
    ASSERT_EQ(c.size(), 8u) << lineas[k];
    if (c[0] == "total") {
      EXPECT_EQ(c[1], "60");
      costeTipos = std::stod(c[7]);
    } else if (c[0] == "sin agrupar") {
      costeAislado = std::stod(c[7]);
    } else {
      EXPECT_EQ(std::stoi(c[1]), miembros[c[0]]) << c[0];
      suma += std::stoi(c[1]);
    }
  }
  EXPECT_EQ(suma, 60);
  // The default grouping: the fewest types within 10 % of every footing designed alone.
  EXPECT_GT(costeAislado, 0);
  EXPECT_LE(costeTipos, costeAislado * 1.10 + 0.01);
  EXPECT_GE(costeTipos, costeAislado - 0.01);
  std::remove(tabla.c_str());
  std::remove(cuadro.c_str());
}

// 16 columns with characteristic loads by type, G, Q and W1 (kN, kN·m): axial 200 to 900 kN
// permanent, imposed up to half of it, wind moments of either sign and uplift, some columns
// loaded about x and along z too; fixed numbers.
// P1 carries 800 kN + 450 kN.
std::string TablaPorTipos() {
  std::string s = "pilar;x;z;a_1;b_1;P_G;P_Q;MM_G;MM_Q;V_W1;MM_W1;P_W1;MT_G;VT_W1\n";
  for (int i = 0; i < 16; ++i) {
    const int g = i == 0 ? 800 : 200 + (i * 97) % 700;
    const int q = i == 0 ? 450 : g * (i % 4 + 1) / 8;
    const int pw = i % 2 == 1 ? -((i * 17) % 60) : (i * 7) % 30;
    const std::string pilastra = i % 3 == 0 ? "0,3" : i % 3 == 1 ? "0,4" : "0,5";
    s += "P" + std::to_string(i + 1) + ";" + std::to_string((i % 4) * 6) + ";" +
         std::to_string((i / 4) * 6) + ";" + pilastra + ";" + pilastra + ";" + std::to_string(g) +
         ";" + std::to_string(q) + ";" + std::to_string((i * 3) % 15) + ";" +
         std::to_string((i * 5) % 11) + ";" + std::to_string((i % 3) * 8) + ";" +
         std::to_string((i * 13) % 70 - 20) + ";" + std::to_string(pw) + ";" +
         (i % 4 == 0 ? std::to_string(i % 5 + 2) : "") + ";" + (i % 5 == 0 ? "-6" : "0") + "\n";
  }
  return s;
}

TEST(ObraCalc, CargasPorTipoCadaPilarSoloConSuTipoCumple) {
  const std::string tabla = Base() + ".csv";
  Escribe(tabla, TablaPorTipos());
  // The building's code of combinations, as a single footing's command line gives it.
  const std::vector<std::string> codigo = {"normaCargas=EN1990-610ab", "categoriaUso=B"};
  std::vector<std::string> orden = {"--obra", tabla};
  orden.insert(orden.end(), codigo.begin(), codigo.end());
  const CEjecucion r = Ejecuta(orden);
  ASSERT_EQ(r.estado, 0) << r.errores;
  const std::vector<std::string> lineas = Lineas(r.salida);
  ASSERT_GT(lineas.size(), 18u);

  std::vector<std::string> cabecera;
  const std::map<std::string, std::vector<std::string>> entrada =
      PorNombre(TablaPorTipos(), cabecera);
  std::map<std::string, int> miembros;
  for (int i = 1; i <= 16; ++i) {
    const std::vector<std::string> c = Trozos(lineas[i], ',');
    ASSERT_EQ(c.size(), 10u) << lineas[i];
    SCOPED_TRACE(lineas[i]);
    ++miembros[c[1]];
    const std::vector<std::string>& e = entrada.at(c[0]);
    std::vector<std::string> args = {"a=" + c[2],        "b=" + c[3],         "h=" + c[4],
                                     "redoInfe=" + c[5], "redoInfeZ=" + c[6], "a_1=" + e[3],
                                     "b_1=" + e[4]};
    // A blank load is zero: the command line leaves it out.
    for (std::size_t k = 5; k < cabecera.size(); ++k)
      if (!e[k].empty()) args.push_back(cabecera[k] + "=" + e[k]);
    args.insert(args.end(), codigo.begin(), codigo.end());
    args.insert(args.end(), {"--salida", "comprobaciones", "--exige-cumplir"});
    const CEjecucion sola = Ejecuta(args);
    EXPECT_EQ(sola.estado, 0) << sola.salida << sola.errores;
    const std::vector<std::string> comprobaciones = Lineas(sola.salida);
    ASSERT_FALSE(comprobaciones.empty());
    EXPECT_NE(comprobaciones.back().find("\tcumple\t"), std::string::npos) << comprobaciones.back();
    // Judged on the combinations: the checks name their governing combination, not a
    // hypothesis, and the schedule's governing check is one of them, within its limit.
    bool hayGobierna = false, hayCombinacion = false;
    for (const std::string& l : comprobaciones) {
      const std::vector<std::string> k = Trozos(l, '\t');
      ASSERT_GE(k.size(), 2u) << l;
      hayGobierna = hayGobierna || k[0] == c[7];
      hayCombinacion = hayCombinacion || k[1].rfind("CAR", 0) == 0 || k[1].rfind("ELU", 0) == 0;
    }
    EXPECT_TRUE(hayGobierna) << c[7];
    EXPECT_TRUE(hayCombinacion);
    EXPECT_LE(std::stod(c[8]), 1.0);
  }
  EXPECT_GE(miembros.size(), 2u);
  EXPECT_LT(miembros.size(), 16u);
  // P1: 800 + 450 kN characteristic on the 200 kN/m2 allowed need at least 6.25 m2 of plan.
  const std::vector<std::string> p1 = Trozos(lineas[1], ',');
  EXPECT_GE(std::stod(p1[2]) * std::stod(p1[3]), 6.25);
  std::remove(tabla.c_str());
}

// The template project gives the code of combinations, never its own loads: a template saved
// with 5000 kN of its own designs the table as the same code given on the command line.
TEST(ObraCalc, LaPlantillaDaLaNormaPeroNoSusCargas) {
  const std::string tabla = Base() + ".csv", plantilla = Base() + ".xml";
  Escribe(tabla,
          "pilar,x,z,a_1,b_1,P_G,P_Q,MM_W1\n"
          "P1,0,0,0.4,0.4,1500,600,25\n"
          "P2,8,0,0.4,0.4,2500,1000,-30\n");
  ASSERT_EQ(Ejecuta({"P_G=5000", "P_Q=2000", "normaCargas=CTE", "categoriaUso=C", "gammaQ=2.2",
                     "--guarda", plantilla})
                .estado,
            0);
  const CEjecucion conPlantilla = Ejecuta({"--obra", tabla, "--datos", plantilla});
  const CEjecucion conTags =
      Ejecuta({"--obra", tabla, "normaCargas=CTE", "categoriaUso=C", "gammaQ=2.2"});
  ASSERT_EQ(conPlantilla.estado, 0) << conPlantilla.errores;
  ASSERT_EQ(conTags.estado, 0) << conTags.errores;
  EXPECT_EQ(conPlantilla.salida, conTags.salida);
  // With γQ 2.2 the bars are not those of the code's 1.5: the code did reach the design.
  const CEjecucion porDefecto = Ejecuta({"--obra", tabla});
  ASSERT_EQ(porDefecto.estado, 0) << porDefecto.errores;
  EXPECT_NE(porDefecto.salida, conTags.salida);
  // A table of direct hypotheses takes nothing from the template's loads by type either.
  Escribe(tabla, "pilar,x,z,a_1,b_1,P_1\nP1,0,0,0.4,0.4,30\n");
  const CEjecucion directa = Ejecuta({"--obra", tabla, "--datos", plantilla});
  const CEjecucion sola = Ejecuta({"--obra", tabla});
  ASSERT_EQ(directa.estado, 0) << directa.errores;
  EXPECT_EQ(directa.salida, sola.salida);
  // The template's 5000 + 2000 kN are not the columns' loads: 2100 kN on 200 kN/m2 needs
  // 10.5 m2, 7000 kN would need 35 m2.
  const std::vector<std::string> c = Trozos(Lineas(conPlantilla.salida)[1], ',');
  EXPECT_GE(std::stod(c[2]) * std::stod(c[3]), 10.5) << c[0];
  EXPECT_LT(std::stod(c[2]) * std::stod(c[3]), 35.0) << c[0];
  std::remove(tabla.c_str());
  std::remove(plantilla.c_str());
}

TEST(ObraCalc, TiposLimitadosYSolapesEnLaSalidaYEnElDxf) {
  const std::string tabla = Base() + ".csv";
  const std::string dxf = Base() + ".dxf";
  // P1 and P2 1.8 m apart between centres: footings of 1.6 m or more leave < 0.10 m.
  Escribe(tabla,
          "pilar,x,z,a_1,b_1,P_1,MM_1\n"
          "P1,0,0,0.4,0.4,60,2\n"
          "P2,1.8,0,0.4,0.4,50,0\n"
          "P3,8,0,0.4,0.4,120,8\n"
          "P4,8,6,0.3,0.3,30,0\n");
  const CEjecucion r = Ejecuta({"--obra", tabla, "--tipos", "1", "--dxf-obra", dxf});
  ASSERT_EQ(r.estado, 0) << r.errores;
  const std::vector<std::string> lineas = Lineas(r.salida);
  ASSERT_GE(lineas.size(), 9u);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(Trozos(lineas[i], ',')[1], "Z1") << lineas[i];
  EXPECT_EQ(Trozos(lineas[1], ',')[9], "se solapan con P2: zapata combinada");
  EXPECT_EQ(Trozos(lineas[2], ',')[9], "se solapan con P1: zapata combinada");
  EXPECT_EQ(Trozos(lineas[3], ',')[9], "");
  EXPECT_EQ(lineas[7].rfind("Z1,4,", 0), 0u) << lineas[7];
  const std::string d = LeeFichero(dxf);
  for (const char* capa : {"ZAPATAS", "PILASTRAS", "TIPOS", "PILARES", "AVISOS"})
    EXPECT_NE(d.find(std::string("\n") + capa + "\n"), std::string::npos) << capa;
  for (const char* texto : {"\nP1\n", "\nP4\n", "\nZ1\n", "\nzapata combinada\n"})
    EXPECT_NE(d.find(texto), std::string::npos) << texto;
  EXPECT_EQ(d.substr(d.size() - 4), "EOF\n");
  std::remove(tabla.c_str());
  std::remove(dxf.c_str());
}

TEST(ObraCalc, LoComunSaleDeLosArgumentos) {
  const std::string tabla = Base() + ".csv";
  Escribe(tabla, "pilar,x,z,a_1,b_1,P_1\nP1,0,0,0.4,0.4,60\n");
  const CEjecucion normal = Ejecuta({"--obra", tabla});
  const CEjecucion blando = Ejecuta({"--obra", tabla, "tensionAdmisible=100", "h_2=0.8"});
  ASSERT_EQ(normal.estado, 0) << normal.errores;
  ASSERT_EQ(blando.estado, 0) << blando.errores;
  const double a = std::stod(Trozos(Lineas(normal.salida)[1], ',')[2]);
  const double aBlando = std::stod(Trozos(Lineas(blando.salida)[1], ',')[2]);
  // 600 kN on 200 kN/m2 need at least 3 m2; on 100 kN/m2, 6 m2 (a >= 2.45 m).
  EXPECT_GE(a * a, 3.0);
  EXPECT_GE(aBlando * aBlando, 6.0);
  EXPECT_GT(aBlando, a);
  EXPECT_EQ(Ejecuta({"--obra", tabla, "tensionAdmisible=-1"}).estado, 2);
  std::remove(tabla.c_str());
}

// The soil's own parameters reach the building from the arguments and from the --datos project:
// each column then gets the footing it gets alone on that soil (1250 kN on a drained soil whose
// resistance exceeds the default 200 kN/m2: a plan below 1250 / 200 = 6.25 m2).
TEST(ObraCalc, ElTerrenoSaleDeLosArgumentosYDelProyecto) {
  const std::string tabla = Base() + ".csv", plantilla = Base() + ".xml";
  Escribe(tabla, "pilar,x,z,a_1,b_1,P_1\nP1,0,0,0.4,0.4,125\n");
  ASSERT_EQ(Ejecuta({"modeloTerreno=drenado", "--guarda", plantilla}).estado, 0);
  const CEjecucion sola =
      Ejecuta({"P_1=125", "modeloTerreno=drenado", "--dimensiona", "--solo-rigidas"});
  const CEjecucion conTags = Ejecuta({"--obra", tabla, "modeloTerreno=drenado"});
  const CEjecucion conPlantilla = Ejecuta({"--obra", tabla, "--datos", plantilla});
  ASSERT_EQ(sola.estado, 0) << sola.errores;
  ASSERT_EQ(conTags.estado, 0) << conTags.errores;
  ASSERT_EQ(conPlantilla.estado, 0) << conPlantilla.errores;
  EXPECT_EQ(conTags.salida, conPlantilla.salida);
  const std::vector<std::string> fila = Trozos(Lineas(conTags.salida)[1], ',');
  const std::vector<std::string> propuesta = Lineas(sola.salida);
  EXPECT_EQ("a=" + fila[2], propuesta[0]);
  EXPECT_EQ("h=" + fila[4], propuesta[2]);
  EXPECT_LT(std::stod(fila[2]) * std::stod(fila[3]), 6.25);
  EXPECT_NE(fila[7], "tension_media");
  EXPECT_EQ(Ejecuta({"--obra", tabla, "modeloTerreno=blando"}).estado, 2);
  std::remove(tabla.c_str());
  std::remove(plantilla.c_str());
}

TEST(ObraCalc, RechazosNombranFilaYColumnaYNoDisenanNada) {
  const struct {
    const char* tabla;
    const char* mensaje;
  } casos[] = {
      {"pilar,x,z,a_1,b_1,P_4\nP1,0,0,0.4,0.4,10\n", "fila 1, columna P_4: columna desconocida"},
      // One way of giving the loads per table; loads by type are kN numbers within range.
      {"pilar,x,z,a_1,b_1,MM_1,P_G,P_Q\nP1,0,0,0.4,0.4,2,800,450\n",
       "fila 1, columnas MM_1 y P_G: una tabla lleva las cargas de las hipótesis directas "
       "(P_n..., en t y t·m) o las cargas por tipo (P_G..., en kN y kN·m), no las dos."},
      {"pilar;x;z;a_1;b_1;P_G;MM_W1\nP1;0;0;0,4;0,4;800;60\nP2;6;0;0,4;0,4;1.200,5;60\n",
       "fila 3, columna P_G: el texto \"1.200,5\" no es un número."},
      {"pilar,x,z,a_1,b_1,P_G,V_Q\nP1,0,0,0.4,0.4,800,20\nP2,6,0,0.4,0.4,800,-1e7\n",
       "fila 3, columna V_Q: valor fuera de rango (|V| <= 1000000 kN)."},
      {"pilar,x,z,a_1,b_1,P_1\nP1,0,0,0.4,0.4,10\np1,5,0,0.4,0.4,10\n",
       "fila 3, columna pilar: el pilar p1 ya está en la fila 2."},
      {"pilar;x;z;a_1;b_1;MM_2\nP1;0;0;0,4;0,4;x40\n",
       "fila 2, columna MM_2: el texto \"x40\" no es un número."},
      {"pilar,x,z,a_1,P_1\nP1,0,0,0.4,10\n", "fila 1: falta la columna b_1."},
      {"pilar,x,z,a_1,b_1,P_1\nP1,0,0,0.4,0.4,1e39\n",
       "fila 2, columna P_1: valor fuera de rango (|N| <= 100000 t)."},
  };
  const std::string tabla = Base() + ".csv";
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tabla);
    Escribe(tabla, c.tabla);
    const CEjecucion r = Ejecuta({"--obra", tabla});
    EXPECT_EQ(r.estado, 4);
    EXPECT_EQ(r.salida, "");
    EXPECT_NE(r.errores.find("error: " + tabla + ", " + c.mensaje), std::string::npos) << r.errores;
  }
  std::remove(tabla.c_str());
}

TEST(ObraCalc, ErroresDeUsoYPilarSinZapata) {
  const std::string tabla = Base() + ".csv";
  Escribe(tabla, "pilar,x,z,a_1,b_1,P_1\nP1,0,0,0.4,0.4,50\nPX,6,0,0.4,0.4,5000\n");
  const CEjecucion pdf = Ejecuta({"--obra", tabla, "--pdf-obra", "c.pdf"});
  EXPECT_EQ(pdf.estado, 2);
  EXPECT_NE(pdf.errores.find("talvero --obra PILARES.csv --pdf-obra"), std::string::npos);
  EXPECT_EQ(Ejecuta({"--tipos", "2"}).estado, 2);
  EXPECT_EQ(Ejecuta({"--obra", tabla, "--tipos", "0"}).estado, 2);
  EXPECT_EQ(Ejecuta({"--obra", tabla, "P_1=3"}).estado, 2);
  // The loads by type go in the table too; the code's category of use must exist in it.
  EXPECT_EQ(Ejecuta({"--obra", tabla, "P_G=300"}).estado, 2);
  EXPECT_EQ(Ejecuta({"--obra", tabla, "normaCargas=CTE", "categoriaUso=H"}).estado, 2);
  const CEjecucion sin = Ejecuta({"--obra", tabla});
  EXPECT_EQ(sin.estado, 1);
  EXPECT_EQ(sin.salida, "");
  EXPECT_NE(sin.errores.find("error: El pilar PX no tiene ninguna zapata que cumpla"),
            std::string::npos)
      << sin.errores;
  std::remove(tabla.c_str());

  // Flexible footings are designed by bending, so the heavy column's footing also serves the
  // light one: one type is enough when asked for, and the light column alone is cheaper.
  Escribe(tabla, "pilar,x,z,a_1,b_1,P_1\nG,0,0,0.6,0.6,300\nL,8,0,0.2,0.2,20\n");
  const CEjecucion uno = Ejecuta({"--obra", tabla, "--tipos", "1"});
  ASSERT_EQ(uno.estado, 0) << uno.errores;
  EXPECT_NE(Lineas(uno.salida)[1].rfind("G,Z1,", 0), std::string::npos) << uno.salida;
  EXPECT_NE(Lineas(uno.salida)[2].rfind("L,Z1,", 0), std::string::npos) << uno.salida;
  const CEjecucion dos = Ejecuta({"--obra", tabla});
  ASSERT_EQ(dos.estado, 0) << dos.errores;
  EXPECT_NE(Lineas(dos.salida)[1].rfind("G,Z2,", 0), std::string::npos) << dos.salida;
  EXPECT_NE(Lineas(dos.salida)[2].rfind("L,Z1,", 0), std::string::npos) << dos.salida;
  std::remove(tabla.c_str());
}

}  // namespace
}  // namespace talvero
