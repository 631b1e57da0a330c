// SPDX-License-Identifier: GPL-3.0-or-later
// talvero-calc's files and arguments: writes that fail say so and exit 3 leaving the old file,
// projects that cannot be read exit 4, refused typed values exit 2 with nothing on output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/FicherosPrueba.h"

namespace talvero {
namespace {

namespace fs = std::filesystem;

// Returns the whole file as raw bytes. A file that cannot be opened also gives an empty string, so
// callers that must tell the two apart check the path with is_regular_file first.
std::string Lee(const fs::path& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

void Escribe(const fs::path& ruta, const std::string& texto) {
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the program under test can look at it.
  std::ofstream(ruta, std::ios::binary) << texto;
}

// Collects names only, not contents or sizes. With the error_code overload a folder that does not
// exist gives an empty set instead of an exception, which the "no-existe" case needs.
std::set<std::string> Entradas(const fs::path& carpeta) {
  std::set<std::string> nombres;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(carpeta, ec))
    nombres.insert(e.path().filename().string());
  return nombres;
}

// What one run left behind. `salida` stays empty when the caller chose where standard output goes,
// so only runs with the default destination can check it.
struct CEjecucion {
  int estado = -1;
  std::string salida, errores;
};

class TalveroCalcFicheros : public ::testing::Test {
 protected:
  void SetUp() override {
    // Borra comes before create_directories so that each test starts from an empty folder even if
    // an earlier run ended without its TearDown.
    dir = prueba::CarpetaDePrueba("calc");
    Borra();
    fs::create_directories(dir);
  }
  void TearDown() override { Borra(); }
  void Borra() {
    std::error_code ec;
    // One case leaves "ro" without write permission, and then its entries could not be deleted.
    // Permissions are given back first; when "ro" does not exist the error goes to `ec` and is
    // ignored.
    fs::permissions(dir / "ro", fs::perms::owner_all, ec);
    fs::remove_all(dir, ec);
  }

