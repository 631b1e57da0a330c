// Programming-error checks: a broken precondition stops the program in every build type.
#pragma once

namespace talvero {

[[noreturn]] void FallaVerificacion(const char* condicion, const char* mensaje, const char* fichero,
                                    int linea);

}  // namespace talvero

// Stops the program with a clear message when `cond` is false; never compiled out.
#define VERIFICA(cond, mensaje)                                                        \
  do {                                                                                 \
    if (!(cond)) ::talvero::FallaVerificacion(#cond, (mensaje), __FILE__, __LINE__);   \
  } while (false)

// For interface operations that a class does not support: no caller ever reaches them.
#define NO_SOPORTADO(operacion) \
  ::talvero::FallaVerificacion("no soportado", (operacion), __FILE__, __LINE__)
