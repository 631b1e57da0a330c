// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and writes: failures leave the old file, refuse what is not a regular file,
// and reads of devices, folders and endless files end with a reason.
#include "sheets/Ficheros.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "support/FicherosPrueba.h"

namespace talvero {
namespace {

namespace fs = std::filesystem;
using prueba::Entradas;
using prueba::LeeTodo;

class Ficheros : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = prueba::CarpetaDePrueba("ficheros");
    Borra();
    fs::create_directories(dir);
  }
  void TearDown() override { Borra(); }
  void Borra() {
    std::error_code ec;
    if (fs::exists(dir / "ro", ec)) fs::permissions(dir / "ro", fs::perms::owner_all, ec);
    fs::remove_all(dir, ec);
  }

  fs::path dir;
};

TEST_F(Ficheros, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  const std::string nuevo(64 * 1024, 'n');
  struct CCaso {
    const char* nombre;
    std::function<fs::path(const fs::path&)> prepara;  // the path written to
    std::string razon;                                 // empty: the write succeeds
    bool limitado = false;                             // under a 4 KB file size limit
  };
  const bool root = ::geteuid() == 0;
  const CCaso casos[] = {
      {"límite de tamaño",
       [](const fs::path& d) {
         prueba::EscribeTodo(d / "p.txt", "viejo");
         return d / "p.txt";
       },
       "límite de tamaño de fichero", true},
      {"enlace a /dev/full",
       [](const fs::path& d) {
         fs::create_symlink("/dev/full", d / "full.txt");
         return d / "full.txt";
       },
       "no es un fichero normal"},
      {"carpeta en la ruta",
       [](const fs::path& d) {
         fs::create_directories(d / "carpeta.txt");
         prueba::EscribeTodo(d / "carpeta.txt" / "dentro", "viejo");
         return d / "carpeta.txt";
       },
       "es una carpeta"},
      {"carpeta inexistente", [](const fs::path& d) { return d / "no-existe" / "p.txt"; },
       "no existe la carpeta"},
      // Root writes into a read-only folder: there the write is rightly done.
      {"carpeta de solo lectura",
       [](const fs::path& d) {
         fs::create_directories(d / "ro");
         prueba::EscribeTodo(d / "ro" / "p.txt", "viejo");
         fs::permissions(d / "ro", fs::perms::owner_read | fs::perms::owner_exec);
         return d / "ro" / "p.txt";
       },
       root ? "" : "permiso denegado"},
      // Writable folder, file without write permission: never replaced, not even by root.
      {"fichero de solo lectura",
       [](const fs::path& d) {
         prueba::EscribeTodo(d / "p.txt", "viejo");
         ::chmod((d / "p.txt").c_str(), 0444);
         return d / "p.txt";
       },
       "es de solo lectura"},
      {"enlace a un fichero de solo lectura",
       [](const fs::path& d) {
         prueba::EscribeTodo(d / "real.txt", "viejo");
         ::chmod((d / "real.txt").c_str(), 0400);
         fs::create_symlink("real.txt", d / "p.txt");
         return d / "p.txt";
       },
       "es de solo lectura"},
  };
  for (const CCaso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Borra();
    fs::create_directories(dir);
    const fs::path ruta = caso.prepara(dir);
    const fs::path carpeta = ruta.parent_path();
    const auto entradasAntes = Entradas(carpeta);
    const std::string antes = fs::is_regular_file(ruta) ? LeeTodo(ruta) : "";
    std::string razon;
    bool escrito = false;
    {
      std::optional<prueba::CLimiteTamanyo> limite;
      if (caso.limitado) limite.emplace(4096);
      escrito = EscribeFichero(
          ruta.string(), [&](std::ostream& f) { f << nuevo; }, razon);
    }
    if (caso.razon.empty()) {
      EXPECT_TRUE(escrito) << razon;
      EXPECT_EQ(LeeTodo(ruta), nuevo);
    } else {
      EXPECT_FALSE(escrito);
      EXPECT_EQ(razon, caso.razon);
      if (fs::is_regular_file(ruta)) {
        EXPECT_EQ(LeeTodo(ruta), antes);
      }
    }
    EXPECT_EQ(Entradas(carpeta), entradasAntes);
  }
  EXPECT_TRUE(fs::is_symlink(dir / "full.txt") || !fs::exists(dir / "full.txt"));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// A write killed with SIGKILL on the way leaves no temporary: it has no name while it is written.
TEST_F(Ficheros, AWriteKilledOnTheWayLeavesNothingBehind) {
  const std::string grande(32u * 1024u * 1024u, 'x');
  prueba::EscribeTodo(dir / "p.xml", "viejo");
  int muertos = 0;
  for (int vez = 0; vez < 8; ++vez) {
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
      std::string razon;
      for (;;) EscribeFichero((dir / "p.xml").string(), grande, razon);
    }
    ::usleep(static_cast<useconds_t>(20000 + 7000 * vez));
    ::kill(hijo, SIGKILL);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    if (WIFSIGNALED(estado)) ++muertos;
  }
  EXPECT_EQ(muertos, 8);
  // Only the moment between naming and renaming can leave one: the next write removes it.
  std::string razon;
  ASSERT_TRUE(EscribeFichero((dir / "p.xml").string(), "fin", razon)) << razon;
  EXPECT_EQ(Entradas(dir), std::set<std::string>{"p.xml"});
  EXPECT_EQ(LeeTodo(dir / "p.xml"), "fin");
}