  // Runs the program with standard output on `salida` (a file of the test's folder when not
  // given) and, when `limite` is given, that file size limit; SIGXFSZ is left at its default, so
  // the program has to ignore it itself.
  CEjecucion Ejecuta(const std::vector<std::string>& args, std::optional<fs::path> salida = {},
                     std::optional<rlim_t> limite = {}) {
    // Both paths are worked out before the fork, so the child opens the same files that the parent
    // reads once it has ended.
    const fs::path out = salida.value_or(dir / "salida.out"), err = dir / "errores.err";
    const pid_t hijo = ::fork();
    if (hijo == 0) {
      const int fdSalida = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int fdErrores = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      // 120 here and 121 after a failed execv differ from the statuses the tests expect, so a
      // launch problem is not taken for an answer of the program. _exit avoids running the test
      // process's exit handlers and flushing its copied buffers in the child.
      if (fdSalida < 0 || fdErrores < 0) ::_exit(120);
      ::dup2(fdSalida, 1);
      ::dup2(fdErrores, 2);
      // Set in the child, so the test process keeps its own limit, and kept across execv. It
      // covers every regular file the program writes, errores.err included, so with 1024 bytes the
      // error message still has to fit.
      if (limite) {
        rlimit r{};
        ::getrlimit(RLIMIT_FSIZE, &r);
        // Only the soft limit is lowered. The hard one is read first and handed back unchanged.
        r.rlim_cur = *limite;
        ::setrlimit(RLIMIT_FSIZE, &r);
      }
      // execv wants non-const pointers and a closing null. The pointers refer to the strings in
      // `args`, which stay alive until the process image is replaced.
      std::vector<char*> argv{const_cast<char*>(TALVERO_CALC)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(TALVERO_CALC, argv.data());
      ::_exit(121);
    }
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    CEjecucion r;
    // A normal exit gives 0 to 255; death by a signal gives 1000 plus its number, for example 1009
    // for SIGKILL, so a crash cannot match an expected status.
    r.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : 1000 + WTERMSIG(estado);
    // A destination given by the caller is neither read nor removed: it may be a device, and
    // reading /dev/full would return zeros without end.
    if (!salida) r.salida = Lee(out);
    r.errores = Lee(err);
    // The captured files live in the test's folder, so they must be gone before a caller compares
    // its listing, or they would count as leftovers.
    fs::remove(err);
    if (!salida) fs::remove(out);
    return r;
  }

  fs::path dir;
};

TEST_F(TalveroCalcFicheros, AFailedDxfWriteExitsThreeAndKeepsTheOldFile) {
  // Root is not bound by permission bits, so for root the read-only folder case expects a
  // successful write instead of "permiso denegado".
  const bool root = ::geteuid() == 0;
  struct CCaso {
    const char* nombre;
    // Builds the case inside the freshly emptied folder and returns the path to pass to --dxf.
    std::function<fs::path(const fs::path&)> prepara;
    std::string razon;  // empty: written
    bool limitado = false;
  };
  const CCaso casos[] = {
      {"límite de tamaño",
       [](const fs::path& d) {
         Escribe(d / "viejo.dxf", "contenido anterior");
         return d / "viejo.dxf";
       },
       "límite de tamaño de fichero", true},
      {"enlace a /dev/full",
       [](const fs::path& d) {
         fs::create_symlink("/dev/full", d / "full.dxf");
         return d / "full.dxf";
       },
       "no es un fichero normal"},
      {"carpeta en la ruta",
       [](const fs::path& d) {
         fs::create_directories(d / "carpeta.dxf");
         return d / "carpeta.dxf";
       },
       "es una carpeta"},
      {"carpeta inexistente", [](const fs::path& d) { return d / "no-existe" / "p.dxf"; },
       "no existe la carpeta"},
      {"carpeta de solo lectura",
       [](const fs::path& d) {
         fs::create_directories(d / "ro");
         Escribe(d / "ro" / "viejo.dxf", "contenido anterior");
         // Read and execute let the test list the folder and read the old file, while without
         // write permission no entry can be created or renamed there.
         fs::permissions(d / "ro", fs::perms::owner_read | fs::perms::owner_exec);
         return d / "ro" / "viejo.dxf";
       },
       root ? "" : "permiso denegado"},
      {"enlace a un fichero",
       [](const fs::path& d) {
         Escribe(d / "real.dxf", "contenido anterior");
         // The link's target is relative, so it is resolved from the folder holding the link, not
         // from the working directory.
         fs::create_symlink("real.dxf", d / "enlace.dxf");
         return d / "enlace.dxf";
       },
       ""},
  };
  for (const CCaso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Borra();
    fs::create_directories(dir);
    const fs::path ruta = caso.prepara(dir);
    const bool enlace = fs::is_symlink(ruta);
    // Joining with an absolute target discards the left side: "/dev/full" stays "/dev/full", while
    // "real.dxf" becomes a path beside the link.
    const fs::path destino = enlace ? ruta.parent_path() / fs::read_symlink(ruta) : ruta;
    const std::set<std::string> entradas = Entradas(ruta.parent_path());
    // Only regular files are read; the destination can also be a folder, a device or absent.
    const std::string antes = fs::is_regular_file(destino) ? Lee(destino) : "";
    // Standard output goes to /dev/null, which the file size limit does not affect, so in the
    // limited case it is the DXF that meets the 1024 bytes and not the report.
    const CEjecucion r = Ejecuta({"--dxf", ruta.string()}, fs::path("/dev/null"),
                                 caso.limitado ? std::optional<rlim_t>(1024) : std::nullopt);
    // Names are compared as a set. This also holds for the cases that succeed, because their path
    // already existed before the run.
    EXPECT_EQ(Entradas(ruta.parent_path()), entradas) << "a temporary was left";
    // Writing through a link must update its target and leave the link in place, not replace it
    // with a regular file.
    EXPECT_EQ(fs::is_symlink(ruta), enlace);
    if (caso.razon.empty()) {
      EXPECT_EQ(r.estado, 0);
      EXPECT_EQ(r.errores, "");
      EXPECT_NE(Lee(destino).find("\n  0\nSECTION\n  2\nHEADER\n"), std::string::npos);
      // The closing group is 8 characters long: two spaces, the zero, a line end, "EOF" and a line
      // end. Finding it last shows the file was not cut short.
      EXPECT_EQ(Lee(destino).substr(Lee(destino).size() - 8), "  0\nEOF\n");
      continue;
    }
    EXPECT_EQ(r.estado, 3);
    // The message names the path as it was typed, even when that is a link to somewhere else.
    EXPECT_EQ(r.errores, "error: no se puede escribir " + ruta.string() + ": " + caso.razon + "\n");
    if (fs::is_regular_file(destino)) {
      EXPECT_EQ(Lee(destino), antes);
    }
  }
}

TEST_F(TalveroCalcFicheros, StandardOutputThatCannotBeWrittenExitsThree) {
  struct CCaso {
    const char* nombre;
    std::vector<std::string> args;
    fs::path salida;
    std::optional<rlim_t> limite;
    std::string razon;
  };
  // /dev/full refuses every write for lack of space, which covers each kind of output. The last
  // case uses a regular file, since the size limit has no effect on a device.
  const CCaso casos[] = {
      {"informe a /dev/full", {}, "/dev/full", std::nullopt, "disco lleno"},
      {"campos a /dev/full", {"--salida", "campos"}, "/dev/full", std::nullopt, "disco lleno"},
      {"armados a /dev/full",
       {"--armados", "10", "1", "0.05"},
       "/dev/full",
       std::nullopt,
       "disco lleno"},
      {"ayuda a /dev/full", {"--help"}, "/dev/full", std::nullopt, "disco lleno"},
      {"informe con límite", {}, dir / "obra.xml", 1024, "límite de tamaño de fichero"},
  };
  for (const CCaso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const CEjecucion r = Ejecuta(caso.args, caso.salida, caso.limite);
    EXPECT_EQ(r.estado, 3);
    EXPECT_EQ(r.errores, "error: no se puede escribir la salida estándar: " + caso.razon + "\n");
  }
}

TEST_F(TalveroCalcFicheros, ProjectsThatCannotBeReadOrSetUpExitFour) {
  // The default report is itself a valid project, so it serves as the template for the damaged
  // ones below.
  const CEjecucion bueno = Ejecuta({});
  ASSERT_EQ(bueno.estado, 0);
  // Works on a copy and changes the first occurrence only. If `viejo` is not in the report, find
  // gives npos and replace throws, so a change in the report's format fails the test instead of
  // running an unaltered project.
  const auto conValor = [&](const std::string& viejo, const std::string& nuevo) {
    std::string texto = bueno.salida;
    texto.replace(texto.find(viejo), viejo.size(), nuevo);
    return texto;
  };
  Escribe(dir / "negativo.xml", conValor("a= \"2\"", "a= \"-5\""));
  // A cover of 1 m is within the field's own range (up to 1 m) but not less than the footing's
  // depth, so it passes the reading and is refused when the problem is set up. The 3 m pedestal on
  // a 2 m base does the same, whereas a = -5 already fails its range.
  Escribe(dir / "rec.xml", conValor("rec= \"0.05\"", "rec= \"1\""));
  Escribe(dir / "pilastra.xml", conValor("a_1= \"0.4\"", "a_1= \"3\""));
  fs::create_directories(dir / "carpeta.xml");
  const std::string p = "error: No se puede abrir el proyecto ";
  // The two devices would supply bytes without end, so they have to be refused by their type.
  // /proc/self/mem looks like a regular file but fails when read from its start, which reaches the
  // read error instead.
  const std::pair<std::string, std::string> casos[] = {
      {(dir / "carpeta.xml").string(), ": es una carpeta.\n"},
      {"/dev/zero", ": no es un fichero normal.\n"},
      {"/dev/urandom", ": no es un fichero normal.\n"},
      {"/proc/self/mem", ": no se puede leer (error de entrada/salida).\n"},
      {(dir / "negativo.xml").string(),
       ": datos no válidos: a = \"-5\" (fuera de su rango: 0 < a <= 50 m).\n"},
      {(dir / "rec.xml").string(),
       ": sus datos no permiten plantear el cálculo (Recubrimiento mayor o igual que el canto.)\n"},
      {(dir / "pilastra.xml").string(),
       ": sus datos no permiten plantear el cálculo (La pilastra no cabe en la base.)\n"},
  };
  for (const auto& [fichero, mensaje] : casos) {
    SCOPED_TRACE(fichero);
    const CEjecucion r = Ejecuta({"--datos", fichero, "--salida", "campos"});
    EXPECT_EQ(r.estado, 4);
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(r.errores, p + fichero + mensaje);
  }
}

TEST_F(TalveroCalcFicheros, RefusedTypedValuesAreUsageErrors) {
  struct CCaso {
    std::vector<std::string> args;
    std::string errores;  // empty: accepted, exit 0
  };
  // Limits are tried on both sides: P_1=100000 is accepted and 100000.01 refused. An empty h_2 is
  // accepted but an empty a is not, and v_3 is reported under its own spelling, V_3. The
  // typographic minus is split from the 3 because a hex escape would otherwise take that digit in.
  const CCaso casos[] = {
      {{"P_1=1e39"}, "error: P_1=1e39 está fuera de su rango (|N| <= 100000 t)\n"},
      {{"P_1=100000.01"}, "error: P_1=100000.01 está fuera de su rango (|N| <= 100000 t)\n"},
      {{"P_1=100000"}, ""},
      {{"MT_3=-100000"}, ""},
      // Load cases by type are in kN: the same bound, 10^6 kN.
      {{"P_G=1000001"}, "error: P_G=1000001 está fuera de su rango (|N| <= 1000000 kN)\n"},
      {{"MT_W1=-1e9"}, "error: MT_W1=-1e9 está fuera de su rango (|MT| <= 1000000 kN·m)\n"},
      {{"P_G=1000000"}, ""},
      {{"a=1e39"}, "error: a=1e39 está fuera de su rango (0 < a <= 50 m)\n"},
      {{"a=9000000"}, "error: a=9000000 está fuera de su rango (0 < a <= 50 m)\n"},
      {{"b=1e7"}, "error: b=1e7 está fuera de su rango (0 < b <= 50 m)\n"},
      {{"a=-1"}, "error: a=-1 está fuera de su rango (0 < a <= 50 m)\n"},
      {{"a=50"}, ""},
      {{"h=10.0001"}, "error: h=10.0001 está fuera de su rango (0 < h <= 10 m)\n"},
      {{"h_4=0"}, "error: h_4=0 está fuera de su rango (0 < h_4 <= 10 m)\n"},
      {{"rec=0"}, "error: rec=0 está fuera de su rango (0 < rec <= 1 m)\n"},
      // The window takes a negative soil height as none, with its message; here it is refused.
      {{"h_2=-1"}, "error: h_2=-1 está fuera de su rango (0 <= h_2 <= 10 m)\n"},
      {{"h_2=0"}, ""},
      {{"h_2="}, ""},
      {{"a="}, "error: falta el valor de a (0 < a <= 50 m)\n"},
      {{"MM_2=x40"}, "error: el texto \"x40\" de MM_2 no es un número\n"},
      {{"h=0.7m"}, "error: el texto \"0.7m\" de h no es un número\n"},
      {{"b=2.5.1"}, "error: el texto \"2.5.1\" de b no es un número\n"},
      {{"a=2", "v_3=O40"}, "error: el texto \"O40\" de V_3 no es un número\n"},
      {{"rec=1e"}, "error: el texto \"1e\" de rec no es un número\n"},
      {{"b=2,5"}, ""},
      {{"P_1=\xE2\x88\x92"
        "3"},
       ""},  // typographic minus
      {{"h=  0.7 "}, ""},
      {{"redoInfe=9 fi 12"}, ""},
      {{"redoInfe="}, ""},
  };
  for (const CCaso& caso : casos) {
    // The argument being judged is the last of its case, as in "a=2", "v_3=O40".
    SCOPED_TRACE(caso.args.back());
    std::vector<std::string> args = caso.args;
    // Asking for the fields makes an accepted value print something, so the empty output of a
    // refusal is a real difference.
    args.insert(args.end(), {"--salida", "campos"});
    const CEjecucion r = Ejecuta(args);
    if (caso.errores.empty()) {
      EXPECT_EQ(r.estado, 0) << r.errores;
      EXPECT_NE(r.salida, "");
      continue;
    }
    EXPECT_EQ(r.estado, 2);
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(r.errores, caso.errores);
  }
}

// A bar line that gives no bars is a usage error on the command line (the window says so on
// each calculation and goes on).
TEST_F(TalveroCalcFicheros, BarLinesThatGiveNoBarsAreUsageErrors) {
  // Every bar line is tried on the three tags, and the message must repeat both the line as typed
  // and its tag.
  for (const char* tag : {"redoInfe", "redoSupe", "redoInfeZ"})
    for (const char* linea : {"1e30 fi 12", "-9 fi 12", "9 fi 0", "NaN fi 12", "0 fi 12", "abc"}) {
      SCOPED_TRACE(std::string(tag) + "=" + linea);
      const CEjecucion r = Ejecuta({std::string(tag) + "=" + linea, "--salida", "campos"});
      EXPECT_EQ(r.estado, 2);
      EXPECT_EQ(r.salida, "");
      EXPECT_EQ(r.errores, std::string("error: la línea de armado \"") + linea + "\" de " + tag +
                               " no da barras (se escribe como \"9 fi 12\": número de barras, fi, "
                               "diámetro en mm)\n");
    }
}

TEST_F(TalveroCalcFicheros, ArmadosRefusesNonNumbersAndSaysWhenNothingFits) {
  // Only the first list is written with its type: the loop takes the element type from it and the
  // others convert to it.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--armados", "x", "y", "z"},
                                               {"--armados", "nan", "1", "0.05"},
                                               {"--armados", "10", "1", "inf"},
                                               {"--armados", "10", "1m", "0.05"}}) {
    SCOPED_TRACE(args[1] + " " + args[2] + " " + args[3]);
    const CEjecucion r = Ejecuta(args);
    EXPECT_EQ(r.estado, 2);
    EXPECT_EQ(r.salida, "");
    // rfind from position 0 tests how the text begins; it stops at the opening quote, so the rest
    // of the message is left free.
    EXPECT_EQ(r.errores.rfind("talvero-calc: --armados: \"", 0), 0u) << r.errores;
  }
  // Valid numbers that no arrangement can satisfy are not an error: status 0, nothing on standard
  // output and a notice on standard error.
  const CEjecucion nada = Ejecuta({"--armados", "100000", "1", "0.05"});
  EXPECT_EQ(nada.estado, 0);
  EXPECT_EQ(nada.salida, "");
  EXPECT_EQ(nada.errores, "info: Ninguna disposición de barras para 100000 cm2 en 1 m.\n");
}

}  // namespace
}  // namespace talvero

