// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for tests of file writing: a test's own folder, a lowered file size limit, a folder's
// listing, whole reads.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace talvero::prueba {

// The folder a test writes its files in, named after the test and the process, so that two
// suites run at once (two build trees) never share or remove each other's files.
inline std::filesystem::path CarpetaDePrueba(const std::string& prefijo) {
  return std::filesystem::path(::testing::TempDir()) /
         (prefijo + "-" + std::to_string(::getpid()) + "-" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

// While alive, files of this process cannot grow past `bytes`; writes beyond fail with EFBIG
// instead of raising SIGXFSZ.
class CLimiteTamanyo {
 public:
  explicit CLimiteTamanyo(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &anterior_);
    senyal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = anterior_;
    limite.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limite);
  }
  ~CLimiteTamanyo() {
    setrlimit(RLIMIT_FSIZE, &anterior_);
    std::signal(SIGXFSZ, senyal_);
  }
  CLimiteTamanyo(const CLimiteTamanyo&) = delete;
  CLimiteTamanyo& operator=(const CLimiteTamanyo&) = delete;

 private:
  rlimit anterior_{};
  void (*senyal_)(int) = SIG_DFL;
};

// The names in `carpeta` (empty when it does not exist): what shows a temporary left behind.
inline std::set<std::string> Entradas(const std::filesystem::path& carpeta) {
  std::set<std::string> nombres;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(carpeta, ec))
    nombres.insert(e.path().filename().string());
  return nombres;
}

inline std::string LeeTodo(const std::filesystem::path& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

inline void EscribeTodo(const std::filesystem::path& ruta, const std::string& texto) {
  std::ofstream(ruta, std::ios::binary) << texto;
}

}  // namespace talvero::prueba
