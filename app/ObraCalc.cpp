// SPDX-License-Identifier: GPL-3.0-or-later
// talvero-calc --obra: reads the column table, designs and groups, writes the three outputs.
#include "ObraCalc.h"

#include <chrono>
#include <string>

#include "checks/CObra.h"
#include "sheets/Ficheros.h"
#include "sheets/Mensajes.h"
#include "ui/CCuadroObra.h"
#include "ui/CTablaPilares.h"

#include "SalidaCalc.h"

namespace talvero {
namespace {

// An output that was not asked for counts as writable, so the caller can pass both optional names
// as they come. The reason that SePuedeEscribir leaves in razon goes into the single message
// printed here.
bool Escribible(const std::optional<std::string>& fichero) {
  std::string razon;
  if (!fichero || SePuedeEscribir(*fichero, razon)) return true;
  EscribeError("error: no se puede escribir " + *fichero + ": " + razon + '\n');
  return false;
}

}  // namespace

int CalculaObra(const COrdenObra& orden) {
  std::vector<CPilarObra> pilares;
  if (!CTablaPilares::Abre(orden.tabla, pilares)) return 4;
  CDatosDimension comun;
  int codigo = 0;
  // On failure DatosComunes has already chosen the exit status in codigo, and it is handed on
  // unchanged.
  if (!CCuadroObra::DatosComunes(orden.datos, orden.campos, orden.parametros, orden.terreno,
                                 orden.codigoCargas, comun, codigo))
    return codigo;
  // Both names are tried before the design starts, so that a long run does not end in an output
  // that cannot be written.
  if (!Escribible(orden.salida) || !Escribible(orden.dxf)) return 3;

  COpcionesObra opciones;
  opciones.maxTipos = orden.tipos;
  // A long run tells how far it is, at most once a second, on standard error.
  const auto inicio = std::chrono::steady_clock::now();
  auto ultimo = inicio;
  opciones.progreso = [&](std::size_t hechos, std::size_t total) {
    const auto ahora = std::chrono::steady_clock::now();
    // The last condition drops the line for a finished run and also keeps the division sound,
    // since hechos < total means that total is not 0. The percentage is whole: 1 of 3 gives 33.
    if (ahora - inicio >= std::chrono::seconds(1) && ahora - ultimo >= std::chrono::seconds(1) &&
        hechos < total) {
      ultimo = ahora;
      EscribeError("progreso: " + std::to_string(100 * hechos / total) + " % (" +
                   std::to_string(pilares.size()) + " pilares)\n");
    }
    return true;
  };
  const CResultadoObra r = CObra::Disena(comun, pilares, opciones);
  if (!r.hecho) {
    Mensaje(Icono::Error, r.motivo + ".");
    return 1;
  }
  // The schedule is built once, so standard output and the --salida-obra file carry the same text.
  // Standard output goes first: if a file fails afterwards, the schedule has already been printed
  // and the status is still 3.
  const std::string texto = CCuadroObra::Texto(pilares, r);
  if (!EscribeSalida(texto)) return 3;
  std::string razon;
  if (orden.salida && !EscribeFichero(*orden.salida, texto, razon)) {
    EscribeError("error: no se puede escribir " + *orden.salida + ": " + razon + '\n');
    return 3;
  }
  if (orden.dxf && !CCuadroObra::Planta(pilares, r).Escribe(*orden.dxf, razon)) {
    EscribeError("error: no se puede escribir " + *orden.dxf + ": " + razon + '\n');
    return 3;
  }
  return 0;
}

}  // namespace talvero