// Named temporaries of a process that no longer exists go with the next write to their target;
// those of a living process, of another target or of another shape stay.
TEST_F(Ficheros, TheNextWriteRemovesTheTemporariesOfDeadProcesses) {
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) ::_exit(0);
  ::waitpid(hijo, nullptr, 0);
  const std::string muerto = std::to_string(hijo), vivo = std::to_string(::getppid());
  const std::set<std::string> quedan = {".p.xml.tmp-" + vivo + "-1", ".q.xml.tmp-" + muerto + "-1",
                                        ".p.xml.tmp-" + muerto + "-x", ".p.xml.tmp-" + muerto,
                                        "p.xml"};
  for (const std::string& n : quedan) prueba::EscribeTodo(dir / n, "resto");
  for (const std::string& n : {".p.xml.tmp-" + muerto + "-1", ".p.xml.tmp-" + muerto + "-27"})
    prueba::EscribeTodo(dir / n, "resto");
  std::string razon;
  ASSERT_TRUE(EscribeFichero((dir / "p.xml").string(), "nuevo", razon)) << razon;
  EXPECT_EQ(Entradas(dir), quedan);
  EXPECT_EQ(LeeTodo(dir / "p.xml"), "nuevo");
}

TEST_F(Ficheros, ThroughALinkTheLinkStaysAndItsTargetTakesTheData) {
  fs::create_directories(dir / "otra");
  prueba::EscribeTodo(dir / "otra" / "real.xml", "viejo");
  ::chmod((dir / "otra" / "real.xml").c_str(), 0640);
  fs::create_symlink("otra/real.xml", dir / "primero.xml");      // relative
  fs::create_symlink(dir / "primero.xml", dir / "segundo.xml");  // a link to a link
  std::string razon;
  ASSERT_TRUE(EscribeFichero((dir / "segundo.xml").string(), "nuevo", razon)) << razon;
  EXPECT_TRUE(fs::is_symlink(dir / "segundo.xml"));
  EXPECT_TRUE(fs::is_symlink(dir / "primero.xml"));
  EXPECT_EQ(fs::read_symlink(dir / "primero.xml"), "otra/real.xml");
  EXPECT_EQ(LeeTodo(dir / "otra" / "real.xml"), "nuevo");
  struct stat datos {};
  ASSERT_EQ(::stat((dir / "otra" / "real.xml").c_str(), &datos), 0);
  EXPECT_EQ(datos.st_mode & 07777, 0640u) << "the replaced file keeps its permissions";
  EXPECT_EQ(Entradas(dir), (std::set<std::string>{"otra", "primero.xml", "segundo.xml"}));
  EXPECT_EQ(Entradas(dir / "otra"), std::set<std::string>{"real.xml"});

  // A dangling link: its target is created, the link kept.
  fs::create_symlink("otra/nuevo.xml", dir / "colgante.xml");
  ASSERT_TRUE(EscribeFichero((dir / "colgante.xml").string(), "creado", razon)) << razon;
  EXPECT_TRUE(fs::is_symlink(dir / "colgante.xml"));
  EXPECT_EQ(LeeTodo(dir / "otra" / "nuevo.xml"), "creado");
}

