// SPDX-License-Identifier: GPL-3.0-or-later
// Standard output and standard error straight on their descriptors.
#include "SalidaCalc.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "sheets/Ficheros.h"

namespace talvero {

bool EscribeSalida(std::string_view texto) {
  errno = 0;
  // Whatever a library left in stdio's buffer goes first, as it would have with fwrite.
  if (std::fflush(stdout) == 0 && EscribeTodo(STDOUT_FILENO, texto)) return true;
  const int numError = errno;
  EscribeError("error: no se puede escribir la salida estándar: " +
               (numError != 0 ? RazonDeError(numError) : std::string("error de escritura")) + "\n");
  return false;
}

void EscribeError(std::string_view texto) {
  // Nothing is left to tell a failure to.
  static_cast<void>(EscribeTodo(STDERR_FILENO, texto));
}

}  // namespace talvero