namespace talvero {
namespace {

// --guarda writes the project through the checked writer: the old file stays whole on failure.
TEST_F(TalveroCalcFicheros, GuardaWritesTheProjectOrKeepsTheOldFile) {
  const fs::path obra = dir / "obra.xml";
  const CEjecucion r = Ejecuta({"a=2.4", "P_1=30", "--guarda", obra.string()});
  ASSERT_EQ(r.estado, 0) << r.errores;
  EXPECT_EQ(r.salida, "");  // without --salida, only the file
  // The same arguments without --guarda print the report, which the saved file must match byte for
  // byte.
  const CEjecucion informe = Ejecuta({"a=2.4", "P_1=30"});
  EXPECT_EQ(Lee(obra), informe.salida);
  // It opens as what it holds.
  const CEjecucion leida = Ejecuta({"--datos", obra.string(), "--salida", "campos"});
  EXPECT_EQ(leida.estado, 0);
  EXPECT_EQ(leida.salida, Ejecuta({"a=2.4", "P_1=30", "--salida", "campos"}).salida);
  // With --salida, standard output carries it as well.
  const CEjecucion ambos = Ejecuta({"--guarda=" + obra.string(), "--salida", "campos"});
  EXPECT_EQ(ambos.estado, 0);
  // No dimension is passed in this run, so the default a of 2 has to appear among the fields.
  EXPECT_NE(ambos.salida.find("\na=2\n"), std::string::npos);

  Escribe(dir / "viejo.xml", "anterior");
  ::chmod((dir / "viejo.xml").c_str(), 0444);
  // Unlike the read-only folder case of the DXF test, these reasons have no exception for root:
  // the file with mode 0444 is expected to be refused whoever runs the test.
  const struct {
    fs::path fichero;
    const char* razon;
  } fallos[] = {
      {dir / "viejo.xml", "es de solo lectura"},
      {dir / "no-existe" / "obra.xml", "no existe la carpeta"},
      {dir, "es una carpeta"},
  };
  for (const auto& f : fallos) {
    SCOPED_TRACE(f.fichero.string());
    const CEjecucion e = Ejecuta({"--guarda", f.fichero.string()});
    EXPECT_EQ(e.estado, 3);
    EXPECT_EQ(e.salida, "");
    EXPECT_EQ(e.errores,
              "error: no se puede escribir " + f.fichero.string() + ": " + f.razon + "\n");
  }
  // The refused write must leave the old contents untouched, not only report the failure.
  EXPECT_EQ(Lee(dir / "viejo.xml"), "anterior");
  // --guarda without a file name is a usage error, status 2, and not a failed write, status 3.
  const CEjecucion sinNombre = Ejecuta({"--guarda"});
  EXPECT_EQ(sinNombre.estado, 2);

  // The DXF is refused the same way over a read-only file.
  const CEjecucion dxf = Ejecuta({"--dxf", (dir / "viejo.xml").string(), "--salida", "campos"});
  EXPECT_EQ(dxf.estado, 3);
  EXPECT_NE(dxf.errores.find("error: no se puede escribir " + (dir / "viejo.xml").string() +
                             ": es de solo lectura\n"),
            std::string::npos)
      << dxf.errores;
  EXPECT_EQ(Lee(dir / "viejo.xml"), "anterior");
}

}  // namespace
}  // namespace talvero