TEST_F(Ficheros, WhetherAFileCouldBeWrittenTouchesNothing) {
  prueba::EscribeTodo(dir / "p.dxf", "viejo");
  fs::create_symlink("/dev/full", dir / "full.dxf");
  std::string razon;
  EXPECT_TRUE(SePuedeEscribir((dir / "p.dxf").string(), razon)) << razon;
  EXPECT_TRUE(SePuedeEscribir((dir / "nuevo.dxf").string(), razon)) << razon;
  EXPECT_EQ(LeeTodo(dir / "p.dxf"), "viejo");
  EXPECT_FALSE(fs::exists(dir / "nuevo.dxf"));
  const std::pair<fs::path, const char*> malos[] = {
      {dir / "full.dxf", "no es un fichero normal"},
      {dir, "es una carpeta"},
      {dir / "no" / "p.dxf", "no existe la carpeta"},
      {dir / "p.dxf" / "q.dxf", "una parte de la ruta no es una carpeta"},
  };
  for (const auto& [ruta, esperada] : malos) {
    SCOPED_TRACE(ruta.string());
    EXPECT_FALSE(SePuedeEscribir(ruta.string(), razon));
    EXPECT_EQ(razon, esperada);
  }
  EXPECT_EQ(Entradas(dir), (std::set<std::string>{"full.dxf", "p.dxf"}));
}

TEST_F(Ficheros, ReadingRefusesWhatIsNotASmallRegularFile) {
  prueba::EscribeTodo(dir / "bueno.xml", "<r/>");
  fs::create_symlink("bueno.xml", dir / "enlace.xml");
  ASSERT_EQ(::mkfifo((dir / "tubo").c_str(), 0600), 0);
  // Larger than the limit on disk without taking the space.
  prueba::EscribeTodo(dir / "enorme.xml", "");
  fs::resize_file(dir / "enorme.xml", kMaxLectura + 1);
  struct CCaso {
    std::string ruta;
    std::string razon;  // empty: read
    std::size_t limite = kMaxLectura;
  };
  const CCaso casos[] = {
      {(dir / "bueno.xml").string(), ""},
      {(dir / "enlace.xml").string(), ""},
      {(dir / "bueno.xml").string(), "", 4},  // exactly at the limit
      {(dir / "falta.xml").string(), "no existe"},
      {dir.string(), "es una carpeta"},
      {(dir / "tubo").string(), "no es un fichero normal"},
      {"/dev/zero", "no es un fichero normal"},
      {"/dev/urandom", "no es un fichero normal"},
      {"/proc/self/mem", "no se puede leer (error de entrada/salida)"},
      {(dir / "enorme.xml").string(), "demasiado grande (más de 16 MB)"},
      // Size 0 on disk, more when read.
      {"/proc/self/maps", "demasiado grande (más de 10 bytes)", 10},
      {(dir / "bueno.xml" / "x").string(), "una parte de la ruta no es una carpeta"},
  };
  for (const CCaso& caso : casos) {
    SCOPED_TRACE(caso.ruta);
    std::string razon;
    const std::optional<std::string> leido = LeeFichero(caso.ruta, razon, caso.limite);
    if (caso.razon.empty()) {
      ASSERT_TRUE(leido.has_value()) << razon;
      EXPECT_EQ(*leido, "<r/>");
    } else {
      EXPECT_FALSE(leido.has_value());
      EXPECT_EQ(razon, caso.razon);
    }
  }
}

TEST_F(Ficheros, AnUnreadableFileIsNamedAsSuch) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
  prueba::EscribeTodo(dir / "cerrado.xml", "<r/>");
  fs::permissions(dir / "cerrado.xml", fs::perms::none);
  std::string razon;
  EXPECT_FALSE(LeeFichero((dir / "cerrado.xml").string(), razon).has_value());
  EXPECT_EQ(razon, "permiso denegado");
}

}  // namespace
}  // namespace talvero
